#pragma once
// The application: settings identity, the main frame, the command line.
#include <QStringList>

#include <memory>

class CMainFrame;

class CZelEditorApp {
public:
    static constexpr const char* kProfileKey = "Local AppWizard-Generated Applications";
    static constexpr const char* kProfileName = "zelEditor";

    CZelEditorApp();
    ~CZelEditorApp();

    // Creates and shows the main frame; a file named on the command line is
    // opened at once.
    void initInstance(const QStringList& arguments);
    CMainFrame* mainFrame() const { return m_frame.get(); }

private:
    std::unique_ptr<CMainFrame> m_frame;
};
