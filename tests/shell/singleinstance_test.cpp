// One copy of the program at a time: a second copy is refused only while the first
// runs, and a copy starts wherever no lock can be made at all.
#include "shell/filehandover.h"
#include "shell/singleinstance.h"
#include "support/filesizelimit.h"
#include "support/testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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

namespace
{

// A second copy handing a path over, in a process of its own; the event loop here
// runs meanwhile, as the running copy's would. Gives its answer, "taken" or "refused".
QByteArray handOverFromAnotherProcess(const QString &socket, const QString &path, int timeoutMs)
{
    QProcess process;
    process.start(QStringLiteral(MILTAN_HELPER_PROCESS),
        { QStringLiteral("hand-over"), socket, path, QString::number(timeoutMs) });
    EXPECT_TRUE(process.waitForStarted(10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000));
    return process.readAllStandardOutput().trimmed();
}

// What a copy that was killed leaves behind: a socket file that no one listens on.
void leaveDeadSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    ASSERT_LT(size_t(name.size()), sizeof address.sun_path);
    std::copy(name.begin(), name.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(path));
}

} // namespace

TEST(FileHandOver, ASecondCopyHandsItsFileToTheRunningOne)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString socket
        = filehandover::socketBeside(runtime.filePath(QStringLiteral("miltan.lock")));
    EXPECT_EQ(QFileInfo(socket).path(), runtime.path()) << "next to the lock";

    // Nothing listens yet: the second copy is told so at once and keeps its file.
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(handOverFromAnotherProcess(socket, QStringLiteral("/a.tk3"), 10000), "refused");
    leaveDeadSocket(socket);
    EXPECT_EQ(handOverFromAnotherProcess(socket, QStringLiteral("/a.tk3"), 10000), "refused");
    EXPECT_LT(clock.elapsed(), 5000) << "no one to wait for";

    // The running copy replaces the dead socket and takes paths of any spelling.
    FileHandOverServer server(socket);
    ASSERT_TRUE(server.listen());
    EXPECT_EQ(QFileInfo(socket).permissions()
            & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
        QFile::Permissions())
        << "the user's own";
    QSignalSpy handed(&server, &FileHandOverServer::fileHandedOver);
    const QString paths[] = { QStringLiteral("/home/pupil/Documents/さんかく 1.tk3"),
        QStringLiteral("/tmp/a,b\"c'.tk4") };
    for (const QString &path : paths) {
        EXPECT_EQ(handOverFromAnotherProcess(socket, path, 10000), "taken");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !handed.isEmpty(); }, 5000));
        EXPECT_EQ(handed.takeFirst().at(0).toString(), path);
    }
}

TEST(FileHandOver, NeitherCopyWaitsForTheOtherForever)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString socket = runtime.filePath(QStringLiteral("miltan.socket"));

    // A running copy that accepts and never answers, as one that hangs would.
    QLocalServer silent;
    ASSERT_TRUE(silent.listen(socket));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(handOverFromAnotherProcess(socket, QStringLiteral("/a.tk3"), 300), "refused");
    EXPECT_LT(clock.elapsed(), 10000);
    silent.close();

    // What the running copy does not take: no path, a relative one, a message cut
    // short or without end. It answers none of them and opens nothing.
    FileHandOverServer server(socket);
    ASSERT_TRUE(server.listen());
    QSignalSpy handed(&server, &FileHandOverServer::fileHandedOver);
    const QByteArray messages[] = { "\n", "a.tk3\n", "/a.tk3", "/\xff\xfe.tk3\n",
        QByteArray("/a\0b.tk3\n", 9), QByteArray(70 * 1024, '/') };
    for (const QByteArray &message : messages) {
        QLocalSocket client;
        client.connectToServer(socket);
        ASSERT_TRUE(client.waitForConnected(5000));
        client.write(message);
        client.flush();
        if (!message.endsWith('\n'))
            client.disconnectFromServer();
        // The server drops the connection (or it ends) without a word.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return client.state() == QLocalSocket::UnconnectedState; }, 8000))
            << message.left(20).toStdString();
        EXPECT_TRUE(client.readAll().isEmpty()) << message.left(20).toStdString();
    }
    QTest::qWait(50);
    EXPECT_TRUE(handed.isEmpty());
}
