#pragma once
#include "tarnix/notice.h"

class QWidget;

namespace tarnix::gui {

// The worker's notices as message boxes that do not block: each is shown
// over the parent on the GUI thread, and closing it is up to the user while
// the job goes on. The parent must outlive the worker; its boxes go with it.
class NoticeBox final : public Notice {
public:
    explicit NoticeBox(QWidget* parent) : m_parent(parent) {}
    void show(const std::string& text) override;

private:
    QWidget* m_parent;
};

} // namespace tarnix::gui
