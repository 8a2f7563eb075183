/*
 * Builds the port list: a fixed run of numbered COM-style names first, then the serial ports Qt
 * reports, sorted by location and labelled with their descriptions. portNameForText turns a typed
 * name into a device path.
 */
#include "tarnix/gui/port_list.h"

#include "platform/port_name.h"
#include "tarnix/update_job.h"

#include <QSerialPortInfo>

#include <algorithm>

namespace tarnix::gui {
namespace {

constexpr int kComPortCount = 8;

} // namespace

QList<DetectedPort> detectedPorts()
{
    QList<DetectedPort> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.append({info.systemLocation(), info.description()});
    // Sorting by system location gives the same order on each refresh, whatever order the
    // enumeration returns.
    std::sort(ports.begin(), ports.end(),
              [](const DetectedPort& a, const DetectedPort& b) { return a.location < b.location; });
    return ports;
}

QList<PortChoice> portChoices(const QList<DetectedPort>& detected)
{
    QList<PortChoice> choices;
    for (int index = 0; index < kComPortCount; ++index) {
        const QString name = QString::fromStdString(PortNameForIndex(index));
        choices.append({name, name});
    }
    for (const DetectedPort& port : detected) {
        // A port without a description shows only its location, e.g. "/dev/ttyUSB0"; with one it
        // shows "/dev/ttyUSB0 - " followed by the description.
        const QString text =
            port.description.isEmpty() ? port.location : port.location + QStringLiteral(" - ") + port.description;
        choices.append({text, port.location});
    }
    return choices;
}

QString portNameForText(const QString& text)
{
    const QString name = text.trimmed();
    // Empty text, any text with a slash and names comPortNumber accepts are returned as they are;
    // any other name, e.g. "ttyS1", becomes "/dev/ttyS1".
    if (name.isEmpty() || name.contains(u'/') || platform::comPortNumber(name.toStdString()))
        return name;
    return QStringLiteral("/dev/") + name;
}

} // namespace tarnix::gui
