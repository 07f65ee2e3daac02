// The program's entry: the one main window.
#include "main_window.h"
#include "version.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Under X the name is the class half of the window's WM_CLASS, which the desktop entry's
    // StartupWMClass names; under Wayland the desktop file name is the window's app id. Both let
    // the desktop match the window to its menu entry and icon.
    QApplication::setApplicationName(QStringLiteral("Tilvane"));
    QApplication::setApplicationVersion(QStringLiteral(TILVANE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TILVANE_APP_ID));
    QApplication app(argc, argv);
    MainWindow window;
    window.show();
    return app.exec();
}
