// Files that tests write and read back byte for byte.
#pragma once

#include "problems/problemfile.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

// What a file holds, or "<missing>" when there is none to read.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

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
