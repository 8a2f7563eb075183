// The satellite view over a large database (5,000 services on 200 TPs of 30
// satellites): building the view, switching satellites and TP rows, each
// with the repaint it causes. Runs on the offscreen platform unless told
// otherwise.
#include "ui/main_frame.h"
#include "ui/zel_sat_view.h"

#include "bench_frame.h"
#include "db/database.h"
#include "large_database.h"

#include <QApplication>
#include <QComboBox>
#include <QTreeView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using viewbench::report;
using viewbench::timedMs;

int main(int argc, char* argv[])
{
    // Qt uses the offscreen platform only when QT_QPA_PLATFORM is unset or empty.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    viewbench::BenchFrame window;
    CMainFrame& frame = window.frame();
    // Plain numbered names, with no repeats, unlike shuffledName.
    viewbench::fillLargeDatabase(frame.database(), [](int i) { return "Service " + std::to_string(i); });
    std::printf("database: %d satellites, %d TPs, %d services\n", frame.database().satCount, frame.database().tpCount,
                frame.database().servCount);

    std::vector<double> builds;
    // Twenty switches to the satellite view, each timed with the layout and paint it causes.
    for (int i = 0; i < 20; ++i)
        builds.push_back(timedMs([&] { frame.switchView(ui::kViewSatellite); }));
    report("build the view", builds);

    // The current view is the satellite view just built; its combo and TP tree are found by object
    // name.
    auto* view = qobject_cast<CZelSatView*>(frame.currentView());
    auto* sats = view->findChild<QComboBox*>(QStringLiteral("satCombo_1004"));
    auto* tps = view->findChild<QTreeView*>(QStringLiteral("tpList_1001"));
    std::vector<double> satSwitches;
    std::vector<double> rowSwitches;
    // Five rounds: each satellite entry is switched in turn, and after each switch every row of
    // the TP list is selected.
    for (int round = 0; round < 5; ++round) {
        for (int s = 0; s < sats->count(); ++s) {
            // (s + 1) % count moves to the next entry, wrapping to 0, so the index changes
            // whenever there are two or more satellites.
            satSwitches.push_back(timedMs([&] { sats->setCurrentIndex((s + 1) % sats->count()); }));
            // rowCount is read again on every pass, so it follows the TPs of the satellite just
            // chosen.
            for (int row = 0; row < tps->model()->rowCount(); ++row)
                rowSwitches.push_back(timedMs([&] { tps->setCurrentIndex(tps->model()->index(row, 0)); }));
        }
    }
    report("switch satellite", satSwitches);
    report("switch TP row", rowSwitches);
    // The slowest single switch of either kind is compared with the 50 ms goal.
    const double worst = std::max(*std::max_element(satSwitches.begin(), satSwitches.end()),
                                  *std::max_element(rowSwitches.begin(), rowSwitches.end()));
    std::printf("slowest switch %.3f ms (goal: under 50 ms)\n", worst);
    frame.setModified(false);
    return 0;
}
