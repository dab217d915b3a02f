// A unix-domain stream socket between processes of the same user, one short line each
// way: the asking side sends a line and reads one back. Only the socket itself, with
// a notifier on the event loop; no network module is needed for a file on disk.
//
// Both ends check the other's user id with SO_PEERCRED, and neither trusts what it
// reads: a line has a length limit, and a peer that sends more, or takes too long,
// is dropped.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QSocketNotifier;

namespace localsocket
{

// Connects to the socket at path, sends `line` and a line end, and gives the line that
// comes back (without its end). Empty when nothing listens there, the socket file or
// the listener belongs to another user, or no whole line of at most longestAnswer bytes comes
// within timeoutMs: the caller never waits longer.
[[nodiscard]] std::optional<QByteArray> ask(
    const QString &path, const QByteArray &line, qsizetype longestAnswer, int timeoutMs);

} // namespace localsocket

// The listening end. Each connection from a process of this user may send one line;
// `answer` gives the bytes sent back before the connection is closed (nothing: closed
// without a word). Connections from other users are closed at once; the rest are
// read a few at a time.
class LocalSocketServer : public QObject
{
    Q_OBJECT
public:
    using Answer = std::function<QByteArray(const QByteArray &line)>;

    struct Limits {
        qsizetype longestLine = 64 * 1024;
        // A connection is dropped when its line has not come whole by then.
        int quietMs = 5000;
        // Connections being read at once, and connections waiting to be taken; more
        // are refused by the kernel.
        int openConnections = 8;
        int waiting = 64;
    };

    LocalSocketServer(Answer answer, Limits limits, QObject *parent = nullptr);
    ~LocalSocketServer() override;

    // Listens at path, replacing a socket of this user that nobody listens on any
    // more. False when the path is too long for a socket, something else is there, or
    // no socket can be made.
    [[nodiscard]] bool listen(const QString &path);
    void close();

private:
    class Connection;
    void accept();
    void finish(Connection *connection);

    Answer m_answer;
    Limits m_limits;
    QString m_path;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    int m_open = 0;
};
