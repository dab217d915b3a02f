#include "startup.h"

#include "navigator.h"
#include "platform/fonts.h"
#include "platform/gridpicture.h"
#include "platform/programfolder.h"
#include "platform/qtdialogs.h"
#include "platform/resources.h"
#include "singleinstance.h"
#include "workspace/gridsizes.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace startup
{

int Main(int argc, char **argv, const std::function<void(QWidget *)> &mainMenuShown)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("miltan"));
    initResources();
    fonts::installSubstitutions();

    SingleInstance instance;
    if (!instance.acquire()) {
        QtDialogs(nullptr).notify(QStringLiteral("下にあるよ"), QStringLiteral("警告"));
        return 0;
    }
    programfolder::makeCurrent();

    Navigator navigator;
    navigator.showMainMenu();
    // A workspace window covers the screen and starts with the grid its width suits;
    // that picture is decoded while the pupil is still on the main menu.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->geometry().size();
        prefetchGridPicture(gridsizes::pictureFile(gridsizes::forClientWidth(size.width())), size);
    }
    // The icon is drawn from its SVG at several sizes; that can wait until the main
    // menu is on screen.
    QTimer::singleShot(
        0, &app, [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/miltan.svg"))); });
    if (mainMenuShown)
        mainMenuShown(navigator.currentWindow());
    return app.exec();
}

} // namespace startup
