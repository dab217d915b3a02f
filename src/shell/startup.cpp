#include "startup.h"

#include "navigator.h"
#include "platform/fonts.h"
#include "platform/programfolder.h"
#include "platform/qtdialogs.h"
#include "platform/resources.h"
#include "singleinstance.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

namespace startup
{

int Main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("miltan"));
    initResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/miltan.svg")));
    fonts::installSubstitutions();

    SingleInstance instance;
    if (!instance.acquire()) {
        QtDialogs(nullptr).notify(QStringLiteral("下にあるよ"), QStringLiteral("警告"));
        return 0;
    }
    programfolder::makeCurrent();

    Navigator navigator;
    navigator.showMainMenu();
    return app.exec();
}

} // namespace startup
