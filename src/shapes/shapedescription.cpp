#include "shapedescription.h"

#include <QStringList>
#include <cmath>

namespace shapedescription
{

QString cornersInSquares(std::span<const FloatPoint> corners, double pixelsPerSquare)
{
    const auto squares = [pixelsPerSquare](double pixels) {
        return QString::number(std::round(pixels / pixelsPerSquare * 10) / 10, 'g', 12);
    };
    QStringList texts;
    for (const FloatPoint &p : corners)
        texts << QStringLiteral("(%1, %2)").arg(squares(p.x), squares(p.y));
    return texts.join(u' ');
}

QString describeShape(const QString &shapeWord, int shapeNumber, const QString &corners,
    const measures::ShapeMeasures &measured, MeasuresShown shown)
{
    const int n = measured.corners;
    QStringList pieces;
    const QString name = measures::nameText(measured.name);
    if (shown.kind && !name.isEmpty())
        pieces << name;
    if (shown.lengths) {
        QStringList lengths;
        for (int j = 0; j < n; ++j)
            lengths << measures::lengthText(measured.sideTenths[size_t(j)]);
        pieces << QStringLiteral("へん ") + lengths.join(u' ');
    }
    if (shown.angles) {
        QStringList angles;
        for (int c = 0; c < n; ++c)
            angles << measures::angleText(measured.angleDegrees[size_t(c)]);
        pieces << QStringLiteral("かど ") + angles.join(u' ');
    }
    pieces << QStringLiteral("かど ") + corners;
    return QStringLiteral("%1 %2: %3").arg(shapeWord).arg(shapeNumber).arg(pieces.join(u'、'));
}

} // namespace shapedescription
