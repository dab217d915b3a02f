// The pictures compiled into the program are there from the start, with no call to
// register them: the canvas's cursor, the main menu's picture and the window icon.
#include <QImage>
#include <QSvgRenderer>
#include <gtest/gtest.h>

TEST(Resources, TheCompiledInPicturesLoad)
{
    const QImage cursor(QStringLiteral(":/imgicon1.png"));
    EXPECT_FALSE(cursor.isNull());
    for (const char *picture : { ":/image1.svg", ":/miltan.svg" }) {
        const QSvgRenderer renderer(QString::fromLatin1(picture));
        EXPECT_TRUE(renderer.isValid()) << picture;
        EXPECT_FALSE(renderer.defaultSize().isEmpty()) << picture;
    }
}
