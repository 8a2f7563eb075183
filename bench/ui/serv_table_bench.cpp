// The service page's table (View > Details) over 5,000 services (4,000 of
// them TV, more than the flash holds at the largest list) on 200 TPs of 30
// satellites: building the TV page, a header's display sort, typing a filter
// character into a sorted table, Apply This Order and Edit > Undo and Redo
// of it, each with the repaint it causes. Runs on the offscreen platform
// unless told otherwise.
#include "ui/command_ids.h"
#include "ui/edit_history.h"
#include "ui/main_frame.h"
#include "ui/service_list_model.h"
#include "ui/zel_serv_view.h"

#include "bench_frame.h"
#include "db/database.h"
#include "large_database.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using Model = ui::ServiceListModel;
using viewbench::report;
using viewbench::timedMs;

constexpr int kRuns = 20;
// Header clicks in turn: text, numbers, owners.
constexpr int kSortColumns[] = {Model::kName, Model::kSid, Model::kSatellite, Model::kTp, Model::kVid};

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    viewbench::BenchFrame window;
    CMainFrame& frame = window.frame();
    std::mt19937 random(142);
    DbState& db = frame.database();
    viewbench::fillLargeDatabase(db, [&random](int) { return viewbench::shuffledName(random); });
    for (int i = 0; i < db.servCount; ++i)
        db.servTable[i]->set_sid(int16_t(random() % 30000));
    std::printf("database: %d satellites, %d TPs, %d services\n", db.satCount, db.tpCount, db.servCount);

    frame.action(ui::kCmdViewDetails)->trigger();
    QAction* tvPage = frame.action(ui::kCmdViewTv);
    tvPage->setEnabled(true);
    std::vector<double> fills;
    for (int i = 0; i < kRuns; ++i)
        fills.push_back(timedMs([&] { tvPage->trigger(); }));
    double worst = report("fill the TV table", fills);

    auto* view = qobject_cast<CZelServView*>(frame.currentView());
    auto* table = view->findChild<QTableView*>();
    std::vector<double> sorts;
    for (int i = 0; i < kRuns; ++i) {
        const int column = kSortColumns[size_t(i) % std::size(kSortColumns)];
        sorts.push_back(
            timedMs([&] { table->sortByColumn(column, i % 2 ? Qt::DescendingOrder : Qt::AscendingOrder); }));
    }
    worst = std::max(worst, report("sort by a header", sorts));

    auto* filter = view->findChild<QLineEdit*>(QStringLiteral("filterEdit"));
    std::vector<double> typing;
    for (int i = 0; i < kRuns; ++i) {
        for (const char* text : {"k", "ki", "k", "", "1", "12", ""})
            typing.push_back(timedMs([&] { filter->setText(QString::fromLatin1(text)); }));
    }
    worst = std::max(worst, report("typing a filter character", typing));

    // Sorted by a header each time (not timed), the shown order applied,
    // then taken back and made again.
    QAction* apply = frame.action(ui::kCmdApplyThisOrder);
    std::vector<double> applies;
    std::vector<double> undos;
    std::vector<double> redos;
    for (int i = 0; i < kRuns; ++i) {
        table->sortByColumn(kSortColumns[size_t(i) % std::size(kSortColumns)], Qt::DescendingOrder);
        table->selectRow(i);
        if (!apply->isEnabled()) {
            std::fprintf(stderr, "Apply This Order is off in a sorted table\n");
            return 1;
        }
        const int before = frame.history().count();
        applies.push_back(timedMs([&] { apply->trigger(); }));
        undos.push_back(timedMs([&] { frame.action(ui::kCmdEditUndo)->trigger(); }));
        redos.push_back(timedMs([&] { frame.action(ui::kCmdEditRedo)->trigger(); }));
        if (frame.history().count() != before + 1) {
            std::fprintf(stderr, "Apply This Order made no step\n");
            return 1;
        }
    }
    worst = std::max(worst, report("Apply This Order", applies));
    worst = std::max(worst, report("undo of Apply This Order", undos));
    worst = std::max(worst, report("redo of Apply This Order", redos));
    std::printf("slowest %.3f ms (goal: under 50 ms)\n", worst);
    frame.setModified(false);
    return 0;
}
