// The problem panel's paging: which problem of the set the window shows. Each opening
// starts at the first; "次の問題" and "もどる" go one on or back within the set.
#pragma once

#include <QObject>
#include <QString>

struct ProblemSet;

class ProblemPager : public QObject
{
    Q_OBJECT
public:
    explicit ProblemPager(const ProblemSet &problems, QObject *parent = nullptr);

    QString text() const { return m_text; }
    // Back to the first problem, without telling: the window shows it as it opens.
    void reset();
    void next();
    void previous();

Q_SIGNALS:
    void textChanged(const QString &text);

private:
    void show(int index);

    const ProblemSet &m_problems;
    int m_index = 0;
    QString m_text;
};
