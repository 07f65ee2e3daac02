// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history.h"

#include "core/game.h"
#include "core/play_clock.h"

namespace {

// The ring slot of the move fromOldest after the oldest, wrapping past the end: with Oldest 32760,
// fromOldest 10 gives 32770 % 32767 = 3.
int RingIndex(const MoveHistory& history, int fromOldest)
{
    return (history.Oldest + fromOldest) % HistoryCapacity;
}

} // namespace

void ClearHistory(Game& g)
{
    g.History.Oldest = 0;
    g.History.Done = 0;
    g.History.Undone = 0;
}

void RecordMove(Game& g, SlideWay way, bool counted)
{
    MoveHistory& history = g.History;
    history.Undone = 0;
    // Full ring: Oldest moves one on and Done stays, so the new move takes the slot the forgotten
    // oldest held. From Oldest 0 it becomes 1, and the write goes to (1 + 32766) % 32767 = 0.
    if (history.Done == HistoryCapacity)
        history.Oldest = std::int16_t(RingIndex(history, 1));
    else
        ++history.Done;
    history.Moves[RingIndex(history, history.Done - 1)] = {TimeOfMove(g.Clock), way, counted};
}

const PastMove& MoveFromOldest(const MoveHistory& history, int fromOldest)
{
    return history.Moves[std::size_t(RingIndex(history, fromOldest))];
}

bool CanUndo(const Game& g)
{
    return g.History.Done > 0;
}

bool CanRedo(const Game& g)
{
    return g.History.Undone > 0;
}

PastMove& LastDoneMove(Game& g)
{
    return g.History.Moves[RingIndex(g.History, g.History.Done - 1)];
}

PastMove& NextUndoneMove(Game& g)
{
    // Undone moves sit right after the done ones in the ring, so the next to redo is at Done.
    return g.History.Moves[RingIndex(g.History, g.History.Done)];
}

void MarkLastUndone(Game& g)
{
    --g.History.Done;
    ++g.History.Undone;
}

void MarkNextRedone(Game& g)
{
    ++g.History.Done;
    --g.History.Undone;
}

char LetterOf(SlideWay way)
{
    switch (way) {
    case SlideWay::Left:
        return 'L';
    case SlideWay::Right:
        return 'R';
    case SlideWay::Up:
        return 'U';
    case SlideWay::Down:
        // Down, and any value outside the four, falls through to 'D'.
        break;
    }
    return 'D';
}

bool WayOfLetter(unsigned char letter, SlideWay& way)
{
    // Only upper-case letters match; 'l' returns false and leaves way as it was.
    switch (letter) {
    case 'L':
        way = SlideWay::Left;
        return true;
    case 'R':
        way = SlideWay::Right;
        return true;
    case 'U':
        way = SlideWay::Up;
        return true;
    case 'D':
        way = SlideWay::Down;
        return true;
    default:
        return false;
    }
}
