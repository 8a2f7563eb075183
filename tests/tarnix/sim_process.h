#pragma once
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

// meter-sim in a child process, serving on a pseudo-terminal linked at `link`.
class SimProcess {
public:
    // $ZEL_BIN_DIR, or the build folder this test binary sits in
    // (<build>/tests/tarnix/), when the variable did not reach us.
    static std::string binary()
    {
        const char* dir = std::getenv("ZEL_BIN_DIR");
        std::filesystem::path build = dir && *dir ? std::filesystem::path(dir)
                                                  : std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../..";
        return (build / "tools/meter-sim/meter-sim").lexically_normal().string();
    }

    // True once the simulator's link has appeared.
    bool start(const std::string& link, std::vector<std::string> args)
    {
        args.insert(args.begin(), {binary(), "--link", link});
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&m_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            m_pid = -1;
            return false;
        }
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
