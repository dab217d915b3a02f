/*
 * Holds the shown problem's index and text. next stops at the set's last index and at its
 * capacity, previous stops at zero, and only show emits the change.
 */
#include "problempager.h"

#include "program/problemset.h"

ProblemPager::ProblemPager(const ProblemSet &problems, QObject *parent)
    : QObject(parent)
    , m_problems(problems)
{
}

void ProblemPager::reset()
{
    m_index = 0;
    m_text = m_problems.texts[0];
}

void ProblemPager::next()
{
    if (m_index < m_problems.lastIndex && m_index + 1 < ProblemSet::size)
        show(m_index + 1);
}

void ProblemPager::previous()
{
    if (m_index >= 1)
        show(m_index - 1);
}

void ProblemPager::show(int index)
{
    m_index = index;
    m_text = m_problems.texts[size_t(index)];
    Q_EMIT textChanged(m_text);
}
