#pragma once
// The blank form view (101) shown while nothing is loaded.
#include <QWidget>

class CZelEditorView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kFormSize{580, 350};

    explicit CZelEditorView(QWidget* parent = nullptr);
    QSize sizeHint() const override { return kFormSize; }
};
