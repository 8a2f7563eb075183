#pragma once
// The editor's main window: owns the document, carries the menu, the
// toolbar and the status bar, runs the file and transfer commands and swaps
// the form views in its client area.
#include "document/document.h"
#include "link_dialog/port_settings.h"
#include "ui/command_ids.h"
#include "ui/view_factory.h"

#include <QMainWindow>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class CZelEditorDoc;

namespace ui {
class EditHistory;
class RecentFiles;
} // namespace ui

class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    // Window title while nothing is loaded, and before every document's name.
    static constexpr const char* kMainTitle = "zelEditor";
    //: The document's name while it holds a list received from the box, until it is saved.
    static constexpr const char* kUploadName = QT_TRANSLATE_NOOP("CMainFrame", "STB data");

    enum CloseResult : int { kCloseCancelled = -1, kCloseSaveFailed = 1, kClosed = 0 };

    explicit CMainFrame(const QString& iniPath, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // File commands.
    void onFileOpen();
    void onFileSave();
    void onFileSaveAs();
    int onFileClose();
    void onAppExit();
    // Writes the services as CSV text or the database as JSON, as the chosen type says.
    void onFileExport();
    // Replaces the database with a JSON file's, or its services with a CSV's.
    void onFileImport();
    // Lists what the document adds, removes and changes against a chosen file.
    void onFileCompare();
    void onFavouriteGroups();
    // Loads a satellite file without asking for a name. The command line
    // gives the name as the file system spells it, which need not be text.
    void openFile(const std::filesystem::path& path);
    void openFile(const QString& path);

    // Transfer commands.
    void onUpload();
    void onDownload();

    // View commands and the view switch.
    void onViewSatellite();
    void onViewTv();
    void onViewRadio();
    void onAbout();
    void onHelp();
    // Opens entry `index` of the File menu's recent-file list.
    void onOpenRecent(int index);
    void switchView(int viewId);
    // Before any command: the shown page stores the value a field shows, or
    // refuses it and keeps its focus; false then, and the command stays put.
    bool settleTypedValue();
    // Views of the satellite and service forms plug in here; an id without
    // a factory shows the blank view.
    void setViewFactory(int viewId, ui::ViewFactory factory);
    int currentViewId() const { return m_viewId; }
    QWidget* currentView() const { return m_view; }

    QAction* action(int commandId) const;
    QToolBar* toolBar() const { return m_toolBar; }
    QLabel* totalsPane() const { return m_totalsPane; }
    void refreshTotals();

    const QString& documentName() const { return m_documentName; }
    // The file Save writes; empty while no file is loaded.
    const std::filesystem::path& documentPath() const { return m_document.path(); }
    // Unsaved changes: steps since the save, or a change the views hold
    // before they store it (a position being typed).
    bool isModified() const;
    // True marks a change the views have not stored yet; false makes the
    // database as it stands count as saved.
    void setModified(bool modified);
    // Where the views record their edits for Edit > Undo and Redo.
    ui::EditHistory& history() const { return *m_history; }
    int serviceViewMode() const { return m_serviceViewMode; }
    // Whether the service pages show the table (View > Details) or the list.
    bool serviceDetails() const { return m_serviceDetails; }
    link_dialog::PortSettings& portSettings() { return m_portSettings; }
    const std::vector<uint8_t>& image() const { return m_document.image(); }
    // The open document's database and the views' selection in it.
    DbState& database() { return m_document.database(); }
    edit::Selection& selection() { return m_document.selection(); }
    doc::Document& document() { return m_document; }
    // A favourite group's name as a menu entry shows it, its & no mnemonic.
    QString favouriteEntry(int group);

signals:
    void serviceDetailsChanged(bool details);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createActions();
    void createViewCommands();
    void createMenus();
    void createViewMenus();
    // Add to and Remove from Favourites, one entry a group.
    void addFavouriteMenus(QMenu* service);
    void nameFavouriteCommands();
    void createToolBar();
    void createStatusBar();
    template <typename Handler>
    QAction* addCommand(int id, const QString& text, Handler handler);
    // Every command runs through here, after settleTypedValue.
    void connectCommand(QAction* action, std::function<void()> run);
    void updateCommandUi();
    // The Satellite and Service menus' items as the shown page can run them.
    void updateViewCommands();
    void refreshRecentMenu();
    // Where the file dialogs start: the document's folder, else the last file's.
    QString documentFolder() const;
    // The name they offer there: the document's, with `suffix` when given.
    QString documentFileName(const QString& suffix = {}) const;
    void setDocument(const QString& name, const QString& title);
    void setDocumentFile(const std::filesystem::path& path);
    bool saveImageTo(const std::filesystem::path& path);
    // Close's question about unsaved changes, without closing: kClosed when
    // there are none left to lose (saved, discarded or none made).
    int settleChanges();
    void showSatelliteView();
    void createServiceLayoutCommands();
    void setServiceDetails(bool details);
    int runTransferDialog(int mode, DbState& db, int* upPort);
    // `next` replaces the database the views show; the old one goes after
    // they have: an upload's and an import's end. The favourite names stay.
    // It starts a fresh history; `asSaved` when it is the document's file as
    // it stands (an import passes false: changed until saved).
    void installDatabase(std::unique_ptr<DbState> next, bool asSaved);
    void shrinkToBlankForm();

    doc::Document m_document;
    std::unique_ptr<CZelEditorDoc> m_doc;
    std::unique_ptr<ui::RecentFiles> m_recentFiles;
    ui::EditHistory* m_history = nullptr;
    link_dialog::PortSettings m_portSettings;
    std::map<int, QAction*> m_actions;
    std::map<int, ui::ViewFactory> m_viewFactories;
    std::vector<QAction*> m_recentActions;
    QAction* m_recentSeparator = nullptr;
    QMenu* m_viewMenu = nullptr;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_totalsPane = nullptr;
    QWidget* m_view = nullptr;
    int m_viewId = 0;
    QString m_documentName;
    int m_serviceViewMode = ui::kServiceModeTv;
    bool m_serviceDetails = false;
};
