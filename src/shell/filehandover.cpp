#include "filehandover.h"

#include "platform/localsocket.h"

#include <QDir>
#include <QTimer>

namespace
{

const QByteArray taken = "taken";

LocalSocketServer::Limits handOverLimits()
{
    LocalSocketServer::Limits limits;
    // A path; far beyond any a file manager passes.
    limits.longestLine = 64 * 1024;
    // A copy that connects and says nothing is dropped after this long.
    limits.quietMs = 5000;
    return limits;
}

} // namespace

namespace filehandover
{

bool handOver(const QString &socketPath, const QString &path, int timeoutMs)
{
    return localsocket::ask(socketPath, path.toUtf8(), taken.size(), timeoutMs) == taken;
}

} // namespace filehandover

FileHandOverServer::FileHandOverServer(const QString &socketPath, QObject *parent)
    : QObject(parent)
    , m_socketPath(socketPath)
    , m_server(new LocalSocketServer(
          [this](const QByteArray &line) { return take(line); }, handOverLimits(), this))
{
}

FileHandOverServer::~FileHandOverServer()
{
    m_server->close();
}

bool FileHandOverServer::listen()
{
    return m_server->listen(m_socketPath);
}

QByteArray FileHandOverServer::take(const QByteArray &line)
{
    const QString path = QString::fromUtf8(line);
    // Only a whole, absolute path is taken; anything else is no file to open.
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || path.contains(QChar(0))
        || path.toUtf8() != line)
        return {};
    // Opening a file may ask questions in dialogs of their own; that waits until the
    // other copy has had its answer.
    QTimer::singleShot(0, this, [this, path] { Q_EMIT fileHandedOver(path); });
    return taken + '\n';
}
