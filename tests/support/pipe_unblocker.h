#pragma once
// Guards a test that hands a named pipe to code which must not open it
// blocking: should the code still be stuck after a grace time, the guard
// opens the pipe's writing end, which lets that open() return, and notes
// that it had to. Without it such a test would hang instead of failing.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace testsupport {

class PipeUnblocker {
public:
    explicit PipeUnblocker(std::filesystem::path fifo) : m_fifo(std::move(fifo)), m_thread([this] { watch(); }) {}
    ~PipeUnblocker()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    PipeUnblocker(const PipeUnblocker&) = delete;
    PipeUnblocker& operator=(const PipeUnblocker&) = delete;

    // True when a reader was stuck in open() and had to be let through.
    bool unblocked() const { return m_unblocked; }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::seconds(3), [this] { return m_done; }))
            return;
        // A non-blocking open for writing succeeds only while a reader has the pipe open.
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_done; })) {
            const int fd = ::open(m_fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_unblocked = true;
                ::close(fd);
            }
        }
    }

    std::filesystem::path m_fifo;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_unblocked{false};
    std::thread m_thread;
};

} // namespace testsupport
