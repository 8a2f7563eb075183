/*
 * Edits a service's name and an index. Members set before showing are pushed into the fields when
 * the dialog is shown, and a non-negative m_nRow replaces m_nIndex with m_nRow + 1. Typing an
 * index above m_nRowCount puts the last taken index back in the field. accept takes the index and
 * then the name, and stays open on the first one that fails.
 */
#include "ui/service_dlg.h"

#include "ui/field_exchange.h"
#include "ui/ok_cancel.h"
#include "ui_service_dlg.h"

#include "platform/qt/message_boxes.h"

#include <QRegularExpressionValidator>
#include <QShowEvent>

#include <algorithm>
#include <climits>

using platform::qt::MessageBoxes;

CServiceDlg::CServiceDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::ServiceDlg>())
{
    m_ui->setupUi(this);
    // The validator allows digits only, but it also lets an empty field through, which
    // indexFieldValue handles.
    m_ui->indexEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    ui::connectOkCancel(*this, *m_ui->buttonBox);
    connect(m_ui->indexEdit, &QLineEdit::textChanged, this, &CServiceDlg::onIndexEdited);
}

CServiceDlg::~CServiceDlg() = default;

void CServiceDlg::showEvent(QShowEvent* event)
{
    // Only shows requested by the program refill the fields. A show from the window system keeps
    // what was typed.
    if (!event->spontaneous()) {
        if (m_nRow >= 0)
            m_nIndex = m_nRow + 1;
        {
            ui::ExchangeGuard guard(m_exchanging);
            m_ui->nameEdit->setText(m_strName);
        }
        pushIndex();
        m_ui->nameEdit->setFocus();
    }
    QDialog::showEvent(event);
}

void CServiceDlg::pushIndex()
{
    ui::ExchangeGuard guard(m_exchanging);
    m_ui->indexEdit->setText(QString::number(m_nIndex));
    m_ui->indexEdit->setCursorPosition(int(m_ui->indexEdit->text().size()));
}

std::optional<int> CServiceDlg::indexFieldValue() const
{
    const QString text = m_ui->indexEdit->text();
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok)
        return value;
    // Digits too many for a number are certainly above the row count.
    const bool allDigits =
        !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    // For example, "99999999999" overflows an int and reads as INT_MAX, which onIndexEdited then
    // reverts. An empty field gives no value.
    return allDigits ? std::optional<int>(INT_MAX) : std::nullopt;
}

bool CServiceDlg::takeIndex()
{
    const std::optional<int> index = indexFieldValue();
    if (!index) {
        MessageBoxes::show(this, ui::integerMessage());
        m_ui->indexEdit->setFocus();
        return false;
    }
    m_nIndex = *index;
    return true;
}

bool CServiceDlg::takeName()
{
    const QString name = m_ui->nameEdit->text();
    if (name.size() > kNameLimit) {
        MessageBoxes::show(this, ui::tooManyCharactersMessage(kNameLimit));
        m_ui->nameEdit->setFocus();
        return false;
    }
    m_strName = name;
    return true;
}

void CServiceDlg::onIndexEdited()
{
    if (m_exchanging)
        return;
    const std::optional<int> index = indexFieldValue();
    // An index above m_nRowCount is rejected by restoring the last taken index. Anything else goes
    // through takeIndex, so emptying the field shows the integer message at once.
    if (index && *index > m_nRowCount) {
        pushIndex();
        return;
    }
    takeIndex();
}

void CServiceDlg::accept()
{
    // The name is checked only after the index is taken successfully.
    if (takeIndex() && takeName())
        QDialog::accept();
}
