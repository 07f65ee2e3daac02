// SPDX-License-Identifier: GPL-3.0-or-later
// MainWindow, the main window: it makes the window's parts and wires them together.
#pragma once

#include <QMainWindow>

#include <chrono>
#include <filesystem>
#include <memory>

class BoardLook;
class BoardView;
class GameRecorder;
class GameSounds;
class GamesKeeper;
class GameActions;
class GameFiles;
class GamePlay;
class PlayControls;
class PlayerInput;
class PlayerMessages;
class QSettings;
class Session;
class SplashScreen;
class TileFaces;
class WindowSizer;
struct Game;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window's parts, each with one job, each named alike in its class, its accessor and its
    // member: PlayControls is Controls() and ControlsPart.
    GamePlay& Play() const { return *PlayPart; }
    PlayerInput& Input() const { return *InputPart; }
    BoardView& Board() const { return *BoardPart; }
    BoardLook& Looks() const { return *LooksPart; }
    TileFaces& Faces() const { return *FacesPart; }
    PlayControls& Controls() const { return *ControlsPart; }
    GameActions& Actions() const { return *ActionsPart; }
    SplashScreen& Splash() const { return *SplashPart; }
    WindowSizer& Sizer() const { return *SizerPart; }
    PlayerMessages& Messages() const { return *MessagesPart; }
    GameFiles& Files() const { return *FilesPart; }
    GamesKeeper& Records() const { return *RecordsPart; }
    GameSounds& Sounds() const { return *SoundsPart; }
    Game& Record();

    // How long each slide step lasts on screen. Zero shows every slide at its end at once, which
    // tests use; the player's default makes a slide last about 360 / Speed ms.
    void SetStepHold(std::chrono::microseconds hold);
    // Where the tables of the shortest solver are cached; empty keeps them in memory only. Set
    // before the first board of at most 16 cells is shown.
    void SetShortestCacheFolder(std::filesystem::path folder);

    // Where the player's settings and a game left in play are kept from one run to the next. A
    // window never given them, as in most tests, remembers nothing. Called before the window is shown.
    void RememberIn(QSettings& settings, const QString& keptGamePath);
    // Shows the window as the player left it: maximised, or in its normal frame.
    void ShowAsLeft();
    // Writes the settings and the game in play; at the exit, only the first time it is asked.
    void RememberForNextStart();
    void RememberAtExit();

    // A later start of the program: the window comes to the front, and opens the game file given
    // (if any) as File > Open would, as soon as Open could be chosen.
    void TakeLaterStart(const QString& gameFile);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ConnectGameEvents();
    void ConnectCommands();
    void OnSplashEnded();

    QWidget* BoardArea = nullptr;
    BoardView* BoardPart = nullptr;
    BoardLook* LooksPart = nullptr;
    TileFaces* FacesPart = nullptr;
    PlayControls* ControlsPart = nullptr;
    SplashScreen* SplashPart = nullptr;
    GameActions* ActionsPart = nullptr;
    WindowSizer* SizerPart = nullptr;
    std::unique_ptr<PlayerMessages> MessagesPart;
    GamePlay* PlayPart = nullptr;
    PlayerInput* InputPart = nullptr;
    Session* SessionPart = nullptr;
    GameFiles* FilesPart = nullptr;
    GamesKeeper* RecordsPart = nullptr;
    GameRecorder* RecorderPart = nullptr;
    GameSounds* SoundsPart = nullptr;
    bool ExitRemembered = false;
};
