/*
 * Maps an errno from opening a device to a coarse OpenFailure category, with every unlisted value
 * mapped to Other.
 */
#include "platform/open_failure.h"

#include <cerrno>

namespace platform {

OpenFailure classifyOpenFailure(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
    case ENODEV:
    case ENXIO: return OpenFailure::NoDevice;
    case EACCES:
    case EPERM: return OpenFailure::Denied;
    case EBUSY:
    case EWOULDBLOCK: return OpenFailure::Busy;
    case ENOTTY: return OpenFailure::NotTerminal;
    case EINVAL: return OpenFailure::SettingsRefused;
    default: return OpenFailure::Other;
    }
}

} // namespace platform
