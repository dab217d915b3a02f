// Only one copy of the program runs for a user on a display at a time. The lock lives
// in a folder of the user's own (instanceplace.h) and is released when the program
// ends, also after a crash.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

class SingleInstance
{
public:
    explicit SingleInstance(const QString &lockFile);

    // False only when another running copy holds the lock. A lock left by a copy that
    // is gone is taken over. Where no lock can be made at all (a read-only or full
    // runtime folder) this copy runs without one: refusing would keep the program
    // from ever starting, while a second copy does no harm beyond a second window.
    [[nodiscard]] bool acquire();
    // True after acquire() took the lock; a copy that runs without one does not.
    bool holdsLock() const { return m_held; }
    QString lockFile() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    bool m_held = false;
};
