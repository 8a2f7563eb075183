// Imports arbitrary text as a CSV service list into a small database. An
// import either changes nothing and names a line for each problem, or
// leaves consistent lists that hold one service a row and rebuild.
#include "database_lists.h"
#include "db/database.h"
#include "fuzz_check.h"
#include "interchange/csv_import.h"
#include "interchange/database_json.h"

#include <string_view>

namespace {

// Two satellites sharing TP 11494 H, each TP with a service.
void buildDatabase(DbState& db)
{
    const char* const names[] = {"Astra", "Hot Bird"};
    for (int16_t id = 1; id <= 2; ++id) {
        SatRecord* sat = DB_NewSat();
        sat->set_name(names[id - 1]);
        sat->set_sat_id(id);
        DB_AppendSat(db, sat);
        for (const int32_t frequency : {11494, 10744 + id}) {
            TpRecord* tp = DB_NewTp();
            tp->set_sat_id(id);
            tp->set_frequency(frequency);
            tp->set_polarisation(frequency == 11494 ? TpRecord::kHorizontal : TpRecord::kVertical);
            tp->set_symbol_rate(22000);
            DB_AppendTp(db, sat, tp);
            ServRecord* serv = DB_NewServ();
            serv->set_prog_name("S");
            serv->set_sat_id(id);
            serv->set_sid(static_cast<int16_t>(frequency));
            serv->set_vid(id);
            tp->firstServ = serv;
            check(DB_AddServToTable(db, serv) == DB_OK);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DbState db;
    buildDatabase(db);
    const std::string before = interchange::databaseJsonText(db);
    const auto problems = interchange::importCsv(db, std::string_view(reinterpret_cast<const char*>(data), size));
    if (!problems.empty()) {
        check(interchange::databaseJsonText(db) == before);
        for (const auto& problem : problems)
            check(problem.line >= 1 && !problem.what.empty());
        check(!interchange::describeCsvProblems(problems).empty());
    } else {
        checkDatabaseLists(
            db, {.serv = [](const SatRecord& sat, const ServRecord& serv) { check(serv.sat_id() == sat.sat_id()); }});
        check(db.servCount >= 1 && db.servCount <= kServiceTableSize);
    }
    return 0;
}
