#pragma once
#include "tarnix/gui/port_list.h"

#include <QComboBox>

#include <functional>

namespace tarnix::gui {

// The COM PORT box: a list to pick from and a line to type in. It offers
// COM1 to COM8 and the devices found on this machine, looked for again each
// time the list drops down, and takes any COMn or device path typed into it.
class PortComboBox : public QComboBox {
    Q_OBJECT

public:
    using Detector = std::function<QList<DetectedPort>()>;

    explicit PortComboBox(QWidget* parent = nullptr);

    // Where the devices come from; detectedPorts unless a test says otherwise.
    void setDetector(Detector detector);
    // Fills the list again and keeps what the box shows.
    void refresh();
    // The port the job opens for what the box shows.
    QString portName() const;

    void showPopup() override;

private:
    Detector m_detect = detectedPorts;
};

} // namespace tarnix::gui
