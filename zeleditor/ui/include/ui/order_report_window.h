#pragma once
// What Apply Order from and Find Duplicates found, as text the user can
// read and save.
#include <QDialog>

#include <string>

class QPlainTextEdit;
class QPushButton;

class OrderReportWindow : public QDialog {
    Q_OBJECT

public:
    // `text` is Latin-1, as the records spell names; Save writes it so.
    // Save starts in `folder`.
    OrderReportWindow(const QString& title, std::string text, const QString& folder, QWidget* parent = nullptr);

private:
    void onSave();

    std::string m_text;
    QString m_folder;
};
