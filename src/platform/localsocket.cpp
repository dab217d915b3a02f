#include "localsocket.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

// The address of a socket file; empty when the path does not fit.
std::optional<sockaddr_un> addressOf(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || name.contains('\0') || size_t(name.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::copy(name.begin(), name.end(), address.sun_path);
    return address;
}

bool peerIsThisUser(int fd)
{
    ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer
        && peer.uid == ::geteuid();
}

// Waits until fd is ready for `events` or the deadline passes.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        pollfd watched { fd, events, 0 };
        const int ready = ::poll(&watched, 1, int(deadline.remainingTime()));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

bool sendAll(int fd, QByteArray bytes, const QDeadlineTimer &deadline)
{
    while (!bytes.isEmpty()) {
        const ssize_t sent = ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove(0, sent);
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && errno == EAGAIN && waitFor(fd, POLLOUT, deadline))
            continue;
        return false;
    }
    return true;
}

} // namespace

namespace localsocket
{

std::optional<QByteArray> ask(
    const QString &path, const QByteArray &line, qsizetype longestAnswer, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address)
        return std::nullopt;
    // The socket file is this user's, as its listener must be.
    struct stat file {
    };
    if (::lstat(address->sun_path, &file) != 0 || !S_ISSOCK(file.st_mode)
        || file.st_uid != ::geteuid())
        return std::nullopt;
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0)
        return std::nullopt;
    // A unix socket connects at once, or says that the listener's queue is full: then
    // it is tried again until the time is up.
    while (::connect(socket.get(), reinterpret_cast<const sockaddr *>(&*address), sizeof *address)
        != 0) {
        if ((errno != EAGAIN && errno != EINTR) || deadline.hasExpired())
            return std::nullopt;
        ::usleep(10 * 1000);
    }
    // The listener's credentials are those it had when it began to listen.
    if (!peerIsThisUser(socket.get()) || !sendAll(socket.get(), line + '\n', deadline))
        return std::nullopt;

    QByteArray answer;
    char buffer[512];
    while (!answer.contains('\n')) {
        if (answer.size() > longestAnswer || !waitFor(socket.get(), POLLIN, deadline))
            return std::nullopt;
        const ssize_t got = ::recv(socket.get(), buffer, sizeof buffer, 0);
        if (got == 0)
            return std::nullopt;
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return std::nullopt;
        }
        answer.append(buffer, got);
    }
    answer.truncate(answer.indexOf('\n'));
    if (answer.size() > longestAnswer)
        return std::nullopt;
    return answer;
}

} // namespace localsocket

// One accepted connection, read until its line is whole.
class LocalSocketServer::Connection : public QObject
{
public:
    Connection(int fd, LocalSocketServer &server)
        : QObject(&server)
        , m_fd(fd)
        , m_server(server)
        , m_notifier(fd, QSocketNotifier::Read, this)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, &Connection::read);
        QTimer::singleShot(server.m_limits.quietMs, this, [this] { m_server.finish(this); });
    }
    ~Connection() override { ::close(m_fd); }

    void read()
    {
        char buffer[4096];
        const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        if (got <= 0) {
            m_server.finish(this);
            return;
        }
        m_received.append(buffer, got);
        const qsizetype end = m_received.indexOf('\n');
        if (end < 0) {
            if (m_received.size() > m_server.m_limits.longestLine)
                m_server.finish(this);
            return;
        }
        if (end > m_server.m_limits.longestLine) {
            m_server.finish(this);
            return;
        }
        const QByteArray answer = m_server.m_answer(m_received.left(end));
        // An answer is a few bytes: it fits the socket's buffer, or the peer is not
        // reading and gets nothing.
        if (!answer.isEmpty())
            (void)::send(
                m_fd, answer.constData(), size_t(answer.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        m_server.finish(this);
    }

    int m_fd;
    bool m_finished = false;
    LocalSocketServer &m_server;
    QSocketNotifier m_notifier;

private:
    QByteArray m_received;
};

LocalSocketServer::LocalSocketServer(Answer answer, Limits limits, QObject *parent)
    : QObject(parent)
    , m_answer(std::move(answer))
    , m_limits(limits)
{
}

LocalSocketServer::~LocalSocketServer()
{
    close();
}

bool LocalSocketServer::listen(const QString &path)
{
    close();
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address)
        return false;
    // Only a socket of this user's is replaced; anything else is left alone.
    struct stat existing {
    };
    if (::lstat(address->sun_path, &existing) == 0) {
        if (!S_ISSOCK(existing.st_mode) || existing.st_uid != ::geteuid()
            || ::unlink(address->sun_path) != 0)
            return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&*address), sizeof *address) != 0) {
        ::close(fd);
        return false;
    }
    if (::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, m_limits.waiting) != 0) {
        ::unlink(address->sun_path);
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_path = path;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LocalSocketServer::accept);
    return true;
}

void LocalSocketServer::close()
{
    if (m_fd < 0)
        return;
    delete m_notifier;
    m_notifier = nullptr;
    // The socket file goes with the listener.
    struct stat file {
    };
    const QByteArray name = QFile::encodeName(m_path);
    if (::lstat(name.constData(), &file) == 0 && S_ISSOCK(file.st_mode)
        && file.st_uid == ::geteuid())
        ::unlink(name.constData());
    ::close(m_fd);
    m_fd = -1;
}

void LocalSocketServer::accept()
{
    while (m_open < m_limits.openConnections) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (!peerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        new Connection(fd, *this);
        // Beyond the limit, connections wait in the listener's queue (which the kernel
        // bounds) until one being read is finished.
        if (++m_open >= m_limits.openConnections) {
            m_notifier->setEnabled(false);
            return;
        }
    }
}

void LocalSocketServer::finish(Connection *connection)
{
    // A connection is finished once, by its line, its end or its time running out.
    if (connection->m_finished)
        return;
    connection->m_finished = true;
    connection->m_notifier.setEnabled(false);
    --m_open;
    if (m_notifier)
        m_notifier->setEnabled(true);
    connection->deleteLater();
}
