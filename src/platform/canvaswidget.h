// A canvas widget that only paints its CanvasScene and reports the mouse and the keys,
// in canvas pixels, to whoever listens. It holds no drawing state of its own.
#pragma once

#include "canvasscene.h"

#include <QCursor>
#include <QWidget>
#include <functional>

class CanvasWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CanvasWidget(const CanvasScene &scene, QWidget *parent = nullptr);

    // Paints the area of the canvas into painter; the widget's own paint event
    // and the benchmark both use this.
    void paintArea(QPainter &painter, const QRect &area) const;

    // Keys pressed while the canvas has the focus go to handle first; it tells whether
    // it took the key. Tab and Shift+Tab that it does not take move the focus on.
    using KeyHandler = std::function<bool(int key, Qt::KeyboardModifiers modifiers)>;
    void setKeyHandler(KeyHandler handle) { m_handleKey = std::move(handle); }

Q_SIGNALS:
    // The button that went down or came up; for a move, the buttons held.
    void pressed(Qt::MouseButton button, QPointF position);
    void moved(Qt::MouseButtons buttons, QPointF position);
    void released(Qt::MouseButton button, QPointF position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void updateCursor();

    const CanvasScene &m_scene;
    QCursor m_customCursor;
    KeyHandler m_handleKey;
    bool m_passingFocus = false;
};
