// The drawing controls of a canvas as plain data: arrays of lines, circle markers, a
// persistent layer of circles, a background picture and the cursor. What the arrays
// and markers stand for is up to the program; the canvas widget paints this model in
// the order the arrays were given, markers last. Every change reports the canvas
// area it touched, so the widget repaints only that.
#pragma once

#include "tiledpicture.h"

#include <QObject>
#include <QRectF>
#include <optional>
#include <vector>

struct CanvasLine {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    quint32 color = 0; // 0x00BBGGRR
    int width = 1;
    bool dotted = false;
    bool visible = true;

    QRectF bounds() const;
    bool operator==(const CanvasLine &) const = default;
};

// An array of lines: member 0 is given when the canvas is set up, further members
// are loaded as hidden copies of member 0 and can be unloaded again.
class LineArray
{
public:
    explicit LineArray(const CanvasLine &first = {});

    bool exists(int index) const;
    int size() const { return int(m_members.size()); }
    const CanvasLine &at(int index) const { return *m_members[size_t(index)]; }

private:
    friend class CanvasModel;
    std::vector<std::optional<CanvasLine>> m_members;
};

// A circle outline placed by its bounding box.
struct CanvasMarker {
    float left = 0, top = 0, width = 0, height = 0;
    quint32 color = 0;
    int borderWidth = 1;
    bool visible = false;

    QRectF bounds() const;
};

struct CanvasCircle {
    double x = 0, y = 0, radius = 0;
    bool operator==(const CanvasCircle &) const = default;
};

// What a canvas starts with: member 0 of each line array, the markers (hidden), and
// the colour circles are drawn in.
struct CanvasSetup {
    std::vector<CanvasLine> lineArrays;
    std::vector<CanvasMarker> markers;
    quint32 circleColor = 0;
};

class CanvasModel : public QObject
{
    Q_OBJECT
public:
    enum class Cursor { Arrow, Custom };

    explicit CanvasModel(QObject *parent = nullptr);

    // Back to the start: the arrays and markers as set up, no circles, no background,
    // arrow cursor.
    void reset(const CanvasSetup &setup);

    // Changes are reported only as far as they lie within extent, the part of the
    // canvas that can ever be on screen. Until one is given, every change is.
    void setExtent(const QRectF &extent) { m_extent = extent; }

    int lineArrayCount() const { return int(m_lines.size()); }
    const LineArray &lines(int array) const { return m_lines[size_t(array)]; }
    const CanvasLine &line(int array, int index) const { return lines(array).at(index); }
    bool loadMember(int array, int index);
    void unloadMember(int array, int index);
    // A member as it is, or empty when it is not loaded; and the same put back, loaded
    // or unloaded as it was (member 0 is always loaded).
    std::optional<CanvasLine> member(int array, int index) const;
    void putMember(int array, int index, const std::optional<CanvasLine> &line);

    void setLineStart(int array, int index, float x, float y);
    void setLineEnd(int array, int index, float x, float y);
    void setLineVisible(int array, int index, bool visible);
    void setLineColor(int array, int index, quint32 color);
    void setLineWidth(int array, int index, int width);

    int markerCount() const { return int(m_markers.size()); }
    const CanvasMarker &marker(int which) const { return m_markers[size_t(which)]; }
    void setMarkerSize(int which, float width, float height);
    void placeMarker(int which, float left, float top);
    void setMarkerVisible(int which, bool visible);

    quint32 circleColor() const { return m_circleColor; }
    const std::vector<CanvasCircle> &circles() const { return m_circles; }
    void drawCircle(double x, double y, double radius);
    void clearCircles();
    void setCircles(const std::vector<CanvasCircle> &circles);

    const TiledPixmap &background() const { return m_background; }
    void setBackground(const TiledPixmap &picture);

    Cursor cursor() const { return m_cursor; }
    void setCursor(Cursor cursor);

Q_SIGNALS:
    void areaChanged(const QRectF &area);
    void cursorChanged();

private:
    void touched(const QRectF &area);
    void touchedLine(const CanvasLine &line);
    template<typename Change> void changeLine(int array, int index, Change change);
    template<typename Change> void changeMarker(int which, Change change);

    std::vector<LineArray> m_lines;
    std::vector<CanvasMarker> m_markers;
    quint32 m_circleColor = 0;
    std::vector<CanvasCircle> m_circles;
    TiledPixmap m_background;
    Cursor m_cursor = Cursor::Arrow;
    QRectF m_extent;
};
