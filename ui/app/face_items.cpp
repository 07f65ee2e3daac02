// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/face_items.h"

#include "ui/board/board_view.h"
#include "ui/board/game_actions.h"
#include "ui/looks/tile_faces.h"
#include "ui/play/game_events.h"
#include "ui/windows/file_dialog.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>

namespace {

// How long a notice stays in the status bar, in milliseconds.
constexpr int NoticeTime = 10000;

// The dialog starts where the picture in use lies, until the player has chosen from it.
void ChoosePictureFile(TileFaces& faces, QMainWindow& window)
{
    GameFileDialog& dialog = GameFileDialog::PictureDialogOf(window);
    if (dialog.StartingFolder().isEmpty() && QFileInfo(faces.Picture()).isAbsolute())
        dialog.SetStartingFolder(QFileInfo(faces.Picture()).absolutePath());
    if (const std::optional<QString> path = dialog.ShowForPicture()) {
        faces.SetPicture(*path);
        faces.SetPictureTiles(true);
    }
}

} // namespace

TileFaces* MakeTileFaces(BoardLook& look, const BoardView& board, GameEvents& events, GameActions& actions,
    QMainWindow& window)
{
    auto* faces = new TileFaces(look, board.ControlsToStyle());
    QObject::connect(&events, &GameEvents::LaidOut, faces, &TileFaces::LayOutFor);
    QObject::connect(&actions, &GameActions::ColouringChosen, faces, &TileFaces::SetColouring);
    QObject::connect(&actions, &GameActions::PictureTilesChosen, faces, &TileFaces::SetPictureTiles);
    QObject::connect(&actions, &GameActions::BuiltInPictureChosen, faces, [faces](const QString& key) {
        faces->SetPicture(key);
        faces->SetPictureTiles(true);
    });
    QObject::connect(&actions, &GameActions::ShowNumbersToggled, faces, &TileFaces::SetShowNumbers);
    actions.WhenChosen(MenuCommand::ChoosePicture, faces, [faces, &window] { ChoosePictureFile(*faces, window); });
    // The menu follows the faces, which may fall back to numbers on their own.
    actions.CheckPicture(faces->Picture());
    QObject::connect(faces, &TileFaces::PictureTilesChanged, &actions, &GameActions::CheckPictureTiles);
    QObject::connect(faces, &TileFaces::PictureChanged, &actions, &GameActions::CheckPicture);
    QObject::connect(faces, &TileFaces::Notice, &window,
        [&window](const QString& text) { window.statusBar()->showMessage(text, NoticeTime); });
    return faces;
}
