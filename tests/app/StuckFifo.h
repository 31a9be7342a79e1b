#pragma once

// A FIFO that nobody writes to, for tests of code that must refuse it. open(2) of a FIFO
// blocks until the other end opens, so code that wrongly opens it would hang the test.
// A watchdog thread keeps the test alive: once the deadline has passed it opens the
// other end (read-write, which never blocks), and does so again every 50 ms, so any
// blocked open returns, its reads see the end of the file, and the test fails on
// fired() instead of hanging. For a writer it also holds a read end, emptied every
// 50 ms, so the writes neither raise SIGPIPE nor wait for room. No Qt: the MIDI-file
// library's tests use it too.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class StuckFifo;

// Runs `action`; says why it counts as having blocked on `fifo` (null: none made), empty
// when it returned within `limit` without the watchdog's help.
template <typename Action>
std::string blockedOn(const StuckFifo* fifo, Action&& action,
                      std::chrono::milliseconds limit = std::chrono::seconds(1));

class StuckFifo
{
public:
    explicit StuckFifo(std::string path, std::chrono::milliseconds deadline = std::chrono::seconds(3))
        : m_path(std::move(path))
    {
        ::unlink(m_path.c_str());
        m_made = ::mkfifo(m_path.c_str(), 0600) == 0;
        if (m_made)
            m_watchdog = std::thread([this, deadline] { watch(deadline); });
    }
    ~StuckFifo()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        if (m_watchdog.joinable())
            m_watchdog.join();
        ::unlink(m_path.c_str());
    }
    StuckFifo(const StuckFifo&) = delete;
    StuckFifo& operator=(const StuckFifo&) = delete;

    bool made() const { return m_made; }
    const std::string& path() const { return m_path; }
    // The deadline passed while the test still held the FIFO: something was blocked on it.
    bool fired() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_fired;
    }

private:
    void watch(std::chrono::milliseconds deadline)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_wake.wait_for(lock, deadline, [this] { return m_done; }))
            return;
        m_fired = true;
        // Read-only: held open, it is no writer that would keep a reader waiting.
        const int readEnd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK);
        do {
            const int fd = ::open(m_path.c_str(), O_RDWR | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            char drain[4096];
            while (readEnd >= 0 && ::read(readEnd, drain, sizeof drain) > 0) {
            }
        } while (!m_wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_done; }));
        if (readEnd >= 0)
            ::close(readEnd);
    }

    std::string m_path;
    bool m_made = false;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    bool m_fired = false;
    std::thread m_watchdog;
};

template <typename Action>
std::string blockedOn(const StuckFifo* fifo, Action&& action, std::chrono::milliseconds limit)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    if (fifo && fifo->fired())
        return "open(2) blocked on the FIFO";
    if (took >= limit)
        return "took " + std::to_string(took.count()) + " ms";
    return std::string();
}
