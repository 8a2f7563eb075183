/*
 * Adds the duplicates subcommand: it loads either input format, lists the services and prints each
 * duplicate group, with blank lines between groups. The exit status is 1 when any group exists.
 */
#include <CLI/CLI.hpp>

#include "command.h"
#include "db/database.h"
#include "db/listed_service.h"
#include "db/service_match.h"
#include "image_file.h"
#include "interchange/database_json.h"

namespace zeltool {

namespace {

void addDuplicatesCommand(CLI::App& app, Streams& streams)
{
    auto* cmd = app.add_subcommand("duplicates", "List the services that stand for one another: the same identity, or "
                                                 "the same name on one TP (exit 1 when any)");
    auto input = std::make_shared<std::string>();
    cmd->add_option("IN", *input, "satellite file (.bin) or JSON channel database")->required();
    cmd->callback([input, &streams] {
        DbState db;
        loadInputDatabase(db, *input, streams.err);
        const db::ServiceList list = db::listServices(db);
        const auto groups = db::duplicateGroups(list);
        for (size_t g = 0; g < groups.size(); ++g) {
            streams.out << (g == 0 ? "" : "\n");
            for (const size_t index : groups[g])
                streams.out << "place " << index + 1 << ": " << interchange::latin1ToUtf8(db::describe(list[index]))
                            << '\n';
        }
        if (!groups.empty())
            throw ExitWith{1};
    });
}

const CommandRegistration duplicatesRegistration{38, addDuplicatesCommand};

} // namespace

} // namespace zeltool
