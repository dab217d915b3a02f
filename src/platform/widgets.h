// Small helpers for building windows from their tables of controls.
#pragma once

#include <QMargins>
#include <QRect>
#include <QString>
#include <functional>

class QAbstractButton;
class QAction;
class QWidget;

#include <QPushButton>

// A graphical button whose caption wraps onto further lines when it is wider than
// the button, as long captions such as "新しい三角形" need on narrow screens.
class WrappingButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

namespace widgets
{

// Window and control sizes in the windows' tables are in twips, 1440 to the logical inch.
int twipsToPixels(int twips);
QRect twipsRect(int left, int top, int width, int height);

// The face of a graphical button shows its background colour.
void setFaceColor(QWidget *widget, const QColor &color);
void setTextColor(QWidget *widget, const QColor &color);

// The frame that a window manager has put round a top-level window, title bar
// included: empty until the window has been shown under one, and empty without one.
QMargins frameMargins(const QWidget *window);

// Runs act once, as soon as a window manager has framed the window. Nothing runs for
// a window that has its frame already, nor where no window manager frames it.
void whenFramed(QWidget *window, std::function<void()> act);

// Centres a window on the whole screen (not just the work area), counting its frame.
// A window manager frames a window only after it is shown; the window is centred
// again when its frame arrives.
void centreOnScreen(QWidget *window);

// The button triggers the action when clicked and shows the action's enabled and
// checked state, as a menu item of the same action does.
void bindButton(QAbstractButton *button, QAction *action);

QPushButton *makeButton(
    QWidget *parent, const QString &name, const QString &caption, const QString &tooltip = {});

} // namespace widgets
