/*
 * Adds the import-tps subcommand, which loads a satellite file, folds each scan table given on the
 * command line into it and writes the result to a separate file. The callback checks the options
 * and loads the database. It then runs importTable once per table in command-line order, so a
 * later table sees the satellites an earlier one added or updated. importTable updates the
 * satellite picked by --satellite or by the table's position, or adds a new one when none is
 * found. A refused add ends the whole command before anything is written.
 */
#include <CLI/CLI.hpp>

#include "command.h"
#include "image_file.h"

#include "db/database.h"
#include "db/field_names.h"
#include "db/image.h"
#include "edit/scan_table_edits.h"
#include "interchange/scan_table.h"

#include <vector>

namespace zeltool {

namespace {

// An empty `satellite` means no name was given, which switches both the lookup of the satellite to
// update and the naming of a new one.
struct ImportOptions {
    std::string in;
    std::vector<std::string> tables;
    std::string out;
    std::string satellite;
    bool deleteMissing = false;
};

// Walks the linked satellite list and returns the first satellite whose name matches exactly, or
// null when none does.
SatRecord* satelliteNamed(const DbState& db, const std::string& name)
{
    for (SatRecord* sat = db.satList; sat; sat = sat->next)
        if (sat->name() == name)
            return sat;
    return nullptr;
}

// Gives the message label, the quoted name followed by its position's name, with "?" printed when
// positionName yields nothing.
std::string where(const SatRecord& sat)
{
    return "\"" + sat.name() + "\" at " + db::positionName(sat.position()).value_or("?");
}

// The satellite the table updates: the one named on the command line, else
// the one at the table's position; null for a new one.
SatRecord* satelliteToUpdate(const DbState& db, const ImportOptions& options, const interchange::ScanTable& table)
{
    // A given name wins even when another satellite sits at the table's position; if no satellite
    // carries that name, null leads to an add under that name.
    if (!options.satellite.empty())
        return satelliteNamed(db, options.satellite);
    // A table without a position looks up position 0.
    return edit::satelliteAtPosition(db, table.position.value_or(0));
}

// One table into the database; what it did goes to `out`.
void importTable(DbState& db, const ImportOptions& options, const std::string& path, std::ostream& out)
{
    const interchange::ScanTable table = interchange::readScanTableFile(path);
    edit::TableImport import;
    if (SatRecord* sat = satelliteToUpdate(db, options, table)) {
        // Without --delete-missing, TPs the table lacks stay on the updated satellite.
        const auto notInTable = options.deleteMissing ? edit::NotInTable::Delete : edit::NotInTable::Keep;
        import = edit::updateTpsFromTable(db, sat, table, notInTable);
        out << path << ": updated satellite " << where(*sat) << '\n';
    } else {
        // Without --satellite, the new satellite's name is derived from the table's name.
        const std::string name = options.satellite.empty() ? edit::satelliteNameFor(table.name) : options.satellite;
        import = edit::addSatelliteFromTable(db, table, name);
        // Either refusal throws and so aborts the whole run; since the image is only written after
        // the loop, tables imported earlier in this run are not written either.
        if (import.result.refusedFor(edit::Refusal::NoRoom))
            throw Failure(path + ": the flash has no room for another satellite");
        if (import.result.refusedFor(edit::Refusal::DuplicatePosition))
            throw Failure(path + ": satellite " + where(*edit::satelliteAtPosition(db, *table.position)) +
                          " sits at the table's position; name it with --satellite to update it");
        // The LNB note follows bandOf: a C-band table gets the single 5150 text, any other band
        // the universal Ku text.
        out << path << ": added satellite " << where(*import.result.sat)
            << (edit::bandOf(table) == edit::Band::C ? " (C band: LNB SINGLE 5150)"
                                                     : " (Ku band: LNB UNIVERSAL 9750/10600)")
            << '\n';
    }
    out << edit::describeTableImport(import, table) << '\n';
}

void addImportTpsCommand(CLI::App& app, Streams& streams)
{
    auto* cmd = app.add_subcommand("import-tps", "Add or update one satellite per scan table, with its transponders");
    // Shared with the callback, which runs during parsing after this function has returned, so the
    // options must outlive this frame.
    auto options = std::make_shared<ImportOptions>();
    cmd->add_option("IN.bin", options->in, "satellite file to start from")->required();
    cmd->add_option("TABLE", options->tables, "scan table, such as /usr/share/dvb/dvb-s/Hotbird-13.0E")->required();
    cmd->add_option("-o,--output", options->out, "satellite file to write")->required();
    cmd->add_option("--satellite", options->satellite,
                    "with one TABLE: the satellite to update, or the name of the new one");
    cmd->add_flag("--delete-missing", options->deleteMissing,
                  "delete the updated satellite's TPs that the table does not have");
    cmd->callback([&streams, options] {
        // The check is >= rather than >, so a name must leave at least one byte of kNameSize
        // unused.
        if (options->satellite.size() >= SatRecord::kNameSize)
            throw Failure("--satellite: a satellite's name holds at most 13 characters");
        // One name cannot address several tables, so --satellite is rejected when two or more
        // tables are given.
        if (!options->satellite.empty() && options->tables.size() > 1)
            throw Failure("--satellite names the satellite of one TABLE, not of " +
                          std::to_string(options->tables.size()));
        // Neither the input image nor any table may be the output path, checked before anything is
        // loaded.
        refuseOutputOverInput(options->in, options->out);
        for (const std::string& table : options->tables)
            refuseOutputOverInput(table, options->out);
        DbState db;
        loadDatabase(db, readImageFile(options->in), options->in);
        // Records the load left out only produce a warning; the import goes on.
        if (const DbLoadLoss& loss = db.loadLoss; loss.any())
            streams.err << "zeltool: warning: " << options->in << ": " << db::describeLoadLoss(loss) << '\n';
        for (const std::string& table : options->tables)
            importTable(db, *options, table, streams.out);
        // The image is built and written once, after every table has been imported.
        writeOutput(options->out, buildImage(db));
        streams.out << "Total - [Satellite:" << db.satCount << "] - [TP:" << db.tpCount
                    << "] - [Service:" << db.servCount << "]\n";
    });
}

// 45 places this command among the registered subcommands, which run sorts by this number.
const CommandRegistration importTpsRegistration{45, addImportTpsCommand};

} // namespace

} // namespace zeltool
