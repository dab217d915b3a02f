/*
 * Lays out the footer on one baseline from left to right: the label, a ruled line for the name,
 * the date, and the file's name pushed to the right edge. Millimetre sizes become device units
 * through the device's logical resolution, and the painter's state is restored so that the
 * caller's font and pen come back unchanged.
 */
#include "pagefooter.h"

#include "printscene.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace printing
{

namespace
{

// Long enough for a name in a child's hand, yet leaving room for the rest on narrow
// paper.
constexpr double nameLineMillimetres = 80;
constexpr double nameLineWidthMillimetres = 0.3;
constexpr double gapMillimetres = 10;
constexpr double labelGapMillimetres = 2;

} // namespace

QString japaneseDate(QDate date)
{
    // An invalid date gives an empty string, which has no width, so drawFooter leaves only the gap
    // before the name. The numbers are not padded, so 5 March 2026 reads 2026年3月5日.
    if (!date.isValid())
        return {};
    return QStringLiteral("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day());
}

void drawFooter(QPainter &painter, const QRectF &band, const PrintScene &scene)
{
    QPaintDevice *device = painter.device();
    const double dotsPerMillimetreX = device->logicalDpiX() / 25.4;
    const double dotsPerMillimetreY = device->logicalDpiY() / 25.4;
    painter.save();
    QFont font = painter.font();
    font.setPointSizeF(footerPoints);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font, device);
    // Raising the baseline by the descent keeps descenders inside the band.
    const double baseline = band.bottom() - metrics.descent();

    const QString label = QStringLiteral("なまえ");
    painter.drawText(QPointF(band.left(), baseline), label);
    const double lineStart
        = band.left() + metrics.horizontalAdvance(label) + labelGapMillimetres * dotsPerMillimetreX;
    // The line is 80 mm, or a third of the band when that is shorter: on a band 200 mm wide it is
    // 66.7 mm.
    const double lineEnd
        = lineStart + std::min(nameLineMillimetres * dotsPerMillimetreX, band.width() / 3);
    painter.save();
    painter.setPen(
        QPen(Qt::black, nameLineWidthMillimetres * dotsPerMillimetreY, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(lineStart, baseline), QPointF(lineEnd, baseline));
    painter.restore();

    const double gap = gapMillimetres * dotsPerMillimetreX;
    const QString date = japaneseDate(scene.printDate);
    const double dateStart = lineEnd + gap;
    painter.drawText(QPointF(dateStart, baseline), date);

    // The file's name goes to the right edge; one too long for the room left keeps its
    // beginning and its extension.
    const double room = band.right() - (dateStart + metrics.horizontalAdvance(date) + gap);
    const QString name = metrics.elidedText(scene.fileName, Qt::ElideMiddle, std::max(0.0, room));
    painter.drawText(QPointF(band.right() - metrics.horizontalAdvance(name), baseline), name);
    painter.restore();
}

} // namespace printing
