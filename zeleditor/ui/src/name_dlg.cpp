/*
 * Asks for a satellite name, with a title for adding or renaming chosen by m_nMode. Each
 * program-driven show reloads the label and edit from the members and clears the name when adding.
 * Accept keeps the dialog open on names longer than kNameLimit characters, and otherwise stores
 * the text in m_strName.
 */
#include "ui/name_dlg.h"

#include "ui/field_exchange.h"
#include "ui/ok_cancel.h"
#include "ui_name_dlg.h"

#include "platform/qt/message_boxes.h"

#include <QShowEvent>

using platform::qt::MessageBoxes;

CNameDlg::CNameDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::NameDlg>())
{
    m_ui->setupUi(this);
    ui::connectOkCancel(*this, *m_ui->buttonBox);
}

CNameDlg::~CNameDlg() = default;

void CNameDlg::showEvent(QShowEvent* event)
{
    // Shows from the window system, such as restoring from minimized, leave the fields alone.
    if (!event->spontaneous()) {
        const bool renaming = m_nMode == kRenameSatellite;
        setWindowTitle(renaming ? tr("Rename Satellite") : tr("Add Satellite"));
        m_strLabel = tr("Satellite Name");
        if (!renaming)
            m_strName.clear();
        m_ui->label->setText(m_strLabel);
        m_ui->nameEdit->setText(m_strName);
        m_ui->nameEdit->selectAll();
        m_ui->nameEdit->setFocus();
    }
    QDialog::showEvent(event);
}

void CNameDlg::accept()
{
    const QString name = m_ui->nameEdit->text();
    if (name.size() > kNameLimit) {
        MessageBoxes::show(this, ui::tooManyCharactersMessage(kNameLimit));
        m_ui->nameEdit->setFocus();
        return;
    }
    m_strName = name;
    QDialog::accept();
}
