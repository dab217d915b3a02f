// GoogleTest main for tests that need a Qt application object. The ui tests get a
// QApplication, the logic tests a QGuiApplication (the canvas model holds pixmaps).
// Every test case runs in a process of its own, so the settings the tests rely on
// are made here rather than in the environment ctest passes.
#ifdef MILTAN_UI_TESTS
#include "platform/fonts.h"

#include <QApplication>
#else
#include <QGuiApplication>
#endif

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    // No display: windows live off screen, and no desktop theme is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
#ifdef MILTAN_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", MILTAN_SCALE_FACTOR);
#endif
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray folder = "/tmp/miltan-tests-" + QByteArray::number(getuid());
        mkdir(folder.constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", folder);
    }

    ::testing::InitGoogleTest(&argc, argv);
#ifdef MILTAN_UI_TESTS
    QApplication app(argc, argv);
    fonts::installSubstitutions();
#else
    QGuiApplication app(argc, argv);
#endif
    return RUN_ALL_TESTS();
}
