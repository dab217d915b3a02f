#include "platform/gridpicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(GridPicture, PrefetchedPictureIsCroppedAndReused)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("bbb.gif"));
    ASSERT_TRUE(
        QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/bbb.gif"), file));

    prefetchGridPicture(file, QSize(1000, 600));
    const QPixmap first = loadGridPicture(file, QSize(900, 580));
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(1000, 600)) << "kept to the prefetched screen";
    // Squares of 40 pixels: lines at 0 and 40, paper between.
    const QImage pixels = first.toImage();
    EXPECT_EQ(pixels.pixel(0, 20), pixels.pixel(40, 20));
    EXPECT_NE(pixels.pixel(20, 20), pixels.pixel(40, 20));

    EXPECT_EQ(loadGridPicture(file, QSize(1000, 600)).cacheKey(), first.cacheKey())
        << "the same picture is not decoded again";
    EXPECT_NE(loadGridPicture(file, QSize(2000, 600)).cacheKey(), first.cacheKey())
        << "a larger screen needs more of the picture";

    QFile::remove(file);
    EXPECT_TRUE(loadGridPicture(file, QSize(1000, 600)).isNull());
}

TEST(GridPicture, CorruptPictureGivesAPlainCanvas)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("aaa.gif"));
    QFile corrupt(file);
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    corrupt.write("GIF89a\x10\x00\x10\x00garbage that is no picture");
    corrupt.close();
    prefetchGridPicture(file, QSize(800, 600));
    EXPECT_TRUE(loadGridPicture(file, QSize(800, 600)).isNull());
}
