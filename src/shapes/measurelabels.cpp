#include "measurelabels.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace
{

// How far a label is looked for along its way out from a side or into a corner, in
// steps of a quarter of a line: a length finds room within eight lines of its side;
// an angle within six lines beyond the corner's target, and inside the shape, or
// it goes outside the corner.
constexpr int stepsPerLine = 4;
constexpr int linesToSearch = 8;
constexpr int linesIntoCorner = 6;

QPointF unit(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF();
}

double cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

int sign(double v)
{
    return (v > 0) - (v < 0);
}

double pointRectDistance(QPointF p, const QRectF &r)
{
    const double dx = std::max({ r.left() - p.x(), 0.0, p.x() - r.right() });
    const double dy = std::max({ r.top() - p.y(), 0.0, p.y() - r.bottom() });
    return std::hypot(dx, dy);
}

double pointSegmentDistance(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double lengthSquared = QPointF::dotProduct(ab, ab);
    const double t = lengthSquared > 0
        ? std::clamp(QPointF::dotProduct(p - a, ab) / lengthSquared, 0.0, 1.0)
        : 0;
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

bool segmentsMeet(QPointF a, QPointF b, QPointF c, QPointF d)
{
    const double d1 = cross(b - a, c - a), d2 = cross(b - a, d - a);
    const double d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
    return sign(d1) * sign(d2) <= 0 && sign(d3) * sign(d4) <= 0
        && std::max(a.x(), b.x()) >= std::min(c.x(), d.x())
        && std::max(c.x(), d.x()) >= std::min(a.x(), b.x())
        && std::max(a.y(), b.y()) >= std::min(c.y(), d.y())
        && std::max(c.y(), d.y()) >= std::min(a.y(), b.y());
}

// The shortest way from a side to a plate: nothing when the side enters it, else
// from an end of one to the other.
double segmentRectDistance(QPointF a, QPointF b, const QRectF &r)
{
    if (r.contains(a) || r.contains(b))
        return 0;
    const std::array<QPointF, 4> corners { r.topLeft(), r.topRight(), r.bottomRight(),
        r.bottomLeft() };
    double nearest = std::min(pointRectDistance(a, r), pointRectDistance(b, r));
    for (size_t k = 0; k < corners.size(); ++k) {
        if (segmentsMeet(a, b, corners[k], corners[(k + 1) % 4]))
            return 0;
        nearest = std::min(nearest, pointSegmentDistance(corners[k], a, b));
    }
    return nearest;
}

// What a label of one shape has to keep clear of.
struct Surroundings {
    std::array<QPointF, 4> corners {};
    int count = 0;
    QPointF middle;
    int turn = 0; // which way round the corners go; 0 where the sides cross or lie on a line
    std::array<QRectF, 5> targets {}; // the corners' hit targets and the middle's
    double gap = 0; // between a plate and a side
};

Surroundings surroundingsOf(const DrawnShape &shape, int count, const MeasureStyle &style,
    const measures::ShapeMeasures &measured, double gap)
{
    Surroundings s;
    s.count = count;
    s.gap = gap;
    for (int c = 0; c < count; ++c) {
        s.corners[size_t(c)] = shape.corners[size_t(c)].point();
        s.middle += s.corners[size_t(c)] / count;
    }
    const auto box = [](QPointF centre, double half) {
        return QRectF(centre.x() - half, centre.y() - half, 2 * half, 2 * half);
    };
    for (int c = 0; c < count; ++c)
        s.targets[size_t(c)] = box(s.corners[size_t(c)], style.cornerTargetHalf);
    s.targets[size_t(count)] = box(s.middle, style.middleTargetHalf);
    double twiceArea = 0;
    for (int c = 0; c < count; ++c)
        twiceArea += cross(s.corners[size_t(c)], s.corners[size_t((c + 1) % count)]);
    s.turn = measured.sidesCross ? 0 : sign(twiceArea);
    return s;
}

bool clearOf(const QRectF &plate, const Surroundings &s, const MeasureLabels &placed, bool sides)
{
    for (int t = 0; t <= s.count; ++t)
        if (plate.intersects(s.targets[size_t(t)]))
            return false;
    for (int k = 0; k < placed.count; ++k)
        if (plate.intersects(placed.labels[size_t(k)].plate))
            return false;
    if (sides)
        for (int j = 0; j < s.count; ++j)
            if (segmentRectDistance(
                    s.corners[size_t(j)], s.corners[size_t((j + 1) % s.count)], plate)
                < s.gap)
                return false;
    return true;
}

// A plate of the given size centred on a point, its edges on whole pixels so that the
// text is sharp on screen.
QRectF plateAt(QPointF centre, QSizeF size)
{
    return QRectF(std::round(centre.x() - size.width() / 2),
        std::round(centre.y() - size.height() / 2), size.width(), size.height());
}

class Layout
{
public:
    Layout(const QFont &font, const Surroundings &s)
        : m_metrics(font)
        , m_s(s)
    {
        for (int c = 0; c < s.count; ++c)
            m_polygon << s.corners[size_t(c)];
        const double em = font.pixelSize() > 0 ? font.pixelSize() : m_metrics.height();
        m_padding
            = QSizeF(std::max(1.0, std::round(em * 0.2)), std::max(1.0, std::round(em * 0.1)));
        m_step = m_metrics.height() / stepsPerLine;
    }

    const MeasureLabels &labels() const { return m_labels; }

    QSizeF plateSize(const QString &text) const
    {
        return QSizeF(std::ceil(m_metrics.horizontalAdvance(text)) + 2 * m_padding.width(),
            std::ceil(m_metrics.height()) + 2 * m_padding.height());
    }

    void add(QRectF plate, QString text)
    {
        MeasureLabel &label = m_labels.labels[size_t(m_labels.count++)];
        label.plate = plate;
        label.text = std::move(text);
        m_labels.bounds |= plate;
    }

    // Out from the side's middle, starting where the plate clears the side's line.
    void addLength(int j, const QString &text)
    {
        const QPointF a = m_s.corners[size_t(j)], b = m_s.corners[size_t((j + 1) % m_s.count)];
        const QPointF along = unit(b - a);
        QPointF outward(along.y(), -along.x());
        const QPointF middle = (a + b) / 2;
        if (m_s.turn != 0)
            outward *= m_s.turn;
        else if (QPointF::dotProduct(outward, middle - m_s.middle) < 0)
            outward = -outward;
        if (outward.isNull())
            outward = QPointF(0, 1);
        const QSizeF size = plateSize(text);
        // How far the plate reaches towards the side from its centre.
        const double reach
            = std::abs(outward.x()) * size.width() / 2 + std::abs(outward.y()) * size.height() / 2;
        add(search(middle, outward, m_s.gap + reach, size, true), text);
    }

    // Into the corner along the line halving it; a corner too narrow for the text has
    // it just outside, beyond its point.
    void addAngle(int c, const QString &text)
    {
        const QPointF corner = m_s.corners[size_t(c)];
        const QPointF previous = m_s.corners[size_t((c + m_s.count - 1) % m_s.count)] - corner;
        const QPointF next = m_s.corners[size_t((c + 1) % m_s.count)] - corner;
        QPointF inward = unit(unit(previous) + unit(next));
        if (inward.isNull()) // a straight corner, or two corners in one place
            inward = unit(m_s.middle - corner);
        if (inward.isNull())
            inward = QPointF(0, 1);
        else if (m_s.turn != 0 && sign(cross(previous, next)) == m_s.turn)
            inward = -inward; // a dent: the inside is the wide side
        const QSizeF size = plateSize(text);
        // A corner's target is a square: along a slanting way its corner reaches
        // furthest.
        const int steps = int(std::ceil(m_s.targets[size_t(c)].width() / std::sqrt(2.0) / m_step))
            + stepsPerLine * linesIntoCorner;
        for (int k = 0; k <= steps; ++k) {
            const QRectF plate = plateAt(corner + inward * (k * m_step), size);
            // Where the inside is known, a label that would leave it through the far
            // side of a narrow shape goes outside the corner instead.
            if (k > 0 && m_s.turn != 0 && !m_polygon.containsPoint(plate.center(), Qt::OddEvenFill))
                break;
            if (clearOf(plate, m_s, m_labels, true)) {
                add(plate, text);
                return;
            }
        }
        add(search(corner, -inward, 0, size, false), text);
    }

    // Inside the shape round the middle's target: under it, over it, right or left of
    // it, nearest first; where none has room, under the shape and its labels.
    void addName(const QString &text)
    {
        const QSizeF size = plateSize(text);
        const double half = m_s.targets[size_t(m_s.count)].height() / 2 + m_s.gap;
        const struct {
            QPointF way;
            double start;
        } ways[] = {
            { { 0, 1 }, half + size.height() / 2 },
            { { 0, -1 }, half + size.height() / 2 },
            { { 1, 0 }, half + size.width() / 2 },
            { { -1, 0 }, half + size.width() / 2 },
        };
        for (int k = 0; k <= stepsPerLine * linesIntoCorner; ++k)
            for (const auto &w : ways) {
                const QRectF plate = plateAt(m_s.middle + w.way * (w.start + k * m_step), size);
                if (m_s.turn != 0 && !m_polygon.containsPoint(plate.center(), Qt::OddEvenFill))
                    continue;
                if (clearOf(plate, m_s, m_labels, true)) {
                    add(plate, text);
                    return;
                }
            }
        QRectF shape = m_labels.bounds;
        for (int c = 0; c < m_s.count; ++c)
            shape |= m_s.targets[size_t(c)];
        add(plateAt(QPointF(m_s.middle.x(), shape.bottom() + m_s.gap + size.height() / 2), size),
            text);
    }

private:
    // The first plate along the way that is clear; the last one looked at if none is.
    QRectF search(QPointF from, QPointF way, double start, QSizeF size, bool sides) const
    {
        QRectF plate;
        for (int k = 0; k <= stepsPerLine * linesToSearch; ++k) {
            plate = plateAt(from + way * (start + k * m_step), size);
            if (clearOf(plate, m_s, m_labels, sides))
                break;
        }
        return plate;
    }

    QFontMetricsF m_metrics;
    const Surroundings &m_s;
    QPolygonF m_polygon;
    QSizeF m_padding;
    double m_step = 1;
    MeasureLabels m_labels;
};

} // namespace

QFont measureFont(QFont face, double pixels)
{
    // A size that is whole already stays; the rest rounds up.
    face.setPixelSize(std::max(1, int(std::ceil(pixels - 1e-9))));
    return face;
}

MeasureLabels layoutMeasureLabels(const DrawnShape &shape, const ShapeKind &kind,
    double pixelsPerSquare, const MeasureStyle &style)
{
    const MeasuresShown shown = style.shown;
    const int count = std::clamp(kind.corners, 3, 4);
    if (!shape.shown || !shown.any())
        return {};
    const measures::ShapeMeasures measured = measures::measureShape(shape, kind, pixelsPerSquare);
    const double em = style.font.pixelSize() > 0 ? style.font.pixelSize() : 12;
    const double gap = std::max(1, shape.width) / 2.0 + std::max(2.0, em / 4);
    const Surroundings s = surroundingsOf(shape, count, style, measured, gap);

    Layout layout(style.font, s);
    if (shown.lengths)
        for (int j = 0; j < count; ++j)
            layout.addLength(j, measures::lengthText(measured.sideTenths[size_t(j)]));
    if (shown.angles)
        for (int c = 0; c < count; ++c)
            layout.addAngle(c, measures::angleText(measured.angleDegrees[size_t(c)]));
    if (shown.kind) {
        const QString name = measures::nameText(measured.name);
        if (!name.isEmpty())
            layout.addName(name);
    }
    return layout.labels();
}

const MeasureLabels &MeasureLabelCache::labels(
    const DrawingContent &drawing, const ShapeKind &kind, int i, const MeasureStyle &style)
{
    if (!(style == m_style)) {
        clear();
        m_style = style;
    }
    const DrawnShape &shape = drawing.shapes[size_t(i)];
    const double square = pixelsPerSquare(drawing.gridSize);
    Entry &entry = m_entries[size_t(std::clamp(i, 0, maxShapes - 1))];
    const bool same = entry.valid && entry.corners == shape.corners && entry.shown == shape.shown
        && entry.width == shape.width && entry.pixelsPerSquare == square;
    if (!same || i >= maxShapes) {
        entry.labels = layoutMeasureLabels(shape, kind, square, style);
        entry.valid = i < maxShapes;
        entry.corners = shape.corners;
        entry.shown = shape.shown;
        entry.width = shape.width;
        entry.pixelsPerSquare = square;
    }
    return entry.labels;
}

void MeasureLabelCache::clear()
{
    for (Entry &entry : m_entries)
        entry.valid = false;
}
