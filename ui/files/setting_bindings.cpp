// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/setting_bindings.h"

#include "ui/board/board_view.h"
#include "ui/board/game_actions.h"
#include "ui/files/session.h"
#include "ui/layout/window_sizer.h"
#include "ui/looks/tile_faces.h"
#include "ui/play/game_play.h"
#include "ui/sounds/game_sounds.h"
#include "ui/windows/custom_size_window.h"
#include "ui/windows/file_dialog.h"

#include <QFileInfo>

void BindSettings(Session& session, const SettingParts& parts)
{
    const PlayerSettings& read = session.Settings;
    if (parts.Actions.CheckSpeed(read.Speed)) {
        parts.Play.SetSlideStep(read.Speed);
        parts.Board.SetSlideStep(read.Speed);
    }
    QObject::connect(&parts.Actions, &GameActions::SpeedChosen, &session,
        [&session](std::int16_t step) { session.Change(&PlayerSettings::Speed, step); });

    parts.Actions.CheckShortSolutions(read.ShortSolutions);
    QObject::connect(&parts.Actions, &GameActions::ShortSolutionsToggled, &session,
        [&session](bool on) { session.Change(&PlayerSettings::ShortSolutions, on); });
    parts.Actions.CheckLook(read.ModernLook);
    QObject::connect(&parts.Actions, &GameActions::LookToggled, &session,
        [&session](bool modern) { session.Change(&PlayerSettings::ModernLook, modern); });
    parts.Actions.CheckControls(read.Controls);
    QObject::connect(&parts.Actions, &GameActions::ControlsChosen, &session,
        [&session](const MoveControls& controls) { session.Change(&PlayerSettings::Controls, controls); });
    // --mute starts the run without sound, and the item shows it, but the choice kept is the
    // player's alone: it changes only when they choose the item.
    parts.Actions.CheckSound(read.Sound && !parts.Sounds.MutedThisRun());
    QObject::connect(&parts.Actions, &GameActions::SoundToggled, &session,
        [&session](bool on) { session.Change(&PlayerSettings::Sound, on); });
    parts.Actions.CheckColouring(read.Colouring);
    parts.Faces.SetColouring(read.Colouring);
    QObject::connect(&parts.Actions, &GameActions::ColouringChosen, &session,
        [&session](TileColouring colouring) { session.Change(&PlayerSettings::Colouring, colouring); });
    // The picture is read only when the first board shows it; one that cannot be read then turns
    // the tiles back to numbers, which is what the next run starts with.
    parts.Faces.SetPicture(read.Picture);
    parts.Faces.SetShowNumbers(read.ShowNumbers);
    parts.Faces.SetPictureTiles(read.PictureTiles);
    parts.Actions.CheckPicture(read.Picture);
    parts.Actions.CheckShowNumbers(read.ShowNumbers);
    parts.Actions.CheckPictureTiles(read.PictureTiles);
    QObject::connect(&parts.Faces, &TileFaces::PictureTilesChanged, &session,
        [&session](bool on) { session.Change(&PlayerSettings::PictureTiles, on); });
    QObject::connect(&parts.Faces, &TileFaces::PictureChanged, &session,
        [&session](const QString& picture) { session.Change(&PlayerSettings::Picture, picture); });
    QObject::connect(&parts.Actions, &GameActions::ShowNumbersToggled, &session,
        [&session](bool on) { session.Change(&PlayerSettings::ShowNumbers, on); });

    parts.Sizer.RestorePlace(read.Window);
    // A folder that has gone since leaves the dialog where it starts on a first run. The dialog is
    // made only when there is a folder to give it, or when the player first opens or saves.
    if (!read.GameFolder.isEmpty() && QFileInfo(read.GameFolder).isDir())
        GameFileDialog::Of(parts.Window).SetStartingFolder(read.GameFolder);
    session.SetNoter([&sizer = parts.Sizer, &window = parts.Window](PlayerSettings& settings) {
        settings.Window = sizer.Place();
        if (const auto* dialog = window.findChild<GameFileDialog*>(QStringLiteral("GameFileDialog"));
            dialog != nullptr && !dialog->StartingFolder().isEmpty())
            settings.GameFolder = dialog->StartingFolder();
    });
}

CustomSizeWindow* NewCustomSizeWindow(Session& session, QWidget* owner)
{
    auto* custom = new CustomSizeWindow(owner, session.Settings.CustomSize);
    QObject::connect(custom, &CustomSizeWindow::SizeChosen, &session,
        [&session](QSize size) { session.Change(&PlayerSettings::CustomSize, size); });
    return custom;
}
