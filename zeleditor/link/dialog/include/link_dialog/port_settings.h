#pragma once
// The two COM-port numbers of the transfer commands and the COM-number to
// device map, kept in the editor's INI file.
#include "platform/port_name.h"

#include <QString>

namespace link_dialog {

class PortSettings {
public:
    static constexpr int kMinPort = 1;
    static constexpr int kMaxPort = 256;

    // The INI file beside the program (its extension replaced by ".ini"),
    // or in the per-user config folder where that folder is not writable or
    // is the folder the programs are installed in: root can write /usr/bin,
    // but no package owns a file there.
    static QString defaultIniPath();
    static QString iniPathFor(const QString& programPath, const QString& installedBinDir, const QString& userFolder);
    static int clampPort(int port);

    explicit PortSettings(QString iniPath);

    // "Options": "UpComPort", "DownComPort", default 1, clamped to 1-256.
    void load();
    // Writes each number that differs from the value last loaded or saved.
    void save();

    int upComPort() const { return m_up; }
    int downComPort() const { return m_down; }
    void setUpComPort(int port) { m_up = clampPort(port); }
    void setDownComPort(int port) { m_down = clampPort(port); }

    // Section "Ports": COM3=/dev/ttyUSB0.
    platform::PortMap portMap() const;
    // The device a COM number opens: its "Ports" entry or the default device.
    QString deviceForPort(int port) const;
    void setDeviceForPort(int port, const QString& device);

    const QString& iniPath() const { return m_iniPath; }

private:
    QString m_iniPath;
    int m_up = 1;
    int m_down = 1;
    int m_savedUp = 1;
    int m_savedDown = 1;
};

} // namespace link_dialog
