// A file opened from the desktop while the program runs starts a second copy, which
// may not run. It hands the file's path to the running copy over a local socket
// beside the single-instance lock, and ends.
//
// The second copy sends the absolute path in UTF-8 and a line end; the running copy
// answers "taken" and a line end once it has the path, and says nothing to anything
// else. Both ends hear only processes of their own user.
#pragma once

#include <QObject>
#include <QString>

class LocalSocketServer;

namespace filehandover
{

// Hands an absolute path to the copy listening on socketPath. True once that copy has
// taken it; false when none of this user's listens there or it does not answer within
// timeoutMs, so that the caller never waits longer.
[[nodiscard]] bool handOver(const QString &socketPath, const QString &path, int timeoutMs = 3000);

} // namespace filehandover

// The running copy's end: hears the paths that later copies hand over.
class FileHandOverServer : public QObject
{
    Q_OBJECT
public:
    explicit FileHandOverServer(const QString &socketPath, QObject *parent = nullptr);
    ~FileHandOverServer() override;

    // Starts listening. A socket left by a copy that is gone is replaced, so this is
    // called only by the copy that holds the lock. False when no socket can be made;
    // later copies are then refused as before.
    [[nodiscard]] bool listen();

Q_SIGNALS:
    // An absolute path handed over by another copy of this user's. Emitted once the
    // other copy has had its answer, from the event loop.
    void fileHandedOver(const QString &path);

private:
    QByteArray take(const QByteArray &line);

    QString m_socketPath;
    LocalSocketServer *m_server;
};
