#pragma once
// stb-sim as a child process on its own pseudo-terminal.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

class SimProcess {
public:
    ~SimProcess() { stop(); }

    // Starts stb-sim with --link at a fresh path and waits for the link.
    bool start(const std::filesystem::path& dir, std::vector<std::string> args)
    {
        const char* bin = std::getenv("ZEL_BIN_DIR");
        const std::string program = bin ? std::string(bin) + "/tools/stb-sim/stb-sim" : STB_SIM_PROGRAM;
        m_link = (dir / "stb").string();
        args.insert(args.begin(), {program, "--link", m_link});
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
            return false;
        for (int i = 0; i < 500; ++i) {
            if (std::filesystem::exists(m_link))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    const std::string& link() const { return m_link; }

    // The exit status once it has ended by itself (within a generous time).
    int wait()
    {
        for (int i = 0; i < 3000 && m_pid > 0; ++i) {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -2;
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
    std::string m_link;
};
