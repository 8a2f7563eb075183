#pragma once
// Edit > Favourite Groups: the six group names, each in its own line edit.
#include <QDialog>

#include <array>
#include <memory>

#include "edit/fav_group_names.h"

class QLineEdit;

namespace Ui {
class FavouriteGroupsDialog;
}

class FavouriteGroupsDialog : public QDialog {
    Q_OBJECT

public:
    FavouriteGroupsDialog(const edit::FavGroupNames& names, QWidget* parent = nullptr);
    ~FavouriteGroupsDialog() override;

    // Refuses a name the box cannot store, with the edit in focus.
    void accept() override;

    // Latin-1, as accepted.
    const edit::FavGroupNames& names() const { return m_names; }

private:
    std::unique_ptr<Ui::FavouriteGroupsDialog> m_ui;
    std::array<QLineEdit*, kFavGroupCount> m_edits{};
    edit::FavGroupNames m_names;
};
