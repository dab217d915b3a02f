#include "pdfexport.h"

#include "drawfile/drawingfile.h"
#include "printpage.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextStream>

namespace printing
{

namespace
{

const QString loadFailed = QStringLiteral("よみこめませんでした。");
const QString printFailed = QStringLiteral("いんさつできませんでした。");

// The kind of drawing a file holds, told by its extension as the windows tell it.
const ShapeKind *kindForFile(const QString &path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == triangleKind().texts.fileExtension)
        return &triangleKind();
    if (extension == quadrilateralKind().texts.fileExtension)
        return &quadrilateralKind();
    return nullptr;
}

[[nodiscard]] Result<ShapeTable, FileError> readDrawingFile(
    const QString &path, const ShapeKind &kind)
{
    const Result<QByteArray, FileError> bytes = readWhole(path, drawingfile::maxFileSize);
    if (!bytes)
        return unexpected(bytes.error());
    const auto table = drawingfile::readDrawing(*bytes, kind);
    if (!table)
        return unexpected(FileError::CannotOpen);
    return *table;
}

} // namespace

Result<void, FileError> exportPdf(const QString &pdfPath, const PrintScene &scene)
{
    if (pdfPath.isEmpty())
        return unexpected(FileError::CannotWrite);
    // The temporary file would be renamed over whatever the name stands for: never a
    // folder or a device.
    const QFileInfo target(pdfPath);
    if (target.exists() && !target.isFile())
        return unexpected(FileError::CannotWrite);
    QSaveFile file(pdfPath);
    if (!file.open(QIODevice::WriteOnly))
        return unexpected(FileError::CannotWrite);
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(defaultPageLayout());
        writer.setCreator(QStringLiteral("miltan"));
        QPainter painter;
        if (!painter.begin(&writer))
            return unexpected(FileError::CannotWrite); // the temporary file goes with `file`
        renderPage(painter, scene);
        if (!painter.end())
            return unexpected(FileError::CannotWrite);
    }
    if (file.error() != QFileDevice::NoError || !file.commit())
        return unexpected(FileError::CannotWrite);
    return {};
}

int exportDrawingToPdf(const QString &drawingPath, const QString &pdfPath, QTextStream &err)
{
    const ShapeKind *kind = kindForFile(drawingPath);
    const Result<ShapeTable, FileError> table
        = kind ? readDrawingFile(drawingPath, *kind) : unexpected(FileError::CannotOpen);
    if (!table) {
        err << loadFailed << Qt::endl;
        return 1;
    }
    if (!exportPdf(pdfPath, sceneForExport(*table, *kind))) {
        err << printFailed << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace printing
