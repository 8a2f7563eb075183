#include <cerrno>
#include <cstring>
#include <fstream>

#include "command.h"
#include "database_json.h"
#include "image_file.h"

namespace zeltool {

namespace {

Json readJsonFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Failure("cannot open " + path + ": " + std::strerror(errno));
    try {
        return Json::parse(in);
    } catch (const Json::exception& e) {
        throw Failure(path + ": malformed JSON: " + e.what());
    }
}

void addBuildCommand(CLI::App& app, Streams&)
{
    auto* cmd = app.add_subcommand("build", "Build a satellite file from a JSON channel database");
    auto json = std::make_shared<std::string>();
    auto out = std::make_shared<std::string>();
    cmd->add_option("DB.json", *json, "channel database as JSON (as dump prints it)")->required();
    cmd->add_option("OUT.bin", *out, "satellite file to write")->required();
    cmd->callback([json, out] {
        refuseOutputOverInput(*json, *out);
        databaseFromJson(readJsonFile(*json));
        writeOutput(*out, buildImage());
    });
}

const CommandRegistration registration{30, addBuildCommand};

} // namespace

} // namespace zeltool
