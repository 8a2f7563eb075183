/*
 * Main window of the editor. It creates every command as a QAction stored in m_actions under its
 * id, builds the menus, toolbar and status bar from those actions, and runs each command only
 * after settleTypedValue has committed any value still being typed in the current form. File,
 * import, upload and download commands replace what m_document holds, and each switches the view
 * first, because the old view points into the lists. Page commands are forwarded to the current
 * FormView, whose canRun enables them whenever their menus open. Steps recorded in EditHistory
 * mark the document changed and refresh the totals in the status bar.
 */
#include "ui/main_frame.h"

#include "ui/about_dialog.h"
#include "ui/command_ids.h"
#include "ui/compare_window.h"
#include "ui/core_message.h"
#include "ui/edit_history.h"
#include "ui/favourite_groups_dialog.h"
#include "ui/field_exchange.h"
#include "ui/flat_menu_style.h"
#include "ui/form_view.h"
#include "ui/help_window.h"
#include "ui/interchange_files.h"
#include "ui/language_menu.h"
#include "ui/print_commands.h"
#include "ui/recent_files.h"
#include "ui/reference_order_commands.h"
#include "ui/toolbar_icons.h"
#include "ui/zel_editor_doc.h"
#include "ui/zel_editor_view.h"

#include "db/backup.h"
#include "db/compare.h"
#include "db/database.h"
#include "db/image.h"
#include "db/image_file.h"
#include "db/safe_write.h"
#include "edit/fav_group_names.h"
#include "edit/favourites.h"
#include "edit/replace_lists.h"
#include "flash/fs.h"
#include "interchange/import_file.h"
#include "link/stb_download.h"
#include "link_dialog/stb_transfer_dlg.h"
#include "platform/product_version.h"
#include "platform/qt/file_dialogs.h"
#include "platform/qt/message_boxes.h"
#include "platform/regular_file.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

#include <array>
#include <optional>
#include <span>
#include <type_traits>

using platform::qt::FileDialogs;
using platform::qt::MessageBoxes;
using namespace ui;

namespace {

//: File types of the open and save dialogs: keep the patterns in brackets.
constexpr auto kSatelliteFilter = QT_TRANSLATE_NOOP("CMainFrame", "Satellite file (*.bin);;All files (*.*)");
// A file to import is read whole: one past this, several times what the
// largest list the flash holds takes as JSON or CSV, is refused unread.
constexpr size_t kLargestImport = size_t(16) << 20;

// Where the INI file keeps the service pages' layout, and its values.
constexpr auto kServiceLayoutKey = "Options/ServiceView";
constexpr auto kDetailsLayout = "Details";
constexpr auto kListLayout = "List";

// The commands of the pages' context menus, also in the menu bar.
struct ViewCommand {
    // Command id, also the key under which createViewCommands stores the action in m_actions.
    int id;
    struct {
        // Untranslated text, passed to tr() in createViewCommands. A tab separates the key shown
        // for the command.
        const char* source;
        // Context for tr() that tells apart equal source texts, such as Satellite meaning sort by
        // satellite.
        const char* disambiguation = nullptr;
    } text;
};
constexpr ViewCommand kSatelliteCommands[] = {
    {kCmdAddSatellite, {QT_TRANSLATE_NOOP("CMainFrame", "&Add Satellite...")}},
    {kCmdRenameSatellite, {QT_TRANSLATE_NOOP("CMainFrame", "&Rename Satellite...")}},
    {kCmdDeleteSatellite, {QT_TRANSLATE_NOOP("CMainFrame", "&Delete Satellite")}},
    {kCmdAddSatelliteFromScanTable, {QT_TRANSLATE_NOOP("CMainFrame", "Add Satellite from Sca&n Table...")}},
    {kCmdUpdateTpsFromScanTable, {QT_TRANSLATE_NOOP("CMainFrame", "&Update TPs from Scan Table...")}},
    {kCmdAddTp, {QT_TRANSLATE_NOOP("CMainFrame", "Add &Transponder...")}},
    {kCmdEditTp, {QT_TRANSLATE_NOOP("CMainFrame", "&Edit Transponder...")}},
    // Del is the pages' own key in their lists, named here.
    {kCmdDeleteTp, {QT_TRANSLATE_NOOP("CMainFrame", "De&lete Transponder\tDel")}},
};
constexpr ViewCommand kServiceCommands[] = {
    {kCmdEditService, {QT_TRANSLATE_NOOP("CMainFrame", "&Edit Service...")}},
    {kCmdDeleteService, {QT_TRANSLATE_NOOP("CMainFrame", "&Delete Service\tDel")}},
    {kCmdMoveServiceUp, {QT_TRANSLATE_NOOP("CMainFrame", "Move &Up")}},
    {kCmdMoveServiceDown, {QT_TRANSLATE_NOOP("CMainFrame", "Move Do&wn")}},
    {kCmdMoveServicesToTop, {QT_TRANSLATE_NOOP("CMainFrame", "Move to &Top")}},
    {kCmdMoveServicesToBottom, {QT_TRANSLATE_NOOP("CMainFrame", "Move to &Bottom")}},
    {kCmdMoveServicesToNumber, {QT_TRANSLATE_NOOP("CMainFrame", "Move to &Number...")}},
    {kCmdToggleLock, {QT_TRANSLATE_NOOP("CMainFrame", "&Lock")}},
    {kCmdToggleSkip, {QT_TRANSLATE_NOOP("CMainFrame", "S&kip")}},
    {kCmdToggleCas, {QT_TRANSLATE_NOOP("CMainFrame", "&CAS")}},
    {kCmdSortAlphabetic, {QT_TRANSLATE_NOOP("CMainFrame", "&Alphabetic")}},
    {kCmdSortSatellite, QT_TRANSLATE_NOOP3("CMainFrame", "&Satellite", "sort by satellite")},
    {kCmdApplyThisOrder, {QT_TRANSLATE_NOOP("CMainFrame", "Apply &This Order")}},
};
// Named after the groups when the menus open.
constexpr auto kFavouriteCommands = [] {
    // Add commands take the first kFavGroupCount slots and remove commands the rest, with ids
    // counted from each base. For example, group 2 gets kCmdAddToFavourites + 2 and
    // kCmdRemoveFromFavourites + 2.
    std::array<ViewCommand, 2 * kFavGroupCount> commands{};
    for (int g = 0; g < kFavGroupCount; ++g) {
        commands[size_t(g)] = {kCmdAddToFavourites + g, {""}};
        commands[size_t(kFavGroupCount + g)] = {kCmdRemoveFromFavourites + g, {""}};
    }
    return commands;
}();
// All page commands in one list, walked together to create them and to enable or disable them.
constexpr std::span<const ViewCommand> kPageCommands[] = {kSatelliteCommands, kServiceCommands, kFavouriteCommands};

QString titleWith(const QString& detail)
{
    // For example, "a.bin" gives kMainTitle, two spaces, a dash, two spaces, then a.bin.
    return QStringLiteral("%1  -  %2").arg(QLatin1String(CMainFrame::kMainTitle), detail);
}

// Names as the file system spells them, and as the user reads them.
std::filesystem::path pathOf(const QString& name)
{
    // encodeName gives the local 8-bit bytes of the file name. nameOf reverses it, so a path
    // round-trips through both.
    return QFile::encodeName(name).toStdString();
}

QString nameOf(const std::filesystem::path& path)
{
    return QFile::decodeName(path.c_str());
}

void showError(QWidget* parent, const QString& text)
{
    MessageBoxes::show(parent, text, QMessageBox::Critical);
}

void showBadFileSystem(QWidget* parent, const QString& file)
{
    //: %1 is the satellite file, whose flash image holds no channel list.
    showError(parent, CMainFrame::tr("%1\n\nBad file system !").arg(file));
}

} // namespace

