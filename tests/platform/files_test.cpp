// Whole-file reads: only a regular file within the limit is read, and nothing waits.
#include "platform/files.h"
#include "support/namedpipe.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ReadWhole, ReadsARegularFileUpToTheLimit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("file"));
    const QByteArray bytes("0\r\n\"\x82\xa0\"\r\n");
    writeBytes(path, bytes);
    const struct {
        qint64 limit;
        bool read;
    } cases[] = { { bytes.size(), true }, { bytes.size() + 1, true }, { bytes.size() - 1, false } };
    for (const auto &c : cases) {
        const Result<QByteArray> read = readWhole(path, c.limit);
        ASSERT_EQ(read.has_value(), c.read) << c.limit;
        if (read)
            EXPECT_EQ(*read, bytes) << c.limit;
        else
            EXPECT_EQ(read.error().kind, Error::Kind::TooLarge) << c.limit;
    }
}

TEST(ReadWhole, RefusesAllButRegularFilesWithoutWaiting)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    NamedPipe pipe(dir.filePath(QStringLiteral("pipe")));
    const QString link = dir.filePath(QStringLiteral("link-to-pipe"));
    // A link whose target is a pipe must be refused like the pipe itself.
    ASSERT_TRUE(QFile::link(pipe.path(), link));
    const struct {
        const char *name;
        QString path;
    } cases[] = {
        { "no name", QString() },
        { "a missing file", dir.filePath(QStringLiteral("missing")) },
        { "a folder", dir.path() },
        { "a named pipe", pipe.path() },
        { "a link to a named pipe", link },
    };
    for (const auto &c : cases) {
        // The read runs inside readWithoutWaiting, so a read that blocks on the pipe cannot hold
        // up the test.
        const Result<QByteArray> read
            = pipe.readWithoutWaiting([&] { return readWhole(c.path, 1024); });
        ASSERT_FALSE(read) << c.name;
        // An empty path, a missing file, a folder and both pipe cases all report the same kind,
        // CannotOpen.
        EXPECT_EQ(read.error().kind, Error::Kind::CannotOpen) << c.name;
    }
}
