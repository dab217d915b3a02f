// One copy of the program at a time for each user and display: a second copy is
// refused only while the first runs, a copy starts wherever no lock can be made at
// all, and the lock and the socket live where no other user can reach them.
#include "platform/localsocket.h"
#include "platform/privatefolder.h"
#include "shell/filehandover.h"
#include "shell/instanceplace.h"
#include "shell/singleinstance.h"
#include "support/filesizelimit.h"
#include "support/testfiles.h"
#include "support/unixsockets.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <gtest/gtest.h>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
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
    ::close(boundSocket(path, false));
    ASSERT_TRUE(QFileInfo::exists(path));
}

// True once the other end has closed the connection, having sent nothing; the event
// loop runs meanwhile.
bool closedWithoutAWord(int fd, int timeoutMs)
{
    QByteArray received;
    const bool closed = QTest::qWaitFor(
        [&] {
            char buffer[256];
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got > 0)
                received.append(buffer, got);
            return got == 0 || (got < 0 && errno != EAGAIN);
        },
        timeoutMs);
    return closed && received.isEmpty();
}

} // namespace

TEST(FileHandOver, ASecondCopyHandsItsFileToTheRunningOne)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const instanceplace::Place place
        = instanceplace::placeIn(runtime.path(), QStringLiteral("x11-_3a0"));
    const QString socket = place.socket;
    EXPECT_EQ(QFileInfo(socket).path(), QFileInfo(place.lockFile).path()) << "next to the lock";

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

    // A running copy that takes the connection and never answers, as one that hangs
    // would.
    const int silent = boundSocket(socket, true);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(handOverFromAnotherProcess(socket, QStringLiteral("/a.tk3"), 300), "refused");
    EXPECT_LT(clock.elapsed(), 10000);
    ::close(silent);

    // What the running copy does not take: no path, a relative one, a message cut
    // short or without end, one too long. It answers none of them and opens nothing.
    FileHandOverServer server(socket);
    ASSERT_TRUE(server.listen());
    QSignalSpy handed(&server, &FileHandOverServer::fileHandedOver);
    const QByteArray messages[] = { "\n", "a.tk3\n", "/a.tk3", "/\xff\xfe.tk3\n",
        QByteArray("/a\0b.tk3\n", 9), QByteArray(70 * 1024, '/') };
    for (const QByteArray &message : messages) {
        const int client = connectedTo(socket);
        ASSERT_GE(client, 0);
        // The long message is more than the socket's buffer holds: it is sent from a
        // thread, while the server reads and drops it.
        std::thread writer([&] {
            (void)::send(client, message.constData(), size_t(message.size()), MSG_NOSIGNAL);
            if (!message.endsWith('\n'))
                ::shutdown(client, SHUT_WR);
        });
        EXPECT_TRUE(closedWithoutAWord(client, 8000)) << message.left(20).toStdString();
        ::shutdown(client, SHUT_RDWR);
        writer.join();
        ::close(client);
    }
    QTest::qWait(50);
    EXPECT_TRUE(handed.isEmpty());
}

TEST(InstancePlace, OneKeyForEachDisplayAndNoneLeavesTheFolder)
{
    const struct {
        const char *platform, *x11, *wayland, *key;
    } cases[] = {
        { "xcb", ":0", "", "x11-_3a0" },
        { "xcb", ":0.1", "", "x11-_3a0" }, // a screen of the same display
        { "xcb", ":1", "", "x11-_3a1" },
        { "xcb", "localhost:10.0", "", "x11-localhost_3a10" },
        { "xcb", "host.example:1", "", "x11-host_2eexample_3a1" }, // a dot in the host
        { "xcb", ":1.x", "", "x11-_3a1_2ex" },
        { "xcb", "_3a0", "", "x11-_5f3a0" }, // spelt so that it cannot pass for ":0"
        { "xcb", "../../x", "", "x11-_2e_2e_2f_2e_2e_2fx" },
        { "wayland", ":0", "wayland-1", "wayland-wayland-1" },
        { "wayland", "", "", "wayland-wayland-0" },
        { "wayland-egl", "", "/run/w/s", "wayland-_2frun_2fw_2fs" },
        { "offscreen", ":0", "wayland-1", "offscreen" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(instanceplace::displayKey(QString::fromLatin1(c.platform), c.x11, c.wayland),
            QString::fromLatin1(c.key))
            << c.platform << " " << c.x11;

    const QString longKey
        = instanceplace::displayKey(QStringLiteral("xcb"), QByteArray(200, '/'), {});
    EXPECT_LE(longKey.size(), 48);
    EXPECT_NE(longKey, instanceplace::displayKey(QStringLiteral("xcb"), QByteArray(201, '/'), {}));

    const instanceplace::Place place
        = instanceplace::placeIn(QStringLiteral("/run/user/1"), longKey);
    EXPECT_EQ(QFileInfo(place.lockFile).path(), QStringLiteral("/run/user/1"));
    EXPECT_EQ(QFileInfo(place.socket).path(), QStringLiteral("/run/user/1"));
    EXPECT_NE(place.lockFile, place.socket);
}

// The lock and the socket go only to a folder no other user can enter: the runtime
// folder when it is private, else the user's own folder in the temporary folder, and
// nowhere when another user holds that name.
TEST(InstancePlace, OnlyAPrivateFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto make = [&](const char *name, mode_t mode) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(QDir().mkdir(path));
        EXPECT_EQ(chmod(QFile::encodeName(path).constData(), mode), 0);
        return path;
    };
    const QString runtime = make("runtime", 0700);
    const QString loose = make("loose", 0755);
    const QString link = dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(runtime, link));
    const QString temp = make("tmp", 01777);
    const QString own = QDir(temp).filePath(QStringLiteral("miltan-%1").arg(geteuid()));

    EXPECT_EQ(instanceplace::privateFolder(QFile::encodeName(runtime), temp), runtime);
    for (const QString &unusable : { loose, link, QString(), QStringLiteral("relative") }) {
        EXPECT_EQ(instanceplace::privateFolder(QFile::encodeName(unusable), temp), own)
            << unusable.toStdString();
        struct stat made {
        };
        ASSERT_EQ(lstat(QFile::encodeName(own).constData(), &made), 0);
        EXPECT_TRUE(S_ISDIR(made.st_mode));
        EXPECT_EQ(made.st_mode & 0777, 0700u);
        EXPECT_EQ(made.st_uid, geteuid());
    }

    // The same name made loose by this user, or made first by another user.
    ASSERT_EQ(chmod(QFile::encodeName(own).constData(), 0777), 0);
    EXPECT_EQ(instanceplace::privateFolder(QFile::encodeName(loose), temp), std::nullopt);
    if (geteuid() == 0) {
        ASSERT_EQ(chmod(QFile::encodeName(own).constData(), 0700), 0);
        ASSERT_EQ(chown(QFile::encodeName(own).constData(), 65534, 65534), 0);
        EXPECT_EQ(instanceplace::privateFolder(QFile::encodeName(loose), temp), std::nullopt);
    }
    EXPECT_FALSE(privatefolder::isPrivate(link));
    EXPECT_TRUE(privatefolder::isPrivate(runtime));
}