CMainFrame::CMainFrame(const QString& iniPath, QWidget* parent)
    : QMainWindow(parent), m_doc(std::make_unique<CZelEditorDoc>()), m_recentFiles(std::make_unique<RecentFiles>()),
      m_history(new EditHistory(m_document.history(), this)), m_portSettings(iniPath)
{
    MessageBoxes::setCaption(
        QStringLiteral("%1 %2").arg(QLatin1String(kMainTitle), QLatin1String(platform::productVersion())));
    setWindowTitle(kMainTitle);
    setWindowIcon(ui::applicationIcon());
    // Fills the primary screen less a margin. A blank view later shrinks the window to fit its
    // form.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->size().width() - 100, screen->size().height() - 40);

    // A step recorded, undone or redone speaks for the document from then on,
    // and may have taken selected records out of the lists.
    connect(m_history, &EditHistory::changed, this, [this] {
        m_document.setUnstoredChange(false);
        m_document.dropStaleSelection();
        refreshTotals();
    });
    createActions();
    createMenus();
    createToolBar();
    createStatusBar();
    refreshRecentMenu();

    // An empty image buffer is handled like a failed allocation: the warning is shown, and the
    // port settings and backup option are then not read.
    try {
        if (m_document.image().empty())
            throw std::bad_alloc();
        m_portSettings.load();
        // KeepBackup counts as true when the INI file lacks it.
        m_document.setKeepBackups(QSettings(m_portSettings.iniPath(), QSettings::IniFormat)
                                      .value(QStringLiteral("Options/KeepBackup"), true)
                                      .toBool());
    } catch (const std::bad_alloc&) {
        MessageBoxes::show(this, tr("Insufficient memory !"), QMessageBox::Warning);
    }

    // Starts on the blank view. updateCommandUi then disables the document commands, since no
    // document name is set yet.
    switchView(kViewBlank);
    updateCommandUi();
}

CMainFrame::~CMainFrame()
{
    // The view goes before the records it points into.
    delete takeCentralWidget();
    m_view = nullptr;
    // It listens to the document's history: it goes while the frame is whole.
    delete m_history;
    m_history = nullptr;
}

template <typename Handler>
QAction* CMainFrame::addCommand(int id, const QString& text, Handler handler)
{
    auto* action = new QAction(text, this);
    action->setObjectName(commandObjectName(id));
    // A member function pointer is wrapped so it is called on this. Any other callable is passed
    // on as it is. Every command goes through connectCommand, so every one settles the typed value
    // first.
    if constexpr (std::is_member_function_pointer_v<Handler>)
        connectCommand(action, [this, handler] { (this->*handler)(); });
    else
        connectCommand(action, handler);
    // A second command with the same id replaces the entry.
    m_actions[id] = action;
    return action;
}

void CMainFrame::connectCommand(QAction* action, std::function<void()> run)
{
    // A value that the form refuses cancels the command, and the field keeps its text.
    connect(action, &QAction::triggered, this, [this, run = std::move(run)] {
        if (settleTypedValue())
            run();
    });
}

