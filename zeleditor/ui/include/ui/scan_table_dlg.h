#pragma once
// Chooses a scan table: one of those Debian's dtv-scan-tables installs,
// found by name or position, or any other file. Adding a satellite also
// asks its name, preset from the table's. OK reads the table and stays open
// on a file that does not read.
#include "interchange/scan_table.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class QTreeWidgetItem;

namespace Ui {
class ScanTableDlg;
}

class CScanTableDlg : public QDialog {
    Q_OBJECT

public:
    enum Mode : int { kAddSatellite = 0, kUpdateTps = 1 };

    explicit CScanTableDlg(Mode mode, QWidget* parent = nullptr);
    ~CScanTableDlg() override;

    void accept() override;

    // The folders listed: the system's, or those a test sets (an empty list
    // restores the system's).
    static QStringList tableFolders();
    static void setTableFolders(const QStringList& folders);

    // After OK: the table as read, and the name the user gave (adding only).
    const interchange::ScanTable& table() const { return m_table; }
    QString satelliteName() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listFolders();
    QTreeWidgetItem* addRow(const QString& path);
    void onFilterChanged(const QString& filter);
    void onTableChosen(QTreeWidgetItem* row);
    void onOtherFile();
    QString chosenPath() const;

    std::unique_ptr<Ui::ScanTableDlg> m_ui;
    Mode m_mode;
    interchange::ScanTable m_table;
};
