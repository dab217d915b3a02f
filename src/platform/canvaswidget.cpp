#include "canvaswidget.h"

#include "colorvalue.h"
#include "segmentclip.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

CanvasWidget::CanvasWidget(const CanvasModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_customCursor(QPixmap(QStringLiteral(":/imgicon1.png")), 0, 0)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // The keyboard reaches the canvas by Tab and by a click.
    setFocusPolicy(Qt::StrongFocus);
    connect(&model, &CanvasModel::areaChanged, this,
        [this](const QRectF &area) { update(area.toAlignedRect()); });
    connect(&model, &CanvasModel::cursorChanged, this, &CanvasWidget::updateCursor);
}

void CanvasWidget::updateCursor()
{
    if (m_model.cursor() == CanvasModel::Cursor::Custom)
        setCursor(m_customCursor);
    else
        unsetCursor();
}

namespace
{

QPen linePen(const CanvasLine &line)
{
    QPen pen(colorvalue::toQColor(line.color), line.width,
        line.dotted ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    return pen;
}

void paintLines(QPainter &painter, const LineArray &lines, const QRectF &area)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines.exists(i))
            continue;
        const CanvasLine &line = lines.at(i);
        if (!line.visible || !line.bounds().intersects(area))
            continue;
        // Only the part of a long line near the area is stroked: the painter would
        // otherwise rasterise all of it and then throw most away.
        const qreal margin = line.width + 2.0;
        const QPointF start(line.x1, line.y1), end(line.x2, line.y2);
        QPointF a = start, b = end;
        if (!clipSegment(a, b, area.adjusted(-margin, -margin, margin, margin)))
            continue;
        QPen pen = linePen(line);
        if (line.dotted && a != start)
            pen.setDashOffset(QLineF(start, a).length() / std::max(1, line.width));
        painter.setPen(pen);
        painter.drawLine(a, b);
        // Round ends, so that the sides of a thick shape meet cleanly at its corners.
        // Two small discs cost a tenth of what a stroked round cap does.
        if (line.width > 1 && !line.dotted) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(pen.color());
            const qreal r = line.width / 2.0;
            for (const QPointF &tip : { start, end })
                if (tip == a || tip == b)
                    painter.drawEllipse(tip, r, r);
            painter.setBrush(Qt::NoBrush);
        }
    }
}

} // namespace

void CanvasWidget::paintArea(QPainter &painter, const QRect &area) const
{
    painter.setClipRect(area);
    painter.fillRect(area, palette().color(QPalette::Base));
    drawTiled(painter, area, m_model.background());

    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF areaF(area);
    painter.setPen(QPen(colorvalue::toQColor(m_model.circleColor()), 1));
    painter.setBrush(Qt::NoBrush);
    for (const CanvasCircle &circle : m_model.circles()) {
        const QRectF box(circle.x - circle.radius, circle.y - circle.radius, 2 * circle.radius,
            2 * circle.radius);
        // A circle whose outline lies wholly outside the area, or wholly around it,
        // does not touch it.
        if (!box.adjusted(-2, -2, 2, 2).intersects(areaF))
            continue;
        const QPointF centre(circle.x, circle.y);
        double farthest = 0;
        for (const QPointF &corner :
            { areaF.topLeft(), areaF.topRight(), areaF.bottomLeft(), areaF.bottomRight() })
            farthest = std::max(farthest, QLineF(centre, corner).length());
        if (farthest < circle.radius - 2)
            continue;
        painter.drawEllipse(box);
    }

    for (int array = 0; array < m_model.lineArrayCount(); ++array)
        paintLines(painter, m_model.lines(array), areaF);

    for (int which = 0; which < m_model.markerCount(); ++which) {
        const CanvasMarker &marker = m_model.marker(which);
        if (!marker.visible || !marker.bounds().intersects(areaF))
            continue;
        painter.setPen(QPen(colorvalue::toQColor(marker.color), marker.borderWidth));
        const qreal inset = marker.borderWidth / 2.0;
        painter.drawEllipse(QRectF(marker.left, marker.top, marker.width, marker.height)
                                .adjusted(inset, inset, -inset, -inset));
    }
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
