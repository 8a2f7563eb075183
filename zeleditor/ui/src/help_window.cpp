#include "ui/help_window.h"

#include "ui_help_window.h"

#include <QUrl>

// The manual lives in this static library: register it before first use.
static void initManualResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(manual);
        return true;
    }();
    (void)done;
}

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::HelpWindow>())
{
    initManualResources();
    m_ui->setupUi(this);
    m_ui->text->setSource(QUrl(QLatin1String(kManualUrl)));
}

HelpWindow::~HelpWindow() = default;

QTextBrowser* HelpWindow::browser() const
{
    return m_ui->text;
}
