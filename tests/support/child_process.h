#pragma once
// Programs of the build run as child processes by the tests (and benchmarks).

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace testsupport {

// A program of the build: under $ZEL_BIN_DIR, or under the build folder the
// running binary sits in (<build>/<folder>/<module>/) when the variable did
// not reach us.
inline std::string buildProgram(const std::string& relative)
{
    const char* dir = std::getenv("ZEL_BIN_DIR");
    const std::filesystem::path build = dir && *dir
                                            ? std::filesystem::path(dir)
                                            : std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../..";
    return (build / relative).lexically_normal().string();
}

// Where a child's output goes; an empty path leaves that stream with the caller.
struct ChildOutput {
    std::string stdoutPath;
    std::string stderrPath;

    static ChildOutput stderrTo(const std::string& path) { return {{}, path}; }
    static ChildOutput bothTo(const std::string& path) { return {path, path}; }
};

// One child at a time; its stdin is /dev/null, so it never waits on the
// terminal. Ended with SIGTERM when still running at destruction.
class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { stop(); }

    bool spawn(std::vector<std::string> argv, const ChildOutput& output = {})
    {
        stop();
        std::vector<char*> args;
        for (auto& a : argv)
            args.push_back(a.data());
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        redirect(actions, output);
        if (::posix_spawn(&m_pid, args[0], &actions, nullptr, args.data(), environ) != 0)
            m_pid = -1;
        ::posix_spawn_file_actions_destroy(&actions);
        return m_pid > 0;
    }
    // The exit status once it has ended by itself within `limit` (by default
    // a generous time); -1 when it did not exit normally, -2 when it is still
    // running.
    int wait(std::chrono::milliseconds limit = std::chrono::minutes(1))
    {
        for (auto i = limit.count() / 10; i >= 0 && m_pid > 0; --i) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -2;
    }
    void signal(int number)
    {
        if (m_pid > 0)
            ::kill(m_pid, number);
    }
    void stop()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

private:
    static void redirect(posix_spawn_file_actions_t& actions, const ChildOutput& output)
    {
        const int flags = O_WRONLY | O_CREAT | O_TRUNC;
        ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        if (!output.stdoutPath.empty())
            ::posix_spawn_file_actions_addopen(&actions, 1, output.stdoutPath.c_str(), flags, 0644);
        if (output.stderrPath.empty())
            return;
        if (output.stderrPath == output.stdoutPath)
            ::posix_spawn_file_actions_adddup2(&actions, 1, 2);
        else
            ::posix_spawn_file_actions_addopen(&actions, 2, output.stderrPath.c_str(), flags, 0644);
    }

    pid_t m_pid = -1;
};

// Runs a program to its end: its exit status as ChildProcess::wait gives it.
inline int runProgram(const std::vector<std::string>& argv, const ChildOutput& output = {})
{
    ChildProcess child;
    if (!child.spawn(argv, output))
        return -1;
    return child.wait();
}

// A simulator in a child process serving on a pseudo-terminal it links at
// `link`: started as `program --link <link> args...`.
class SimulatorProcess : public ChildProcess {
public:
    // True once the link has appeared; a link left from before is removed first.
    bool start(const std::string& program, const std::filesystem::path& link, std::vector<std::string> args,
               const ChildOutput& output = {})
    {
        m_link = link.string();
        std::filesystem::remove(m_link);
        args.insert(args.begin(), {program, "--link", m_link});
        if (!spawn(args, output))
            return false;
        for (int i = 0; i < 500; ++i) {
            if (std::filesystem::exists(m_link))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    const std::string& link() const { return m_link; }

private:
    std::string m_link;
};

} // namespace testsupport
