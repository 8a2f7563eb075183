/*
 * Adds the export subcommand: it loads a satellite file and writes its services as comma-separated
 * text. A nonzero result from DB_ExportText becomes a Failure carrying its message.
 */
#include <CLI/CLI.hpp>

#include "command.h"
#include "db/database.h"
#include "db/text_export.h"
#include "image_file.h"

namespace zeltool {

namespace {

void addExportCommand(CLI::App& app, Streams&)
{
    auto* cmd = app.add_subcommand("export", "Write the services of a satellite file as comma-separated text");
    auto image = std::make_shared<std::string>();
    auto out = std::make_shared<std::string>();
    cmd->add_option("IMAGE", *image, "satellite file (.bin)")->required();
    cmd->add_option("OUT.txt", *out, "text file to write")->required();
    cmd->callback([image, out] {
        // Stops the text file from being written over the image it was read from.
        refuseOutputOverInput(*image, *out);
        DbState db;
        loadDatabase(db, readImageFile(*image), *image);
        platform::Message error;
        if (DB_ExportText(db, *out, &error) != 0)
            throw Failure(error.english());
    });
}

const CommandRegistration exportRegistration{40, addExportCommand};

} // namespace

} // namespace zeltool
