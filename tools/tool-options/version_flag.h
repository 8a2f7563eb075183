#pragma once
// --version, as every command-line tool answers it.
#include "platform/product_version.h"

#include <CLI/CLI.hpp>

#include <string>

namespace tooloptions {

inline void addVersionFlag(CLI::App& app, const std::string& program)
{
    app.set_version_flag("--version", program + " " + platform::productVersion(), "print the version and exit");
}

} // namespace tooloptions
