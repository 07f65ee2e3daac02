// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/plan/plan_loops.h"

#include <string_view>
#include <unordered_map>

namespace {

std::size_t HashOf(const PlanBoard& board)
{
    const std::string_view cells(reinterpret_cast<const char*>(board.Tiles.data()),
        std::size_t(board.Cols * board.Rows));
    return std::hash<std::string_view>{}(cells);
}

} // namespace

void CutLoops(const PlanBoard& board, std::vector<Step>& blankSteps)
{
    // passed[i] is the position after the first i steps kept; seen finds a position's place by its
    // hash, the boards themselves compared, so that a clash of hashes never cuts a plan wrongly.
    std::vector<PlanBoard> passed{board};
    passed.reserve(blankSteps.size() + 1);
    std::unordered_multimap<std::size_t, std::size_t> seen;
    seen.reserve(blankSteps.size() + 1);
    seen.emplace(HashOf(board), 0);

    std::vector<Step> kept;
    kept.reserve(blankSteps.size());
    for (const Step step : blankSteps) {
        PlanBoard next = passed.back();
        MakeStep(next, step);
        const std::size_t hash = HashOf(next);
        std::size_t earlier = passed.size();
        const auto [first, last] = seen.equal_range(hash);
        for (auto it = first; it != last; ++it)
            if (passed[it->second] == next)
                earlier = it->second;
        if (earlier == passed.size()) {
            passed.push_back(next);
            kept.push_back(step);
            seen.emplace(hash, passed.size() - 1);
            continue;
        }
        // Back at an earlier position: forget every position after it, and the steps that made them.
        for (std::size_t dropped = earlier + 1; dropped < passed.size(); ++dropped) {
            const auto [from, to] = seen.equal_range(HashOf(passed[dropped]));
            for (auto it = from; it != to; ++it)
                if (it->second == dropped) {
                    seen.erase(it);
                    break;
                }
        }
        passed.resize(earlier + 1);
        kept.resize(earlier);
    }
    blankSteps = std::move(kept);
}
