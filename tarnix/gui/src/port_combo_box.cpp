/*
 * An editable port chooser that rebuilds its list from the detector each time the popup opens and
 * keeps whatever text was shown or typed. portName returns the port stored with a matching item,
 * or else a name normalized from the typed text.
 */
#include "tarnix/gui/port_combo_box.h"

namespace tarnix::gui {

PortComboBox::PortComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // A typed name is used as it is; it does not become an item.
    setInsertPolicy(QComboBox::NoInsert);
    refresh();
    setCurrentIndex(0);
}

void PortComboBox::setDetector(Detector detector)
{
    m_detect = std::move(detector);
}

void PortComboBox::refresh()
{
    const QString shown = currentText();
    clear();
    for (const PortChoice& choice : portChoices(m_detect()))
        addItem(choice.text, choice.portName);
    // findText matches an item's whole text, so a typed name that equals no item stays as edit
    // text and is not replaced.
    const int index = findText(shown);
    if (index >= 0)
        setCurrentIndex(index);
    else
        setEditText(shown);
}

QString PortComboBox::portName() const
{
    const int index = findText(currentText());
    return index >= 0 ? itemData(index).toString() : portNameForText(currentText());
}

void PortComboBox::showPopup()
{
    refresh();
    QComboBox::showPopup();
}

} // namespace tarnix::gui
