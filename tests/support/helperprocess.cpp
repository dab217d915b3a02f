// A second process for the tests that need one, started with a private home and
// runtime folder:
//
//   helperprocess hold-lock <lock file>
//       takes the single-instance lock as a running copy does, prints "running" (or
//       "refused"), and keeps it until its input closes or it is killed;
//   helperprocess dialogs <folder>
//       saves and loads <folder>/drawing.tk3 through the real file dialogs, opens the
//       file dialog once more after browsing elsewhere, and adds a custom colour in
//       the colour dialog, the way a pupil would; prints the folder each file dialog
//       opened in, one per line;
//   helperprocess hand-over <socket> <path> <milliseconds>
//       hands the path to the copy listening on the socket as a second copy does, and
//       prints "taken" or "refused".
#include "platform/programfolder.h"
#include "platform/qtdialogs.h"
#include "shell/filehandover.h"
#include "shell/singleinstance.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <unistd.h>

namespace
{

int holdLock(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SingleInstance instance(QString::fromLocal8Bit(argv[2]));
    std::printf("%s\n", instance.acquire() ? "running" : "refused");
    std::fflush(stdout);
    char byte;
    while (::read(STDIN_FILENO, &byte, 1) > 0) { }
    return 0;
}

// Answers the next modal dialog of type Dialog: `look` once it is open, then `answer`
// until it has closed, as a file dialog turns an answer down while it is still
// reading its folder.
template<typename Dialog>
void whenOpen(std::function<void(Dialog *)> look, std::function<void(Dialog *)> answer)
{
    auto *poll = new QTimer(qApp);
    auto dialog = std::make_shared<std::optional<QPointer<Dialog>>>();
    QObject::connect(poll, &QTimer::timeout, [poll, dialog, look, answer] {
        if (!dialog->has_value()) {
            auto *open = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            if (!open)
                return;
            *dialog = open;
            look(open);
        }
        const QPointer<Dialog> &seen = **dialog;
        if (seen.isNull() || !seen->isVisible()) {
            poll->deleteLater();
            return;
        }
        answer(seen.data());
    });
    poll->start(10);
}

void printFolder(QFileDialog *dialog)
{
    std::printf("%s\n", qPrintable(dialog->directory().absolutePath()));
    std::fflush(stdout);
}

// Types the whole name into the name box and presses the button, as a pupil may:
// selectFile() leaves the box alone while it has the keyboard focus.
void choose(QFileDialog *dialog, const QString &file)
{
    if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->setText(file);
    else
        dialog->selectFile(file);
    // QFileDialog's own accept checks the name first, as the button does.
    static_cast<QDialog *>(dialog)->accept();
}

int useDialogs(int argc, char **argv)
{
    QApplication app(argc, argv);
    // A dialog left open, such as a message the script does not answer, ends the run
    // with what it says rather than hanging the test.
    QTimer giveUp;
    QObject::connect(&giveUp, &QTimer::timeout, [] {
        QWidget *open = QApplication::activeModalWidget();
        std::fprintf(stderr, "still open: %s %s\n", open ? open->metaObject()->className() : "-",
            open ? qPrintable(open->findChild<QLabel *>() ? open->findChild<QLabel *>()->text()
                                                          : open->windowTitle())
                 : "");
        std::exit(9);
    });
    giveUp.start(20000);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString drawing = QDir(folder).filePath(QStringLiteral("drawing.tk3"));
    QtDialogs dialogs(nullptr);

    whenOpen<QFileDialog>(printFolder, [&](QFileDialog *dialog) { choose(dialog, drawing); });
    if (dialogs.saveFileName(QStringLiteral("三角ファイル|*.tk3"), QStringLiteral("tk3"),
            programfolder::dialogFolder())
        != drawing)
        return 2;
    QFile file(drawing);
    if (!file.open(QIODevice::WriteOnly) || file.write("-1\r\n") != 4)
        return 3;
    file.close();

    whenOpen<QFileDialog>(
        [&](QFileDialog *dialog) {
            printFolder(dialog);
            dialog->setDirectory(folder); // the pupil looks elsewhere first
        },
        [&](QFileDialog *dialog) { choose(dialog, drawing); });
    if (dialogs.openFileName(QStringLiteral("三角ファイル|*.tk3"), programfolder::dialogFolder())
        != drawing)
        return 4;

    whenOpen<QFileDialog>(printFolder, [](QFileDialog *dialog) { dialog->reject(); });
    if (!dialogs.openFileName(QStringLiteral("三角ファイル|*.tk3"), programfolder::dialogFolder())
             .isEmpty())
        return 5;

    whenOpen<QColorDialog>(
        [](QColorDialog *dialog) {
            QColorDialog::setCustomColor(0, QColor(12, 34, 56));
            dialog->setCurrentColor(QColor(12, 34, 56));
        },
        [](QColorDialog *dialog) { dialog->accept(); });
    if (dialogs.chooseColor(Qt::black) != QColor(12, 34, 56))
        return 6;
    return 0;
}

int handOver(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool taken = filehandover::handOver(QString::fromLocal8Bit(argv[2]),
        QString::fromLocal8Bit(argv[3]), QByteArray(argv[4]).toInt());
    std::printf("%s\n", taken ? "taken" : "refused");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 5 && QByteArray(argv[1]) == "hand-over")
        return handOver(argc, argv);
    const QByteArray mode = argc == 3 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "hold-lock")
        return holdLock(argc, argv);
    if (mode == "dialogs")
        return useDialogs(argc, argv);
    std::fprintf(stderr,
        "usage: helperprocess hold-lock <lock file> | dialogs <folder> | "
        "hand-over <socket> <path> <milliseconds>\n");
    return 1;
}
