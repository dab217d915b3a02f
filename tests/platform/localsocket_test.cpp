// The local socket between two processes of one user: a line each way, bounded in
// length, time and number of connections, and nothing exchanged with another user's
// process in either direction.
#include "platform/localsocket.h"
#include "support/unixsockets.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <future>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// Whether the other end has closed the connection by now (without waiting).
bool closedNow(int fd)
{
    char byte;
    const ssize_t got = ::recv(fd, &byte, 1, MSG_DONTWAIT);
    return got == 0 || (got < 0 && errno != EAGAIN);
}

// Asks from a thread of its own while this one runs the event loop, as the server's
// process would.
std::optional<QByteArray> askWhileServing(
    const QString &path, const QByteArray &line, qsizetype longestAnswer, int timeoutMs)
{
    auto answer = std::async(
        std::launch::async, [=] { return localsocket::ask(path, line, longestAnswer, timeoutMs); });
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        timeoutMs + 5000));
    return answer.get();
}

LocalSocketServer::Answer echo()
{
    return [](const QByteArray &line) { return "got " + line + '\n'; };
}

} // namespace

TEST(LocalSocket, ALineEachWay)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("s"));
    EXPECT_EQ(localsocket::ask(path, "x", 100, 1000), std::nullopt) << "nothing listens";

    LocalSocketServer server(echo(), {});
    ASSERT_TRUE(server.listen(path));
    struct stat file {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &file), 0);
    EXPECT_TRUE(S_ISSOCK(file.st_mode));
    EXPECT_EQ(file.st_mode & 0077, 0u) << "the user's own";

    EXPECT_EQ(askWhileServing(path, "/a b/さんかく.tk3", 100, 5000), "got /a b/さんかく.tk3");
    EXPECT_EQ(askWhileServing(path, "longer than this", 8, 5000), std::nullopt)
        << "an answer longer than the asker takes";

    // A server that takes the line and answers nothing: the asker hears nothing.
    LocalSocketServer mute([](const QByteArray &) { return QByteArray(); }, {});
    const QString mutePath = folder.filePath(QStringLiteral("mute"));
    ASSERT_TRUE(mute.listen(mutePath));
    EXPECT_EQ(askWhileServing(mutePath, "x", 100, 5000), std::nullopt);

    // Closing takes the socket file away.
    server.close();
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(LocalSocket, ListensOnlyWhereItMay)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    LocalSocketServer server(echo(), {});

    // A socket left by a listener that is gone is replaced.
    const QString dead = folder.filePath(QStringLiteral("dead"));
    ::close(boundSocket(dead, false));
    ASSERT_TRUE(QFileInfo::exists(dead));
    EXPECT_TRUE(server.listen(dead));
    EXPECT_EQ(askWhileServing(dead, "x", 100, 5000), "got x");

    // Anything else is left alone: a file, a folder, a link, and a path too long for a
    // socket's address.
    const QString file = folder.filePath(QStringLiteral("file"));
    QFile(file).open(QIODevice::WriteOnly);
    const QString link = folder.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(dead, link));
    const QString paths[]
        = { file, folder.path(), link, folder.filePath(QString(120, QLatin1Char('a'))) };
    for (const QString &path : paths) {
        LocalSocketServer other(echo(), {});
        EXPECT_FALSE(other.listen(path)) << path.toStdString();
    }
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// What a local process sends cannot hold the server: beyond the connections it reads
// at once, the next waits its turn; a quiet one is dropped after its time, and a line
// beyond its length is dropped unanswered. The server answers again afterwards.
TEST(LocalSocket, BoundedInNumberTimeAndLength)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("s"));
    LocalSocketServer::Limits limits;
    limits.openConnections = 2;
    limits.quietMs = 400;
    limits.longestLine = 100;
    int answered = 0;
    LocalSocketServer server(
        [&](const QByteArray &line) {
            ++answered;
            return line + '\n';
        },
        limits);
    ASSERT_TRUE(server.listen(path));

    QElapsedTimer clock;
    clock.start();
    const int quiet[] = { connectedTo(path), connectedTo(path) };
    ASSERT_GE(quiet[0], 0);
    ASSERT_GE(quiet[1], 0);
    QTest::qWait(50);
    const int third = connectedTo(path);
    ASSERT_GE(third, 0);
    ASSERT_EQ(::send(third, "third\n", 6, MSG_NOSIGNAL), 6);
    QTest::qWait(200);
    EXPECT_EQ(answered, 0) << "the third waits";
    EXPECT_FALSE(closedNow(quiet[0]));
    EXPECT_TRUE(QTest::qWaitFor([&] { return closedNow(quiet[0]) && closedNow(quiet[1]); }, 3000));
    EXPECT_GE(clock.elapsed(), limits.quietMs - 50) << "dropped only when their time ran out";
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered == 1; }, 3000)) << "then the third's turn";
    char answer[16] = {};
    EXPECT_EQ(::recv(third, answer, sizeof answer, 0), 6);
    EXPECT_STREQ(answer, "third\n");
    for (const int fd : { quiet[0], quiet[1], third })
        ::close(fd);

    const int talkative = connectedTo(path);
    const QByteArray tooLong(200, 'a');
    ASSERT_EQ(::send(talkative, tooLong.constData(), size_t(tooLong.size()), MSG_NOSIGNAL), 200);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closedNow(talkative); }, 3000));
    ::close(talkative);
    EXPECT_EQ(answered, 1);

    EXPECT_EQ(askWhileServing(path, "again", 100, 5000), "again");
}

