// What the problem editor frmmondai does, without its widgets: paging through the
// problem set, deleting, loading and saving, and the texts of its two labels. The
// window hands the text box over before every command and shows the result.
#pragma once

#include "problemfile.h"
#include "program/problemset.h"

#include <QString>

class Dialogs;

class ProblemEditor
{
public:
    // The editor works on the set directly; open() runs the load steps.
    explicit ProblemEditor(ProblemSet &problems);

    // The load steps of each opening: one problem, the first, with an empty text box.
    // The texts of the set are kept.
    void open();

    // The text box Text1, with "\n" line breaks as a text box has them.
    const QString &text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    const QString &label1() const { return m_label1; }
    const QString &label2() const { return m_label2; }
    // The problem in the text box, 0 for the first; shown as its number, one more.
    qint16 problemIndex() const { return m_problemIndex; }

    // "次の問題": stores the text box and shows the next problem, up to the twentieth.
    // True when it moved on, and the text box should take the keyboard focus.
    bool next();
    // "もどる": stores the text box and shows the problem before.
    void back();
    // "けす": asks, then removes the problem shown; the ones after it move up.
    void deleteProblem(Dialogs &dialogs);
    // "よみこむ": replaces the set by a problem file and shows its first problem. A
    // cancel or a file that cannot be read whole leaves the set and the editor as
    // they were.
    void load(Dialogs &dialogs);
    // Puts a problem file's texts in place of the set and shows the first problem.
    void replaceProblems(const problemfile::ProblemTexts &problems);
    // "保存する": stores the text box and writes the set to a problem file. True when
    // the file was written and the editor closes; otherwise the editor stays as it was.
    bool save(Dialogs &dialogs);

    // The edge between the text box and the set: the set keeps CR LF line breaks and
    // only characters that a problem file gives back unchanged.
    static QString forTextBox(const QString &problem);
    static QString forSet(const QString &typed);

    // The greatest problemIndex the editor reaches: it makes at most 20 problems.
    static constexpr int lastEditable = 19;

private:
    void store();
    void show(int index);

    ProblemSet &m_problems;
    qint16 m_problemIndex = 0;
    QString m_text;
    QString m_label1;
    QString m_label2;
};
