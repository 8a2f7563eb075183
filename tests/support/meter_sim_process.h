#pragma once
#include "child_process.h"

#include <string>
#include <vector>

// meter-sim in a child process, serving on a pseudo-terminal linked at `link`.
class MeterSimProcess : public testsupport::SimulatorProcess {
public:
    static std::string binary() { return testsupport::buildProgram("tools/meter-sim/meter-sim"); }

    bool start(const std::string& link, const std::vector<std::string>& args,
               const testsupport::ChildOutput& output = {})
    {
        return SimulatorProcess::start(binary(), link, args, output);
    }
};
