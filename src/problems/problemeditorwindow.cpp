#include "problemeditorwindow.h"

#include "platform/focusring.h"
#include "platform/fonts.h"
#include "platform/menukeys.h"
#include "platform/widgets.h"
#include "program/navigation.h"
#include "program/problemset.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QTextOption>

namespace
{

// Lines break between words, and between Japanese characters where the rules of
// Japanese type allow, and inside a word only where it is longer than a line. To find
// that out, each line is first laid out to the end of its word: for a word of
// hundreds of thousands of letters (a problem file may hold one) that takes minutes.
// A text holding a stretch longer than this, with no place to break, is wrapped
// anywhere instead; up to it, the cost is too small to notice.
constexpr qsizetype longestWordWrappedByWords = 1000;

QTextOption::WrapMode wrapModeFor(const QString &text)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    while (breaks.toNextBoundary() != -1) {
        if (breaks.position() - start > longestWordWrappedByWords)
            return QTextOption::WrapAnywhere;
        start = breaks.position();
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

} // namespace

ProblemEditorWindow::ProblemEditorWindow(
    ProblemSet &problems, Navigation &navigation, Dialogs &dialogs)
    // A tool window stays out of the task bar; it is still the program's main window,
    // so closing it ends the program.
    : QMainWindow(nullptr,
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , m_editor(problems)
    , m_navigation(navigation)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmmondai"));
    setWindowTitle(QStringLiteral("問題を作る"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose);
    buildControls();
    buildMenus();
    widgets::openMenusByKeyboard(this);
    widgets::showFocusRing(this);
    adjustSize();
    setFixedSize(sizeHint());
    m_editor.open();
    sync();
    widgets::centreOnScreen(this);
}

void ProblemEditorWindow::buildControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(widgets::twipsToPixels(6630), widgets::twipsToPixels(3495));
    client->setFont(fonts::designFont(fonts::pGothic, 12));
    setCentralWidget(client);

    m_label1 = new QLabel(client);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(widgets::twipsRect(240, 120, 1815, 375));
    m_label1->setAlignment(Qt::AlignCenter);
    m_label1->setTextFormat(Qt::PlainText);
    m_label1->setFont(fonts::designFont(fonts::pGothic, 14.25));

    m_label2 = new QLabel(client);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setGeometry(widgets::twipsRect(2160, 0, 2295, 495));
    m_label2->setTextFormat(Qt::PlainText);
    widgets::setTextColor(m_label2, QColor(255, 0, 0));

    m_text = new QPlainTextEdit(client);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setGeometry(widgets::twipsRect(120, 600, 6375, 2175));
    m_text->setFont(fonts::designFont(fonts::mincho, 15.75));
    // Tab leaves the box, as in any form; a problem text has no use for tabs.
    m_text->setTabChangesFocus(true);
    // A screen reader names the box by the title above it, "第１問" and on.
    m_label1->setBuddy(m_text);
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] {
        m_editor.setText(m_text->toPlainText());
        m_text->setWordWrapMode(wrapModeFor(m_editor.text()));
    });

    const struct {
        const char *name;
        QString caption;
        QRect twips;
        QString tooltip;
        void (ProblemEditorWindow::*handler)();
    } buttons[] = {
        { "cmdyomikomu", QStringLiteral("よみこむ"), QRect(4680, 0, 1335, 495),
            QStringLiteral("今まで作った問題をよみこみます。"),
            &ProblemEditorWindow::loadProblems },
        { "cmdmodoru", QStringLiteral("もどる"), QRect(120, 2880, 1215, 495),
            QStringLiteral("前の問題にもどります。"), &ProblemEditorWindow::previousProblem },
        { "cmdtugi", QStringLiteral("次の問題"), QRect(1440, 2880, 1575, 495),
            QStringLiteral("次の問題を作ります。"), &ProblemEditorWindow::nextProblem },
        { "cmdkesu", QStringLiteral("けす"), QRect(3120, 2880, 1095, 495),
            QStringLiteral("問題をけします。"), &ProblemEditorWindow::deleteProblem },
        { "cmdhozon", QStringLiteral("保存する"), QRect(4320, 2880, 1095, 495),
            QStringLiteral("作った問題を保存します。"), &ProblemEditorWindow::saveProblems },
        { "cmdcancel", QStringLiteral("やめる"), QRect(5520, 2880, 975, 495),
            QStringLiteral("保存しません。前の画面にもどります。"), &ProblemEditorWindow::cancel },
    };
    for (const auto &b : buttons) {
        QPushButton *button
            = widgets::makeButton(client, QString::fromLatin1(b.name), b.caption, b.tooltip);
        button->setGeometry(
            widgets::twipsRect(b.twips.left(), b.twips.top(), b.twips.width(), b.twips.height()));
        connect(button, &QPushButton::clicked, this, b.handler);
    }
    // "もどる" goes to the previous problem here, as in the workspace's problem panel,
    // where a screen reader tells it from the way back to the menu.
    client->findChild<QPushButton *>(QStringLiteral("cmdmodoru"))
        ->setAccessibleName(QStringLiteral("前の問題にもどる"));
}

