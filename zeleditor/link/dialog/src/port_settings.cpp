/*
 * Stores the editor's two COM-port numbers and its COM-number-to-device entries in an INI file,
 * read and written through QSettings. The port numbers are loaded once and kept in memory beside a
 * copy of what the file held, so save writes only the numbers that changed. The device entries are
 * read from the file each time they are asked for.
 */
#include "link_dialog/port_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace link_dialog {
namespace {

constexpr auto kUpKey = "Options/UpComPort";
constexpr auto kDownKey = "Options/DownComPort";
constexpr auto kPorts = "Ports";

QString portKey(int port)
{
    return QStringLiteral("Ports/COM%1").arg(port);
}

} // namespace

QString PortSettings::defaultIniPath()
{
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QString path =
        iniPathFor(QCoreApplication::applicationFilePath(), QStringLiteral(ZEL_INSTALL_FULL_BINDIR), userFolder);
    // The per-user folder may not exist yet; it is made here so that the first save can write
    // there.
    if (path.startsWith(userFolder))
        QDir().mkpath(userFolder);
    return path;
}

QString PortSettings::iniPathFor(const QString& programPath, const QString& installedBinDir, const QString& userFolder)
{
    const QFileInfo program(programPath);
    const QString fileName = program.completeBaseName() + QStringLiteral(".ini");
    const QFileInfo folder(program.absolutePath());
    // canonicalFilePath is empty for a folder that does not exist, so a missing install folder
    // never counts as installed. For example, /usr/bin/zeleditor with the bin folder /usr/bin
    // gives zeleditor.ini in the user folder.
    const QString installedFolder = QFileInfo(installedBinDir).canonicalFilePath();
    const bool installed = !installedFolder.isEmpty() && folder.canonicalFilePath() == installedFolder;
    if (folder.isDir() && folder.isWritable() && !installed)
        return QDir(program.absolutePath()).filePath(fileName);
    return QDir(userFolder).filePath(fileName);
}

int PortSettings::clampPort(int port)
{
    return std::clamp(port, kMinPort, kMaxPort);
}

PortSettings::PortSettings(QString iniPath) : m_iniPath(std::move(iniPath))
{}

void PortSettings::load()
{
    const QSettings ini(m_iniPath, QSettings::IniFormat);
    // A missing key gives 1, text that is no number gives 0 and is clamped to 1, and 999 becomes
    // 256. The saved copies match what was loaded, so an immediate save writes nothing.
    m_up = m_savedUp = clampPort(ini.value(kUpKey, 1).toInt());
    m_down = m_savedDown = clampPort(ini.value(kDownKey, 1).toInt());
}

void PortSettings::save()
{
    if (m_up == m_savedUp && m_down == m_savedDown)
        return;
    QSettings ini(m_iniPath, QSettings::IniFormat);
    if (m_up != m_savedUp)
        ini.setValue(kUpKey, m_up);
    if (m_down != m_savedDown)
        ini.setValue(kDownKey, m_down);
    ini.sync();
    m_savedUp = m_up;
    m_savedDown = m_down;
}

platform::PortMap PortSettings::portMap() const
{
    QSettings ini(m_iniPath, QSettings::IniFormat);
    ini.beginGroup(kPorts);
    platform::PortMap map;
    for (const QString& key : ini.childKeys()) {
        const auto number = platform::comPortNumber(key.toStdString());
        const QString device = ini.value(key).toString();
        if (number && !device.isEmpty())
            map[*number] = device.toStdString();
    }
    return map;
}

QString PortSettings::deviceForPort(int port) const
{
    const std::string name = "COM" + std::to_string(port);
    return QString::fromStdString(platform::devicePathForPort(name, portMap()));
}

void PortSettings::setDeviceForPort(int port, const QString& device)
{
    // Picking the device a port already resolves to, including the default device, writes no
    // entry.
    if (deviceForPort(port) == device)
        return;
    QSettings ini(m_iniPath, QSettings::IniFormat);
    ini.setValue(portKey(port), device);
    ini.sync();
}

} // namespace link_dialog
