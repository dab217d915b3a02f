/*
 * Paints one workspace canvas from a Drawing and reports which areas need repainting. CanvasView
 * listens to the drawing's signals and turns each change into areaChanged rectangles. Strokes are
 * reported in short pieces clipped to the canvas, markers and guides report their bounds both
 * before and after every change, and grid or measure changes invalidate one huge rectangle. paint
 * draws, in order, the tiled grid picture, the measure labels, circles, sides, visible guides,
 * protractor arms and finally the two selection markers.
 */
#include "canvasview.h"

#include "gridsizes.h"
#include "platform/gridpicture.h"
#include "platform/linestroke.h"
#include "platform/segmentclip.h"
#include "shapes/drawingpainter.h"

#include <QPainter>
#include <QPen>
#include <cmath>

namespace
{

// Pen of a selection marker; markerLooks is indexed by Marker value, like m_markers.
struct MarkerLook {
    QColor color;
    int borderWidth;
};

// The corner marker is blue, the centre marker green.
const std::array<MarkerLook, 2> markerLooks
    = { { { QColor(0, 0, 255), 2 }, { QColor(0, 255, 0), 3 } } };

QRectF markerBounds(const CanvasView::MarkerState &marker, int borderWidth)
{
    // Half the pen width plus two pixels covers the stroke straddling the box edge and its
    // antialiasing; for example, border 3 gives a margin of 3.5.
    const qreal margin = borderWidth / 2.0 + 2.0;
    return marker.box.adjusted(-margin, -margin, margin, margin);
}

// Pen width of the guides, also passed to touchedLine when their repaint area is reported.
constexpr int guideWidth = 1;

} // namespace

CanvasView::CanvasView(const Drawing &drawing, QObject *parent)
    : CanvasScene(parent)
    , m_drawing(drawing)
{
    connect(&drawing, &Drawing::strokeChanged, this, &CanvasView::touchedLine);
    connect(&drawing, &Drawing::areaChanged, this, &CanvasScene::areaChanged);
    connect(&drawing, &Drawing::selectionChanged, this, &CanvasView::showSelection);
    connect(&drawing, &Drawing::shapesReplaced, this, &CanvasView::showSelection);
    // Only a change to the selected shape can move the markers.
    connect(&drawing, &Drawing::shapeChanged, this, [this](int i) {
        // While a drag hides the markers, a move has nothing to place.
        if (!m_markersHidden && i == m_drawing.selection().shape)
            showSelection();
    });
    connect(&drawing, &Drawing::gridChanged, this, &CanvasView::showGrid);
    connect(&drawing, &Drawing::shapeTouched, this, &CanvasView::touchedLabels);
    // The lengths follow the grid size in use.
    connect(&drawing, &Drawing::gridChanged, this, [this] {
        // With no measures shown there are no labels to drop; the huge rectangle stands for the
        // whole canvas.
        if (m_measures.shown.any()) {
            m_labels.clear();
            Q_EMIT areaChanged(QRectF(-1e6, -1e6, 2e6, 2e6));
        }
    });
}

void CanvasView::setMeasureStyle(const MeasureStyle &style)
{
    // An equal style leaves the labels and the screen as they are.
    if (style == m_measures)
        return;
    m_measures = style;
    m_labels.clear();
    Q_EMIT areaChanged(QRectF(-1e6, -1e6, 2e6, 2e6));
}

void CanvasView::touchedLabels(int i)
{
    if (!m_measures.shown.any())
        return;
    // Each label plate of shape i, grown by a pixel on every side, is reported for repaint.
    const MeasureLabels &labels
        = m_labels.labels(m_drawing.content(), m_drawing.kind(), i, m_measures);
    for (int k = 0; k < labels.count; ++k)
        Q_EMIT areaChanged(labels.labels[size_t(k)].plate.adjusted(-1, -1, 1, 1));
}

void CanvasView::reset()
{
    // Markers are hidden without reporting their areas, because the whole canvas is reported at
    // the end.
    for (MarkerState &marker : m_markers)
        marker.visible = false;
    for (Guide &guide : m_guides)
        guide = {};
    m_background = {};
    // Forgetting the picture's grid makes the next showGrid decode the picture again.
    m_pictureGrid.reset();
    m_extent = {};
    m_markersHidden = false;
    Q_EMIT areaChanged(QRectF(-1e6, -1e6, 2e6, 2e6));
    setCursor(Cursor::Arrow);
}

