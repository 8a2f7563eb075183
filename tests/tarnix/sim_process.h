#pragma once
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

// A program of the build: under $ZEL_BIN_DIR, or under the build folder this
// binary sits in (<build>/<folder>/tarnix/) when the variable did not reach us.
inline std::string buildProgram(const std::string& relative)
{
    const char* dir = std::getenv("ZEL_BIN_DIR");
    const std::filesystem::path build = dir && *dir ? std::filesystem::path(dir)
                                                    : std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../..";
    return (build / relative).lexically_normal().string();
}

inline pid_t spawnProgram(std::vector<std::string> args, const std::string& stderrPath = {})
{
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    if (!stderrPath.empty())
        ::posix_spawn_file_actions_addopen(&actions, 2, stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    ::posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The program's exit status, or -1 when it did not exit normally.
inline int runProgram(const std::vector<std::string>& args, const std::string& stderrPath = {})
{
    const pid_t pid = spawnProgram(args, stderrPath);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// meter-sim in a child process, serving on a pseudo-terminal linked at `link`.
class SimProcess {
public:
    static std::string binary() { return buildProgram("tools/meter-sim/meter-sim"); }

    // True once the simulator's link has appeared.
    bool start(const std::string& link, std::vector<std::string> args)
    {
        args.insert(args.begin(), {binary(), "--link", link});
        m_pid = spawnProgram(args);
        if (m_pid < 0)
            return false;
        for (int i = 0; i < 500; ++i) {
            if (std::filesystem::exists(link))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    ~SimProcess()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
        }
    }

private:
    pid_t m_pid = -1;
};
