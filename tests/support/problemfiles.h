// Problem sets and problem files made the way the editor makes them.
#pragma once

#include "problems/problemfile.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// A problem set of these texts, the last of them at lastIndex.
inline ProblemSet problemSetOf(const QStringList &texts)
{
    ProblemSet set;
    set.lastIndex = qint16(texts.size() - 1);
    for (qsizetype i = 0; i < texts.size() && i < ProblemSet::size; ++i)
        set.texts[size_t(i)] = texts[i];
    return set;
}

// A problem file of these texts, as the editor's "保存する" writes it.
inline void writeProblems(const QString &path, const QStringList &texts)
{
    ASSERT_TRUE(problemfile::writeProblemFile(path, problemSetOf(texts)).has_value())
        << path.toStdString();
}
