// GoogleTest main for tests that need a Qt application object. The ui tests get a
// QApplication, the logic tests a QGuiApplication (the canvas model holds pixmaps).
#ifdef MILTAN_UI_TESTS
#include "platform/fonts.h"
#include "platform/resources.h"

#include <QApplication>
#else
#include <QGuiApplication>
#endif
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
        qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
#ifdef MILTAN_UI_TESTS
    QApplication app(argc, argv);
    initResources();
    fonts::installSubstitutions();
#else
    QGuiApplication app(argc, argv);
#endif
    return RUN_ALL_TESTS();
}
