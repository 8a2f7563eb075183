// Takes the README's pictures: the main window with a satellite file loaded,
// two of its drop-down menus open, the satellite view with a TP selected and
// its edit dialog, the TV page with a service selected, its menu open on
// Sort, its list filtered and as a table, the compare window, and the
// transfer dialog while it calls the box; with --language, the satellite
// view in that language. Meant for the offscreen platform;
// scripts/screenshots.sh runs it against stb-sim.
#include "ui/command_ids.h"
#include "ui/compare_window.h"
#include "ui/editor_views.h"
#include "ui/main_frame.h"
#include "ui/tp_dlg.h"
#include "ui/zel_editor_app.h"
#include "ui/zel_sat_view.h"
#include "ui/zel_serv_view.h"

#include "db/database.h"
#include "link_dialog/stb_transfer_dlg.h"
#include "platform/qt/translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDir>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QTreeView>

#include <cstdio>

namespace {

bool waitFor(const std::function<bool()>& done, int timeoutMs = 20000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

bool savePicture(const QPixmap& picture, const QString& path)
{
    if (picture.save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

bool save(QWidget& widget, const QString& path)
{
    QCoreApplication::processEvents();
    return savePicture(widget.grab(), path);
}

// The frame with its open menus painted over it where they sit (each is a
// window of its own).
QPixmap withMenus(CMainFrame& frame, std::initializer_list<QMenu*> menus)
{
    QPixmap picture = frame.grab();
    QPainter painter(&picture);
    for (QMenu* menu : menus)
        painter.drawPixmap(frame.mapFromGlobal(menu->pos()), menu->grab());
    painter.end();
    return picture;
}

// The frame with one of its drop-down menus open on an item.
bool saveOpenMenu(CMainFrame& frame, int menuIndex, int commandId, const QString& path)
{
    QMenu* menu = frame.menuBar()->actions().at(menuIndex)->menu();
    frame.menuBar()->setActiveAction(menu->menuAction());
    if (!waitFor([&] { return menu->isVisible(); })) {
        std::fprintf(stderr, "the menu did not open\n");
        return false;
    }
    menu->setActiveAction(frame.action(commandId));
    QCoreApplication::processEvents();
    const QPixmap picture = withMenus(frame, {menu});
    menu->hide();
    return savePicture(picture, path);
}

// The satellite view at its form's size with the first TP row selected;
// null when there is none.
CZelSatView* showSatelliteView(CMainFrame& frame)
{
    auto* view = qobject_cast<CZelSatView*>(frame.currentView());
    auto* tps = view ? view->findChild<QTreeView*>(QStringLiteral("tpList_1001")) : nullptr;
    if (!tps || !tps->model()->rowCount()) {
        std::fprintf(stderr, "no satellite view with TPs\n");
        return nullptr;
    }
    frame.resize(frame.sizeHint().expandedTo(view->sizeHint() + (frame.size() - view->size())));
    tps->setCurrentIndex(tps->model()->index(0, 0));
    return view;
}

// The satellite view, then the dialog that edits its selected TP.
bool saveSatelliteView(CMainFrame& frame, const QDir& out)
{
    CZelSatView* view = showSatelliteView(frame);
    if (!view || !save(frame, out.filePath("satellite-view.png")))
        return false;

    bool saved = false;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<CTpDlg*>(QApplication::activeModalWidget())) {
            saved = save(*dialog, out.filePath("tp-dialog.png"));
            dialog->reject();
        }
    });
    view->onEditTp();
    return saved;
}

// The TV page with its third service selected, then its menu open on the
// Sort submenu.
bool saveServiceView(CMainFrame& frame, const QDir& out)
{
    frame.action(ui::kCmdViewTv)->trigger();
    auto* view = qobject_cast<CZelServView*>(frame.currentView());
    auto* list = view ? view->findChild<QListView*>(QStringLiteral("servList_1052")) : nullptr;
    if (!list || list->model()->rowCount() < 3) {
        std::fprintf(stderr, "no service view with services\n");
        return false;
    }
    const QModelIndex third = list->model()->index(2, 0);
    list->setCurrentIndex(third);
    if (!save(frame, out.filePath("service-view.png")))
        return false;

    QMenu* menu = view->popupMenu();
    QAction* sortEntry = menu->actions().back();
    menu->popup(list->viewport()->mapToGlobal(list->visualRect(third).center()));
    menu->setActiveAction(sortEntry);
    sortEntry->menu()->popup(menu->pos() + menu->actionGeometry(sortEntry).topRight());
    if (!waitFor([&] { return sortEntry->menu()->isVisible(); })) {
        std::fprintf(stderr, "the service menu did not open\n");
        return false;
    }
    QCoreApplication::processEvents();
    const QPixmap picture = withMenus(frame, {menu, sortEntry->menu()});
    sortEntry->menu()->hide();
    menu->hide();
    return savePicture(picture, out.filePath("service-menu.png"));
}

// The TV page filtered by the start of its third service's name.
bool saveServiceFilter(CMainFrame& frame, const QDir& out)
{
    auto* view = qobject_cast<CZelServView*>(frame.currentView());
    auto* list = view->findChild<QListView*>(QStringLiteral("servList_1052"));
    // Selected first: the filter keeps the row, which matches its own name.
    const QModelIndex third = list->model()->index(2, 0);
    list->setCurrentIndex(third);
    view->setFilter(third.data().toString().section(QStringLiteral(". "), 1).left(3));
    return save(frame, out.filePath("service-filter.png"));
}

// The TV page as a table (View > Details): a few services in a favourite
// group, one of them locked, three selected.
bool saveServiceTable(CMainFrame& frame, const QDir& out)
{
    auto* view = qobject_cast<CZelServView*>(frame.currentView());
    view->setFilter(QString());
    frame.action(ui::kCmdViewDetails)->trigger();
    auto* table = view->findChild<QTableView*>(QStringLiteral("servTable"));
    if (!table || table->model()->rowCount() < 6) {
        std::fprintf(stderr, "no service table with services\n");
        return false;
    }
    const auto selectRows = [table](int first, int last) {
        table->clearSelection();
        for (int row = first; row <= last; ++row)
            table->selectionModel()->select(table->model()->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    selectRows(1, 4);
    frame.action(ui::kCmdAddToFavourites)->trigger();
    selectRows(2, 2);
    frame.action(ui::kCmdToggleLock)->trigger();
    selectRows(2, 4);
    frame.resize(frame.width() * 5 / 4, frame.height());
    return save(frame, out.filePath("service-table.png"));
}

// The compare window over a few edits made to a copy of the document.
bool saveCompareWindow(CMainFrame& frame, const QDir& out)
{
    const db::DatabaseCopy file = db::copyDatabase(frame.database());
    db::DatabaseCopy edited = file;
    if (edited.satellites.size() < 3 || edited.services.size() < 10)
        return false;
    edited.satellites[0].record.set_position(db::encodeOrbital(19, 0, false));
    edited.satellites[1].record.set_lnb_low(10600);
    edited.services[3].record.set_prog_name("Das Erste");
    std::swap(edited.services[5], edited.services[9]);
    edited.satellites[2].tps.back().set_symbol_rate(30000);
    auto added = edited.satellites[2];
    added.record.set_name("Eutelsat 5W");
    added.tps.clear();
    edited.satellites.push_back(added);
    CompareWindow window(db::compareDatabases(file, edited), QStringLiteral("demo.bin (open)"),
                         QStringLiteral("demo-backup.bin"), &frame);
    window.show();
    return save(window, out.filePath("compare-window.png"));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication qtApp(argc, argv);
    CZelEditorApp app; // settings identity only
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument("IMAGE", "satellite file to show");
    parser.addPositionalArgument("INI", "editor INI file whose UpComPort leads to stb-sim");
    parser.addPositionalArgument("OUT", "folder for the PNG files");
    const QCommandLineOption language(QStringLiteral("language"),
                                      "only the satellite view, in LANG, as satellite-view-LANG.png", "LANG");
    parser.addOption(language);
    parser.process(qtApp);
    const QStringList args = parser.positionalArguments();
    if (args.size() != 3)
        parser.showHelp(2);
    const QDir out(args[2]);
    const QString languageName = parser.value(language);
    if (!languageName.isEmpty() &&
        !platform::qt::installTranslations(qtApp, QStringLiteral("zeleditor"), QLocale(languageName))) {
        std::fprintf(stderr, "no catalog for %s\n", qPrintable(languageName));
        return 1;
    }

    CMainFrame frame(args[1]);
    ui::installEditorViews(frame);
    frame.show();
    frame.openFile(args[0]);
    if (frame.documentName().isEmpty()) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(args[0]));
        return 1;
    }
    if (!languageName.isEmpty())
        return showSatelliteView(frame) &&
                       save(frame, out.filePath(QStringLiteral("satellite-view-%1.png").arg(languageName)))
                   ? 0
                   : 1;
    if (!save(frame, out.filePath("main-window.png")) ||
        !saveOpenMenu(frame, 0, ui::kCmdFileSaveAs, out.filePath("file-menu.png")) ||
        !saveOpenMenu(frame, 3, ui::kCmdViewStatusBar, out.filePath("view-menu.png")) ||
        !saveSatelliteView(frame, out) || !saveCompareWindow(frame, out) || !saveServiceView(frame, out) ||
        !saveServiceFilter(frame, out) || !saveServiceTable(frame, out))
        return 1;

    CStbTransferDlg dialog(frame.portSettings(), CStbTransferDlg::kUpload, frame.database(), &frame);
    dialog.show();
    dialog.onStart();
    if (!waitFor([&] { return dialog.isRed(); })) {
        std::fprintf(stderr, "the transfer did not start\n");
        return 1;
    }
    const bool saved = save(dialog, out.filePath("transfer-dialog.png"));
    dialog.reject(); // abort, then close once idle
    waitFor([&] { return !dialog.isTransferActive(); });
    dialog.reject();
    return saved ? 0 : 1;
}
