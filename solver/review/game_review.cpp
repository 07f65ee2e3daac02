// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/review/game_review.h"

#include "core/board.h"
#include "solver/exact/plan_board.h"
#include "solver/exact/shortest_search.h"
#include "solver/exact/tile_board.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <optional>
#include <unordered_map>

namespace {

constexpr int MinSide = 3;
constexpr int MaxSide = 10;

// The order a better move is chosen in, so that the same game always gets the same review.
constexpr std::array<char, 4> LettersInOrder{'L', 'R', 'U', 'D'};

// The blank steps the other way from the tile that slides into it; nothing for a byte of no letter.
std::optional<Step> BlankStepOf(char letter)
{
    SlideWay way;
    if (!WayOfLetter(static_cast<unsigned char>(letter), way))
        return std::nullopt;
    const Step tileStep = StepOf(way);
    return Step{std::int16_t(-tileStep.Dx), std::int16_t(-tileStep.Dy)};
}

Step Reversed(Step step)
{
    return {std::int16_t(-step.Dx), std::int16_t(-step.Dy)};
}

GameReview Refused(GameCheck check)
{
    GameReview review;
    review.Outcome = ReviewOutcome::Refused;
    review.Refusal = check.Refusal;
    review.RefusedMove = check.Move;
    return review;
}

// The size and the cells alone, told apart so that the refusal says which is wrong.
ReviewRefusal StartRefusal(const PlayedGame& game, PlanBoard& start)
{
    if (game.Cols < MinSide || game.Cols > MaxSide || game.Rows < MinSide || game.Rows > MaxSide
        || game.Cells.size() != std::size_t(game.Cols * game.Rows))
        return ReviewRefusal::BadSize;
    if (!MakePlanBoard(game.Cols, game.Rows, game.Cells, start))
        return ReviewRefusal::NotAPermutation;
    if (!IsSolvable(start))
        return ReviewRefusal::Unsolvable;
    return ReviewRefusal::None;
}

// The game played through from its start: every position after it, and the blank's step for each
// move; or the first move that cannot be made.
GameCheck PlayThrough(const PlayedGame& game, std::vector<PlanBoard>& positions, std::vector<Step>& steps)
{
    positions.reserve(game.Moves.size() + 1);
    steps.reserve(game.Moves.size());
    for (std::size_t i = 0; i < game.Moves.size(); ++i) {
        const std::optional<Step> step = BlankStepOf(game.Moves[i]);
        if (!step)
            return {ReviewRefusal::UnknownLetter, int(i) + 1};
        PlanBoard board = positions.back();
        if (StepTarget(board, BlankCell(board), *step) < 0)
            return {ReviewRefusal::OffTheBoard, int(i) + 1};
        MakeStep(board, *step);
        positions.push_back(board);
        steps.push_back(*step);
    }
    return {};
}

// The start, and the positions and steps of its moves: played through once, for the check and the
// review alike.
GameCheck PlayGame(const PlayedGame& game, std::vector<PlanBoard>& positions, std::vector<Step>& steps)
{
    PlanBoard start;
    if (const ReviewRefusal refusal = StartRefusal(game, start); refusal != ReviewRefusal::None)
        return {refusal, 0};
    positions.assign(1, start);
    return PlayThrough(game, positions, steps);
}

TileBoard TileBoardOf(const PlanBoard& plan)
{
    TileBoard board;
    board.Cols = plan.Cols;
    board.Rows = plan.Rows;
    std::copy_n(plan.Tiles.begin(), plan.Cols * plan.Rows, board.Tiles.begin());
    return board;
}

// A board of at most 16 cells in one number, four bits a cell.
std::uint64_t KeyOf(const PlanBoard& board)
{
    std::uint64_t key = 0;
    for (int cell = 0; cell < board.Cols * board.Rows; ++cell)
        key = key << 4 | board.Tiles[std::size_t(cell)];
    return key;
}

// Room for this many positions' bounds, 2^n at 8 bytes each: 8 MB on 4 x 4, where a pass enters up to a
// few million positions, and an eighth of that on the smaller boards, whose passes are short. On 4 x 4,
// four times the room saved no time and a quarter of it lost some.
int BoundBitsFor(int cols, int rows)
{
    return cols * rows > 12 ? 20 : 17;
}

// What the exact review carries from one position to the next.
//
// Each position after the start costs at most one bounded pass at the distance before it less one,
// which finds a way a move closer or proves there is none, and a slip a pass more for each letter
// before the first that the known way gives. On 4 x 4 the passes of a game far from the goal cost
// tens of millions of positions; most of them pass positions that other passes, or other ways in the
// same pass, have searched already. So the review keeps one table of proven bounds for the whole game
// (ProvenBounds, in the exact search): a pass skips a position already proven too far for the moves
// it has left, and a position that the pass before it searched to the end without a solution, from a
// move the player did not make, is a slip before any pass at all. On the review benchmark's 60 games
// (tilvane-review-bench --wandering) that takes the positions searched from 396 million to 215
// million; with the search's own positions at half the cost, a review takes about a third of the
// processor time it did (median and worst of 20 games, on a quiet machine):
//
//                   before             after
//   random walk     343 ms, 8.7 s      123 ms, 2.5 s
//   player-like      63 ms, 0.66 s      22 ms, 0.22 s
//   wandering       832 ms, 3.2 s      301 ms, 1.1 s
//
// Bounds are only a table: where the search's estimate stays far below the distance, as it does on
// the hardest boards, each pass still walks every position within its bound, and it is those
// positions at 60 moves and more that make the worst game.
class ExactReview {
public:
    ExactReview(const ShortestTables& tables, const std::atomic<bool>& cancel, int cols, int rows)
        : Tables(tables), Cancel(cancel)
    {
        StartProvenBounds(Proven, cols, rows, BoundBitsFor(cols, rows));
    }

