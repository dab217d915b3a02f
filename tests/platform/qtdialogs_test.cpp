// The real dialogs. Message boxes: no icon, the text and title asked for, Japanese
// buttons. File dialogs: they open in the program's folder and leave nothing behind.
#include "platform/qtdialogs.h"
#include "support/testfiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// The dialog calls block in their own event loop, so the answer has to come from a timer. It
// checks every 10 ms, runs inside that loop, and once a message box is the active modal widget, it
// stops itself and hands the box to answer.
void whenModal(std::function<void(QMessageBox *)> answer)
{
    // The timer has no parent; deleteLater is what frees it once a box has been found.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            answer(box);
        }
    });
    poll->start(10);
}

// Everything under a folder, folders included.
QStringList everythingUnder(const QString &folder)
{
    QStringList found;
    // Hidden and System are included so that dot files a dialog leaves behind are counted too.
    // Subdirectories walks the whole tree and lists the folders themselves as well.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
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
        // This is armed before askYesNo, because that call does not return until a button is
        // clicked. Pressing Yes should give true and No false.
        whenModal([&](QMessageBox *box) {
            EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
            EXPECT_EQ(box->text(), QStringLiteral("けしていいですか。"));
            EXPECT_EQ(box->windowTitle(), QStringLiteral("三角形をけす"));
            EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            // startsWith leaves room for anything after the Japanese word on the button.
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
    // shown proves the callback ran, since the checks inside it are silently skipped if no box
    // ever appeared.
    EXPECT_TRUE(shown);
}

TEST(QtDialogs, FileDialogsOpenInTheProgramFolderAndKeepNothing)
{
    // The dialogs run in a process of their own, with a home of its own, so that
    // whatever Qt would write there, also as the process ends, can be seen.
    const QString programFolder = QFileInfo(QStringLiteral(MILTAN_HELPER_PROCESS)).canonicalPath();
    // One run starts with an empty config. The other starts with a state file that points the last
    // folder and history at the work folder, and the dialogs must still open in the program
    // folder.
    for (const bool earlierState : { false, true }) {
        SCOPED_TRACE(earlierState ? "with a dialog state from an earlier run" : "in a fresh home");
        QTemporaryDir home, config, runtime, work;
        ASSERT_TRUE(home.isValid() && config.isValid() && runtime.isValid() && work.isValid());
        // What Qt keeps between runs: the last folder, the history, the custom colours.
        const QString stateFile = config.filePath(QStringLiteral("QtProject.conf"));
        const QByteArray state = "[FileDialog]\nlastVisited=file://" + work.path().toUtf8()
            + "\nhistory=file://" + work.path().toUtf8() + "\nviewMode=Detail\n";
        if (earlierState)
            writeBytes(stateFile, state);

        // HOME, config and runtime are redirected to temporary folders, and the cache, data and
        // state variables are removed so they fall under that home. Anything the helper writes
        // then lands where the checks below look.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        // The offscreen platform lets the dialogs run without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The other folders a program may write to lie in the home then.
        for (const char *name : { "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME" })
            environment.remove(QString::fromLatin1(name));
        QProcess helper;
        helper.setProcessEnvironment(environment);
        helper.start(
            QStringLiteral(MILTAN_HELPER_PROCESS), { QStringLiteral("dialogs"), work.path() });
        ASSERT_TRUE(helper.waitForFinished(60000));
        ASSERT_EQ(helper.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(helper.exitCode(), 0) << helper.readAllStandardError().toStdString();

        // The helper prints the starting folder of each file dialog on its own line; three lines
        // are expected, all the program folder.
        const QStringList opened = QString::fromLocal8Bit(helper.readAllStandardOutput())
                                       .split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(opened, QStringList(3, programFolder))
            << "every file dialog opens in the program's folder";
        // Home must stay empty. Config may hold only the earlier state file, and that file must be
        // byte for byte unchanged.
        EXPECT_EQ(everythingUnder(home.path()), QStringList());
        EXPECT_EQ(everythingUnder(config.path()),
            earlierState ? QStringList { stateFile } : QStringList());
        if (earlierState) {
            EXPECT_EQ(fileBytes(stateFile), state);
        }
        EXPECT_EQ(everythingUnder(work.path()),
            QStringList { work.filePath(QStringLiteral("drawing.tk3")) })
            << "the one file written is the one the user saved";
    }
}

namespace
{

bool printingLibraryLoaded()
{
    // /proc/self/maps lists the libraries mapped into this process, so the name appearing there
    // means the print-support library has been loaded.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
}

} // namespace

// The print dialog comes from its module, which brings Qt's printing library only when
// the pupil prints; the printer chosen takes the page layout asked for.
TEST(QtDialogs, ThePrintDialogIsLoadedWhenThePupilPrints)
{
    // This has to hold before anything in this process has printed.
    EXPECT_FALSE(printingLibraryLoaded()) << "not at start";
    QtDialogs dialogs(nullptr);
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
        QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    for (const bool accept : { false, true }) {
        QString shown;
        // This is the same polling as whenModal, but it accepts any QDialog and records its class
        // name before rejecting or accepting it.
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [&, poll, accept] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll->deleteLater();
            shown = QString::fromLatin1(dialog->metaObject()->className());
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
        poll->start(10);
        // choosePrinter blocks until the dialog closes. When it is rejected it gives nullptr; when
        // accepted, a printer set to the requested A4 landscape layout.
        const std::unique_ptr<QPagedPaintDevice> printer = dialogs.choosePrinter(layout);
        EXPECT_EQ(shown, QStringLiteral("QPrintDialog"));
        EXPECT_EQ(printer != nullptr, accept);
        if (printer) {
            EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::A4);
            EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Landscape);
        }
    }
    // After the dialog has been shown, the printing library is mapped.
    EXPECT_TRUE(printingLibraryLoaded());
}
