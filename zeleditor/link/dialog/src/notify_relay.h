#pragma once
// Carries the worker's notices to the dialog on the UI thread. The worker
// holds the relay, not the dialog, so a dialog that is going away can cut
// the line while the worker still runs.
#include "link/stb_notify.h"

#include <QObject>
#include <QPointer>

class CStbTransferDlg;

namespace link_dialog {

class NotifyRelay : public QObject {
    Q_OBJECT

public:
    explicit NotifyRelay(CStbTransferDlg* dialog) : m_dialog(dialog) {}

    // On the worker: returns once the dialog has handled the notice.
    void send(const StbNotice& notice);
    // On the UI thread, after the worker's last act.
    void finish();
    // On the UI thread: later notices go nowhere.
    void detach() { m_dialog = nullptr; }

private:
    QPointer<CStbTransferDlg> m_dialog;
};

} // namespace link_dialog
