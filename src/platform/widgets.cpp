/*
 * Helpers for building and placing widgets. For centring, whenFramed attaches a FrameWatcher as
 * the window's child, which filters the window's events until frame margins appear. It then runs
 * its action once, on a later pass of the event loop, and deletes itself. centreOnScreen centres
 * at once and uses this path to centre again with the true frame size.
 */
#include "widgets.h"

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <QVariant>
#include <QWindow>

void WrappingButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the button without text; the caption is then drawn over the contents area
    // with word wrap.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, caption);
}

namespace widgets
{

int twipsToPixels(int twips)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // Example: 1440 twips is one inch, so at 96 dpi 300 twips gives 300*96/1440 = 20 pixels; the
    // +0.5 rounds positive values to the nearest pixel.
    return int(twips * dpi / 1440.0 + 0.5);
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(
        twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void setFaceColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Button, color);
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without auto-fill the widget leaves its background unpainted, and the Window colour would
    // not show.
    widget->setAutoFillBackground(true);
}

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

QMargins frameMargins(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

namespace
{

// Watches a window until a window manager has framed it. An X11 window manager
// reparents a window into its frame after the window is mapped, and the window hears
// of it through the move and resize that follow.
class FrameWatcher : public QObject
{
public:
    FrameWatcher(QWidget *window, std::function<void()> act)
        : QObject(window)
        , m_window(window)
        , m_act(std::move(act))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::WindowActivate:
            break;
        default:
            return false;
        }
        // Null margins mean no frame has been reported yet.
        if (watched != m_window || frameMargins(m_window).isNull())
            return false;
        m_window->removeEventFilter(this);
        // Acted on once the event is done with, never from inside its delivery.
        QTimer::singleShot(0, this, [this] {
            // The action is moved into a local before the watcher is queued for deletion, so it
            // runs exactly once.
            const std::function<void()> act = std::move(m_act);
            deleteLater();
            act();
        });
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_act;
};

void centreNow(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect whole = screen->geometry();
    // Before framing, the frame geometry is just the window's own size, so the first centring can
    // be off by the frame; the watcher centres it again.
    const QSize outer = window->frameGeometry().size();
    window->move(whole.left() + (whole.width() - outer.width()) / 2,
        whole.top() + (whole.height() - outer.height()) / 2);
}

} // namespace

void whenFramed(QWidget *window, std::function<void()> act)
{
    // A window that is already framed gets no watcher, and act is never called for it.
    if (frameMargins(window).isNull())
        new FrameWatcher(window, std::move(act));
}

void centreOnScreen(QWidget *window)
{
    centreNow(window);
    // One watcher is enough however often the window asks to be centred.
    static const char watching[] = "miltanCentresWhenFramed";
    // The property marks a window as already watched, so repeated calls add no second watcher.
    if (!window->property(watching).toBool() && frameMargins(window).isNull()) {
        window->setProperty(watching, true);
        whenFramed(window, [window] { centreNow(window); });
    }
}

void bindButton(QAbstractButton *button, QAction *action)
{
    const auto show = [button, action] {
        button->setEnabled(action->isEnabled());
        button->setCheckable(action->isCheckable());
        if (action->isCheckable())
            button->setChecked(action->isChecked());
    };
    show();
    QObject::connect(action, &QAction::changed, button, show);
    // Clicking triggers the action; a checkable button and a checkable action each toggle, so they
    // stay in step.
    QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
}

QPushButton *makeButton(
    QWidget *parent, const QString &name, const QString &caption, const QString &tooltip)
{
    auto *button = new WrappingButton(caption, parent);
    button->setObjectName(name);
    if (!tooltip.isEmpty())
        button->setToolTip(tooltip);
    return button;
}

} // namespace widgets
