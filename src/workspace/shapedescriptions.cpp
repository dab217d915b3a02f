/*
 * Turns a drawing into words for a screen reader and for the notice: the indices of the shapes
 * that are shown, the selected shape, a one-line description of each shape measured in grid
 * squares, and the text of the usage notice. Every function only reads the drawing or the kind.
 * The descriptions number shapes from 1, while the indices count from 0.
 */
#include "shapedescriptions.h"

#include <QStringList>
#include <cmath>

namespace shapedescriptions
{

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

QString describeShape(const Drawing &drawing, int shape)
{
    const double square = pixelsPerSquare(drawing.gridSize());
    // Tenths of a square at most: what a pupil can count on the grid.
    const auto squares = [square](double pixels) {
        // The value is rounded to one decimal place, and 'g' drops trailing zeros. On a 20-pixel
        // square, 60 pixels gives "3" and 66 pixels gives "3.3".
        return QString::number(std::round(pixels / square * 10) / 10, 'g', 12);
    };
    QStringList corners;
    for (int c = 0; c < drawing.kind().corners; ++c) {
        const QPointF p = drawing.corner(shape, c);
        corners << QStringLiteral("(%1, %2)").arg(squares(p.x()), squares(p.y()));
    }
    // The number shown is the index plus one, so index 1 reads as shape 2.
    return QStringLiteral("%1 %2: かど %3")
        .arg(drawing.kind().texts.shapeWord)
        .arg(shape + 1)
        .arg(corners.join(u' '));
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
    // The lines are joined by CR alone, with no LF. Each empty QString in the list becomes a blank
    // line.
    return lines.join(u'\r');
}

} // namespace shapedescriptions
