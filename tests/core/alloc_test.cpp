// Moves, slide steps and deals must not touch the heap: this binary counts every allocation.
#include "board.h"
#include "board_text.h"
#include "deal.h"
#include "recording_view.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Allocations : ::testing::Test {
    RecordingView view;
    Game g{view};
};

TEST_F(Allocations, NoneForAMoveOrItsSlideSteps)
{
    SetBoard(g, 4, 4, "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 0 15");
    g.Speed = 1;
    const long before = allocations;
    std::int16_t col = 4, row = 4;
    MoveTile(g, col, row, g.BlankCol, g.BlankRow);
    col = 3;
    row = 3;
    MoveTile(g, col, row, g.BlankCol, g.BlankRow);
    AnimateSlide(g, 3, 3, 3, 4);
    CheckSolved(g);
    EXPECT_EQ(allocations - before, 0);
    EXPECT_EQ(view.PositionSets, 3 * 360);
}

TEST_F(Allocations, NoneForAWholeDeal)
{
    g.NumCols = 10;
    g.NumRows = 10;
    const long before = allocations;
    for (int deal = 0; deal < 5; ++deal)
        NewBoard(g);
    SetupLayout(g);
    EXPECT_EQ(allocations - before, 0);
}

} // namespace
