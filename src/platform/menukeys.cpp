#include "menukeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QStyle>

namespace
{

void openFirstMenu(QMainWindow *window)
{
    QMenuBar *bar = window->menuBar();
    for (QAction *menu : bar->actions()) {
        if (menu->isVisible() && menu->isEnabled() && !menu->isSeparator()) {
            bar->setActiveAction(menu);
            return;
        }
    }
}

// Alt alone is a key of its own only when no other key comes between its press and
// its release: Alt with a letter or a click is something else.
class LoneAltWatcher : public QObject
{
public:
    explicit LoneAltWatcher(QMainWindow *window)
        : QObject(window)
        , m_window(window)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            break;
        case QEvent::MouseButtonPress:
        case QEvent::FocusOut:
            m_armed = false;
            return false;
        default:
            return false;
        }
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->window() != m_window)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool alt = key->key() == Qt::Key_Alt && !key->isAutoRepeat();
        if (event->type() == QEvent::KeyPress) {
            // Shift, Ctrl or Meta held with Alt make a chord, not Alt alone.
            constexpr auto others = Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier;
            m_armed = alt && !(key->modifiers() & others);
        } else if (alt && m_armed) {
            m_armed = false;
            openFirstMenu(m_window);
        }
        return false;
    }

private:
    QMainWindow *m_window;
    bool m_armed = false;
};

} // namespace

namespace widgets
{

void openMenusByKeyboard(QMainWindow *window)
{
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    QObject::connect(f10, &QShortcut::activated, window, [window] { openFirstMenu(window); });
    if (!window->style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, window))
        new LoneAltWatcher(window);
}

} // namespace widgets