bool CMainFrame::settleTypedValue()
{
    auto* form = qobject_cast<FormView*>(m_view);
    // Views that are not forms have nothing to commit, so the command always runs.
    return !form || form->commitTypedValue();
}

void CMainFrame::createActions()
{
    addCommand(kCmdFileOpen, tr("&Open..."), &CMainFrame::onFileOpen)->setShortcut(QKeySequence(tr("Ctrl+O")));
    addCommand(kCmdFileSave, tr("&Save"), &CMainFrame::onFileSave)->setShortcut(QKeySequence(tr("Ctrl+S")));
    addCommand(kCmdFileSaveAs, tr("Save &As..."), &CMainFrame::onFileSaveAs)
        ->setShortcut(QKeySequence(tr("Ctrl+Shift+S")));
    addCommand(kCmdFileClose, tr("&Close"), &CMainFrame::onFileClose)->setShortcut(QKeySequence(tr("Ctrl+W")));
    addCommand(kCmdFileImport, tr("&Import..."), &CMainFrame::onFileImport);
    addCommand(kCmdFileExport, tr("&Export..."), &CMainFrame::onFileExport);
    addCommand(kCmdFileCompare, tr("Co&mpare With..."), &CMainFrame::onFileCompare);
    addCommand(kCmdApplyOrderFrom, tr("Apply Or&der from..."), [this] { applyOrderFrom(*this, documentFolder()); });
    addCommand(kCmdFindDuplicates, tr("Find &Duplicates..."), [this] { findDuplicates(*this, documentFolder()); });
    addCommand(kCmdFavouriteGroups, tr("Fa&vourite Groups..."), &CMainFrame::onFavouriteGroups);
    addCommand(kCmdFilePrint, tr("&Print..."), [this] {
        printChannelList(*this);
    })->setShortcut(QKeySequence(tr("Ctrl+P")));
    addCommand(kCmdFilePrintPreview, tr("Print Pre&view..."), [this] { previewChannelList(*this); });
    addCommand(kCmdFileExportPdf, tr("Export PD&F..."), [this] { exportChannelListPdf(*this, documentFolder()); });
    // One action per recent-file slot, created empty here and shown and named by
    // refreshRecentMenu.
    for (int i = 0; i < RecentFiles::kMaxEntries; ++i)
        m_recentActions.push_back(addCommand(kCmdRecentFile1 + i, QString(), [this, i] { onOpenRecent(i); }));
    addCommand(kCmdAppExit, tr("E&xit"), &CMainFrame::onAppExit)->setShortcut(QKeySequence(tr("Ctrl+Q")));
    QAction* undo = m_history->undoAction();
    undo->setShortcut(QKeySequence(tr("Ctrl+Z")));
    // Undo and redo come from EditHistory. Here they get shortcuts, the commit-first wrapper and a
    // place in m_actions, so menus can find them by id.
    connectCommand(undo, [this] { m_history->undo(); });
    QAction* redo = m_history->redoAction();
    redo->setShortcuts({QKeySequence(tr("Ctrl+Shift+Z")), QKeySequence(tr("Ctrl+Y"))});
    connectCommand(redo, [this] { m_history->redo(); });
    for (auto [id, command] : {std::pair{kCmdEditUndo, undo}, std::pair{kCmdEditRedo, redo}}) {
        command->setObjectName(commandObjectName(id));
        m_actions[id] = command;
    }
    addCommand(kCmdHelp, tr("&Help Topics"), &CMainFrame::onHelp)->setShortcut(QKeySequence(tr("F1")));
    addCommand(kCmdUpload, tr("&Upload from STB..."), &CMainFrame::onUpload);
    addCommand(kCmdDownload, tr("&Download to STB..."), &CMainFrame::onDownload);
    addCommand(kCmdViewSatellite, tr("Satellite Info"), &CMainFrame::onViewSatellite)
        ->setShortcut(QKeySequence(tr("Ctrl+1")));
    addCommand(kCmdViewTv, tr("TV Serives"), &CMainFrame::onViewTv)->setShortcut(QKeySequence(tr("Ctrl+2")));
    addCommand(kCmdViewRadio, tr("Radio Serives"), &CMainFrame::onViewRadio)->setShortcut(QKeySequence(tr("Ctrl+3")));
    addCommand(kCmdAbout, tr("&About zelEditor..."), &CMainFrame::onAbout);
    // Registered here as well, so createMenus, which runs next, finds every command in m_actions.
    createViewCommands();
    createServiceLayoutCommands();

    //: The toolbar's buttons, in a word under each icon.
    const std::pair<int, QString> iconTexts[] = {
        {kCmdFileOpen, tr("Open")},           {kCmdFileSave, tr("Save")},
        {kCmdUpload, tr("Upload")},           {kCmdDownload, tr("Download")},
        {kCmdViewSatellite, tr("Satellite")}, {kCmdViewTv, tr("TV")},
        {kCmdViewRadio, tr("Radio")},         {kCmdAbout, tr("About")},
    };
    // Every id listed is created above, so each lookup finds its action.
    for (const auto& [id, label] : iconTexts) {
        m_actions[id]->setIconText(label);
        m_actions[id]->setIcon(ui::toolbarIcon(id));
    }
}

