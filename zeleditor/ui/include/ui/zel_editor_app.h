#pragma once
// The application: settings identity, the main frame, the command line.
#include <memory>
#include <string>
#include <vector>

class CMainFrame;

class CZelEditorApp {
public:
    static constexpr const char* kProfileKey = "Local AppWizard-Generated Applications";
    static constexpr const char* kProfileName = "zelEditor";

    CZelEditorApp();
    ~CZelEditorApp();

    // Creates and shows the main frame; a file named on the command line is
    // opened at once. The arguments are the bytes of argv after Qt took its
    // own: a file name need not be text.
    void initInstance(const std::vector<std::string>& arguments);
    CMainFrame* mainFrame() const { return m_frame.get(); }

private:
    std::unique_ptr<CMainFrame> m_frame;
};