namespace
{

constexpr uid_t nobody = 65534;

// Runs `child` in a forked process as the user nobody and gives its exit status.
template<typename Child> pid_t asNobody(Child child)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(100);
        ::_exit(child());
    }
    return pid;
}

int exitStatus(pid_t pid)
{
    int status = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, 10000));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// Another user's process neither reaches the server nor is told anything: its
// connection is closed unanswered, and a listener of another user's is never sent
// the line. Needs root, to be another user.
TEST(LocalSocket, NothingPassesBetweenUsers)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    const QString path = folder.filePath(QStringLiteral("s"));

    int answered = 0;
    LocalSocketServer server(
        [&](const QByteArray &line) {
            ++answered;
            return line + '\n';
        },
        {});
    ASSERT_TRUE(server.listen(path));
    // Open to all, as if the folder and the file had been made carelessly.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0777), 0);
    const pid_t intruder = asNobody([&] {
        const int fd = connectedTo(path);
        if (fd < 0)
            return 2;
        (void)::send(fd, "/x.tk3\n", 7, MSG_NOSIGNAL);
        char byte;
        return ::recv(fd, &byte, 1, 0) > 0 ? 3 : 0; // closed, or reset unread
    });
    EXPECT_EQ(exitStatus(intruder), 0) << "closed without a word";
    EXPECT_EQ(answered, 0);
    server.close();

    // A listener of nobody's where this user's copy would look.
    int heard[2];
    ASSERT_EQ(::pipe(heard), 0);
    const pid_t planted = asNobody([&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = socketAddress(path);
        if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
            || ::listen(fd, 1) != 0)
            return 2;
        (void)::write(heard[1], "L", 1);
        const int client = ::accept(fd, nullptr, nullptr);
        char buffer[64];
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got > 0)
            (void)::write(heard[1], buffer, size_t(got));
        (void)::send(client, "/x.tk3\n", 7, MSG_NOSIGNAL);
        return 0;
    });
    ::close(heard[1]);
    char ready = 0;
    ASSERT_EQ(::read(heard[0], &ready, 1), 1);
    EXPECT_EQ(localsocket::ask(path, "/x.tk3", 100, 2000), std::nullopt) << "nobody's file";
    // The file made to look like this user's: the listener's own id still tells.
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), ::geteuid(), ::getegid()), 0);
    EXPECT_EQ(localsocket::ask(path, "/x.tk3", 100, 2000), std::nullopt) << "nobody listens";
    EXPECT_EQ(exitStatus(planted), 0);
    char leaked[64];
    EXPECT_EQ(::read(heard[0], leaked, sizeof leaked), 0) << "the line never left this process";
    ::close(heard[0]);
}
