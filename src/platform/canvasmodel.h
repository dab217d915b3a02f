// The drawing controls of a workspace canvas as plain data: line arrays, the two
// circle markers, the persistent circle layer, the background picture and the
// cursor. The canvas widget paints this model; the workspace logic changes it.
// Every change reports the canvas area it touched, so the widget repaints only that.
#pragma once

#include <QObject>
#include <QPixmap>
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
};

// A control array of lines: member 0 comes from the window's design, further
// members are loaded as hidden copies of member 0 and can be unloaded again.
class LineArray
{
public:
    explicit LineArray(const CanvasLine &design = {});

    bool exists(int index) const;
    int size() const { return int(m_members.size()); }
    const CanvasLine &at(int index) const { return *m_members[size_t(index)]; }

private:
    friend class CanvasModel;
    std::vector<std::optional<CanvasLine>> m_members;
};

// A circle outline placed by its bounding box, as the corner and centre markers are.
struct CanvasMarker {
    float left = 0, top = 0, width = 0, height = 0;
    quint32 color = 0;
    int borderWidth = 1;
    bool visible = false;

    QRectF bounds() const;
};

struct CanvasCircle {
    double x = 0, y = 0, radius = 0;
};

class CanvasModel : public QObject
{
    Q_OBJECT
public:
    enum class Lines { Line1, Line2, Line3, Line4, ldummy, lkakudo };
    enum class Marker { Shape1, Shape2 };
    enum class Cursor { Arrow, Custom };
    static constexpr quint32 circleColor = 0x000000FF; // the canvas's drawing colour, red
    static constexpr int lineArrayCount = 6;

    explicit CanvasModel(QObject *parent = nullptr);

    // Back to the design state: member 0 of every line array as given, markers
    // hidden, no circles, no background, arrow cursor.
    void reset(const std::array<CanvasLine, lineArrayCount> &design);

    const LineArray &lines(Lines array) const { return m_lines[int(array)]; }
    const CanvasLine &line(Lines array, int index) const { return lines(array).at(index); }
    bool loadMember(Lines array, int index);
    void unloadMember(Lines array, int index);

    void setLineStart(Lines array, int index, float x, float y);
    void setLineEnd(Lines array, int index, float x, float y);
    void setLineVisible(Lines array, int index, bool visible);
    void setLineColor(Lines array, int index, quint32 color);
    void setLineWidth(Lines array, int index, int width);

    const CanvasMarker &marker(Marker which) const { return m_markers[int(which)]; }
    void setMarkerSize(Marker which, float width, float height);
    void placeMarker(Marker which, float left, float top);
    void setMarkerVisible(Marker which, bool visible);

    const std::vector<CanvasCircle> &circles() const { return m_circles; }
    void drawCircle(double x, double y, double radius);
    void clearCircles();

    const QPixmap &background() const { return m_background; }
    void setBackground(const QPixmap &picture);

    Cursor cursor() const { return m_cursor; }
    void setCursor(Cursor cursor);

signals:
    void areaChanged(const QRectF &area);
    void cursorChanged();

private:
    void touched(const QRectF &area);
    void touchedLine(const CanvasLine &line);
    template<typename Change> void changeLine(Lines array, int index, Change change);
    template<typename Change> void changeMarker(Marker which, Change change);

    std::array<LineArray, lineArrayCount> m_lines;
    std::array<CanvasMarker, 2> m_markers;
    std::vector<CanvasCircle> m_circles;
    QPixmap m_background;
    Cursor m_cursor = Cursor::Arrow;
};
