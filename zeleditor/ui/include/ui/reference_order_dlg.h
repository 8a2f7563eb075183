#pragma once
// Apply Order from's choices: where the services the reference lacks go,
// and whether the reference's services the list lacks are added.
#include "edit/reference_order.h"

#include <QDialog>

class QCheckBox;
class QRadioButton;

class ReferenceOrderDlg : public QDialog {
    Q_OBJECT

public:
    explicit ReferenceOrderDlg(QWidget* parent = nullptr);

    edit::ReorderOptions options() const;

private:
    QRadioButton* m_keepInPlace;
    QCheckBox* m_addMissing;
};
