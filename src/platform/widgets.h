// Small helpers for building windows from their designs.
#pragma once

#include <QRect>
#include <QString>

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

// Window and control sizes in designs are in twips, 1440 to the logical inch.
int twipsToPixels(int twips);
QRect twipsRect(int left, int top, int width, int height);

// The face of a graphical button shows its background colour (0x00BBGGRR).
void setFaceColor(QWidget *widget, quint32 bgr);
void setTextColor(QWidget *widget, quint32 bgr);

// Centres a window on the whole screen (not just the work area), counting its frame.
void centreOnScreen(QWidget *window);

// The button triggers the action when clicked and shows the action's enabled and
// checked state, as a menu item of the same action does.
void bindButton(QAbstractButton *button, QAction *action);

QPushButton *makeButton(
    QWidget *parent, const QString &name, const QString &caption, const QString &tooltip = {});

} // namespace widgets
