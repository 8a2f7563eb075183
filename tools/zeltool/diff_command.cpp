#include <CLI/CLI.hpp>

#include "command.h"
#include "db/compare.h"
#include "db/database.h"
#include "db/image.h"
#include "image_file.h"
#include "interchange/database_json.h"

namespace zeltool {

namespace {

// diff's own status for what it cannot do: 1 already means "different".
constexpr int kDiffError = 3;

db::DatabaseCopy readDatabase(const std::string& path, std::ostream& err)
{
    // Records a side could not read are missing from the comparison, not removed.
    DbState db;
    loadInputDatabase(db, path, err, kDiffError);
    return db::copyDatabase(db);
}

void addDiffCommand(CLI::App& app, Streams& streams)
{
    auto* cmd = app.add_subcommand(
        "diff", "List the satellites, TPs and services that B adds, removes or changes against A (exit 1 when any)");
    auto from = std::make_shared<std::string>();
    auto to = std::make_shared<std::string>();
    cmd->add_option("A", *from, "satellite file (.bin) or JSON channel database")->required();
    cmd->add_option("B", *to, "satellite file (.bin) or JSON channel database")->required();
    cmd->callback([from, to, &streams] {
        // Output that does not arrive is diff's error too, not "different".
        streams.outputFailureStatus = kDiffError;
        const db::DatabaseCopy a = readDatabase(*from, streams.err);
        const db::DatabaseCopy b = readDatabase(*to, streams.err);
        const auto differences = db::compareDatabases(a, b);
        for (const db::Difference& difference : differences)
            streams.out << interchange::latin1ToUtf8(db::describe(difference)) << '\n';
        if (!differences.empty())
            throw ExitWith{1};
    });
}

const CommandRegistration diffRegistration{35, addDiffCommand};

} // namespace

} // namespace zeltool
