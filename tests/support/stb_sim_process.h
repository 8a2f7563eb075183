/*
 * Starts the build's tools/stb-sim/stb-sim through SimulatorProcess, so a test only names a folder
 * and the program's arguments.
 */
#pragma once
#include "child_process.h"

#include <filesystem>
#include <string>
#include <vector>

// stb-sim on its own pseudo-terminal, linked at dir/stb.
class StbSimProcess : public testsupport::SimulatorProcess {
public:
    bool start(const std::filesystem::path& dir, const std::vector<std::string>& args,
               const testsupport::ChildOutput& output = {})
    {
        return SimulatorProcess::start(testsupport::buildProgram("tools/stb-sim/stb-sim"), dir / "stb", args, output);
    }
};
