/*
 * Sets up the standard streams and tracing from ZEL_TRACE, then runs the command and finishes
 * standard output. A failed finish replaces the command's status with outputFailureStatus.
 */
#include <iostream>

#include "command.h"
#include "platform/standard_streams.h"
#include "platform/trace.h"

int main(int argc, char** argv)
{
    platform::holdClosedStandardStreams();
    platform::initTraceFromEnv("ZEL_TRACE");
    platform::StandardOutput out;
    zeltool::Streams streams{out.stream(), std::cerr};
    const int status = zeltool::run(argc, argv, streams);
    // A command whose output went nowhere has not done its job.
    if (std::string error; !out.finish(error)) {
        std::cerr << "zeltool: cannot write the output: " << error << '\n';
        return streams.outputFailureStatus;
    }
    return status;
}
