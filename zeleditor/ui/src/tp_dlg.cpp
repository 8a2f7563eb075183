/*
 * Dialog for adding or editing one transponder's frequency, symbol rate and polarity. Before exec,
 * the caller sets m_bAdd and the numeric fields. showEvent copies those fields into the controls.
 * accept copies the controls back and validates them, and the dialog closes only when both numbers
 * are positive. After an accepted exec, the caller reads m_nFrequency, m_nSymbolRate and
 * m_nPolarity.
 */
#include "ui/tp_dlg.h"

#include "ui/ok_cancel.h"
#include "ui_tp_dlg.h"

#include "platform/qt/message_boxes.h"

#include <QRegularExpressionValidator>
#include <QShowEvent>

using platform::qt::MessageBoxes;

namespace {

// Digits from the start of the text; what follows them is ignored.
int leadingNumber(const QString& text)
{
    // For "12a5", counting stops after two digits and the result is 12. Empty text, or text that
    // starts with a non-digit, gives left(0), which toInt reads as 0.
    qsizetype digits = 0;
    while (digits < text.size() && text[digits].isDigit())
        ++digits;
    return text.left(digits).toInt();
}

} // namespace

CTpDlg::CTpDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TpDlg>())
{
    m_ui->setupUi(this);
    // Both fields share one validator, owned by the dialog. "[0-9]*" also lets a field be empty,
    // so accept checks for that.
    auto* digitsOnly = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    m_ui->frequencyEdit->setValidator(digitsOnly);
    m_ui->symbolRateEdit->setValidator(digitsOnly);
    ui::connectOkCancel(*this, *m_ui->buttonBox);
}

CTpDlg::~CTpDlg() = default;

void CTpDlg::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for example when the window is
    // restored. Only the dialog's own show reloads the fields, so text already typed is not
    // overwritten.
    if (!event->spontaneous()) {
        setWindowTitle(m_bAdd ? tr("Add Transponder Information") : tr("Edit Transponder Information"));
        m_strFrequency = QString::number(m_nFrequency);
        m_strSymbolRate = QString::number(m_nSymbolRate);
        // Any nonzero polarity selects the second combo entry.
        m_nPolarityIndex = m_nPolarity ? 1 : 0;
        m_ui->frequencyEdit->setText(m_strFrequency);
        m_ui->symbolRateEdit->setText(m_strSymbolRate);
        m_ui->polarityCombo->setCurrentIndex(m_nPolarityIndex);
        m_ui->frequencyEdit->selectAll();
        m_ui->frequencyEdit->setFocus();
    }
    QDialog::showEvent(event);
}

void CTpDlg::refuse(QWidget* field)
{
    MessageBoxes::show(this, tr("Input error !"));
    field->setFocus();
}

void CTpDlg::accept()
{
    m_strFrequency = m_ui->frequencyEdit->text();
    m_strSymbolRate = m_ui->symbolRateEdit->text();
    m_nPolarityIndex = m_ui->polarityCombo->currentIndex();
    // Empty fields are refused first, frequency before symbol rate, and focus goes to the field at
    // fault.
    if (m_strFrequency.isEmpty() || m_strSymbolRate.isEmpty()) {
        refuse(m_strFrequency.isEmpty() ? m_ui->frequencyEdit : m_ui->symbolRateEdit);
        return;
    }
    m_nFrequency = leadingNumber(m_strFrequency);
    m_nSymbolRate = leadingNumber(m_strSymbolRate);
    m_nPolarity = m_nPolarityIndex;
    // Digits alone still allow 0, and a number too large for toInt reads as 0; both are refused
    // here.
    if (m_nFrequency <= 0 || m_nSymbolRate <= 0) {
        refuse(m_nFrequency <= 0 ? m_ui->frequencyEdit : m_ui->symbolRateEdit);
        return;
    }
    QDialog::accept();
}
