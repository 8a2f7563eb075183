/*
 * Adds the dump subcommand: it loads a satellite file and prints its database as JSON. Records
 * lost in the load only add a warning on stderr; the JSON is still printed and the command
 * succeeds.
 */
#include <CLI/CLI.hpp>

#include "command.h"
#include "db/database.h"
#include "db/image.h"
#include "image_file.h"
#include "interchange/database_json.h"

namespace zeltool {

namespace {

void addDumpCommand(CLI::App& app, Streams& streams)
{
    auto* cmd = app.add_subcommand("dump", "Print the channel database of a satellite file as JSON");
    auto image = std::make_shared<std::string>();
    cmd->add_option("IMAGE", *image, "satellite file (.bin)")->required();
    cmd->callback([image, &streams] {
        DbState db;
        loadDatabase(db, readImageFile(*image), *image);
        streams.out << interchange::databaseJsonText(db);
        if (const DbLoadLoss& loss = db.loadLoss; loss.any())
            streams.err << "zeltool: warning: " << *image << ": " << db::describeLoadLoss(loss) << '\n';
    });
}

const CommandRegistration dumpRegistration{20, addDumpCommand};

} // namespace

} // namespace zeltool
