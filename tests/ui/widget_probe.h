// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets the tests press and read, reached as a friend of each part that owns them, so that
// no part makes its widgets public for the tests' sake: Probe(form).AutoButton->click().
#pragma once

#include "ui/app/main_window.h"
#include "ui/board/board_view.h"
#include "ui/board/game_actions.h"
#include "ui/board/play_controls.h"
#include "ui/board/splash_screen.h"
#include "ui/play/game_play.h"
#include "ui/records/games_list.h"
#include "ui/records/statistics_window.h"
#include "ui/replay/replay_board.h"
#include "ui/replay/replay_window.h"
#include "ui/windows/about_window.h"
#include "ui/windows/custom_size_window.h"
#include "ui/windows/help_window.h"

// Each nested struct holds references to its owner's own members, not copies of them, so a pointer
// the owner reseats later is seen through the same probe; no probe may outlive the window it was
// built from.
struct WidgetProbe {
    // The main window's parts.
    struct Window {
        // Gathers every reference at construction from the window's controls, actions, board,
        // splash and play parts; the list follows the members' declaration order, with Play last
        // as it is declared last.
        explicit Window(const MainWindow& form)
            : AutoButton(form.Controls().AutoButton), LeftButton(form.Controls().LeftButton),
              RightButton(form.Controls().RightButton), UpButton(form.Controls().UpButton),
              DownButton(form.Controls().DownButton), WorkingNotice(form.Controls().WorkingNotice),
              MoveCountField(form.Controls().MoveCountField), SizeLabel(form.Controls().SizeLabel),
              MovesCaption(form.Controls().MovesCaption), BestCaption(form.Controls().BestCaption),
              BestField(form.Controls().BestField), TimeCaption(form.Controls().TimeCaption),
              TimeField(form.Controls().TimeField), AssistedMark(form.Controls().AssistedMark),
              FileMenu(form.Actions().FileMenu), NewItem(form.Actions().NewItem),
              DealFromCodeItem(form.Actions().DealFromCodeItem), EditMenu(form.Actions().EditMenu),
              CopyDealCodeItem(form.Actions().CopyDealCodeItem), CopyGameItem(form.Actions().CopyGameItem),
              PasteGameItem(form.Actions().PasteGameItem), RestartItem(form.Actions().RestartItem),
              OpenItem(form.Actions().OpenItem), StatisticsItem(form.Actions().StatisticsItem),
              SaveItem(form.Actions().SaveItem), AboutItem(form.Actions().AboutItem), ExitItem(form.Actions().ExitItem),
              MoveMenu(form.Actions().MoveMenu), UndoItem(form.Actions().UndoItem), RedoItem(form.Actions().RedoItem),
              HintItem(form.Actions().HintItem), ShortSolutionsItem(form.Actions().ShortSolutionsItem),
              ControlsMenu(form.Actions().ControlsMenu), WholeLinesItem(form.Actions().WholeLinesItem),
              HoverMovesItem(form.Actions().HoverMovesItem), ArrowsMoveBlankItem(form.Actions().ArrowsMoveBlankItem),
              TypeMenu(form.Actions().TypeMenu), CustomSizeItem(form.Actions().CustomSizeItem),
              SizeItems(form.Actions().SizeItems), SizeGroup(form.Actions().SizeGroup),
              SpeedMenu(form.Actions().SpeedMenu), SpeedItems(form.Actions().SpeedItems),
              SpeedGroup(form.Actions().SpeedGroup), ViewMenu(form.Actions().ViewMenu),
              ClassicLookItem(form.Actions().ClassicLookItem), ModernLookItem(form.Actions().ModernLookItem),
              ColoursMenu(form.Actions().ColoursMenu), ColouringItems(form.Actions().ColouringItems),
              TilesMenu(form.Actions().TilesMenu), NumbersItem(form.Actions().NumbersItem),
              PictureItem(form.Actions().PictureItem), BuiltInPictureItems(form.Actions().BuiltInPictureItems),
              ChoosePictureItem(form.Actions().ChoosePictureItem), ShowNumbersItem(form.Actions().ShowNumbersItem),
              SoundItem(form.Actions().SoundItem), HelpMenu(form.Actions().HelpMenu), HelpItem(form.Actions().HelpItem),
              HelpAboutItem(form.Actions().HelpAboutItem), Slide(form.Board().Slide),
              TileButtons(form.Board().TileButtons), SplashPicture(form.Splash().SplashPicture),
              StartHint(form.Splash().StartHint), SplashTimer(form.Splash().SplashTimer),
              SplashTicks(form.Splash().SplashTicks), AutoPlayTimer(form.Play().AutoPlayTimer), Play(form.Play())
        {}

