// What a canvas widget shows: whoever draws on the canvas paints an area of it on
// request and says which areas changed. The widget itself holds no drawing state.
#pragma once

#include <QObject>
#include <QRectF>

class QPainter;

class CanvasScene : public QObject
{
    Q_OBJECT
public:
    enum class Cursor { Arrow, Custom };

    using QObject::QObject;

    // Paints area, in canvas pixels, over the canvas's plain background colour.
    virtual void paint(QPainter &painter, const QRectF &area) const = 0;
    virtual Cursor cursor() const = 0;

Q_SIGNALS:
    void areaChanged(const QRectF &area);
    void cursorChanged();
};
