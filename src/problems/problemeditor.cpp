/*
 * Keeps one problem of the shared set in a text buffer and lets the teacher page through the set.
 * store() writes the buffer back into the set in file form, and show() reads an entry out in
 * text-box form. Each paging command stores before it moves m_problemIndex and shows after.
 * lastIndex in the set marks the last problem, and the labels are rebuilt from it and from the
 * index after each step. Loading and saving go through problemfile and report failures through
 * Dialogs; a file that cannot be read whole never reaches the set.
 */
#include "problemeditor.h"

#include "platform/dialogs.h"
#include "platform/programfolder.h"
#include "problemfile.h"
#include "shapes/filekind.h"

#include <utility>

namespace
{

QString numberedTitle(int number)
{
    return QStringLiteral("第 %1 問").arg(number);
}

QString total(int count)
{
    return QStringLiteral("全部で %1 問です。").arg(count);
}

const QString firstTitle = QStringLiteral("第１問");
const QString limitTitle = QStringLiteral("第２０問");
const QString noProblems = QStringLiteral("問題がありません。");
const QString deleteTitle = QStringLiteral("問題の削除");
const QString saveTitle = QStringLiteral("保存する");
const QString loadTitle = QStringLiteral("よみこむ");

// Japanese input here gives some characters in their Unicode form, while a problem
// file can hold only the form Windows uses for the same character: "〜" is typed,
// "～" is what the file keeps. They look the same to the teacher.
constexpr std::pair<char16_t, char16_t> windowsForms[] = {
    { u'\u301C', u'\uFF5E' }, // 〜 wave dash
    { u'\u2016', u'\u2225' }, // ‖ double vertical line
    { u'\u2212', u'\uFF0D' }, // − minus sign
    { u'\u2014', u'\u2015' }, // — em dash
    { u'\u00A2', u'\uFFE0' }, // ¢
    { u'\u00A3', u'\uFFE1' }, // £
    { u'\u00AC', u'\uFFE2' }, // ¬
};

} // namespace

ProblemEditor::ProblemEditor(ProblemSet &problems)
    : m_problems(problems)
    , m_label1(firstTitle)
{
}

void ProblemEditor::open()
{
    // Back to a single problem: lastIndex 0 counts one problem, since the totals shown are
    // lastIndex + 1.
    m_problems.lastIndex = 0;
    m_problemIndex = 0;
    m_text.clear();
    m_label1 = firstTitle;
    m_label2.clear();
}

QString ProblemEditor::forTextBox(const QString &problem)
{
    QString text = problem;
    // CR LF must go before lone CR, so "a\r\nb" becomes "a\nb" and not "a\n\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString ProblemEditor::forSet(const QString &typed)
{
    // Going through forTextBox first leaves only lone LFs, so the replace below cannot double a
    // CR: "a\r\nb" and "a\nb" both end as "a\r\nb".
    QString text = forTextBox(typed);
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    // The swap runs before quotes are replaced, and every pair in the table is applied to the
    // whole text.
    for (const auto &[typedForm, storedForm] : windowsForms)
        text.replace(QChar(typedForm), QChar(storedForm));
    return problemfile::withoutQuotes(text);
}

void ProblemEditor::store()
{
    // Writes entry m_problemIndex; next() keeps that index within 0 to lastEditable.
    m_problems.texts[size_t(m_problemIndex)] = forSet(m_text);
}

void ProblemEditor::show(int index)
{
    m_text = forTextBox(m_problems.texts[size_t(index)]);
}

bool ProblemEditor::next()
{
    // At index 19, the twentieth problem, nothing is stored and the index stays; only the title
    // changes to the limit.
    if (m_problemIndex >= lastEditable) {
        m_label1 = limitTitle;
        return false;
    }
    store();
    ++m_problemIndex;
    show(m_problemIndex);
    m_label1 = numberedTitle(m_problemIndex + 1);
    // Moving past the last problem grows the set: with lastIndex 2 and index 2, next gives index 3
    // and lastIndex 3, so label2 counts 4 problems. Moving forward inside the set leaves lastIndex
    // alone.
    if (m_problemIndex >= m_problems.lastIndex)
        m_problems.lastIndex = m_problemIndex;
    m_label2 = total(m_problems.lastIndex + 1);
    return true;
}

void ProblemEditor::back()
{
    // At the first problem nothing happens, and the text box is not stored.
    if (m_problemIndex <= 0)
        return;
    // What was typed is kept, as "次の問題" keeps it.
    store();
    --m_problemIndex;
    show(m_problemIndex);
    m_label1 = numberedTitle(m_problemIndex + 1);
}

void ProblemEditor::deleteProblem(Dialogs &dialogs)
{
    ProblemSet &set = m_problems;
    // This notice only informs; the question below still follows it.
    if (m_problemIndex == set.lastIndex)
        dialogs.notify(QStringLiteral("この問題が最後です。"), deleteTitle);
    if (!dialogs.askYesNo(
            QStringLiteral("この問題を消していいですか。もどすことはできません。"), deleteTitle))
        return;
    // The problems after this one move up; the last entry of the array is emptied.
    for (int i = m_problemIndex; i <= set.lastIndex && i < ProblemSet::size; ++i)
        set.texts[size_t(i)] = i + 1 < ProblemSet::size ? set.texts[size_t(i + 1)] : QString();
    // With one problem left (lastIndex 0), its text has just been emptied, while lastIndex, the
    // index and the text box stay as they were and only label2 changes.
    if (set.lastIndex <= 0) {
        m_label2 = noProblems;
        return;
    }
    // One problem fewer. The index steps back, so deleting problem 3 of 3 shows problem 2. At
    // index 0 it stays, showing the text that moved up.
    --set.lastIndex;
    if (m_problemIndex > 0)
        --m_problemIndex;
    show(m_problemIndex);
    m_label1 = numberedTitle(m_problemIndex + 1);
    m_label2 = total(set.lastIndex + 1);
}

void ProblemEditor::load(Dialogs &dialogs)
{
    const QString fileName
        = dialogs.openFileName(problemfile::filter, programfolder::dialogFolder());
    // An empty name is a cancelled dialog.
    if (fileName.isEmpty())
        return;
    const Result<problemfile::ProblemTexts> problems = problemfile::readProblemFile(fileName);
    if (!problems) {
        dialogs.notify(problems.error().message(), loadTitle);
        return;
    }
    replaceProblems(*problems);
}

void ProblemEditor::replaceProblems(const problemfile::ProblemTexts &problems)
{
    // show(0) reads the new entry 0 before the index moves. A file with count -1 leaves lastIndex
    // -1, so label2 reports 0 problems.
    problemfile::store(problems, m_problems);
    show(0);
    m_problemIndex = 0;
    m_label1 = QStringLiteral("第1問");
    m_label2 = total(m_problems.lastIndex + 1);
}

bool ProblemEditor::save(Dialogs &dialogs)
{
    // The text box goes into the set first, so a cancelled dialog or a failed write still keeps
    // what was typed in the set.
    store();
    const QString fileName = dialogs.saveFileName(
        problemfile::filter, problemFileExtension, programfolder::dialogFolder());
    if (fileName.isEmpty())
        return false;
    const Result<void> written = problemfile::writeProblemFile(fileName, m_problems);
    if (written)
        return true;
    // A failure here may also be a character outside the code page, named in the message; the
    // editor stays open.
    dialogs.notify(written.error().message(), saveTitle);
    return false;
}