void CanvasView::setExtent(const QRectF &extent)
{
    m_extent = extent;
    // A new extent may be larger than the picture that was decoded, so the grid is checked again.
    showGrid();
}

void CanvasView::showGrid()
{
    if (!m_drawing.gridShown()) {
        m_pictureGrid.reset();
        setBackground({});
        return;
    }
    const QSize size = m_extent.size().toSize();
    // Before the canvas has a size there is nothing to decode; the next setExtent brings the
    // picture.
    if (size.isEmpty())
        return;
    const GridSize grid = m_drawing.gridSize();
    // The picture was cut to the canvas it was decoded for; only a larger one needs
    // more of it.
    if (m_pictureGrid == grid && m_pictureSize.expandedTo(size) == m_pictureSize)
        return;
    m_pictureGrid = grid;
    m_pictureSize = size;
    setBackground(loadGridPicture(gridsizes::picturePath(grid), size, pixelsPerSquare(grid)));
}

void CanvasView::setTargetScale(float scale)
{
    m_targetScale = scale;
    // Sizes of 20·s and 40·s match the offsets of 10·s and 20·s in showSelection, which centre
    // each marker on its corner or centre.
    setMarkerSize(Marker::Corner, QSizeF(20 * scale, 20 * scale));
    setMarkerSize(Marker::Centre, QSizeF(40 * scale, 40 * scale));
    showSelection();
}

void CanvasView::setMarkersHidden(bool hidden)
{
    if (hidden == m_markersHidden)
        return;
    m_markersHidden = hidden;
    showSelection();
}

void CanvasView::showSelection()
{
    const Selection &selection = m_drawing.selection();
    // A hidden shape shows no markers even while it is selected.
    const bool shown = !m_markersHidden && selection.shown && m_drawing.shown(selection.shape);
    const float s = m_targetScale;
    if (shown && selection.holds(Selection::Corner)) {
        const QPointF corner = m_drawing.corner(selection.shape, selection.corner);
        const double half = 10.0 * double(s);
        placeMarker(Marker::Corner, QPointF(float(corner.x() - half), float(corner.y() - half)));
    }
    // The box is placed before visibility is set, so a marker being hidden keeps its last place,
    // and one being shown reports its new bounds.
    setMarkerVisible(Marker::Corner, shown && selection.holds(Selection::Corner));
    if (shown && selection.holds(Selection::Middle)) {
        // The centre is taken in single precision before the box is placed around it.
        const QPointF centre = m_drawing.centre(selection.shape);
        placeMarker(
            Marker::Centre, QPointF(float(centre.x()) - 20 * s, float(centre.y()) - 20 * s));
    }
    setMarkerVisible(Marker::Centre, shown && selection.holds(Selection::Middle));
}

void CanvasView::paint(QPainter &painter, const QRectF &area) const
{
    // The grid picture goes first, under everything else.
    drawTiled(painter, area.toAlignedRect(), m_background);
    painter.setRenderHint(QPainter::Antialiasing);
    const DrawingContent &drawing = m_drawing.content();
    // Under the drawing, so that a label never hides a line or a corner.
    if (m_measures.shown.any())
        paintMeasures(painter, drawing, m_drawing.kind(), m_measures, area, &m_labels);
    paintCircles(painter, drawing.circles, area);
    paintSides(painter, drawing, m_drawing.kind(), area);
    for (const Guide &guide : m_guides)
        if (guide.visible)
            strokeLine(painter, guide.from, guide.to, Qt::black, guideWidth, area, true);
    paintArms(painter, drawing.arms, area);
    for (size_t which = 0; which < m_markers.size(); ++which) {
        const MarkerState &marker = m_markers[which];
        const MarkerLook &look = markerLooks[which];
        // Markers outside the area being painted are skipped.
        if (!marker.visible || !markerBounds(marker, look.borderWidth).intersects(area))
            continue;
        painter.setPen(QPen(look.color, look.borderWidth));
        painter.setBrush(Qt::NoBrush);
        // The ellipse is inset by half the pen width so that its stroke stays inside the box.
        const qreal inset = look.borderWidth / 2.0;
        painter.drawEllipse(marker.box.adjusted(inset, inset, -inset, -inset));
    }
}

