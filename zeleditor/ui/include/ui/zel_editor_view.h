#pragma once
// The blank page the frame shows while no database is loaded.
#include <QWidget>

class CZelEditorView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kFormSize{580, 350};

    explicit CZelEditorView(QWidget* parent = nullptr);
    QSize sizeHint() const override { return kFormSize; }
};
