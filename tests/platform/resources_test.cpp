// The pictures compiled into the program are there from the start, with no call to
// register them: the canvas's cursor, the main menu's picture and the window icon,
// rendered from their SVG drawings at the sizes the program shows them.
#include "platform/picturewidget.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(Resources, TheCompiledInPicturesLoad)
{
    const QImage cursor(QStringLiteral(":/imgicon1.png"));
    EXPECT_FALSE(cursor.isNull());
    const struct {
        const char *file;
        QSize size;
    } renderings[] = {
        { ":/image1.pixels", { 217, 225 } },
        { ":/image1@2x.pixels", { 434, 450 } },
        { ":/miltan-16.png", { 16, 16 } },
        { ":/miltan-256.png", { 256, 256 } },
    };
    for (const auto &rendering : renderings) {
        const QString file = QString::fromLatin1(rendering.file);
        const QImage image
            = file.endsWith(QLatin1String(".pixels")) ? PictureWidget::pixels(file) : QImage(file);
        EXPECT_EQ(image.size(), rendering.size) << rendering.file;
        // Drawn, not empty: the middle of the picture is opaque.
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2).alpha(), 255)
            << rendering.file;
    }
}
