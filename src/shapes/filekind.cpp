/*
 * Tells a file's kind by comparing its lowercased extension with each drawing kind's extension and
 * the problem files' one, and gives a drawing kind's ShapeKind back.
 */
#include "filekind.h"

#include <QFileInfo>

FileKind fileKind(const QString &path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == triangleKind().texts.fileExtension)
        return FileKind::Triangles;
    if (extension == quadrilateralKind().texts.fileExtension)
        return FileKind::Quadrilaterals;
    if (extension == problemFileExtension)
        return FileKind::Problems;
    return FileKind::Unknown;
}

const ShapeKind *drawingKind(FileKind kind)
{
    switch (kind) {
    case FileKind::Triangles:
        return &triangleKind();
    case FileKind::Quadrilaterals:
        return &quadrilateralKind();
    case FileKind::Problems:
    case FileKind::Unknown:
        return nullptr;
    }
    // Reached only by a value outside the enumerators.
    return nullptr;
}
