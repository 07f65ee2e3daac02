// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/window_openers.h"

#include "solver/exact/pattern_file.h"
#include "ui/app/file_name_bytes.h"
#include "ui/files/setting_bindings.h"
#include "ui/layout/dialog_placement.h"
#include "ui/looks/board_look.h"
#include "ui/records/finished_game.h"
#include "ui/records/statistics_window.h"
#include "ui/replay/replay_file.h"
#include "ui/replay/replay_window.h"
#include "ui/windows/about_window.h"
#include "ui/windows/custom_size_window.h"
#include "ui/windows/file_dialog.h"
#include "ui/windows/help_window.h"
#include "ui/windows/secondary_window.h"

#include <QMessageBox>

// A new About window is made only when none of the owner's direct children is an open one; either
// way ShowInFront then brings it up at the given scale.
void ShowAboutOver(QWidget& owner, double factor)
{
    OneWindow<AboutWindow>(owner, [&owner] { return new AboutWindow(&owner); }).ShowInFront(factor);
}

void ShowHelpOver(QWidget& owner)
{
    OneWindow<HelpWindow>(owner, [&owner] { return new HelpWindow(&owner); }).ShowInFront();
}

void ShowCustomSizeOver(QWidget& owner, Session& session, std::function<void(QSize)> deal, double factor)
{
    CustomSizeWindow& custom = OneWindow<CustomSizeWindow>(owner, [&] {
        CustomSizeWindow* made = NewCustomSizeWindow(session, &owner);
        // `deal` is connected only when the window is made, with the window as the connection's
        // context, so the connection goes when that window is deleted.
        QObject::connect(made, &CustomSizeWindow::SizeChosen, made, std::move(deal));
        return made;
    });
    custom.ShowInFront(factor);
}

void ShowStatisticsOver(QWidget& owner, GamesKeeper& keeper, QSize inPlay, const QString& dealCode)
{
    // The window is reused as the others are, but `inPlay` and `dealCode` reach ShowInFront on
    // every call, whether the window is new or already open.
    OneWindow<StatisticsWindow>(owner, [&] {
        auto* statistics = new StatisticsWindow(keeper, &owner);
        // A replay belongs to the main window, and outlives the statistics that opened it.
        QObject::connect(statistics, &StatisticsWindow::ReplayChosen, &owner,
            [&owner](const FinishedGame& game, bool review) {
                ShowReplayOver(owner, ReplayGameOf(game), review ? ReplayOpening::Review : ReplayOpening::Watch);
            });
        return statistics;
    }).ShowInFront(inPlay, dealCode);
}

void ShowReplayOver(QWidget& owner)
{
    // An empty result, as when the dialog is dismissed, opens nothing.
    const std::optional<std::string> path = GameFileDialog::Of(owner).ShowFor(GameFileDialog::Mode::Open);
    if (!path)
        return;
    const ReplayReading reading = ReadReplayGame(FileNameFromBytes(QByteArray::fromStdString(*path)));
    // A reading without a game carries its Refusal text, shown in a plain information box.
    if (!reading.Game) {
        QMessageBox::information(&owner, ReplayWindow::tr("Replay Game"), reading.Refusal);
        return;
    }
    ShowReplayOver(owner, *reading.Game, ReplayOpening::Watch);
}

void ShowReplayOver(QWidget& owner, ReplayGame game, ReplayOpening opening)
{
    // There is no OneWindow here: each call makes a new replay window, so several can be open at
    // once.
    auto* replay = new ReplayWindow(std::move(game), UserCacheFolder(), &owner);
    // The owner's board sets the look: the replay shows the game as it was seen.
    if (const auto* look = owner.findChild<BoardLook*>())
        replay->ShowInLook(look->Current(), look->Colours());
    // The window is sized to its contents before it is centred and shown.
    replay->adjustSize();
    CentreOnOwner(*replay);
    replay->show();
    // Review starts only once the window is on screen; Watch needs no further call.
    if (opening == ReplayOpening::Review)
        replay->StartReview();
}
