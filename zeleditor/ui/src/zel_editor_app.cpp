/*
 * Sets the organisation and application names Qt keys settings on, then, in initInstance, installs
 * translations for the language saved in the ini file. It then builds the main frame, installs its
 * views, shows it, and opens a file named on the command line.
 */
#include "ui/zel_editor_app.h"

#include "platform/qt/translations.h"
#include "ui/editor_views.h"
#include "ui/language_menu.h"
#include "ui/main_frame.h"

#include <QCoreApplication>

CZelEditorApp::CZelEditorApp()
{
    QCoreApplication::setOrganizationName(kProfileKey);
    QCoreApplication::setApplicationName(kProfileName);
}

CZelEditorApp::~CZelEditorApp() = default;

void CZelEditorApp::initInstance(const std::vector<std::string>& arguments)
{
    const QString iniPath = link_dialog::PortSettings::defaultIniPath();
    platform::qt::installTranslations(*QCoreApplication::instance(), QStringLiteral("zeleditor"),
                                      platform::qt::interfaceLocale(ui::languageSetting(iniPath)));
    m_frame = std::make_unique<CMainFrame>(iniPath);
    ui::installEditorViews(*m_frame);
    m_frame->show();
    // arguments[0] is the program itself; only the first argument after it is opened.
    if (arguments.size() > 1)
        m_frame->openFile(arguments.at(1));
}
