#pragma once
#include "tarnix/update_job.h"

#include <QApplication>

namespace tarnix::gui {

// The application object: owns the program's one update job context and
// runs the main dialog; the program ends when that dialog closes.
class CTarnixApp : public QApplication {
    Q_OBJECT

public:
    // Caption of every message box of the program.
    static constexpr char kMessageCaption[] = "Tarnix";

    CTarnixApp(int& argc, char** argv);

    int run();
    UpdateJobContext& job() { return m_job; }

private:
    UpdateJobContext m_job;
};

} // namespace tarnix::gui
