// Only one copy of the program runs for a user at a time. The lock lives in the
// user's runtime folder and is released when the program ends, also after a crash.
#pragma once

#include <QLockFile>
#include <memory>

class SingleInstance
{
public:
    SingleInstance();
    // True when this copy is the only one; false when another copy holds the lock.
    bool acquire();

private:
    std::unique_ptr<QLockFile> m_lock;
};
