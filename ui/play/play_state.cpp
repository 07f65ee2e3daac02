// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/play/play_state.h"

namespace {

struct StateRow {
    bool GameItems;
    bool Restart;
    bool Save;
    bool Moves; // the direction buttons, the arrow keys, tile clicks, Undo, Redo and Hint
    bool AutoButton;
    bool Copying; // Copy Deal Code and Copy Game
};

// While the solver plays, every item that would change the game under it is dead, but the
// player can always switch it off, and always leave. A finished board must not be saved. Any board
// on screen may be copied, as its code or its game: copying changes nothing.
constexpr StateRow RowOf(PlayState state)
{
    switch (state) {
    case PlayState::Empty:
        return {true, false, false, false, false, false};
    case PlayState::Playing:
        return {true, true, true, true, true, true};
    case PlayState::AutoPlaying:
        return {false, false, false, false, true, true};
    case PlayState::Finished:
        break;
    }
    return {true, true, false, false, false, true};
}

} // namespace

ActionsEnabled ActionsIn(PlayState state, bool canUndo, bool canRedo, bool hasCode)
{
    const StateRow row = RowOf(state);
    return {row.GameItems, row.Restart, row.Save, row.Moves && canUndo, row.Moves && canRedo, row.Moves,
        row.Copying && hasCode, row.Copying};
}

ControlsEnabled ControlsIn(PlayState state)
{
    const StateRow row = RowOf(state);
    return {row.Moves, row.AutoButton};
}
