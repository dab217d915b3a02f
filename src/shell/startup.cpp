#include "startup.h"

#include "commandline.h"
#include "filehandover.h"
#include "instanceplace.h"
#include "navigator.h"
#include "platform/fonts.h"
#include "platform/gridpicture.h"
#include "platform/programfolder.h"
#include "platform/qtdialogs.h"
#include "platform/sessionbus.h"
#include "singleinstance.h"
#include "workspace/gridsizes.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

namespace startup
{

namespace
{

class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QObject *parent, std::function<void()> work)
        : QObject(parent)
        , m_work(std::move(work))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_work) {
            QTimer::singleShot(0, parent(), std::exchange(m_work, {}));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_work;
};

void runAfterFirstPaint(QWidget *window, std::function<void()> work)
{
    window->installEventFilter(new AfterFirstPaint(window, std::move(work)));
}

} // namespace

int run(int argc, char **argv, const std::function<void(QWidget *)> &mainMenuShown)
{
    // Before any window: an export needs none (nor a display), and a file named on the
    // command line is made absolute before the program's folder becomes current.
    const auto command = commandline::parse(commandline::arguments(argc, argv));
    if (const std::optional<int> status = commandline::runBeforeStartUp(command, argc, argv))
        return *status;

    // The menus stay in their windows, where the pupil looks for them; a desktop's
    // global menu bar would also cost a session-bus connection before the first paint.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // Where the session has no bus, the screen reader's bridge must not start one.
    sessionbus::startNone();
    fonts::ConfigurationPreload fontConfiguration;
    QApplication app(argc, argv);
    fontConfiguration.wait();
    QApplication::setApplicationName(QStringLiteral("miltan"));
    // The desktop entry's name: a Wayland desktop matches the windows to its entry
    // (name and icon in the window list) by it.
    QApplication::setDesktopFileName(QStringLiteral(MILTAN_APP_ID));
    // Qt's own dialogs (files, colours) speak Japanese like the rest of the program.
    auto *qtTexts = new QTranslator(&app);
    if (qtTexts->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
    fonts::installSubstitutions();

    // One copy for each user and display. Where the user has no private folder for
    // the lock, this copy runs alone, without one.
    const std::optional<instanceplace::Place> place = instanceplace::forThisDisplay();
    std::optional<SingleInstance> instance;
    if (place)
        instance.emplace(place->lockFile);
    if (instance && !instance->acquire()) {
        // A file from the desktop goes to the copy that runs; without one, or when that
        // copy cannot be reached, the pupil is told where it is.
        if (command->file.isEmpty() || !filehandover::handOver(place->socket, command->file))
            QtDialogs(nullptr).notify(QStringLiteral("下にあるよ"), QStringLiteral("警告"));
        return 0;
    }
    std::optional<FileHandOverServer> handOvers;
    // Only the holder of the lock may replace a socket that a copy now gone left behind.
    if (instance && instance->holdsLock()) {
        handOvers.emplace(place->socket);
        if (!handOvers->listen())
            handOvers.reset();
    }
    // The program's folder becomes the current folder. Pictures and file dialogs use
    // its path either way, so a folder that cannot be entered changes nothing.
    (void)programfolder::makeCurrent();

    Navigator navigator;
    navigator.showMainMenu();
    // A file given on the command line (from the desktop) opens once the main menu is
    // up, as if the pupil had chosen its window there.
    if (!command->file.isEmpty())
        QTimer::singleShot(
            0, &app, [&navigator, file = command->file] { navigator.openFile(file); });
    if (handOvers)
        QObject::connect(&*handOvers, &FileHandOverServer::fileHandedOver, &app,
            [&navigator](const QString &file) { navigator.openHandedOverFile(file); });
    // Work the main menu does not need waits until it is on screen: the icon, at the
    // sizes it was rendered at, and the grid picture a workspace window will start
    // with (it covers the screen, so the screen's width decides) is decoded while the
    // pupil is still on the main menu.
    runAfterFirstPaint(navigator.currentWindow(), [] {
        QIcon icon;
        for (const int size : { MILTAN_ICON_SIZES })
            icon.addFile(QStringLiteral(":/miltan-%1.png").arg(size), QSize(size, size));
        QApplication::setWindowIcon(icon);
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QSize size = screen->geometry().size();
            const GridSize gridSize = gridsizes::forClientWidth(size.width());
            prefetchGridPicture(gridsizes::picturePath(gridSize), size, pixelsPerSquare(gridSize));
        }
    });
    if (mainMenuShown)
        mainMenuShown(navigator.currentWindow());
    return app.exec();
}

} // namespace startup
