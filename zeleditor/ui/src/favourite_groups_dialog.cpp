/*
 * Edits the names of the favourite groups. One line edit per group is added to the form at
 * runtime. accept copies the names back only when every one is Latin-1; otherwise it warns,
 * focuses the first bad edit and keeps the dialog open.
 */
#include "ui/favourite_groups_dialog.h"

#include "ui/dialog_units.h"
#include "ui/ok_cancel.h"
#include "ui_favourite_groups_dialog.h"

#include "platform/qt/message_boxes.h"

#include <QLineEdit>

#include <algorithm>

using platform::qt::MessageBoxes;

namespace {

// Wide enough for the longest name in average characters.
constexpr int kEditWidthUnits = 4 * (int(edit::kLongestFavGroupName) + 4);

// Latin-1 is exactly the code points up to 0xFF, so such text converts with toLatin1 without loss;
// an empty name passes.
bool isLatin1(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

} // namespace

FavouriteGroupsDialog::FavouriteGroupsDialog(const edit::FavGroupNames& names, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::FavouriteGroupsDialog>()), m_names(names)
{
    m_ui->setupUi(this);
    for (int g = 0; g < kFavGroupCount; ++g) {
        auto* nameEdit = new QLineEdit(QString::fromLatin1(names[size_t(g)]), this);
        nameEdit->setObjectName(QStringLiteral("groupEdit%1").arg(g + 1));
        // Typing stops at kLongestFavGroupName characters, and the minimum width fits that many
        // average characters.
        nameEdit->setMaxLength(int(edit::kLongestFavGroupName));
        nameEdit->setMinimumWidth(ui::dialogUnitsToPixelsX(kEditWidthUnits, font()));
        // The & makes the group's number the row's mnemonic, e.g. Alt+3 for group 3.
        m_ui->namesLayout->addRow(tr("Group &%1:").arg(g + 1), nameEdit);
        m_edits[size_t(g)] = nameEdit;
    }
    ui::connectOkCancel(*this, *m_ui->buttonBox);
    m_edits[0]->setFocus();
}

FavouriteGroupsDialog::~FavouriteGroupsDialog() = default;

void FavouriteGroupsDialog::accept()
{
    edit::FavGroupNames names;
    for (int g = 0; g < kFavGroupCount; ++g) {
        const QString name = m_edits[size_t(g)]->text();
        if (!isLatin1(name)) {
            MessageBoxes::show(
                this, tr("The name of group %1 holds a character the box cannot store (not Latin-1).").arg(g + 1));
            m_edits[size_t(g)]->setFocus();
            return;
        }
        names[size_t(g)] = name.toLatin1().toStdString();
    }
    // m_names changes only here, after every name passed, so a rejected dialog keeps the names it
    // was given.
    m_names = names;
    QDialog::accept();
}
