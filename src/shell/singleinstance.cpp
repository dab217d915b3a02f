#include "singleinstance.h"

SingleInstance::SingleInstance(const QString &lockFile)
    : m_path(lockFile)
    , m_lock(std::make_unique<QLockFile>(lockFile))
{
    // A lock is never stale while its program runs: only a dead owner frees it.
    m_lock->setStaleLockTime(0);
}

bool SingleInstance::acquire()
{
    m_held = m_lock->tryLock(0);
    if (m_held)
        return true;
    // LockFailedError is the one answer that means a live owner; permission and other
    // errors come from a folder where no lock file can be made.
    return m_lock->error() != QLockFile::LockFailedError;
}
