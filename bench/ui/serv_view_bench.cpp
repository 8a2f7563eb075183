// The service view over 5,000 services (a fifth of them radio) on 200 TPs
// of 30 satellites: building the TV page (filling its list), Alphabetic and
// Satellite from its menu, typing a filter character, a drop of 100
// selected services, Edit > Undo and Redo of Alphabetic, and the bulk
// edits of many selected services, each with the repaint it causes. Runs on the offscreen
// platform unless told otherwise.
#include "ui/command_ids.h"
#include "ui/main_frame.h"
#include "ui/zel_serv_view.h"

#include "bench_frame.h"
#include "db/database.h"
#include "large_database.h"

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using viewbench::report;
using viewbench::timedMs;

constexpr int kRuns = 20;

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    viewbench::BenchFrame window;
    CMainFrame& frame = window.frame();
    std::mt19937 random(142);
    viewbench::fillLargeDatabase(frame.database(), [&random](int) { return viewbench::shuffledName(random); });
    std::printf("database: %d satellites, %d TPs, %d services\n", frame.database().satCount, frame.database().tpCount,
                frame.database().servCount);

    QAction* tvPage = frame.action(ui::kCmdViewTv);
    tvPage->setEnabled(true);
    std::vector<double> fills;
    for (int i = 0; i < kRuns; ++i)
        fills.push_back(timedMs([&] { tvPage->trigger(); }));
    double worst = report("fill the TV page", fills);

    auto* view = qobject_cast<CZelServView*>(frame.currentView());
    const auto command = [view](int id) { return view->popupMenu()->findChild<QAction*>(ui::commandObjectName(id)); };
    std::vector<double> alphabetic;
    std::vector<double> satellite;
    for (int i = 0; i < kRuns; ++i) {
        // From satellite order each time, so that every run sorts the same.
        alphabetic.push_back(timedMs([&] { command(ui::kCmdSortAlphabetic)->trigger(); }));
        satellite.push_back(timedMs([&] { command(ui::kCmdSortSatellite)->trigger(); }));
    }
    worst = std::max(worst, report("Alphabetic", alphabetic));
    worst = std::max(worst, report("Satellite", satellite));
    std::printf("slowest %.3f ms (goal: under 100 ms)\n", worst);

    // Each character as typed into the field: "k" keeps about one name in
    // eight, "ki" narrows it, and the Backspace back to empty shows all.
    auto* filter = view->findChild<QLineEdit*>(QStringLiteral("filterEdit"));
    std::vector<double> typing;
    for (int i = 0; i < kRuns; ++i) {
        for (const char* text : {"k", "ki", "k", "", "1", "12", ""})
            typing.push_back(timedMs([&] { filter->setText(QString::fromLatin1(text)); }));
    }
    double quick = report("typing a filter character", typing);

    // 100 rows spread over the list dropped at its start, its end and its
    // middle in turn.
    auto* list = view->findChild<QListView*>();
    const QAbstractItemModel& rows = *list->model();
    const auto firstRow = [&rows] { return rows.index(0, 0).data().toString(); };
    std::vector<double> drops;
    for (int i = 0; i < kRuns; ++i) {
        list->clearSelection();
        for (int row = 7; row < rows.rowCount() && row < 7 + 100 * 37; row += 37)
            list->selectionModel()->select(rows.index(row, 0), QItemSelectionModel::Select);
        const int gaps[] = {0, rows.rowCount(), rows.rowCount() / 2};
        drops.push_back(timedMs([&] { view->moveSelectionTo(gaps[i % 3]); }));
    }
    quick = std::max(quick, report("drop of 100 services", drops));

    // Alphabetic from satellite order each time, then taken back and made again.
    std::vector<double> undos;
    std::vector<double> redos;
    for (int i = 0; i < kRuns; ++i) {
        command(ui::kCmdSortSatellite)->trigger();
        const QString satelliteFirst = firstRow();
        command(ui::kCmdSortAlphabetic)->trigger();
        const QString sortedFirst = firstRow();
        undos.push_back(timedMs([&] { frame.action(ui::kCmdEditUndo)->trigger(); }));
        const bool undone = firstRow() == satelliteFirst;
        redos.push_back(timedMs([&] { frame.action(ui::kCmdEditRedo)->trigger(); }));
        if (!undone || firstRow() != sortedFirst) {
            std::fprintf(stderr, "undo or redo of Alphabetic missed the order\n");
            return 1;
        }
    }
    quick = std::max(quick, report("undo of Alphabetic", undos));
    quick = std::max(quick, report("redo of Alphabetic", redos));

    // Bulk edits of every TV service selected: Lock toggled on and off, a
    // favourite group added and taken away, and Move to Top of 100 spread
    // rows; each keeps its rows selected.
    std::vector<double> locks;
    std::vector<double> groups;
    list->selectAll();
    for (int i = 0; i < kRuns; ++i) {
        locks.push_back(timedMs([&] { command(ui::kCmdToggleLock)->trigger(); }));
        const int group = i % 2 ? ui::kCmdRemoveFromFavourites : ui::kCmdAddToFavourites;
        groups.push_back(timedMs([&] { command(group + 3)->trigger(); }));
    }
    if (qsizetype(view->selectedRows().size()) != rows.rowCount()) {
        std::fprintf(stderr, "the bulk edits lost the selection\n");
        return 1;
    }
    quick = std::max(quick, report("Lock of every TV service", locks));
    quick = std::max(quick, report("a group for every TV service", groups));
    std::vector<double> tops;
    for (int i = 0; i < kRuns; ++i) {
        list->clearSelection();
        for (int row = 7; row < rows.rowCount() && row < 7 + 100 * 37; row += 37)
            list->selectionModel()->select(rows.index(row, 0), QItemSelectionModel::Select);
        std::vector<int> top(view->selectedRows().size());
        std::iota(top.begin(), top.end(), 0);
        tops.push_back(timedMs([&] { command(ui::kCmdMoveServicesToTop)->trigger(); }));
        if (view->selectedRows() != top) {
            std::fprintf(stderr, "Move to Top missed the block\n");
            return 1;
        }
    }
    quick = std::max(quick, report("Move to Top of 100 services", tops));
    std::printf("slowest %.3f ms (goal: under 50 ms)\n", quick);
    frame.setModified(false);
    return 0;
}