void CMainFrame::createViewCommands()
{
    for (std::span<const ViewCommand> commands : kPageCommands)
        for (const ViewCommand& command : commands)
            addCommand(command.id, tr(command.text.source, command.text.disambiguation), [this, id = command.id] {
                if (auto* form = qobject_cast<FormView*>(m_view); form && form->canRun(id))
                    form->run(id);
            });
    // F2 edits in both the satellite and the service page.
    for (int id : {kCmdEditTp, kCmdEditService})
        m_actions[id]->setShortcut(QKeySequence(Qt::Key_F2));
    m_actions[kCmdMoveServiceUp]->setShortcut(QKeySequence(tr("Ctrl+Up")));
    m_actions[kCmdMoveServiceDown]->setShortcut(QKeySequence(tr("Ctrl+Down")));
}

void CMainFrame::createServiceLayoutCommands()
{
    // Only the exact Details value selects details. Any other value, or none at all, gives the
    // list layout.
    m_serviceDetails =
        QSettings(m_portSettings.iniPath(), QSettings::IniFormat).value(QLatin1String(kServiceLayoutKey)).toString() ==
        QLatin1String(kDetailsLayout);
    auto* layouts = new QActionGroup(this);
    for (const bool details : {true, false}) {
        QAction* layout = addCommand(details ? kCmdViewDetails : kCmdViewList, details ? tr("&Details") : tr("&List"),
                                     [this, details] { setServiceDetails(details); });
        layout->setCheckable(true);
        layout->setChecked(details == m_serviceDetails);
        layouts->addAction(layout);
    }
}

void CMainFrame::setServiceDetails(bool details)
{
    // Choosing the current layout again writes nothing and emits no signal.
    if (details == m_serviceDetails)
        return;
    m_serviceDetails = details;
    // Stored at once, so the choice holds at the next start.
    QSettings(m_portSettings.iniPath(), QSettings::IniFormat)
        .setValue(QLatin1String(kServiceLayoutKey), QLatin1String(details ? kDetailsLayout : kListLayout));
    emit serviceDetailsChanged(details);
}

void CMainFrame::createViewMenus()
{
    QMenu* satellite = menuBar()->addMenu(tr("&Satellite"));
    for (const ViewCommand& command : kSatelliteCommands) {
        // These ids start new groups in the menu, so the separator goes before them.
        if (command.id == kCmdAddSatelliteFromScanTable || command.id == kCmdAddTp)
            satellite->addSeparator();
        satellite->addAction(m_actions[command.id]);
    }
    QMenu* service = menuBar()->addMenu(tr("Se&rvice"));
    QMenu* sort = nullptr;
    for (const ViewCommand& command : kServiceCommands) {
        if (command.id == kCmdMoveServiceUp || command.id == kCmdToggleLock)
            service->addSeparator();
        // Reaching the first sort command inserts the favourite submenus and opens the Sort
        // submenu. Every later command in kServiceCommands then goes into Sort.
        if (command.id == kCmdSortAlphabetic) {
            addFavouriteMenus(service);
            service->addSeparator();
            sort = service->addMenu(tr("S&ort"));
        }
        // sort is already set here, because kCmdSortAlphabetic comes before kCmdApplyThisOrder in
        // kServiceCommands.
        if (command.id == kCmdApplyThisOrder)
            sort->addSeparator();
        (sort ? sort : service)->addAction(m_actions[command.id]);
    }
    // Enabled states and favourite names are refreshed each time one of these menus opens, not as
    // the view changes.
    for (QMenu* menu : {satellite, service})
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::updateViewCommands);
}

void CMainFrame::addFavouriteMenus(QMenu* service)
{
    QMenu* add = service->addMenu(tr("Add to &Favourites"));
    QMenu* remove = service->addMenu(tr("Re&move from Favourites"));
    // Each group has an add and a remove action, and both are named by nameFavouriteCommands.
    for (int g = 0; g < kFavGroupCount; ++g) {
        add->addAction(m_actions[kCmdAddToFavourites + g]);
        remove->addAction(m_actions[kCmdRemoveFromFavourites + g]);
    }
}

QString CMainFrame::favouriteEntry(int group)
{
    // Doubles each ampersand so that a group named "A&B" shows the ampersand instead of making B a
    // mnemonic.
    return fromRecordText(db::favGroupName(database(), group)).replace('&', QStringLiteral("&&"));
}

void CMainFrame::nameFavouriteCommands()
{
    for (int g = 0; g < kFavGroupCount; ++g) {
        m_actions[kCmdAddToFavourites + g]->setText(favouriteEntry(g));
        m_actions[kCmdRemoveFromFavourites + g]->setText(favouriteEntry(g));
    }
}

