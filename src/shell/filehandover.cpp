#include "filehandover.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

// A path and its line end; far beyond any path a file manager passes.
constexpr qint64 longestMessage = 64 * 1024;
// A copy that connects and says nothing is dropped after this long.
constexpr int quietConnection = 5000;
const QByteArray taken = "taken\n";

// Only a copy started by this user may hand over a file. The socket's folder is the
// user's own already; the check holds also where it is not (a shared temporary
// folder when there is no runtime folder).
bool sameUser(const QLocalSocket &socket)
{
    ucred peer {};
    socklen_t size = sizeof peer;
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    return peer.uid == ::geteuid();
}

} // namespace

namespace filehandover
{

QString socketBeside(const QString &lockFile)
{
    return QFileInfo(lockFile).dir().filePath(QStringLiteral("miltan.socket"));
}

bool handOver(const QString &socketPath, const QString &path, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(path.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    QByteArray answer;
    while (!answer.endsWith('\n') && answer.size() < taken.size()) {
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
        answer += socket.read(taken.size() - answer.size());
    }
    return answer == taken;
}

} // namespace filehandover

FileHandOverServer::FileHandOverServer(const QString &socketPath, QObject *parent)
    : QObject(parent)
    , m_socketPath(socketPath)
    , m_server(new QLocalServer(this))
{
    // Made readable and writable by the user alone.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &FileHandOverServer::accept);
}

FileHandOverServer::~FileHandOverServer()
{
    m_server->close();
}

bool FileHandOverServer::listen()
{
    QLocalServer::removeServer(m_socketPath);
    return m_server->listen(m_socketPath);
}

void FileHandOverServer::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!sameUser(*socket)) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        QTimer::singleShot(quietConnection, socket, [socket] { socket->abort(); });
        readFrom(socket);
    }
}

void FileHandOverServer::readFrom(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() >= longestMessage)
            socket->abort();
        return;
    }
    const QByteArray line = socket->readLine(longestMessage);
    const QString path = QString::fromUtf8(line.chopped(line.endsWith('\n') ? 1 : 0));
    // Only a whole, absolute path is taken; anything else is no file to open.
    if (!line.endsWith('\n') || path.isEmpty() || !QDir::isAbsolutePath(path)
        || path.contains(QChar(0)) || path.toUtf8() != line.chopped(1)) {
        socket->abort();
        return;
    }
    socket->write(taken);
    socket->flush();
    socket->disconnectFromServer();
    // Opening a file may ask questions in dialogs of their own; that waits until this
    // socket's event is done with.
    QTimer::singleShot(0, this, [this, path] { Q_EMIT fileHandedOver(path); });
}
