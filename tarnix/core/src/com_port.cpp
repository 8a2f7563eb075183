/*
 * Maps the job's port name to a device, makes the SerialTargetPort on first use, and wraps the
 * port's byte reads and writes for the job's steps. Only OpenComPort records a result code through
 * fail; the others return false or -1 and leave the recording to their callers.
 */
#include "tarnix/serial_target_port.h"
#include "tarnix/update_job.h"

#include "job_failure.h"

#include "platform/port_name.h"
#include "platform/trace.h"

namespace tarnix {

std::string PortNameForIndex(int index)
{
    return "COM" + std::to_string(index + 1);
}

bool OpenComPort(UpdateJobContext& job, const std::string& portName)
{
    const std::string device = platform::devicePathForPort(portName);
    if (device.empty())
        return fail(job, result::SerialPortIoError, "\"" + portName + "\" is neither COMn nor a device path");
    // A port set beforehand, as a test does, is kept; a port made here watches cancelSignal, so
    // its waits end on cancel.
    if (!job.port)
        job.port = std::make_unique<SerialTargetPort>(&job.cancelSignal);
    if (!job.port->open(device)) {
        // A device path given as the name is shown once; a mapped COMn shows both, as the device
        // followed by "for COM3".
        const std::string name = portName == device ? device : device + " for " + portName;
        const std::string reason = job.port->openFailure();
        return fail(job, result::SerialPortIoError, reason.empty() ? name : name + ": " + reason);
    }
    if (!ConfigureComPort(job))
        return fail(job, result::SerialPortIoError);
    return true;
}

bool ConfigureComPort(UpdateJobContext& job)
{
    // The driver's queues size themselves; only the settings and time-outs are ours.
    if (!job.port || !job.port->configure()) {
        platform::tracef("ConfigureComPort failed\n");
        return false;
    }
    return SetComTimeouts(job, 100);
}

bool SetComTimeouts(UpdateJobContext& job, uint32_t constantMs)
{
    return job.port && job.port->setTimeouts(constantMs);
}

bool SendByte(UpdateJobContext& job, uint8_t byte)
{
    // A write that times out returns 0 and is tried again, until the byte leaves, the port fails
    // or cancel is requested.
    for (;;) {
        const int written = job.port->write(&byte, 1);
        if (written == 1)
            return true;
        if (written < 0 || job.cancelRequested.load())
            return false;
    }
}

int SendBytes(UpdateJobContext& job, const uint8_t* data, size_t n)
{
    size_t done = 0;
    while (done < n) {
        const int written = job.port->write(data + done, n - done);
        if (written < 0)
            return -1;
        done += static_cast<size_t>(written);
        // Cancel is looked at only while bytes remain, so a write that completed returns n.
        if (done < n && job.cancelRequested.load())
            break;
    }
    return static_cast<int>(done);
}

bool ReceiveByte(UpdateJobContext& job, uint8_t& byte)
{
    return job.port->read(&byte, 1) == 1;
}

} // namespace tarnix
