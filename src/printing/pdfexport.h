// A page as a PDF file, and the command-line export of a drawing file to PDF, which
// needs no window: teachers prepare worksheets with it, and the tests measure it.
#pragma once

#include "platform/error.h"
#include "platform/result.h"
#include "printscene.h"

#include <QString>

class QTextStream;

namespace printing
{

// Writes the scene as a one-page PDF on the default page. The page goes to a
// temporary file beside pdfPath, which takes the name only once written whole: a
// failure, CannotPrint, leaves no new file and an old one untouched. Needs a
// QGuiApplication (the page's note is text).
[[nodiscard]] Result<void> exportPdf(const QString &pdfPath, const PrintScene &scene);

// Reads a drawing file, a triangle drawing for .tk3 and a quadrilateral drawing for
// .tk4, and writes it as PDF with the large grid, signed with today's date and the
// drawing file's name (there is no problem to show). Returns the exit status: 0 when
// written; 1 with the message a window would show on err, and no output file, when
// the drawing cannot be read or the PDF cannot be written.
int exportDrawingToPdf(const QString &drawingPath, const QString &pdfPath, QTextStream &err);

} // namespace printing
