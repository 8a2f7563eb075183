/*
 * Asks for a channel number from 1 to m_nLimit, starting at m_nNumber. Each program-driven show
 * rebuilds the label and range from those members, so they must be set before showing, and accept
 * writes the spin value back.
 */
#include "ui/number_dlg.h"

#include "ui/ok_cancel.h"
#include "ui_number_dlg.h"

#include <QShowEvent>

CNumberDlg::CNumberDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::NumberDlg>())
{
    m_ui->setupUi(this);
    ui::connectOkCancel(*this, *m_ui->buttonBox);
}

CNumberDlg::~CNumberDlg() = default;

void CNumberDlg::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        m_ui->label->setText(tr("Channel number (1-%1)").arg(m_nLimit));
        m_ui->numberSpin->setRange(1, m_nLimit);
        // Set after the range, so an m_nNumber outside 1 to m_nLimit is shown clamped.
        m_ui->numberSpin->setValue(m_nNumber);
        m_ui->numberSpin->selectAll();
        m_ui->numberSpin->setFocus();
    }
    QDialog::showEvent(event);
}

void CNumberDlg::accept()
{
    // A number typed past the range is clamped into it, as the arrows stop there.
    m_ui->numberSpin->interpretText();
    m_nNumber = m_ui->numberSpin->value();
    QDialog::accept();
}
