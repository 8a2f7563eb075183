/*
 * Maps port names to device paths. A name containing '/' is already a path. "COMn", "comn" or a
 * bare "n" is looked up in the PortMap, or otherwise becomes /dev/ttyS(n-1).
 */
#include "platform/port_name.h"

#include <charconv>

namespace platform {

std::optional<int> comPortNumber(std::string_view name)
{
    // Only all-upper or all-lower prefixes are removed, so "Com3" fails to parse.
    if (name.size() >= 3 && (name.substr(0, 3) == "COM" || name.substr(0, 3) == "com"))
        name.remove_prefix(3);
    if (name.empty())
        return std::nullopt;
    int number = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
    // Rejects trailing text, zero and negative numbers: "COM3x" and "COM0" both give nullopt.
    if (ec != std::errc() || end != name.data() + name.size() || number < 1)
        return std::nullopt;
    return number;
}

std::string devicePathForPort(std::string_view name, const PortMap& map)
{
    if (name.find('/') != std::string_view::npos)
        return std::string(name);
    const auto number = comPortNumber(name);
    if (!number)
        return {};
    if (const auto it = map.find(*number); it != map.end() && !it->second.empty())
        return it->second;
    // Example: "COM1" with no map entry gives "/dev/ttyS0".
    return "/dev/ttyS" + std::to_string(*number - 1);
}

} // namespace platform
