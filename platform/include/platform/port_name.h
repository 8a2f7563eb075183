#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// COM number -> device path, as the user chose it (editor INI section "Ports").
using PortMap = std::map<int, std::string>;

// "COM12" or "12" -> 12; anything else -> nothing.
std::optional<int> comPortNumber(std::string_view name);

// A path is used as it is; "COMn" maps through the map and otherwise to
// /dev/ttyS{n-1}. Returns an empty string for a name that is neither.
std::string devicePathForPort(std::string_view name, const PortMap& map = {});

} // namespace platform
