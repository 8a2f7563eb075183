/*
 * Adds the build subcommand, placed 30th in --help: it reads a JSON database into a fresh DbState,
 * builds the image and writes it safely. It first refuses when the output is the input file.
 */
#include <CLI/CLI.hpp>

#include "command.h"
#include "db/database.h"
#include "image_file.h"
#include "interchange/database_json.h"

namespace zeltool {

namespace {

void addBuildCommand(CLI::App& app, Streams&)
{
    auto* cmd = app.add_subcommand("build", "Build a satellite file from a JSON channel database");
    // The options bind to strings on the heap, and the callback holds shared pointers to them, so
    // they outlive this function.
    auto json = std::make_shared<std::string>();
    auto out = std::make_shared<std::string>();
    cmd->add_option("DB.json", *json, "channel database as JSON (as dump prints it)")->required();
    cmd->add_option("OUT.bin", *out, "satellite file to write")->required();
    cmd->callback([json, out] {
        refuseOutputOverInput(*json, *out);
        DbState db;
        interchange::databaseFromJson(db, interchange::readJsonFile(*json));
        writeOutput(*out, buildImage(db));
    });
}

const CommandRegistration buildRegistration{30, addBuildCommand};

} // namespace

} // namespace zeltool