    // The fewest moves from the start, and a way that takes them; false when cancelled.
    bool Start(const PlanBoard& start, GameReview& review)
    {
        if (FindShortestSolution(Tables, TileBoardOf(start), Path, Cancel) != ShortestStatus::Found)
            return false;
        std::reverse(Path.begin(), Path.end());
        review.MovesLeft.push_back(int(Path.size()));
        Distances[KeyOf(start)] = int(Path.size());
        return true;
    }

    // The position after the move is a move closer than the one before, or a move further. A move
    // along the shortest way known needs no search, nor does a position met before that was further;
    // any other, one pass bounded at a move closer. False when cancelled.
    bool Next(const PlanBoard& before, const PlanBoard& after, Step played, char letter, GameReview& review)
    {
        const int left = review.MovesLeft.back();
        if (!Path.empty() && Path.back() == played) {
            Path.pop_back();
            Closer(after, review);
            return true;
        }
        if (const auto known = Distances.find(KeyOf(after)); known == Distances.end() || known->second < left) {
            switch (FindSolutionWithin(Tables, TileBoardOf(after), left - 1, Found, Cancel, played, &Proven)) {
            case WithinStatus::Cancelled:
                return false;
            case WithinStatus::Found:
                assert(int(Found.size()) == left - 1);
                Path.assign(Found.rbegin(), Found.rend());
                Closer(after, review);
                return true;
            case WithinStatus::NoneWithin:
                break;
            }
        }
        ReviewSlip slip;
        slip.MoveNumber = int(review.MovesLeft.size());
        slip.Played = letter;
        if (!BetterMove(before, left, played, slip.Better))
            return false;
        // Back the way it came, then on along the way from before: as short as any from here.
        Path.push_back(Reversed(played));
        review.MovesLeft.push_back(left + 1);
        Distances[KeyOf(after)] = left + 1;
        review.Slips.push_back(slip);
        return true;
    }

private:
    void Closer(const PlanBoard& after, GameReview& review)
    {
        review.MovesLeft.push_back(review.MovesLeft.back() - 1);
        Distances[KeyOf(after)] = review.MovesLeft.back();
    }

