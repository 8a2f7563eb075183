#pragma once
// What a printed channel list carries before it goes to a printer or a PDF:
// the heading, the paper and whether the TP and SID columns are shown.
#include "ui/printed_list.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace ui {

class PrintOptionsDlg : public QDialog {
    Q_OBJECT

public:
    PrintOptionsDlg(const PrintOptions& options, QWidget* parent = nullptr);
    PrintOptions options() const;

private:
    QLineEdit* m_heading;
    QComboBox* m_paper;
    QCheckBox* m_tpAndSid;
};

} // namespace ui
