// The grid pictures the build copies beside the program and installs with it
// (MILTAN_GRID_PICTURES, from assets/CMakeLists.txt) are exactly those the program's
// table of grid sizes names: a picture left out of the list would be missing from the
// installed program, and its grid from the canvas.
#include "workspace/gridsizes.h"

#include <QStringList>
#include <gtest/gtest.h>

TEST(GridSizes, TheBuildShipsExactlyThePicturesTheTableNames)
{
    QStringList shipped = QString::fromLatin1(MILTAN_GRID_PICTURES).split(u',');
    QStringList named;
    for (const char *picture : gridsizes::pictureFiles)
        named << QString::fromLatin1(picture);
    shipped.sort();
    named.sort();
    EXPECT_EQ(shipped.join(u' ').toStdString(), named.join(u' ').toStdString());
}
