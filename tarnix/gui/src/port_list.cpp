#include "tarnix/gui/port_list.h"

#include "tarnix/update_job.h"

#include <QComboBox>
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
        const QString text = port.description.isEmpty()
                                 ? port.location
                                 : port.location + QStringLiteral(" - ") + port.description;
        choices.append({text, port.location});
    }
    return choices;
}

void fillPortList(QComboBox& list)
{
    list.clear();
    for (const PortChoice& choice : portChoices(detectedPorts()))
        list.addItem(choice.text, choice.portName);
    list.setCurrentIndex(0);
}

} // namespace tarnix::gui
