// What a file holds, told by its extension alone (in any letter case), as files come
// from the command line and the file manager: a drawing of triangles (.tk3), one of
// quadrilaterals (.tk4), or a problem set (.tkm). A drawing's extension is its
// ShapeKind's; the problem files' is here, the lowest layer that tells the kinds apart.
#pragma once

#include "shapekind.h"

#include <QString>

enum class FileKind { Triangles, Quadrilaterals, Problems, Unknown };

inline const QString problemFileExtension = QStringLiteral("tkm");

FileKind fileKind(const QString &path);

// The shape kind whose drawings a file of this kind holds; null for problem files and
// unknown ones.
const ShapeKind *drawingKind(FileKind kind);