        // One tick of the auto-play timer, without the wait.
        void OnAutoPlayTick() const { Play.OnAutoPlayTick(); }

        // A reference to the pointer the controls part holds, so reading it always gives whichever
        // button the part holds now.
        QPushButton*& AutoButton;
        QPushButton*& LeftButton;
        QPushButton*& RightButton;
        QPushButton*& UpButton;
        QPushButton*& DownButton;
        QLineEdit*& WorkingNotice;
        QLineEdit*& MoveCountField;
        QLabel*& SizeLabel;
        QLabel*& MovesCaption;
        QLabel*& BestCaption;
        QLineEdit*& BestField;
        QLabel*& TimeCaption;
        QLabel*& TimeField;
        QLabel*& AssistedMark;
        QMenu*& FileMenu;
        QAction*& NewItem;
        QAction*& DealFromCodeItem;
        QMenu*& EditMenu;
        QAction*& CopyDealCodeItem;
        QAction*& CopyGameItem;
        QAction*& PasteGameItem;
        QAction*& RestartItem;
        QAction*& OpenItem;
        QAction*& StatisticsItem;
        QAction*& SaveItem;
        QAction*& AboutItem;
        QAction*& ExitItem;
        QMenu*& MoveMenu;
        QAction*& UndoItem;
        QAction*& RedoItem;
        QAction*& HintItem;
        QAction*& ShortSolutionsItem;
        QMenu*& ControlsMenu;
        QAction*& WholeLinesItem;
        QAction*& HoverMovesItem;
        QAction*& ArrowsMoveBlankItem;
        QMenu*& TypeMenu;
        QAction*& CustomSizeItem;
        // The array itself, by reference: indexing reaches the very action the actions part holds
        // in that slot.
        std::array<QAction*, 8>& SizeItems;
        QActionGroup*& SizeGroup;
        QMenu*& SpeedMenu;
        // Four entries, each reached through its Item action; the sound tests pick SpeedItems[3]
        // as the fastest speed.
        std::array<SpeedItem, 4>& SpeedItems;
        QActionGroup*& SpeedGroup;
        QMenu*& ViewMenu;
        QAction*& ClassicLookItem;
        QAction*& ModernLookItem;
        QMenu*& ColoursMenu;
        // Each entry pairs a TileColouring with the action that chooses it.
        std::array<std::pair<TileColouring, QAction*>, 3>& ColouringItems;
        QMenu*& TilesMenu;
        QAction*& NumbersItem;
        QAction*& PictureItem;
        // A vector, so how many entries it has depends on the actions part; each pairs a string
        // with its action.
        std::vector<std::pair<QString, QAction*>>& BuiltInPictureItems;
        QAction*& ChoosePictureItem;
        QAction*& ShowNumbersItem;
        QAction*& SoundItem;
        QMenu*& HelpMenu;
        QAction*& HelpItem;
        QAction*& HelpAboutItem;
        TileSlide& Slide;
        // The part's own array of a hundred button slots, by reference.
        std::array<QPushButton*, 100>& TileButtons;
        DrawnPicture*& SplashPicture;
        QLabel*& StartHint;
        QTimer& SplashTimer;
        // A plain reference to the count, so a test can read it and also set it.
        std::int16_t& SplashTicks;
        QTimer& AutoPlayTimer;

    private:
        // Private, so the tests reach the play part only through OnAutoPlayTick and can run a tick
        // without touching the rest of its state.
        GamePlay& Play;
    };

    // The small windows, whose widgets the tests only read and press.
    struct About {
        // Const references to const pointers: a test may press and read the widgets through them
        // but cannot reseat the window's members.
        explicit About(const AboutWindow& about)
            : Title(about.Title), AboutPicture(about.AboutPicture), Credits(about.Credits), OkButton(about.OkButton)
        {}
        QLineEdit* const& Title;
        DrawnPicture* const& AboutPicture;
        // All five credit lines, as the window's array.
        const std::array<QLineEdit*, 5>& Credits;
        QPushButton* const& OkButton;
    };

    struct Custom {
        explicit Custom(const CustomSizeWindow& custom)
            : ColumnsCaption(custom.ColumnsCaption), ColumnsList(custom.ColumnsList), TimesSign(custom.TimesSign),
              RowsCaption(custom.RowsCaption), RowsList(custom.RowsList), GoButton(custom.GoButton)
        {}
        QLabel* const& ColumnsCaption;
        QComboBox* const& ColumnsList;
        QLabel* const& TimesSign;
        QLabel* const& RowsCaption;
        QComboBox* const& RowsList;
        QPushButton* const& GoButton;
    };

