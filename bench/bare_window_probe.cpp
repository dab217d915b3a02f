// The yardstick for start-up and memory: a bare Qt Widgets window of the main menu's
// size, or with --screen of the whole screen as a workspace window is, ending when it
// has painted itself (or with --stay, staying open to be measured).
#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    const QStringList arguments = QApplication::arguments();
    if (arguments.contains(QStringLiteral("--screen")))
        window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    else
        window.resize(599, 452);
    // With --text the window shows one line of Japanese, which is what makes any
    // program start the font machinery.
    if (arguments.contains(QStringLiteral("--text")))
        window.setCentralWidget(new QLabel(QStringLiteral("三角形をかきましょう"), &window));
    if (!arguments.contains(QStringLiteral("--stay")))
        window.installEventFilter(new QuitAfterFirstPaint(&window));
    window.show();
    return app.exec();
}
