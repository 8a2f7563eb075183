#include <iostream>

#include "command.h"
#include "platform/trace.h"

int main(int argc, char** argv)
{
    platform::initTraceFromEnv("ZEL_TRACE");
    zeltool::Streams streams{std::cout, std::cerr};
    return zeltool::run(argc, argv, streams);
}
