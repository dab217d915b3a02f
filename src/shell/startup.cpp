#include "startup.h"

#include "navigator.h"
#include "platform/fonts.h"
#include "platform/programfolder.h"
#include "platform/qtdialogs.h"
#include "platform/resources.h"
#include "singleinstance.h"

#include <QApplication>
#include <QIcon>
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
    // The icon is drawn from its SVG at several sizes; that can wait until the main
    // menu is on screen.
    QTimer::singleShot(
        0, &app, [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/miltan.svg"))); });
    if (mainMenuShown)
        mainMenuShown(navigator.currentWindow());
    return app.exec();
}

} // namespace startup
