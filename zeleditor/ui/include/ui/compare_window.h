#pragma once
// File > Compare With: the list zeltool diff prints, one row a difference.
#include "db/compare.h"

#include <QDialog>

#include <memory>
#include <vector>

namespace Ui {
class CompareWindow;
}

class QTreeWidget;

class CompareWindow : public QDialog {
    Q_OBJECT

public:
    // What `document` adds, removes and changes against `file`.
    CompareWindow(const std::vector<db::Difference>& differences, const QString& document, const QString& file,
                  QWidget* parent = nullptr);
    ~CompareWindow() override;

    QTreeWidget* list() const;

private:
    std::unique_ptr<Ui::CompareWindow> m_ui;
};
