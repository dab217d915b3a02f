// The ring round the control that has the keyboard's focus, measured on the pixels the
// window shows: how wide it is, how it stands out from the button's face and from the
// panel behind, and that it leaves every unfocused control exactly as it was.
#include "platform/focusring.h"
#include "problems/problemeditorwindow.h"
#include "shell/mainmenuwindow.h"
#include "support/shownwindow.h"
#include "support/workspacewindowfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace
{

struct KeyboardWindow : WorkspaceWindowFixture {
    KeyboardWindow()
        : WorkspaceWindowFixture(triangleKind())
    {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    QImage picture(const char *name) { return widget(name)->grab().toImage(); }
    // Moves the focus with Tab, as a pupil does, until it reaches the named control.
    void tabTo(const char *name)
    {
        for (int k = 0; k < 40 && QApplication::focusWidget() != widget(name); ++k)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                        : static_cast<QWidget *>(window),
                Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), widget(name));
    }
};

// How many pixels from the left edge, along the middle row, differ from the
// unfocused picture and share the colour of the outermost one.
int ringWidth(const QImage &focused, const QImage &unfocused)
{
    const int y = focused.height() / 2;
    const QRgb ring = focused.pixel(0, y);
    int x = 0;
    while (x < focused.width() && focused.pixel(x, y) == ring && unfocused.pixel(x, y) != ring)
        ++x;
    return x;
}

} // namespace

TEST(FocusRing, IsAtLeastTwoPixelsAndStandsOutThreeToOne)
{
    // A magenta button on the grey column, a red one on it, a green one on the pale
    // yellow settings panel.
    for (const char *name : { "cmdyomikomi", "cmdend", "cmdiro" }) {
        KeyboardWindow w;
        w.clickCanvas(QPoint(450, 400)); // selects, so that the settings show
        const QImage unfocused = w.picture(name);
        w.tabTo(name);
        const QImage focused = w.picture(name);

        const int width = ringWidth(focused, unfocused);
        EXPECT_GE(width, 2) << name;
        const QColor ring = focused.pixelColor(0, focused.height() / 2);
        // The face just inside the ring, in the corner where no caption lies.
        const QColor face = focused.pixelColor(width + 2, width + 2);
        const QWidget *button = w.widget(name);
        const QImage behind = button->parentWidget()->grab().toImage();
        const QColor panel = behind.pixelColor(button->x() - 1, button->y() + button->height() / 2);
        EXPECT_GE(widgets::contrastRatio(ring, face), 3.0)
            << name << " face " << face.name().toStdString();
        EXPECT_GE(widgets::contrastRatio(ring, panel), 3.0)
            << name << " panel " << panel.name().toStdString();
    }
}

TEST(FocusRing, UnfocusedControlsLookExactlyAsBefore)
{
    KeyboardWindow w;
    const QImage column = w.picture("pictool");
    const QImage save = w.picture("cmdhozon");

    w.tabTo("cmdsankaku");
    EXPECT_EQ(w.picture("cmdhozon"), save) << "the ring is drawn on the focused button alone";
    EXPECT_NE(w.picture("pictool"), column);

    // A click on the canvas takes the focus; the ring goes with it.
    w.clickCanvas(QPoint(900, 650));
    ASSERT_EQ(QApplication::focusWidget(), w.widget("picmain"));
    EXPECT_EQ(w.picture("pictool"), column);
}

TEST(FocusRing, AClickShowsNoRing)
{
    KeyboardWindow w;
    const QImage canvas = w.picture("picmain");
    w.clickCanvas(QPoint(900, 650)); // on empty paper: nothing is selected
    ASSERT_EQ(QApplication::focusWidget(), w.widget("picmain"));
    EXPECT_EQ(w.picture("picmain"), canvas);
}

TEST(FocusRing, StandsOutOnEveryFaceOfTheProgram)
{
    // Every control that can take the focus, on the face it has and the panel behind it.
    WorkspaceWindowFixture workspace(triangleKind());
    ShownWindow<MainMenuWindow> menu;
    ShownWindow<ProblemEditorWindow> editor;
    int checked = 0;
    for (QWidget *window : { static_cast<QWidget *>(workspace.window.data()),
             static_cast<QWidget *>(menu.window.data()),
             static_cast<QWidget *>(editor.window.data()) }) {
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (control->focusPolicy() == Qt::NoFocus || control->isWindow())
                continue;
            const QColor face = control->palette().color(control->backgroundRole());
            const QWidget *parent = control->parentWidget();
            const QColor behind = parent->palette().color(parent->backgroundRole());
            const QColor ring = widgets::focusRingColor(face, behind);
            EXPECT_GE(widgets::contrastRatio(ring, face), 3.0)
                << control->objectName().toStdString();
            EXPECT_GE(widgets::contrastRatio(ring, behind), 3.0)
                << control->objectName().toStdString();
            ++checked;
        }
    }
    EXPECT_GE(checked, 30);
}
