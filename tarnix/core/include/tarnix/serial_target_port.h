#pragma once
#include "platform/serial_port.h"
#include "tarnix/target_port.h"

namespace tarnix {

// TargetPort over a real serial device or pseudo-terminal. Waits block in
// poll() on the device and the job's cancel signal, so a waiting job costs
// no processor time and a cancel ends its wait at once.
class SerialTargetPort final : public TargetPort {
public:
    explicit SerialTargetPort(const platform::CancelSignal* cancel = nullptr) { m_port.watchCancel(cancel); }
    bool open(const std::string& device) override;
    bool configure() override;
    bool setTimeouts(uint32_t constantMs) override;
    int write(const uint8_t* data, size_t n) override;
    int read(uint8_t* buffer, size_t n) override;
    void discardInput() override { m_port.purge(true, false); }
    bool close() override;
    bool isOpen() const override { return m_port.isOpen(); }
    std::string openFailure() const override { return m_openFailure; }
    std::string lineFailure() const override { return m_port.errorText(); }

private:
    platform::SerialPort m_port;
    std::string m_openFailure;
    uint32_t m_timeoutConstantMs = 100;
};

} // namespace tarnix
