// One copy of the program at a time: a second copy is refused only while the first
// runs, and a copy starts wherever no lock can be made at all.
#include "shell/singleinstance.h"
#include "support/filesizelimit.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace
{

// Another copy, in a process of its own with a home and runtime folder of its own,
// holding the lock until it is killed.
std::unique_ptr<QProcess> otherCopy(const QString &lockFile, const QTemporaryDir &home)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    process->setProcessEnvironment(environment);
    process->start(
        QStringLiteral(MILTAN_HELPER_PROCESS), { QStringLiteral("hold-lock"), lockFile });
    EXPECT_TRUE(process->waitForStarted(10000));
    return process;
}

QByteArray firstLine(QProcess &process)
{
    while (!process.canReadLine() && process.waitForReadyRead(10000)) { }
    return process.readLine().trimmed();
}

} // namespace

TEST(SingleInstance, RefusesWhileAnotherCopyRunsAndTakesOverAfterIt)
{
    QTemporaryDir runtime, home;
    ASSERT_TRUE(runtime.isValid() && home.isValid());
    const QString lock = runtime.filePath(QStringLiteral("miltan.lock"));

    const std::unique_ptr<QProcess> first = otherCopy(lock, home);
    ASSERT_EQ(firstLine(*first), "running");
    EXPECT_FALSE(SingleInstance(lock).acquire()) << "the first copy runs";

    // A copy killed outright leaves its lock behind; the next start takes it over.
    first->kill();
    ASSERT_TRUE(first->waitForFinished(10000));
    ASSERT_TRUE(QFile::exists(lock));
    SingleInstance next(lock);
    EXPECT_TRUE(next.acquire());

    const std::unique_ptr<QProcess> another = otherCopy(lock, home);
    EXPECT_EQ(firstLine(*another), "refused") << "the lock taken over holds";
    another->closeWriteChannel();
    EXPECT_TRUE(another->waitForFinished(10000));
}

TEST(SingleInstance, StartsWhereNoLockCanBeMade)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Below a regular file no one can make a lock file, root included.
    const QString file = dir.filePath(QStringLiteral("file"));
    writeBytes(file, "x");
    // A read-only folder stops everyone but root, as a read-only mount would.
    const QString readOnly = dir.filePath(QStringLiteral("read-only"));
    ASSERT_TRUE(QDir().mkdir(readOnly));
    ASSERT_EQ(chmod(QFile::encodeName(readOnly).constData(), 0500), 0);
    const bool permissionsStopWrites
        = !QFile(readOnly + QStringLiteral("/probe")).open(QIODevice::WriteOnly);
    QFile::remove(readOnly + QStringLiteral("/probe"));

    struct Case {
        const char *name;
        QString lock;
        rlim_t writable; // bytes any file may take; a full folder takes none
    };
    std::vector<Case> cases = {
        { "below a regular file", file + QStringLiteral("/miltan.lock"), RLIM_INFINITY },
        { "in a full folder", dir.filePath(QStringLiteral("miltan.lock")), 0 },
    };
    if (permissionsStopWrites)
        cases.push_back(
            { "in a read-only folder", readOnly + QStringLiteral("/miltan.lock"), RLIM_INFINITY });
    for (const Case &c : cases) {
        bool started = false;
        {
            const FileSizeLimit limit(c.writable);
            started = SingleInstance(c.lock).acquire();
        }
        EXPECT_TRUE(started) << c.name;
        EXPECT_FALSE(QFile::exists(c.lock)) << c.name << ": no lock was made";
    }
    chmod(QFile::encodeName(readOnly).constData(), 0700);
}
