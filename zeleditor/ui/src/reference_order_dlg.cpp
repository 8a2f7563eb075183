/*
 * Asks how a reference order is applied: whether services missing from the reference move to the
 * end or keep their places, and whether the reference's services missing from this list are added.
 * options() turns the checked buttons into edit::ReorderOptions.
 */
#include "ui/reference_order_dlg.h"

#include "ui/ok_cancel.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QVBoxLayout>

ReferenceOrderDlg::ReferenceOrderDlg(QWidget* parent)
    : QDialog(parent), m_keepInPlace(new QRadioButton(tr("Services the reference lacks &stay in their places"), this)),
      m_addMissing(new QCheckBox(tr("&Add the reference's services this list lacks"), this))
{
    setWindowTitle(tr("Apply Order"));
    auto* atEnd = new QRadioButton(tr("Services the reference lacks go to the &end"), this);
    atEnd->setObjectName(QStringLiteral("unmatchedAtEnd"));
    // Both radio buttons share this parent, so they are exclusive, and going to the end is the
    // default.
    atEnd->setChecked(true);
    m_keepInPlace->setObjectName(QStringLiteral("unmatchedInPlace"));
    m_addMissing->setObjectName(QStringLiteral("addMissing"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ui::connectOkCancel(*this, *buttons);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : std::initializer_list<QWidget*>{atEnd, m_keepInPlace, m_addMissing, buttons})
        layout->addWidget(widget);
}

edit::ReorderOptions ReferenceOrderDlg::options() const
{
    // Only m_keepInPlace needs reading, because the other radio button is checked exactly when it
    // is not.
    return {m_keepInPlace->isChecked() ? edit::UnmatchedPlace::Keep : edit::UnmatchedPlace::End,
            m_addMissing->isChecked()};
}
