#pragma once
// The blank page the frame shows while no database is loaded.
#include <QWidget>

class CZelEditorView : public QWidget {
    Q_OBJECT

public:
    // In dialog units, as the other forms are sized.
    static constexpr QSize kFormUnits{580, 350};

    explicit CZelEditorView(QWidget* parent = nullptr);
    QSize sizeHint() const override;
};
