/*
 * Builds the line a screen reader speaks for each shape. cornersInSquares turns canvas pixels into
 * grid squares. describeShape joins the turned-on name, lengths and angles with those corners,
 * taking its numbers from measures::measureShape and its words from the measures text functions.
 * The drawing overload gathers grid size, shape and kind from the Drawing and hands them to the
 * text overload. shownShapes and selectedShape pick the shapes to describe, and usageNotice builds
 * the notice text around the kind's shape word.
 */
#include "shapedescription.h"

#include <QStringList>
#include <cmath>

namespace shapedescription
{

QString cornersInSquares(std::span<const FloatPoint> corners, double pixelsPerSquare)
{
    const auto squares = [pixelsPerSquare](double pixels) {
        // Rounds to a tenth of a square, and the 'g' format drops trailing zeros: 125 pixels at 50
        // per square gives round(25) / 10 = 2.5, read as "2.5", while 150 pixels gives "3".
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
    // A shape whose name is None has an empty name text, so it adds no piece even when the kind is
    // turned on.
    if (shown.kind && !name.isEmpty())
        pieces << name;
    if (shown.lengths) {
        QStringList lengths;
        // n is the measured corner count, so a triangle lists three lengths and never reads the
        // fourth slot.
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
    // The corners are appended unconditionally and last, so with nothing turned on the line is the
    // word, the number and the corners alone.
    pieces << QStringLiteral("かど ") + corners;
    return QStringLiteral("%1 %2: %3").arg(shapeWord).arg(shapeNumber).arg(pieces.join(u'、'));
}

QString describeShape(const Drawing &drawing, int i, MeasuresShown shown)
{
    const double square = pixelsPerSquare(drawing.gridSize());
    const DrawnShape &shape = drawing.shape(i);
    const ShapeKind &kind = drawing.kind();
    // The number is i + 1 because pupils count shapes from 1. Only the kind's corners are passed,
    // so a triangle's unused fourth slot stays out of the text.
    return describeShape(kind.texts.shapeWord, i + 1,
        cornersInSquares(std::span(shape.corners).first(size_t(kind.corners)), square),
        measures::measureShape(shape, kind, square), shown);
}

std::vector<int> shownShapes(const Drawing &drawing)
{
    std::vector<int> shapes;
    for (int i = 0; i < drawing.shapeCount(); ++i)
        if (drawing.shown(i))
            shapes.push_back(i);
    return shapes;
}

std::optional<int> selectedShape(const Drawing &drawing)
{
    if (!drawing.selection().shown)
        return std::nullopt;
    return drawing.selection().shape;
}

QString usageNotice(const ShapeKind &kind)
{
    const QString &shape = kind.texts.shapeWord;
    const QStringList lines {
        QStringLiteral("このソフトを使うときのちゅうい"),
        QString(),
        shape + QStringLiteral("は１０こまで作れます。"),
        QStringLiteral("けした") + shape + QStringLiteral("も数に入ります。"),
        QString(),
        shape + QStringLiteral("の形のかえ方"),
        QStringLiteral("角にマウスをおろすと変えられます。"),
        QString(),
        shape + QStringLiteral("の動かし方"),
        QStringLiteral("まんなかにマウスをおろすと動かせます。"),
        QString(),
        QStringLiteral("ぶんどきの使い方"),
        QStringLiteral("角の大きさをはかりたいところをクリックします。"),
        QStringLiteral("ぶんどきをおします。"),
    };
    // Lines are separated by a carriage return alone, and the empty strings in the list make the
    // blank lines between sections.
    return lines.join(u'\r');
}

} // namespace shapedescription
