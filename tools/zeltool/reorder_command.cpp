/*
 * Adds the reorder subcommand, which reads a reference service list, loads the input database,
 * reorders its services with applyReferenceOrder, and writes the result and a report. Any output
 * or report path equal to either input is refused first, then the reference is read, and only then
 * is the input loaded. The output's format follows its extension, and the report goes to standard
 * output unless --report names a file.
 */
#include <cctype>
#include <map>

#include <CLI/CLI.hpp>

#include "command.h"
#include "db/database.h"
#include "edit/order_report.h"
#include "edit/reference_order.h"
#include "image_file.h"
#include "interchange/database_json.h"
#include "interchange/import_error.h"
#include "interchange/reference_file.h"

namespace zeltool {

namespace {

// Matching is case-insensitive, so "OUT.JSON" counts and a name without an extension does not;
// tolower is passed unsigned char values, never negative ones.
bool namesJson(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".json";
}

// Copies the text byte for byte into the byte vector that writeOutput takes.
std::vector<uint8_t> bytesOf(const std::string& text)
{
    return {text.begin(), text.end()};
}

struct ReorderArguments {
    std::string reference;
    std::string input;
    std::string output;
    std::string report;
    bool addMissing = false;
    // End here matches the default that the --unmatched help names.
    edit::UnmatchedPlace unmatched = edit::UnmatchedPlace::End;
};

void reorder(const ReorderArguments& args, Streams& streams)
{
    // Both inputs are checked against the output, and against the report path only when --report
    // is given.
    for (const std::string& input : {args.input, args.reference}) {
        refuseOutputOverInput(input, args.output);
        if (!args.report.empty())
            refuseOutputOverInput(input, args.report);
    }
    db::ServiceList reference;
    // An ImportError from the reference becomes a Failure prefixed "reference: ", so the message
    // says which input was at fault.
    try {
        reference = interchange::readReferenceFile(args.reference);
    } catch (const interchange::ImportError& e) {
        throw Failure(std::string("reference: ") + e.what());
    }
    DbState db;
    loadInputDatabase(db, args.input, streams.err);
    const edit::ReorderOutcome outcome = edit::applyReferenceOrder(db, reference, {args.unmatched, args.addMissing});
    // The reordered database is written before the report is built or written.
    writeOutput(args.output, namesJson(args.output) ? bytesOf(interchange::databaseJsonText(db)) : buildImage(db));
    // The report is converted from Latin-1 to UTF-8 for either destination.
    const std::string report = interchange::latin1ToUtf8(edit::orderReportText(outcome.report));
    if (args.report.empty())
        streams.out << report;
    else
        writeOutput(args.report, bytesOf(report));
}

void addReorderCommand(CLI::App& app, Streams& streams)
{
    auto* cmd = app.add_subcommand(
        "reorder", "Put the services of IN into the order of a reference list, matched by identity, then by name");
    auto args = std::make_shared<ReorderArguments>();
    cmd->add_option("--reference", args->reference,
                    "reference list: satellite file (.bin), JSON channel database or CSV of the export")
        ->required();
    cmd->add_option("IN", args->input, "satellite file (.bin) or JSON channel database")->required();
    cmd->add_option("-o,--output", args->output, "file to write: JSON when it ends in .json, else a satellite file")
        ->required();
    cmd->add_flag("--add-missing", args->addMissing,
                  "add the reference's services IN lacks where IN has their TP and there is room");
    // CheckedTransformer with ignore_case accepts "END" or "Keep", and any other value fails the
    // parse.
    const std::map<std::string, edit::UnmatchedPlace> places{{"end", edit::UnmatchedPlace::End},
                                                             {"keep", edit::UnmatchedPlace::Keep}};
    cmd->add_option("--unmatched", args->unmatched,
                    "services the reference lacks: after the matched ones (end, the default) or in their rows (keep)")
        ->transform(CLI::CheckedTransformer(places, CLI::ignore_case));
    cmd->add_option("--report", args->report,
                    "write the report (counts, unmatched services of both lists) to this file, not to standard output");
    cmd->callback([args, &streams] { reorder(*args, streams); });
}

const CommandRegistration reorderRegistration{37, addReorderCommand};

} // namespace

} // namespace zeltool
