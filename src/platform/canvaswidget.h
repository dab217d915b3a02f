// The canvas picmain: paints a CanvasModel and hands the mouse to the workspace as
// button numbers (1 left, 2 right, 4 middle) and canvas coordinates. It holds no
// drawing state of its own.
#pragma once

#include "canvasmodel.h"

#include <QCursor>
#include <QWidget>
#include <functional>

class CanvasWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CanvasWidget(const CanvasModel &model, QWidget *parent = nullptr);

    std::function<void(int button, float x, float y)> onPress;
    std::function<void(int buttons, float x, float y)> onMove;
    std::function<void(int button, float x, float y)> onRelease;

    static int buttonNumber(Qt::MouseButton button);
    static int buttonsNumber(Qt::MouseButtons buttons);

    // Paints the area of the canvas into painter; the widget's own paint event
    // and the benchmark both use this.
    void paintArea(QPainter &painter, const QRect &area) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void updateCursor();

    const CanvasModel &m_model;
    QCursor m_customCursor;
};