void CMainFrame::createMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    for (int id : {kCmdFileOpen, kCmdFileSave, kCmdFileSaveAs, kCmdFileClose, kCmdFileImport, kCmdFileExport,
                   kCmdFileCompare, kCmdApplyOrderFrom})
        file->addAction(m_actions[id]);
    file->addSeparator();
    for (int id : {kCmdFilePrint, kCmdFilePrintPreview, kCmdFileExportPdf})
        file->addAction(m_actions[id]);
    // Kept so that refreshRecentMenu can hide it while the recent list is empty.
    m_recentSeparator = file->addSeparator();
    for (QAction* recent : m_recentActions)
        file->addAction(recent);
    file->addSeparator();
    file->addAction(m_actions[kCmdAppExit]);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(m_actions[kCmdEditUndo]);
    edit->addAction(m_actions[kCmdEditRedo]);
    edit->addSeparator();
    edit->addAction(m_actions[kCmdFindDuplicates]);
    edit->addAction(m_actions[kCmdFavouriteGroups]);
    createViewMenus();

    QMenu* transmission = menuBar()->addMenu(tr("&Transmission"));
    transmission->addAction(m_actions[kCmdUpload]);
    transmission->addAction(m_actions[kCmdDownload]);

    m_viewMenu = menuBar()->addMenu(tr("&View"));
    for (int id : {kCmdViewSatellite, kCmdViewTv, kCmdViewRadio})
        m_viewMenu->addAction(m_actions[id]);
    m_viewMenu->addSeparator();
    for (int id : {kCmdViewDetails, kCmdViewList})
        m_viewMenu->addAction(m_actions[id]);
    m_viewMenu->addSeparator();

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(m_actions[kCmdHelp]);
    help->addAction(m_actions[kCmdAbout]);
    help->addSeparator();
    help->addMenu(new ui::LanguageMenu(m_portSettings.iniPath(), this));
    // Runs once every menu exists, the language menu included, so all of them get the flat style.
    ui::applyFlatMenus(menuBar());
}

void CMainFrame::createToolBar()
{
    m_toolBar = new QToolBar(tr("Toolbar"), this);
    m_toolBar->setObjectName(QStringLiteral("toolBar%1").arg(kMenuResourceId));
    m_toolBar->setIconSize(QSize(24, 24));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    for (int id : {kCmdFileOpen, kCmdFileSave, kCmdUpload, kCmdDownload, kCmdViewSatellite, kCmdViewTv, kCmdViewRadio,
                   kCmdAbout})
        m_toolBar->addAction(m_actions[id]);
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    // The toolbar's own toggle serves as the Toolbar command. It needs m_viewMenu, so createMenus
    // must run before this.
    QAction* toggle = m_toolBar->toggleViewAction();
    toggle->setText(tr("&Toolbar"));
    toggle->setObjectName(commandObjectName(kCmdViewToolbar));
    m_actions[kCmdViewToolbar] = toggle;
    m_viewMenu->addAction(toggle);
}

void CMainFrame::createStatusBar()
{
    m_totalsPane = new QLabel(this);
    m_totalsPane->setObjectName(QStringLiteral("indicator%1").arg(kTotalsIndicatorId));
    m_totalsPane->setMinimumWidth(kTotalsPaneWidth);
    statusBar()->addPermanentWidget(m_totalsPane);

    // The action is already toggled when triggered fires, so its checked state is the visibility
    // wanted.
    QAction* toggle = addCommand(kCmdViewStatusBar, tr("&Status Bar"),
                                 [this] { statusBar()->setVisible(m_actions[kCmdViewStatusBar]->isChecked()); });
    toggle->setCheckable(true);
    toggle->setChecked(true);
    m_viewMenu->addAction(toggle);

    // The first fill of the pane. createStatusBar must run before anything else calls
    // refreshTotals, which writes into m_totalsPane.
    refreshTotals();
}

void CMainFrame::refreshTotals()
{
    const DbState& db = m_document.database();
    //: The status bar's counts of the whole document.
    m_totalsPane->setText(
        tr("Total - [Satellite:%1] - [TP:%2] - [Service:%3]").arg(db.satCount).arg(db.tpCount).arg(db.servCount));
}

void CMainFrame::updateCommandUi()
{
    // A document counts as loaded when it has a name, set by a file or by an upload.
    const bool loaded = !m_documentName.isEmpty();
    // Only these commands depend on a loaded document. Open, Upload, Exit and the others keep
    // their state.
    for (int id : {kCmdViewSatellite, kCmdViewTv, kCmdViewRadio, kCmdDownload, kCmdFileSave, kCmdFileSaveAs,
                   kCmdFileClose, kCmdFileImport, kCmdFileExport, kCmdFileCompare, kCmdApplyOrderFrom,
                   kCmdFindDuplicates, kCmdFavouriteGroups, kCmdFilePrint, kCmdFilePrintPreview, kCmdFileExportPdf})
        m_actions[id]->setEnabled(loaded);
    refreshTotals();
}

void CMainFrame::updateViewCommands()
{
    // Without a form every page command is disabled.
    const auto* form = qobject_cast<const FormView*>(m_view);
    for (std::span<const ViewCommand> commands : kPageCommands)
        for (const ViewCommand& command : commands)
            m_actions[command.id]->setEnabled(form && form->canRun(command.id));
    nameFavouriteCommands();
}

bool CMainFrame::isModified() const
{
    return m_document.isModified();
}

void CMainFrame::setModified(bool modified)
{
    if (modified)
        m_document.setUnstoredChange(true);
    else
        m_document.markSaved();
}

