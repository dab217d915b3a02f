// A named pipe in a folder of the test's own, standing for every special file a
// pupil might choose: opened to read in the ordinary way, it waits for a writer that
// never comes.
#pragma once

#include <QFile>
#include <QString>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class NamedPipe
{
public:
    explicit NamedPipe(const QString &path)
        : m_path(path)
    {
        EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
    }
    const QString &path() const { return m_path; }

    // Runs read on a thread of its own and gives back what it returned. A read that
    // is still waiting after a few seconds is a failure; the pipe then gets a writer
    // that leaves at once, which ends both a wait in open() and one in read(), so that
    // the test fails instead of hanging.
    template<typename Read> auto readWithoutWaiting(Read read) -> decltype(read())
    {
        std::future<decltype(read())> reading = std::async(std::launch::async, read);
        if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << "reading " << m_path.toStdString() << " waits on the pipe";
            while (reading.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
                const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
        }
        return reading.get();
    }

private:
    QString m_path;
};
