#include "pdfexport.h"

#include "drawfile/drawingfile.h"
#include "printpage.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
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

} // namespace

Result<void, FileError> exportPdf(const QString &pdfPath, const PrintScene &scene)
{
    // The page is made in memory and saved whole, as drawings are: a failure at any
    // point leaves no new file and an old one untouched.
    QByteArray page;
    {
        QBuffer buffer(&page);
        if (!buffer.open(QIODevice::WriteOnly))
            return unexpected(FileError::CannotWrite);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(defaultPageLayout());
        writer.setCreator(QStringLiteral("miltan"));
        QPainter painter;
        if (!painter.begin(&writer))
            return unexpected(FileError::CannotWrite);
        renderPage(painter, scene);
        if (!painter.end())
            return unexpected(FileError::CannotWrite);
    }
    return saveWhole(pdfPath, page);
}

int exportDrawingToPdf(const QString &drawingPath, const QString &pdfPath, QTextStream &err)
{
    const ShapeKind *kind = kindForFile(drawingPath);
    const Result<ShapeTable, drawingfile::ReadError> table = kind
        ? drawingfile::readDrawingFile(*kind, drawingPath)
        : unexpected(drawingfile::ReadError::CannotOpen);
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
