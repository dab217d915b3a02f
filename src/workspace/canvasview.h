// The canvas of a workspace window as the pupil sees it: the grid picture, the drawing
// painted by the same code as a printed page, and what only helps while drawing: the
// two dotted guides of a corner drag and the markers of the selection (a circle round
// the corner or the middle taken hold of). It follows the drawing's signals: the
// markers show what the selection holds, the grid picture what the grid is, and it
// repaints only what a change touched.
#pragma once

#include "platform/canvasscene.h"
#include "platform/tiledpicture.h"
#include "shapes/drawing.h"
#include "shapes/measurelabels.h"

#include <array>
#include <optional>

class CanvasView : public CanvasScene
{
    Q_OBJECT
public:
    enum class Marker { Corner, Centre };

    explicit CanvasView(const Drawing &drawing, QObject *parent = nullptr);

    void paint(QPainter &painter, const QRectF &area) const override;
    Cursor cursor() const override { return m_cursor; }
    void setCursor(Cursor cursor);

    // Changes are repainted only as far as they lie within extent, the part of the
    // canvas that can ever be on screen. Until one is given, every change is, and no
    // grid picture shows: it is decoded as far as the extent reaches.
    void setExtent(const QRectF &extent);

    // Back to the start: no guides, no markers, no grid picture, the arrow cursor.
    void reset();

    const TiledPixmap &background() const { return m_background; }
    void setBackground(const TiledPixmap &picture);

    struct MarkerState {
        QRectF box; // the circle's bounding box
        bool visible = false;
    };
    const MarkerState &marker(Marker which) const { return m_markers[size_t(which)]; }
    void setMarkerSize(Marker which, QSizeF size);
    void placeMarker(Marker which, QPointF topLeft);
    void setMarkerVisible(Marker which, bool visible);
    // The markers' size, and their place around a corner or a middle, grow with the
    // scale of the window's targets.
    void setTargetScale(float scale);
    // A drag hides the markers until it is let go; then they show the selection again.
    void setMarkersHidden(bool hidden);

    // The measures shown beside the shapes, in which face and size.
    const MeasureStyle &measureStyle() const { return m_measures; }
    void setMeasureStyle(const MeasureStyle &style);

    // A guide runs from where the grabbed corner would go to a corner it stays joined to.
    struct Guide {
        QPointF from, to;
        bool visible = false;
    };
    const Guide &guide(int g) const { return m_guides[size_t(g)]; }
    void setGuideStart(int g, QPointF from);
    void setGuideEnd(int g, QPointF to);
    void setGuidesVisible(bool visible);

private:
    void touchedLine(QPointF from, QPointF to, int width);
    void showSelection();
    void touchedLabels(int i);
    void showGrid();
    template<typename Change> void changeMarker(Marker which, Change change);
    template<typename Change> void changeGuide(int g, Change change);

    const Drawing &m_drawing;
    TiledPixmap m_background;
    std::array<MarkerState, 2> m_markers;
    std::array<Guide, 2> m_guides;
    Cursor m_cursor = Cursor::Arrow;
    QRectF m_extent;
    float m_targetScale = 1;
    MeasureStyle m_measures;
    // Painting asks for the labels area by area; each shape is laid out once a change.
    mutable MeasureLabelCache m_labels;
    bool m_markersHidden = false;
    // The grid the picture shows, and the size it was decoded for.
    std::optional<GridSize> m_pictureGrid;
    QSize m_pictureSize;
};