void CanvasView::setCursor(Cursor cursor)
{
    if (cursor == m_cursor)
        return;
    m_cursor = cursor;
    Q_EMIT cursorChanged();
}

void CanvasView::setBackground(const TiledPixmap &picture)
{
    // The union of the old and new picture rectangles is reported, so hiding the grid also
    // repaints where the old picture was.
    const QRectF area = QRectF(picture.rect().united(m_background.rect()));
    m_background = picture;
    Q_EMIT areaChanged(area);
}

void CanvasView::touchedLine(QPointF from, QPointF to, int width)
{
    const qreal margin = width / 2.0 + 2.0;
    // Only the part of the line that can be on screen needs repainting: a line
    // reaching far off the canvas would otherwise be reported in millions of pieces.
    QPointF start = from, end = to;
    // A null extent means the canvas size is not known yet, and the line is not clipped;
    // clipSegment false means the line misses the grown extent entirely.
    if (!m_extent.isNull()
        && !clipSegment(start, end, m_extent.adjusted(-margin, -margin, margin, margin)))
        return;
    // A long slanting side has a bounding box of a million pixels on a large
    // screen; reporting it in short pieces keeps a drag's repaint near the line.
    constexpr double piece = 48.0;
    const double dx = end.x() - start.x();
    const double dy = end.y() - start.y();
    // Example: a line from (0, 0) to (100, 30) has a longest span of 100, giving ceil(100 / 48) =
    // 3 pieces, each a third long; a zero-length line still gives one piece.
    const int pieces = std::max(1, int(std::ceil(std::max(std::abs(dx), std::abs(dy)) / piece)));
    for (int k = 0; k < pieces; ++k) {
        const QPointF a(start.x() + dx * k / pieces, start.y() + dy * k / pieces);
        const QPointF b(start.x() + dx * (k + 1) / pieces, start.y() + dy * (k + 1) / pieces);
        Q_EMIT areaChanged(QRectF(a, b).normalized().adjusted(-margin, -margin, margin, margin));
    }
}

template<typename Change> void CanvasView::changeMarker(Marker which, Change change)
{
    MarkerState &marker = m_markers[size_t(which)];
    const int border = markerLooks[size_t(which)].borderWidth;
    // Old bounds before the change, new bounds after it, so a move repaints both spots, while
    // hiding reports only the old one and showing only the new.
    if (marker.visible)
        Q_EMIT areaChanged(markerBounds(marker, border));
    change(marker);
    if (marker.visible)
        Q_EMIT areaChanged(markerBounds(marker, border));
}

void CanvasView::setMarkerSize(Marker which, QSizeF size)
{
    changeMarker(which, [&](MarkerState &marker) { marker.box.setSize(size); });
}

void CanvasView::placeMarker(Marker which, QPointF topLeft)
{
    changeMarker(which, [&](MarkerState &marker) { marker.box.moveTopLeft(topLeft); });
}

void CanvasView::setMarkerVisible(Marker which, bool visible)
{
    changeMarker(which, [&](MarkerState &marker) { marker.visible = visible; });
}

template<typename Change> void CanvasView::changeGuide(int g, Change change)
{
    Guide &guide = m_guides[size_t(g)];
    // As with the markers, a visible guide is reported where it was and where it ends up.
    if (guide.visible)
        touchedLine(guide.from, guide.to, guideWidth);
    change(guide);
    if (guide.visible)
        touchedLine(guide.from, guide.to, guideWidth);
}

void CanvasView::setGuideStart(int g, QPointF from)
{
    changeGuide(g, [&](Guide &guide) { guide.from = from; });
}

void CanvasView::setGuideEnd(int g, QPointF to)
{
    changeGuide(g, [&](Guide &guide) { guide.to = to; });
}

void CanvasView::setGuidesVisible(bool visible)
{
    // Each guide reports its own line, so a hidden guide costs no repaint.
    for (int g = 0; g < int(m_guides.size()); ++g)
        changeGuide(g, [&](Guide &guide) { guide.visible = visible; });
}
