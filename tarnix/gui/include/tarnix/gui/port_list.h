#pragma once
#include <QList>
#include <QString>

namespace tarnix::gui {

// A serial device found on this machine.
struct DetectedPort {
    QString location; // device path, e.g. /dev/ttyUSB0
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

// What the job opens for a name the user typed: COMn and paths as they are,
// a bare device name such as ttyUSB0 under /dev.
QString portNameForText(const QString& text);

} // namespace tarnix::gui
