// The footer at the bottom of every page, so that a teacher collecting a class's
// sheets can tell whose each one is: "なまえ" with a line to write the name on, the
// day it was printed and the drawing file's name.
#pragma once

#include <QDate>
#include <QRectF>
#include <QString>

class QPainter;

namespace printing
{

struct PrintScene;

// The footer's height: room above the name line for a pupil's handwriting.
constexpr double footerMillimetres = 12;
constexpr double footerPoints = 11;

// The date as school papers write it, "2026年12月13日"; empty for no date.
QString japaneseDate(QDate date);

// Draws the footer in band (device units, the band's bottom the printable area's),
// its texts standing on the band's bottom line.
void drawFooter(QPainter &painter, const QRectF &band, const PrintScene &scene);

} // namespace printing
