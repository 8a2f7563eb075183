/*
 * holdClosedStandardStreams puts /dev/null on stdout or stderr when either is closed, so later
 * opens cannot take those numbers. StandardOutput writes to descriptor 1 through its own 16 KiB
 * streambuf, which keeps the first write error. finish flushes the buffer, closes stdout and
 * reports the error from either the writes or the close.
 */
#include "platform/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <streambuf>

namespace platform {

void holdClosedStandardStreams()
{
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        // F_GETFD fails with EBADF only for a closed descriptor; every other case is skipped.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() takes the lowest free descriptor: a closed one below it is taken first.
        const int held = ::open("/dev/null", O_RDONLY);
        // If open returned fd itself, the closed number is already filled. Example: with 1 closed
        // and 2 open, open returns 1.
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

class StandardOutput::Buffer : public std::streambuf {
public:
    Buffer() { setp(m_bytes.data(), m_bytes.data() + m_bytes.size()); }
    int error() const { return m_error; }

protected:
    // Called when the buffer is full or on an explicit overflow: the buffer is written out and c
    // goes into the emptied buffer.
    int_type overflow(int_type c) override
    {
        if (!drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        // not_eof makes an EOF argument, which only asks for a flush, report success.
        return traits_type::not_eof(c);
    }
    int sync() override { return drain() ? 0 : -1; }

private:
    // After a failure nothing more is written: the output is broken already.
    bool drain()
    {
        const char* data = pbase();
        size_t left = size_t(pptr() - pbase());
        while (left > 0 && m_error == 0) {
            const ssize_t n = ::write(STDOUT_FILENO, data, left);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // A write that returns 0 becomes EIO, so the loop cannot spin.
                m_error = n < 0 ? errno : EIO;
                break;
            }
            data += n;
            left -= size_t(n);
        }
        // The buffer is reset even on failure, so later output is dropped instead of accumulating.
        setp(m_bytes.data(), m_bytes.data() + m_bytes.size());
        return m_error == 0;
    }

    std::array<char, 16384> m_bytes{};
    int m_error = 0;
};

StandardOutput::StandardOutput() : m_buffer(std::make_unique<Buffer>()), m_stream(m_buffer.get())
{}

StandardOutput::~StandardOutput() = default;

std::ostream& StandardOutput::stream()
{
    return m_stream;
}

bool StandardOutput::finish(std::string& error)
{
    m_stream.flush();
    int err = m_buffer->error();
    // close can report a deferred write error, so its result is checked when the writes succeeded.
    if (err == 0 && ::close(STDOUT_FILENO) != 0)
        err = errno;
    if (err == 0)
        return true;
    error = std::strerror(err);
    return false;
}

} // namespace platform