QAction* CMainFrame::action(int commandId) const
{
    const auto it = m_actions.find(commandId);
    // Gives null for an unknown id without adding an entry, as operator[] would.
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::setDocument(const QString& name, const QString& title)
{
    m_documentName = name;
    setWindowTitle(title);
    updateCommandUi();
}

void CMainFrame::setDocumentFile(const std::filesystem::path& path)
{
    const QString name = nameOf(path);
    setDocument(name, titleWith(name));
    m_document.setPath(path);
    // The name goes to the recent list and the recent entries are renumbered.
    m_recentFiles->add(name);
    refreshRecentMenu();
}

void CMainFrame::refreshRecentMenu()
{
    const QStringList& files = m_recentFiles->files();
    for (size_t i = 0; i < m_recentActions.size(); ++i) {
        const bool listed = qsizetype(i) < files.size();
        m_recentActions[i]->setVisible(listed);
        // For example, a second entry /data/a.bin reads "&2 /data/a.bin", which makes 2 its
        // mnemonic.
        m_recentActions[i]->setText(listed ? QStringLiteral("&%1 %2").arg(i + 1).arg(files[qsizetype(i)]) : QString());
    }
    m_recentSeparator->setVisible(!files.isEmpty());
}

QString CMainFrame::documentFolder() const
{
    // The open document's folder comes first.
    if (!m_document.path().empty())
        return nameOf(m_document.path().parent_path());
    // With nothing open, where the last file was.
    const QStringList& recent = m_recentFiles->files();
    return recent.isEmpty() ? QString() : QFileInfo(recent.front()).absolutePath();
}

QString CMainFrame::documentFileName(const QString& suffix) const
{
    // An upload's document has no file to name.
    if (m_document.path().empty())
        return {};
    const QFileInfo file(nameOf(m_document.path()));
    // For example, /x/sat.bin with suffix txt gives sat.txt. completeBaseName keeps inner dots, so
    // a.b.bin gives a.b.txt, and an empty suffix keeps the full name.
    return suffix.isEmpty() ? file.fileName() : file.completeBaseName() + '.' + suffix;
}

// ---- views

void CMainFrame::setViewFactory(int viewId, ViewFactory factory)
{
    m_viewFactories[viewId] = std::move(factory);
}

void CMainFrame::switchView(int viewId)
{
    QWidget* next = nullptr;
    if (const auto it = m_viewFactories.find(viewId); it != m_viewFactories.end())
        next = it->second(*this);
    // A missing factory, or one that returns null, gives the blank view, and kViewBlank is
    // recorded.
    if (!next) {
        next = new CZelEditorView(this);
        viewId = kViewBlank;
    }
    // The old view may hold pointers into lists that are about to change:
    // it goes before anything else can run.
    delete takeCentralWidget();
    setCentralWidget(next);
    m_view = next;
    m_viewId = viewId;
    next->show();
    // Connected for each new view. The old view's connection ends when that widget is deleted.
    if (auto* form = qobject_cast<FormView*>(next))
        connect(form, &FormView::commandsChanged, this, &CMainFrame::updateViewCommands);
    updateViewCommands();
    if (viewId == kViewBlank)
        shrinkToBlankForm();
    refreshTotals();
}

void CMainFrame::shrinkToBlankForm()
{
    // chrome is the space that menus, toolbar and status bar take around the central widget. The
    // window only shrinks to the blank form's size hint and never grows: 1820x1040 with a 1820x900
    // centre and a 400x300 hint gives 400x440.
    const QSize chrome = size() - centralWidget()->size();
    const QSize fit = chrome + centralWidget()->sizeHint();
    resize(std::min(width(), fit.width()), std::min(height(), fit.height()));
}

void CMainFrame::showSatelliteView()
{
    m_serviceViewMode = kServiceModeTv;
    switchView(kViewSatellite);
}

void CMainFrame::onViewSatellite()
{
    showSatelliteView();
}

void CMainFrame::onViewTv()
{
    m_serviceViewMode = kServiceModeTv;
    switchView(kViewService);
}

void CMainFrame::onViewRadio()
{
    m_serviceViewMode = kServiceModeRadio;
    switchView(kViewService);
}

void CMainFrame::onAbout()
{
    AboutDialog(this).exec();
}

void CMainFrame::onHelp()
{
    HelpWindow(this).exec();
}

// ---- file commands

void CMainFrame::onFileOpen()
{
    // Read before any close, while the current document's path still applies.
    const QString folder = documentFolder();
    // Changes the user wanted saved are kept unless that save went through.
    if (isModified() && onFileClose() != kClosed)
        return;
    const QString path =
        FileDialogs::instance().openFileName(this, tr("Load sateliite file"), folder, tr(kSatelliteFilter));
    if (!path.isEmpty())
        openFile(path);
}

void CMainFrame::onOpenRecent(int index)
{
    // value() gives an empty string for an index past the list, which ends the command.
    const QString path = m_recentFiles->files().value(index);
    if (path.isEmpty() || (isModified() && onFileClose() != kClosed))
        return;
    openFile(path);
}

void CMainFrame::openFile(const QString& path)
{
    openFile(pathOf(path));
}

void CMainFrame::openFile(const std::filesystem::path& given)
{
    // The document is named by the full path whatever folder the program
    // runs in later.
    const std::filesystem::path path = std::filesystem::absolute(given).lexically_normal();
    // The current view points into the old lists: they go after it does.
    const doc::Document::Opened opened = m_document.open(path);
    if (!opened.error.empty()) {
        // A file that cannot be read leaves everything as it was.
        //: %1 is the file, %2 the system's reason.
        showError(this, tr("Can not open %1: %2").arg(nameOf(path), coreMessage(opened.error)));
        return;
    }
    refreshTotals();
    // A file that is readable but has no channel list leaves a blank, unnamed document.
    if (!opened.loaded) {
        switchView(kViewBlank);
        setDocument(QString(), kMainTitle);
        showBadFileSystem(this, nameOf(path));
        return;
    }
    setDocumentFile(path);
    showSatelliteView();
    // Records the load could not read are gone at the next save: say so now.
    if (const DbLoadLoss& loss = database().loadLoss; loss.any())
        MessageBoxes::show(this,
                           //: %1 is the file, %2 the records the load could not read.
                           tr("%1\n\n%2.\nSaving the file leaves them out.")
                               .arg(nameOf(path), coreMessages(db::loadLossMessages(loss)).join(QStringLiteral("; "))),
                           QMessageBox::Warning);
}

bool CMainFrame::saveImageTo(const std::filesystem::path& path)
{
    platform::Message error;
    platform::Message skipped;
    if (!m_document.save(path, error, skipped)) {
        //: %1 is the system's reason.
        showError(this, tr("Can not save file !\n\n%1").arg(coreMessage(error)));
        return false;
    }
    // A backup that could not be replaced does not fail the save. The file is written and only a
    // warning follows.
    if (!skipped.empty())
        MessageBoxes::show(
            this,
            //: %1 is the saved file, %2 the backup file that could not be replaced.
            tr("%1\n\nSaved without a new backup: %2, which is left as it is.").arg(nameOf(path), coreMessage(skipped)),
            QMessageBox::Warning);
    return true;
}

void CMainFrame::onFileSave()
{
    // A list received from the box has no file of its own, so Save asks for one.
    if (m_document.source() == doc::Document::Source::Box) {
        onFileSaveAs();
        return;
    }
    // With no path to save to, nothing happens and the document stays modified.
    if (m_document.path().empty())
        return;
    if (saveImageTo(m_document.path()))
        setModified(false);
}

void CMainFrame::onFileSaveAs()
{
    const QString path = FileDialogs::instance().saveFileName(this, tr("Save sateliite file"), documentFolder(),
                                                              documentFileName(), tr(kSatelliteFilter));
    if (path.isEmpty() || !saveImageTo(pathOf(path)))
        return;
    // Both follow a successful write only, so a failed or cancelled Save As keeps the old name and
    // the changes flagged.
    setModified(false);
    setDocumentFile(pathOf(path));
}

// Returns kClosed when nothing is unsaved, when the user answers No or when the save goes through.
// Returns kCloseSaveFailed when Yes was chosen but the document is still modified afterwards, for
// example because the Save As dialog was cancelled.
int CMainFrame::settleChanges()
{
    if (!isModified())
        return kClosed;
    const auto answer = MessageBoxes::show(
        //: %1 is the document's file name.
        this, tr("%1\n\nFile has been changed, save it ?").arg(m_documentName), QMessageBox::Question,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
    if (answer == QMessageBox::Cancel)
        return kCloseCancelled;
    if (answer == QMessageBox::Yes) {
        onFileSave();
        // onFileSave reports no result, so a document that is still modified is how a failed save
        // shows.
        if (isModified())
            return kCloseSaveFailed;
    }
    return kClosed;
}

int CMainFrame::onFileClose()
{
    if (const int settled = settleChanges(); settled != kClosed)
        return settled;
    // The view goes before the document is closed, since it points into the document's lists.
    switchView(kViewBlank);
    m_document.close();
    refreshTotals();
    setDocument(QString(), kMainTitle);
    return kClosed;
}

void CMainFrame::onAppExit()
{
    close();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // A value refused keeps the program open with the field in focus.
    if (!settleTypedValue()) {
        event->ignore();
        return;
    }
    // A Cancel or a failed save leaves the document modified, and then the window stays open.
    onFileClose();
    if (isModified())
        event->ignore();
    else
        event->accept();
}

void CMainFrame::onFileExport()
{
    QString type;
    // The suggested name takes the export filter's default suffix. type receives the filter
    // chosen, and exportFormat reads it, deciding All files by a .json suffix on the name.
    const QString path = FileDialogs::instance().saveFileName(
        this, tr("Export other type files"), documentFolder(),
        documentFileName(FileDialogs::defaultSuffix(tr(kExportFilter), {})), tr(kExportFilter), &type);
    if (path.isEmpty())
        return;
    if (platform::Message error; !writeInterchangeFile(database(), pathOf(path), exportFormat(type, path), error))
        //: %1 is the system's reason.
        showError(this, tr("Can not export file !\n\n%1").arg(coreMessage(error)));
}

void CMainFrame::onFileImport()
{
    const QString path =
        FileDialogs::instance().openFileName(this, tr("Import other type files"), documentFolder(), tr(kImportFilter));
    if (path.isEmpty())
        return;
    platform::Message error;
    std::error_code code;
    // A size that cannot be read sets code and does not refuse the file. The read below then
    // decides.
    const bool tooLarge = std::filesystem::file_size(pathOf(path), code) > kLargestImport && !code;
    // One byte past the limit tells a file that grew since.
    const auto bytes = tooLarge ? std::nullopt : platform::readRegularFile(pathOf(path), kLargestImport + 1, error);
    // For example, with the 16 MiB limit, a file that grew after the size check reads back as
    // limit plus one bytes and is refused like one that was too large from the start.
    if (tooLarge || (bytes && bytes->size() > kLargestImport)) {
        showError(this, tr("Can not open %1: larger than any channel list").arg(path));
        return;
    }
    if (!bytes || !error.empty()) {
        showError(this, tr("Can not open %1: %2").arg(path, coreMessage(error)));
        return;
    }
    const std::string text(bytes->begin(), bytes->end());
    // The import fills a fresh DbState, so a failed import leaves the document's lists untouched.
    auto imported = std::make_unique<DbState>();
    const std::vector<platform::Message> problem =
        interchange::importFile(*imported, text, path.toStdString(), database());
    if (!problem.empty()) {
        //: %1 is the file, %2 what is wrong with it.
        showError(this, tr("Can not import file !\n\n%1\n\n%2").arg(path, coreMessages(problem).join('\n')));
        return;
    }
    // One step like any other edit: Undo gives the lists back, unsaved
    // changes included.
    m_history->record(edit::replaceLists(database(), std::move(imported)), tr("Import"));
    showSatelliteView();
    const DbState& db = database();
    statusBar()->showMessage(tr("Imported %1: the document now holds %2 satellites, %3 TPs and %4 services.")
                                 .arg(QFileInfo(path).fileName())
                                 .arg(db.satCount)
                                 .arg(db.tpCount)
                                 .arg(db.servCount));
}

void CMainFrame::onFavouriteGroups()
{
    FavouriteGroupsDialog dialog(edit::favGroupNames(database()), this);
    // Any answer but OK leaves the names as they are and records nothing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog refuses what the edit would.
    m_history->record(edit::renameFavGroups(database(), dialog.names()));
}

void CMainFrame::onFileCompare()
{
    const QString path = FileDialogs::instance().openFileName(this, tr("Compare with satellite file"), documentFolder(),
                                                              tr(kSatelliteFilter));
    if (path.isEmpty())
        return;
    platform::Message error;
    auto other = db::readImageFile(pathOf(path), error);
    if (!other) {
        showError(this, tr("Can not open %1: %2").arg(path, coreMessage(error)));
        return;
    }
    // The document's image stays as it is; the other one is read aside.
    flash::FileSystem otherFileSystem;
    // Attached to its own FileSystem, so the document's file system is not touched while the other
    // file is copied.
    FS_SetImage(otherFileSystem, other->data());
    const std::optional<db::DatabaseCopy> file = db::copyAttachedImage(otherFileSystem);
    if (!file) {
        showBadFileSystem(this, path);
        return;
    }
    // The other file's copy comes first and a copy of the document's database second.
    CompareWindow(db::compareDatabases(*file, db::copyDatabase(database())), m_documentName, path, this).exec();
}

// ---- transfer commands

int CMainFrame::runTransferDialog(int mode, DbState& db, int* upPort)
{
    CStbTransferDlg dialog(m_portSettings, CStbTransferDlg::Mode(mode), db, this);
    const int result = dialog.exec();
    // Only the upload asks for the port it used, for the window title.
    if (upPort)
        *upPort = dialog.upPort();
    return result;
}

void CMainFrame::onUpload()
{
    // The received database replaces the document: unsaved edits are dealt
    // with first, as Close deals with them. They stay if the upload does not
    // complete.
    if (settleChanges() != kClosed)
        return;
    // The received list goes aside until the upload completes.
    auto received = std::make_unique<DbState>();
    int upPort = 1;
    // The document and its unsaved state stay as they were unless the dialog is accepted.
    if (runTransferDialog(CStbTransferDlg::kUpload, *received, &upPort) != QDialog::Accepted)
        return;
    (void)DB_RelinkStbData(*received); // the worker has linked everything it kept; the pools are empty
    //: The title of a list received from the box; %1 is the COM port's number.
    setDocument(tr(kUploadName), titleWith(tr("Stb data from [COM%1]").arg(upPort)));
    // Marked as coming from the box, so a later Save turns into Save As.
    m_document.setReceivedFromBox();
    installDatabase(std::move(received), true);
}

void CMainFrame::installDatabase(std::unique_ptr<DbState> next, bool asSaved)
{
    // The current view points into the old lists: they go after it does.
    const std::unique_ptr<DbState> previous = m_document.replaceDatabase(std::move(next), asSaved);
    refreshTotals();
    showSatelliteView();
}

void CMainFrame::onDownload()
{
    // Refused before the dialog: nothing would reach the box.
    const platform::Message refusal = STB_CheckSendable(database());
    // A refusal ends the command before any port is opened.
    if (!refusal.empty()) {
        MessageBoxes::show(this, coreMessage(refusal), QMessageBox::Critical);
        return;
    }
    // The image follows the lists; what does not fit it does not fit the
    // box's flash either. Without an image buffer there is nothing to follow.
    const int built = image().empty() ? DB_OK : m_document.buildImage();
    if (built != DB_OK) {
        // A database too large for the flash gets its own advice. Every other code is named
        // through buildErrorText.
        MessageBoxes::show(this,
                           built == DB_ERR_SHORT
                               ? tr("The database does not fit the box's flash: remove some services, "
                                    "then download again. Nothing was sent.")
                               //: %1 is the reason.
                               : tr("Can not prepare the database for the box: %1. Nothing was sent.")
                                     .arg(coreMessage({db::buildErrorText(built)})),
                           QMessageBox::Critical);
        return;
    }
    // The document's own database is passed, and no port is reported back.
    if (runTransferDialog(CStbTransferDlg::kDownload, database(), nullptr) == QDialog::Accepted)
        MessageBoxes::show(this, tr("Download successfully, Please reset your receiver !!"), QMessageBox::Information);
}