    struct Statistics {
        // The games table and its two buttons are reached through statistics.Games when the probe
        // is built, so Games must point at its list by then, and a list put in its place later is
        // not seen.
        explicit Statistics(const StatisticsWindow& statistics)
            : SizeList(statistics.SizeList), DealCodeLine(statistics.DealCodeLine), CountsLine(statistics.CountsLine),
              RecordsTable(statistics.RecordsTable), TimesPlot(statistics.TimesPlot), MovesPlot(statistics.MovesPlot),
              GamesTable(statistics.Games->Table), ReplayButton(statistics.Games->ReplayButton),
              ReviewButton(statistics.Games->ReviewButton), ExportButton(statistics.ExportButton)
        {}
        QComboBox* const& SizeList;
        QLabel* const& DealCodeLine;
        QLabel* const& CountsLine;
        QTableWidget* const& RecordsTable;
        SolvePlot* const& TimesPlot;
        SolvePlot* const& MovesPlot;
        QTableWidget* const& GamesTable;
        QPushButton* const& ReplayButton;
        QPushButton* const& ReviewButton;
        QPushButton* const& ExportButton;
    };

    struct Replay {
        // Takes the window without const, since PlayNextMove calls into it.
        explicit Replay(ReplayWindow& replay)
            : Board(replay.Board), MoveLine(replay.MoveLine), TimeLine(replay.TimeLine),
              StartButton(replay.StartButton), BackButton(replay.BackButton), PlayButton(replay.PlayButton),
              ForwardButton(replay.ForwardButton), EndButton(replay.EndButton), MoveSlider(replay.MoveSlider),
              SpeedList(replay.SpeedList), PlayTimer(replay.PlayTimer), ReviewButton(replay.ReviewButton),
              CancelButton(replay.CancelButton), SummaryLine(replay.SummaryLine), SlipList(replay.SlipList),
              MovesLeftPlot(replay.MovesLeftPlot), Window(replay)
        {}

        // The cells the board shows, in row order, 0 for the blank.
        std::vector<int> BoardCells() const { return Board->Cells; }
        // One tick of the play timer, without the wait.
        void PlayNextMove() const { Window.PlayNextMove(); }

        ReplayBoard* const& Board;
        QLabel* const& MoveLine;
        QLabel* const& TimeLine;
        QPushButton* const& StartButton;
        QPushButton* const& BackButton;
        QPushButton* const& PlayButton;
        QPushButton* const& ForwardButton;
        QPushButton* const& EndButton;
        QSlider* const& MoveSlider;
        QComboBox* const& SpeedList;
        // Held here as a pointer member of the window, while the main window's timers are held by
        // value.
        QTimer* const& PlayTimer;
        QPushButton* const& ReviewButton;
        QPushButton* const& CancelButton;
        QLabel* const& SummaryLine;
        QListWidget* const& SlipList;
        SolvePlot* const& MovesLeftPlot;
        // Public, unlike the main window's Play, so a test may reach the replay window itself.
        ReplayWindow& Window;
    };

    struct Help {
        explicit Help(const HelpWindow& help) : Text(help.Text) {}
        // The help window's one text browser.
        QTextBrowser* const& Text;
    };
};

// Builds a new probe at each call; since it holds only references, Probe(form).AutoButton->click()
// is cheap, and the pointer it reads outlives the temporary probe.
inline WidgetProbe::Window Probe(const MainWindow& form)
{
    return WidgetProbe::Window(form);
}

// The pointer overloads dereference at once with no check, so the window passed must exist.
inline WidgetProbe::About Probe(const AboutWindow* about)
{
    return WidgetProbe::About(*about);
}

inline WidgetProbe::Custom Probe(const CustomSizeWindow* custom)
{
    return WidgetProbe::Custom(*custom);
}

// For a custom size window held directly rather than through a pointer.
inline WidgetProbe::Custom Probe(const CustomSizeWindow& custom)
{
    return WidgetProbe::Custom(custom);
}

inline WidgetProbe::Help Probe(const HelpWindow* help)
{
    return WidgetProbe::Help(*help);
}

// The only overload that takes a non-const window, as the replay probe calls PlayNextMove on it.
inline WidgetProbe::Replay Probe(ReplayWindow& replay)
{
    return WidgetProbe::Replay(replay);
}

// Same rule as the other pointer overloads: the statistics window, and the games list it points
// to, must exist.
inline WidgetProbe::Statistics Probe(const StatisticsWindow* statistics)
{
    return WidgetProbe::Statistics(*statistics);
}
