#include "canvaswidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

CanvasWidget::CanvasWidget(const CanvasScene &scene, QWidget *parent)
    : QWidget(parent)
    , m_scene(scene)
    , m_customCursor(QPixmap(QStringLiteral(":/imgicon1.png")), 0, 0)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // The keyboard reaches the canvas by Tab and by a click.
    setFocusPolicy(Qt::StrongFocus);
    connect(&scene, &CanvasScene::areaChanged, this,
        [this](const QRectF &area) { update(area.toAlignedRect()); });
    connect(&scene, &CanvasScene::cursorChanged, this, &CanvasWidget::updateCursor);
}

void CanvasWidget::updateCursor()
{
    if (m_scene.cursor() == CanvasScene::Cursor::Custom)
        setCursor(m_customCursor);
    else
        unsetCursor();
}

void CanvasWidget::paintArea(QPainter &painter, const QRect &area) const
{
    painter.setClipRect(area);
    painter.fillRect(area, palette().color(QPalette::Base));
    m_scene.paint(painter, QRectF(area));
}

void CanvasWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // A drag touches many small areas along its lines; each is painted on its own.
    for (const QRect &area : event->region())
        paintArea(painter, area);
}

void CanvasWidget::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT pressed(event->button(), event->position());
}

void CanvasWidget::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT moved(event->buttons(), event->position());
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent *event)
{
    Q_EMIT released(event->button(), event->position());
}

bool CanvasWidget::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab on the canvas itself come to the key handler first, which
    // steps through what lies on the canvas; only what it leaves moves the focus to
    // the next control. From a control lying on the canvas (the problem panel's
    // buttons) Tab moves on at once.
    if (m_handleKey && !m_passingFocus && hasFocus())
        return false;
    return QWidget::focusNextPrevChild(next);
}

void CanvasWidget::keyPressEvent(QKeyEvent *event)
{
    if (m_handleKey && m_handleKey(event->key(), event->modifiers()))
        return;
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab) {
        m_passingFocus = true;
        QWidget::focusNextPrevChild(
            event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        m_passingFocus = false;
        return;
    }
    QWidget::keyPressEvent(event);
}
