#include "focusring.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace
{

double luminance(QColor c)
{
    const auto channel
        = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The face a control shows: a text box's is its base, a button's its button colour.
QColor faceOf(const QWidget *control)
{
    const auto *scrolled = qobject_cast<const QAbstractScrollArea *>(control);
    const QWidget *painted = scrolled ? scrolled->viewport() : control;
    return painted->palette().color(painted->backgroundRole());
}

QColor behind(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    return parent ? parent->palette().color(parent->backgroundRole()) : faceOf(control);
}

// Lies over the focused control as its topmost child, lets every click through and
// paints only the ring, so that the control below paints as it always does.
class RingPicture : public QWidget
{
public:
    RingPicture(QWidget *control, QColor color)
        : QWidget(control)
        , m_color(color)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(control->rect());
        control->installEventFilter(this);
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        constexpr double half = widgets::focusRingWidth / 2.0;
        QPainter painter(this);
        painter.setPen(
            QPen(m_color, widgets::focusRingWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

private:
    QColor m_color;
};

// Moves the ring to each control of its window that takes the focus. The ring lives
// in the control, so a control that goes takes its ring along.
class FocusRing : public QObject
{
public:
    explicit FocusRing(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { follow(now); });
    }

private:
    void follow(QWidget *focused)
    {
        delete m_ring;
        if (focused && focused->window() == m_window
            && m_window->testAttribute(Qt::WA_KeyboardFocusChange))
            m_ring = new RingPicture(
                focused, widgets::focusRingColor(faceOf(focused), behind(focused)));
    }

    QWidget *m_window;
    QPointer<RingPicture> m_ring;
};

} // namespace

namespace widgets
{

double contrastRatio(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor focusRingColor(QColor face, QColor behind)
{
    const auto worst = [&](QColor ring) {
        return std::min(contrastRatio(ring, face), contrastRatio(ring, behind));
    };
    return worst(Qt::black) >= worst(Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

void showFocusRing(QWidget *window)
{
    new FocusRing(window);
}

} // namespace widgets
