// The real compass and protractor dialogs, answered by the test through the keyboard.
#include "platform/widgets.h"
#include "support/openedworkspace.h"
#include "support/scripteddialogs.h"
#include "workspace/inputdialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// Runs answer on the modal dialog once it is open; never a fixed delay.
void whenModal(std::function<void(QWidget *)> answer)
{
    // The timer has no parent and ticks every 10 ms inside the event loop of the modal dialog,
    // which the blocking ask call runs.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        // activeModalWidget is null until the dialog opens, so earlier ticks do nothing.
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            // deleteLater, not delete, because the timer is still emitting its timeout when this
            // runs.
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start(10);
}

// A QLabel of that name is tried first; otherwise a QLineEdit of that name is assumed to exist.
QString text(QWidget *dialog, const char *name)
{
    if (auto *label = dialog->findChild<QLabel *>(QString::fromLatin1(name)))
        return label->text();
    return dialog->findChild<QLineEdit *>(QString::fromLatin1(name))->text();
}

} // namespace

TEST(InputDialog, CompassDialogBuildsItsControlsAndEnterPressesOk)
{
    QStringList accepted;
    // These checks run inside the dialog's event loop while askCompassRadius blocks; only the
    // accept callback records what was offered.
    whenModal([](QWidget *dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("frmcompas"));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("コンパスをつかう"));
        EXPECT_EQ(text(dialog, "Label2"), QStringLiteral("はんけい"));
        EXPECT_TRUE(text(dialog, "Label1")
                        .startsWith(QStringLiteral("はんけいを入れて、（OK）をおしてください。")));
        EXPECT_EQ(text(dialog, "Text1"), QStringLiteral("4"));
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("Command1"));
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(ok->text(), QStringLiteral("OK"));
        // The size is 6630 by 1530 twips converted with widgets::twipsToPixels, and the frame must
        // be centred horizontally on the primary screen.
        EXPECT_EQ(
            dialog->size(), QSize(widgets::twipsToPixels(6630), widgets::twipsToPixels(1530)));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        EXPECT_EQ(
            dialog->frameGeometry().left(), (screen.width() - dialog->frameGeometry().width()) / 2);
        auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("Text1"));
        // selectAll makes the typed 2.5 replace the 4 shown instead of joining it; Return presses
        // Command1 because it is the default button.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("2.5"));
        QTest::keyClick(box, Qt::Key_Return);
    });
    // The call returns only after the dialog has closed, so accepted is checked after it.
    QtToolDialogs(nullptr).askCompassRadius(QStringLiteral("4"), [&](const QString &typed) {
        accepted << typed;
        return true;
    });
    EXPECT_EQ(accepted, QStringList { QStringLiteral("2.5") });
}

TEST(InputDialog, ProtractorDialogStaysOpenOnARefusalWithAnEmptyBox)
{
    QStringList offered;
    QString boxAfterRefusal;
    whenModal([&](QWidget *dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("frmbundoki"));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ぶんどきをつかおう"));
        EXPECT_EQ(text(dialog, "Label2"), QStringLiteral("かくど"));
        EXPECT_EQ(text(dialog, "Text1"), QStringLiteral("10"));
        auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("Text1"));
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("200"));
        // accept refuses 200, so the dialog must still be visible with its box emptied; the 45
        // typed next is accepted and closes it.
        QTest::keyClick(box, Qt::Key_Return);
        boxAfterRefusal = box->text();
        EXPECT_TRUE(dialog->isVisible()) << "a refused angle keeps the dialog open";
        QTest::keyClicks(box, QStringLiteral("45"));
        QTest::keyClick(box, Qt::Key_Return);
    });
    QtToolDialogs(nullptr).askProtractorAngle(QStringLiteral("10"), [&](const QString &typed) {
        offered << typed;
        return typed != QStringLiteral("200");
    });
    EXPECT_EQ(offered, (QStringList { QStringLiteral("200"), QStringLiteral("45") }));
    EXPECT_TRUE(boxAfterRefusal.isEmpty());
}

TEST(InputDialog, ClosingFromTheTitleBarOffersNothing)
{
    bool offered = false;
    // Closing without OK must never call accept.
    whenModal([](QWidget *dialog) { dialog->close(); });
    QtToolDialogs(nullptr).askCompassRadius(QStringLiteral("1"), [&](const QString &) {
        offered = true;
        return true;
    });
    EXPECT_FALSE(offered);
}

TEST(InputDialog, NumbersTypedWithAJapaneseInputMethodAreRead)
{
    // The text arrives as an input method hands it over, committed in one piece.
    enum Tool { compass, protractor };
    // Full-width digits, a full-width point, a leading ideographic space and a unit suffix; 2.5
    // and 1.5 both read as 2, halves going to the even neighbour.
    const struct {
        Tool tool;
        const char16_t *typed;
        qint16 expected;
    } cases[] = {
        { compass, u"３", 3 },
        { compass, u"１２", 12 },
        { compass, u"２．５", 2 }, // halves go to the even neighbour
        { compass, u"　４ｃｍ", 4 },
        { protractor, u"５０", 50 },
        { protractor, u"１７９", 179 },
        { protractor, u"１．５", 2 },
    };
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        ProgramState program;
        WorkspaceMemory memory(triangleKind());
        ScriptedDialogs messages;
        // Refusals would go to the scripted messages and show in messages.asked, while the compass
        // and protractor dialogs are the real ones.
        QtToolDialogs real(nullptr);
        WorkspaceController controller(triangleKind(), memory, program, messages, real);
        controller.open(QSize(1016, 700));
        if (c.tool == protractor) {
            // The protractor needs a corner: a press on corner 1 selects it.
            const QPointF corner = controller.drawing().corner(0, 0);
            // A press and release on corner (0, 0) select it, giving the protractor its corner.
            controller.press(Qt::LeftButton, corner);
            controller.release(Qt::LeftButton, corner);
        }
        bool hinted = false;
        bool closedByOk = false;
        whenModal([&](QWidget *dialog) {
            auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("Text1"));
            // What an input method asks the box before it offers its keys.
            const auto hints = Qt::InputMethodHints(box->inputMethodQuery(Qt::ImHints).toInt());
            hinted = hints.testFlag(Qt::ImhFormattedNumbersOnly);
            box->selectAll();
            // An input method event with only a commit string inserts the text in one piece, as an
            // input method does, instead of key by key.
            QInputMethodEvent commit;
            commit.setCommitString(typed);
            QApplication::sendEvent(box, &commit);
            EXPECT_EQ(box->text(), typed);
            QTest::keyClick(box, Qt::Key_Return);
            // If OK did not close the dialog it is closed here, so the trigger returns and the
            // test fails rather than hangs.
            closedByOk = !dialog->isVisible();
            if (!closedByOk)
                dialog->close();
        });
        if (c.tool == compass)
            controller.actions().compass->trigger();
        else
            controller.actions().protractor->trigger();
        EXPECT_TRUE(hinted) << "the box asks for a number";
        EXPECT_TRUE(closedByOk);
        EXPECT_TRUE(messages.asked.empty()) << "no refusal";
        EXPECT_EQ(c.tool == compass ? program.compassRadius : program.protractorAngle, c.expected);
    }
}