void ProblemEditorWindow::buildMenus()
{
    const auto item = [this](QMenu *menu, const char *name, const QString &caption,
                          void (ProblemEditorWindow::*handler)()) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
    };
    const auto separator = [](QMenu *menu, const char *name) {
        menu->addSeparator()->setObjectName(QString::fromLatin1(name));
    };

    QMenu *file = menuBar()->addMenu(QStringLiteral("えらぶ"));
    file->setObjectName(QStringLiteral("mnufile"));
    item(file, "mnuyomikomu", QStringLiteral("よみこむ"), &ProblemEditorWindow::loadProblems);
    separator(file, "mnbar11");
    item(file, "mnuhozon", QStringLiteral("保存する"), &ProblemEditorWindow::saveProblems);
    separator(file, "mnubar4");
    item(file, "mnucancel", QStringLiteral("やめる"), &ProblemEditorWindow::cancel);
    separator(file, "mnubar5");
    QAction *end = file->addAction(QStringLiteral("おわりにする"));
    end->setObjectName(QStringLiteral("mnuend"));
    connect(end, &QAction::triggered, this, [this] { m_navigation.endProgram(); });

    QMenu *problems = menuBar()->addMenu(QStringLiteral("問題"));
    problems->setObjectName(QStringLiteral("mnumondai"));
    item(problems, "mnutugi", QStringLiteral("次の問題"), &ProblemEditorWindow::nextProblem);
    item(problems, "mnumodoru", QStringLiteral("もどる"), &ProblemEditorWindow::previousProblem);
    separator(problems, "mnubar10");
    item(problems, "mnukesu", QStringLiteral("けす"), &ProblemEditorWindow::deleteProblem);
}

void ProblemEditorWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    widgets::centreOnScreen(this);
}

void ProblemEditorWindow::sync()
{
    m_label1->setText(m_editor.label1());
    m_text->setAccessibleName(m_editor.label1());
    m_label2->setText(m_editor.label2());
    // Setting the same text again would reset the cursor and the undo history.
    if (m_text->toPlainText() != m_editor.text()) {
        // The text is laid out as it is set, so a text that must wrap anywhere is given
        // that way first. The way back to wrapping by words waits for textChanged, when
        // the long word is gone: before, it would lay that word out word by word.
        if (wrapModeFor(m_editor.text()) == QTextOption::WrapAnywhere)
            m_text->setWordWrapMode(QTextOption::WrapAnywhere);
        m_text->setPlainText(m_editor.text());
    }
}

void ProblemEditorWindow::nextProblem()
{
    const bool moved = m_editor.next();
    sync();
    if (moved)
        m_text->setFocus();
}

void ProblemEditorWindow::previousProblem()
{
    m_editor.back();
    sync();
}

void ProblemEditorWindow::deleteProblem()
{
    m_editor.deleteProblem(m_dialogs);
    sync();
}

void ProblemEditorWindow::showProblems(const problemfile::ProblemTexts &problems)
{
    m_editor.replaceProblems(problems);
    sync();
}

void ProblemEditorWindow::loadProblems()
{
    m_editor.load(m_dialogs);
    sync();
}

void ProblemEditorWindow::saveProblems()
{
    const bool saved = m_editor.save(m_dialogs);
    if (saved) {
        backToMainMenu();
        return;
    }
    sync();
}

void ProblemEditorWindow::cancel()
{
    backToMainMenu();
}

void ProblemEditorWindow::backToMainMenu()
{
    m_navigation.showMainMenu();
    close();
}
