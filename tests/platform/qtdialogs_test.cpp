// The real message boxes: no icon, the text and title asked for, Japanese buttons.
#include "platform/qtdialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace
{

void whenModal(std::function<void(QMessageBox *)> answer)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            answer(box);
        }
    });
    poll->start(10);
}

} // namespace

TEST(QtDialogs, QuestionsAndNoticesAreMessageBoxesWithoutIcon)
{
    QtDialogs dialogs(nullptr);
    const struct {
        QMessageBox::StandardButton press;
        bool answer;
    } cases[] = { { QMessageBox::Yes, true }, { QMessageBox::No, false } };
    for (const auto &c : cases) {
        whenModal([&](QMessageBox *box) {
            EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
            EXPECT_EQ(box->text(), QStringLiteral("けしていいですか。"));
            EXPECT_EQ(box->windowTitle(), QStringLiteral("三角形をけす"));
            EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            EXPECT_TRUE(box->button(QMessageBox::Yes)->text().startsWith(QStringLiteral("はい")));
            EXPECT_TRUE(box->button(QMessageBox::No)->text().startsWith(QStringLiteral("いいえ")));
            box->button(c.press)->click();
        });
        EXPECT_EQ(
            dialogs.askYesNo(QStringLiteral("けしていいですか。"), QStringLiteral("三角形をけす")),
            c.answer);
    }

    bool shown = false;
    whenModal([&](QMessageBox *box) {
        shown = true;
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("警告"));
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.notify(QStringLiteral("下にあるよ"), QStringLiteral("警告"));
    EXPECT_TRUE(shown);
}
