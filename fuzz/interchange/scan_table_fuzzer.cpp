// Reads arbitrary text as a scan table. The reader either refuses it or
// returns entries within the records' ranges and problems at lines of the
// text; adding the table as a satellite, updating it again and undoing both
// leaves whole lists, and the update finds every TP already there.
#include "database_lists.h"
#include "db/database.h"
#include "edit/edit_step.h"
#include "edit/scan_table_edits.h"
#include "fuzz_check.h"
#include "interchange/import_error.h"
#include "interchange/scan_table.h"

#include <algorithm>
#include <string_view>

namespace {

void checkTable(const interchange::ScanTable& table, std::string_view text)
{
    const size_t lines = size_t(std::count(text.begin(), text.end(), '\n')) + 1;
    check(!table.transponders.empty());
    for (const auto& tp : table.transponders) {
        check(tp.line >= 1 && tp.line <= lines);
        check(tp.frequency >= 1 && tp.frequency <= 99999 && tp.symbolRate >= 1 && tp.symbolRate <= 99999);
        check(tp.polarisation == TpRecord::kVertical || tp.polarisation == TpRecord::kHorizontal);
    }
    for (const auto& problem : table.problems)
        check(problem.line >= 1 && problem.line <= lines && !problem.what.empty());
}

void addAndUpdate(const interchange::ScanTable& table)
{
    DbState db;
    const edit::TableImport added = edit::addSatelliteFromTable(db, table, edit::satelliteNameFor(table.name));
    check(added.result.done() && added.added.size() + added.skipped.size() == table.transponders.size());
    const edit::TableImport again = edit::updateTpsFromTable(db, added.result.sat, table, edit::NotInTable::Delete);
    // An empty database has room for any table the fuzzer writes: each entry
    // went in or repeats one that did.
    check(!again.result.done() && again.present.size() == table.transponders.size());
    checkDatabaseLists(db, {});
    added.result.step->undo();
    check(db.satCount == 0 && db.tpCount == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const interchange::ScanTable table = interchange::parseScanTable(text, "Fuzz-19.2E");
        checkTable(table, text);
        addAndUpdate(table);
    } catch (const interchange::ImportError& e) {
        check(std::string_view(e.what()).find("is not a scan table") != std::string_view::npos);
    }
    return 0;
}
