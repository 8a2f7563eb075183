#pragma once
#include <QList>
#include <QString>

class QComboBox;

namespace tarnix::gui {

// A serial device found on this machine.
struct DetectedPort {
    QString location;    // device path, e.g. /dev/ttyUSB0
    QString description; // what the driver calls it; may be empty
};

// One entry of the port list: what the user sees, and the name the job opens.
struct PortChoice {
    QString text;
    QString portName;
};

QList<DetectedPort> detectedPorts();

// "COM1" to "COM8" first, so that a selection index below 8 keeps its
// meaning, then every detected device, so that a USB adapter can be chosen.
QList<PortChoice> portChoices(const QList<DetectedPort>& detected);

// Fills the list with portChoices(detectedPorts()) and selects the first.
void fillPortList(QComboBox& list);

} // namespace tarnix::gui
