// What a file holds, told by its extension: the command line, the file manager and
// the PDF export all go by this.
#include "shapes/filekind.h"

#include <gtest/gtest.h>

TEST(FileKind, TheKindOfAFileAndItsShapesAreToldByItsExtension)
{
    const struct {
        const char *path;
        FileKind kind;
        const ShapeKind *shapes;
    } cases[] = {
        { "/a/b.tk3", FileKind::Triangles, &triangleKind() },
        { "B.TK4", FileKind::Quadrilaterals, &quadrilateralKind() },
        { "/x.y/set.tkm", FileKind::Problems, nullptr },
        { "/a/b.Tkm", FileKind::Problems, nullptr },
        { "/a/b.tk3.txt", FileKind::Unknown, nullptr },
        { "/a/tk3", FileKind::Unknown, nullptr },
        { "/a.tk4/b", FileKind::Unknown, nullptr },
        { "", FileKind::Unknown, nullptr },
    };
    for (const auto &c : cases) {
        const FileKind kind = fileKind(QString::fromUtf8(c.path));
        EXPECT_EQ(kind, c.kind) << c.path;
        EXPECT_EQ(drawingKind(kind), c.shapes) << c.path;
    }
}