    // The first letter whose move brings the goal a move closer to a position `left` moves from it.
    // The shortest way known gives one without a search; a letter before it must be searched. False
    // when cancelled.
    bool BetterMove(const PlanBoard& before, int left, Step played, char& better)
    {
        better = 0;
        const int blank = BlankCell(before);
        for (const char letter : LettersInOrder) {
            const Step step = *BlankStepOf(letter);
            if (step == played || StepTarget(before, blank, step) < 0)
                continue;
            if (!Path.empty() && Path.back() == step) {
                better = letter;
                return true;
            }
            PlanBoard board = before;
            MakeStep(board, step);
            const auto known = Distances.find(KeyOf(board));
            if (known != Distances.end() && known->second > left)
                continue;
            if (known != Distances.end()) {
                better = letter;
                return true;
            }
            switch (FindSolutionWithin(Tables, TileBoardOf(board), left - 1, Found, Cancel, step, &Proven)) {
            case WithinStatus::Cancelled:
                return false;
            case WithinStatus::Found:
                Distances[KeyOf(board)] = left - 1;
                better = letter;
                return true;
            case WithinStatus::NoneWithin:
                Distances[KeyOf(board)] = left + 1;
                break;
            }
        }
        return true;
    }

    const ShortestTables& Tables;
    const std::atomic<bool>& Cancel;
    // A shortest way from the position reached, its next step last.
    std::vector<Step> Path;
    std::vector<Step> Found;
    // The fewest moves from each position met so far, the game's own and those tried for a better
    // move: a player who comes back to a position, or plays the same slip again, costs no search.
    std::unordered_map<std::uint64_t, int> Distances;
    // What every pass so far proved of the positions it entered, for the passes after it.
    ProvenBounds Proven;
};

void Tell(const ReviewProgress& progress, const GameReview& review, int total)
{
    if (progress)
        progress(int(review.MovesLeft.size()), total);
}

bool ReviewExactly(const std::vector<PlanBoard>& positions, const std::vector<Step>& steps, const PlayedGame& game,
    const ShortestTables& tables, const std::atomic<bool>& cancel, const ReviewProgress& progress, GameReview& review)
{
    const int total = int(positions.size());
    ExactReview exact(tables, cancel, game.Cols, game.Rows);
    if (!exact.Start(positions.front(), review))
        return false;
    Tell(progress, review, total);
    for (std::size_t move = 0; move < steps.size(); ++move) {
        if (cancel.load(std::memory_order_relaxed)
            || !exact.Next(positions[move], positions[move + 1], steps[move], game.Moves[move], review))
            return false;
        Tell(progress, review, total);
    }
    return true;
}

// Without tables for the size, the tiles' own bound: cheap enough for every position, and never
// more than the fewest, so that it can claim no slip.
bool ReviewBounds(const std::vector<PlanBoard>& positions, const std::atomic<bool>& cancel,
    const ReviewProgress& progress, GameReview& review)
{
    for (const PlanBoard& board : positions) {
        if (cancel.load(std::memory_order_relaxed))
            return false;
        review.MovesLeft.push_back(LowerBound(board));
        Tell(progress, review, int(positions.size()));
    }
    return true;
}

} // namespace

bool ReviewIsExact(int cols, int rows)
{
    return ShortestSupported(cols, rows);
}

GameCheck CheckPlayedGame(const PlayedGame& game)
{
    std::vector<PlanBoard> positions;
    std::vector<Step> steps;
    return PlayGame(game, positions, steps);
}

GameReview ReviewGame(const PlayedGame& game, const ShortestTables& tables, const std::atomic<bool>& cancel,
    const ReviewProgress& progress)
{
    std::vector<PlanBoard> positions;
    std::vector<Step> steps;
    if (const GameCheck check = PlayGame(game, positions, steps); check.Refusal != ReviewRefusal::None)
        return Refused(check);

    GameReview review;
    review.Exact = ReviewIsExact(game.Cols, game.Rows);
    review.Moves = int(steps.size());
    review.MovesLeft.reserve(positions.size());
    const bool done = review.Exact ? ReviewExactly(positions, steps, game, tables, cancel, progress, review)
                                   : ReviewBounds(positions, cancel, progress, review);
    if (!done) {
        review = GameReview{};
        review.Outcome = ReviewOutcome::Cancelled;
        return review;
    }
    review.Outcome = ReviewOutcome::Reviewed;
    review.Fewest = review.MovesLeft.front();
    if (review.Exact) {
        review.ExtraMoves = review.Moves + review.MovesLeft.back() - review.Fewest;
        // Each move changes the distance by exactly one, so the count of slips accounts for all of it.
        assert(review.ExtraMoves == 2 * int(review.Slips.size()));
    }
    return review;
}
