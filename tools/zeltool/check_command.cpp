/*
 * Adds the check subcommand: it mounts a copy of the image and prints its control records, write
 * pointer, spare block and files, then loads the channel database and prints the totals. A failed
 * mount or unmount, or records lost in the load, end it with a Failure.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "command.h"
#include "db/database.h"
#include "db/image.h"
#include "flash/file_system.h"
#include "image_file.h"

namespace zeltool {

namespace {

std::string hex(uint32_t value, int digits)
{
    char text[16];
    // Zero-padded to the given width, so hex(0x1A2B, 5) gives "0x01A2B".
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

void printScan(const FS_CTRL_SCAN& scan, std::ostream& out)
{
    if (scan.records == 0) {
        out << "control records: none\n";
        return;
    }
    out << "control records: " << scan.records << ", the last at offset " << hex(scan.lastRecordOffset, 5) << ", "
        << scan.lastRecordSize << " bytes\n";
    if (scan.refused)
        out << "the last control record is invalid: mounted as an empty file system\n";
}

void printFile(const FS_FILE_INFO& file, std::ostream& out)
{
    out << "file " << file.name << ": " << file.size << " bytes";
    const char* separator = ", extents ";
    for (const FS_EXTENT_INFO& extent : file.extents) {
        out << separator << hex(extent.address, 6) << '+' << extent.length;
        separator = " ";
    }
    out << '\n';
}

void printMount(const std::vector<uint8_t>& image, std::ostream& out)
{
    std::vector<uint8_t> copy = image; // the mount may erase a bad control block
    flash::FileSystem fs;
    FS_SetImage(fs, copy.data());
    const int mounted = FS_Init(fs, &FS_EDITOR_INIT_PARAM);
    if (mounted != FS_SUCCESS)
        throw Failure("mount failed with code " + std::to_string(mounted));
    FS_MOUNT_INFO mount;
    static_cast<void>(FS_GetMountInfo(fs, &mount)); // refuses only when nothing is mounted
    printScan(mount.ctrlScan, out);
    out << "write pointer: " << hex(mount.writePointer, 6) << '\n'
        << "spare block: " << int(mount.spareBlock) << '\n'
        << "bytes used: " << mount.bytesUsed << '\n';
    for (const FS_FILE_INFO& file : mount.files)
        printFile(file, out);
    // Success here is FS_TERMINATED, not FS_SUCCESS.
    const int unmounted = FS_Terminate(fs);
    if (unmounted != FS_TERMINATED)
        throw Failure("unmount failed with code " + std::to_string(unmounted));
}

void addCheckCommand(CLI::App& app, Streams& streams)
{
    auto* cmd = app.add_subcommand("check", "Mount and load a satellite file and show what is in it");
    auto image = std::make_shared<std::string>();
    cmd->add_option("IMAGE", *image, "satellite file (.bin)")->required();
    cmd->callback([image, &streams] {
        const std::vector<uint8_t> bytes = readImageFile(*image);
        // The mount works on its own copy, so bytes are still as read when loadDatabase gets them.
        printMount(bytes, streams.out);
        DbState s;
        loadDatabase(s, bytes, *image);
        char totals[96];
        std::snprintf(totals, sizeof totals, "Total - [Satellite:%d] - [TP:%d] - [Service:%d]", s.satCount, s.tpCount,
                      s.servCount);
        streams.out << totals << '\n';
        // The totals are already printed, so the listing stays even when the command fails.
        if (s.loadLoss.any())
            throw Failure(*image + ": " + db::describeLoadLoss(s.loadLoss));
    });
}

const CommandRegistration checkRegistration{10, addCheckCommand};

} // namespace

} // namespace zeltool
