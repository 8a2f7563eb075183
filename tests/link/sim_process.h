/*
 * Runs programs of the build as child processes through posix_spawn, and starts stb-sim so that it
 * creates a link at dir/stb. ChildProcess holds a single pid: spawn sets it, wait polls for the
 * child to end by itself, and stop, also run by the destructor, sends SIGTERM and reaps it. wait
 * and stop both reset the pid to -1, so a later stop does nothing. SimProcess picks the program
 * path and waits for the link to appear.
 */
#pragma once
// Programs of the build (stb-sim, zeltool) as child processes.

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

// POSIX has the program declare environ itself; the child gets the test's environment.
extern char** environ;

class ChildProcess {
public:
    ~ChildProcess() { stop(); }

    // stdout and stderr go to outputPath when one is given.
    bool spawn(std::vector<std::string> argv, const std::string& outputPath = {})
    {
        std::vector<char*> args;
        // The pointers refer to the strings of argv, which is held by value and outlives the spawn
        // call.
        for (auto& a : argv)
            args.push_back(a.data());
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (!outputPath.empty()) {
            // The file is opened as descriptor 1 and then duplicated onto 2, so both streams land
            // in the same file.
            posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            posix_spawn_file_actions_adddup2(&actions, 1, 2);
        }
        const int result = posix_spawn(&m_pid, args[0], &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        return result == 0;
    }
    // The exit status once it has ended by itself (within a generous time).
    int wait()
    {
        // Up to 6000 polls at 10 ms, about a minute, before -2; a child that ended other than by
        // exit gives -1.
        for (int i = 0; i < 6000 && m_pid > 0; ++i) {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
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
            kill(m_pid, number);
    }
    void stop()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
};

// stb-sim on its own pseudo-terminal, linked at dir/stb.
class SimProcess : public ChildProcess {
public:
    bool start(const std::filesystem::path& dir, const std::vector<std::string>& args)
    {
        const char* bin = std::getenv("ZEL_BIN_DIR");
        // ZEL_BIN_DIR, when set, takes the place of the path fixed at build time as
        // STB_SIM_PROGRAM.
        const std::string program = bin ? std::string(bin) + "/tools/stb-sim/stb-sim" : STB_SIM_PROGRAM;
        m_link = (dir / "stb").string();
        // A leftover link is removed first, so the check below only sees the one the new child
        // creates.
        std::filesystem::remove(m_link);
        std::vector<std::string> argv{program, "--link", m_link};
        argv.insert(argv.end(), args.begin(), args.end());
        if (!spawn(argv))
            return false;
        // Up to 500 checks at 10 ms; on failure the child keeps running until stop or the
        // destructor ends it.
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
