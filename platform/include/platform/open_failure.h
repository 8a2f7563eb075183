#pragma once

namespace platform {

// Why a serial device did not open, by what its user can do about it. Each
// program words these for its own users.
enum class OpenFailure {
    NoDevice, // ENOENT, ENODEV, ENXIO: unplugged or misnamed
    Denied, // EACCES, EPERM: the user lacks the rights
    Busy, // EBUSY, EWOULDBLOCK: another program holds it
    NotTerminal, // ENOTTY: a file or device that is no serial line
    SettingsRefused, // EINVAL: the device turned down the line settings
    Other, // anything else: only the system's text says more
};

// The class of the errno that a failed SerialPort::open left.
OpenFailure classifyOpenFailure(int errorNumber);

} // namespace platform
