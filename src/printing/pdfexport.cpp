#include "pdfexport.h"

#include "drawfile/drawingfile.h"
#include "platform/files.h"
#include "printpage.h"
#include "shapes/filekind.h"

#include <QBuffer>
#include <QDate>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>

namespace printing
{

Result<void> exportPdf(const QString &pdfPath, const PrintScene &scene)
{
    // The page is made in memory and saved whole, as drawings are: a failure at any
    // point leaves no new file and an old one untouched. The file stands in for the
    // printer, so a file that cannot be saved is a page that could not be printed.
    const Error failed { Error::Kind::CannotPrint };
    QByteArray page;
    {
        QBuffer buffer(&page);
        if (!buffer.open(QIODevice::WriteOnly))
            return unexpected(failed);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(defaultPageLayout());
        writer.setCreator(QStringLiteral("miltan"));
        QPainter painter;
        if (!painter.begin(&writer))
            return unexpected(failed);
        renderPage(painter, scene);
        if (!painter.end())
            return unexpected(failed);
    }
    if (!saveWhole(pdfPath, page))
        return unexpected(failed);
    return {};
}

int exportDrawingToPdf(const QString &drawingPath, const QString &pdfPath, QTextStream &err)
{
    const ShapeKind *kind = drawingKind(fileKind(drawingPath));
    const Result<ShapeTable> table = kind ? drawingfile::readDrawingFile(*kind, drawingPath)
                                          : unexpected(Error { Error::Kind::UnknownType });
    if (!table) {
        err << table.error().message() << Qt::endl;
        return 1;
    }
    PrintScene scene = sceneForExport(*table, *kind);
    scene.printDate = QDate::currentDate();
    scene.fileName = QFileInfo(drawingPath).fileName();
    const Result<void> exported = exportPdf(pdfPath, scene);
    if (!exported) {
        err << exported.error().message() << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace printing
