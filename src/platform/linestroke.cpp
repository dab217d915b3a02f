#include "linestroke.h"

#include "segmentclip.h"

#include <QLineF>
#include <QPainter>
#include <QPen>
#include <algorithm>

QRectF strokeBounds(QPointF from, QPointF to, int width)
{
    // Half the pen width plus a pixel of antialiasing on every side.
    const qreal margin = width / 2.0 + 2.0;
    return QRectF(from, to).normalized().adjusted(-margin, -margin, margin, margin);
}

void strokeLine(QPainter &painter, QPointF from, QPointF to, const QColor &color, int width,
    const QRectF &area, bool dotted)
{
    if (!strokeBounds(from, to, width).intersects(area))
        return;
    // Only the part of a long line near the area is stroked: the painter would
    // otherwise rasterise all of it and then throw most away.
    const qreal margin = width + 2.0;
    QPointF a = from, b = to;
    if (!clipSegment(a, b, area.adjusted(-margin, -margin, margin, margin)))
        return;
    QPen pen(color, width, dotted ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (dotted && a != from)
        pen.setDashOffset(QLineF(from, a).length() / std::max(1, width));
    painter.setPen(pen);
    painter.drawLine(a, b);
    // Round ends, so that the sides of a thick shape meet cleanly at its corners.
    // Two small discs cost a tenth of what a stroked round cap does.
    if (width > 1 && !dotted) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        const qreal r = width / 2.0;
        for (const QPointF &tip : { from, to })
            if (tip == a || tip == b)
                painter.drawEllipse(tip, r, r);
        painter.setBrush(Qt::NoBrush);
    }
}
