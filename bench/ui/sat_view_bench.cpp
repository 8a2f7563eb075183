// The satellite view over a large database (5,000 services on 200 TPs of 30
// satellites): building the view, switching satellites and TP rows, each
// with the repaint it causes. Runs on the offscreen platform unless told
// otherwise.
#include "ui/editor_views.h"
#include "ui/main_frame.h"
#include "ui/zel_sat_view.h"

#include "db/database.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSatellites = 30;
constexpr int kTps = 200;
constexpr int kServices = 5000;

void fillDatabase()
{
    DB_ResetState();
    std::vector<SatRecord*> sats;
    for (int s = 0; s < kSatellites; ++s)
        sats.push_back(DB_CreateSat("Satellite " + std::to_string(s)));
    std::vector<TpRecord*> tps;
    for (int t = 0; t < kTps; ++t) {
        SatRecord* sat = sats[size_t(t % kSatellites)];
        TpRecord* tp = DB_NewTp();
        tp->set_sat_id(sat->sat_id());
        tp->set_frequency(10700 + t);
        tp->set_symbol_rate(27500);
        DB_AppendTp(sat, tp);
        tps.push_back(tp);
    }
    for (int i = 0; i < kServices; ++i) {
        TpRecord* tp = tps[size_t(i % kTps)];
        ServRecord* serv = DB_NewServ();
        serv->set_prog_name("Service " + std::to_string(i));
        serv->set_vid(int16_t(i % 5 ? 100 + i % 1000 : 0));
        if (DB_AppendServ(tp->firstServ, serv) == 0)
            tp->firstServ = serv;
        if (DB_AddServToTable(serv) != DB_OK)
            std::fprintf(stderr, "service table full\n");
    }
}

// Milliseconds of `work` with the events (layout, paint) it causes.
double timedMs(const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    QCoreApplication::processEvents();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void report(const char* what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%-28s %5zu runs  median %7.3f ms  max %7.3f ms\n", what, times.size(), times[times.size() / 2],
                times.back());
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    CMainFrame frame(dir.filePath("zeleditor.ini"));
    ui::installEditorViews(frame);
    frame.resize(1200, 800);
    frame.show();
    fillDatabase();
    std::printf("database: %d satellites, %d TPs, %d services\n", dbState().satCount, dbState().tpCount,
                dbState().servCount);

    std::vector<double> builds;
    for (int i = 0; i < 20; ++i)
        builds.push_back(timedMs([&] { frame.switchView(ui::kViewSatellite); }));
    report("build the view", builds);

    auto* view = qobject_cast<CZelSatView*>(frame.currentView());
    auto* sats = view->findChild<QComboBox*>(QStringLiteral("satCombo_1004"));
    auto* tps = view->findChild<QTreeWidget*>(QStringLiteral("tpList_1001"));
    std::vector<double> satSwitches;
    std::vector<double> rowSwitches;
    for (int round = 0; round < 5; ++round) {
        for (int s = 0; s < sats->count(); ++s) {
            satSwitches.push_back(timedMs([&] { sats->setCurrentIndex((s + 1) % sats->count()); }));
            for (int row = 0; row < tps->topLevelItemCount(); ++row)
                rowSwitches.push_back(timedMs([&] { tps->setCurrentItem(tps->topLevelItem(row)); }));
        }
    }
    report("switch satellite", satSwitches);
    report("switch TP row", rowSwitches);
    const double worst = std::max(*std::max_element(satSwitches.begin(), satSwitches.end()),
                                  *std::max_element(rowSwitches.begin(), rowSwitches.end()));
    std::printf("slowest switch %.3f ms (goal: under 50 ms)\n", worst);
    frame.setModified(false);
    return 0;
}
