/*
 * Edits the channel-list print options: the heading, the paper size, and whether the TP and SID
 * columns print. The constructor fills the widgets from the options given, and options() reads
 * them back into a new set. A caller runs exec and calls options() once the dialog is accepted.
 */
#include "ui/print_options_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace ui {

PrintOptionsDlg::PrintOptionsDlg(const PrintOptions& options, QWidget* parent)
    : QDialog(parent), m_heading(new QLineEdit(options.heading, this)), m_paper(new QComboBox(this)),
      m_tpAndSid(new QCheckBox(tr("&TP and SID columns"), this))
{
    setWindowTitle(tr("Channel List"));
    m_heading->setObjectName(QStringLiteral("heading"));
    m_paper->setObjectName(QStringLiteral("paper"));
    m_tpAndSid->setObjectName(QStringLiteral("tpAndSid"));
    m_paper->addItem(QStringLiteral("A4"), QPageSize::A4);
    m_paper->addItem(QStringLiteral("Letter"), QPageSize::Letter);
    // findData returns -1 for a paper that is not one of the two items, which leaves the combo box
    // with no selection.
    m_paper->setCurrentIndex(m_paper->findData(options.paper));
    m_tpAndSid->setChecked(options.tpAndSid);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(tr("&Heading:"), m_heading);
    form->addRow(tr("&Paper:"), m_paper);
    form->addRow(QString(), m_tpAndSid);
    form->addRow(buttons);
    // The heading is selected and focused, so typing replaces the suggested name at once.
    m_heading->selectAll();
    m_heading->setFocus();
}

PrintOptions PrintOptionsDlg::options() const
{
    // The paper comes back from the item data stored by addItem above, converted from int to the
    // page size id.
    return {m_heading->text(), QPageSize::PageSizeId(m_paper->currentData().toInt()), m_tpAndSid->isChecked()};
}

} // namespace ui
