#include <cstdio>
#include <cstring>

#include "command.h"
#include "db/database.h"
#include "db/image.h"
#include "flash/control_record.h"
#include "flash/fs_state.h"
#include "image_file.h"

namespace zeltool {

namespace {

struct RecordSpan {
    uint32_t offset;
    uint32_t size;
};

// The records one after another from the control block's start, as the
// mount's scan walks them.
std::vector<RecordSpan> scanControlRecords(const std::vector<uint8_t>& image)
{
    std::vector<RecordSpan> records;
    uint32_t offset = 0;
    while (offset + flash::kCtrlScanHeaderSize < FS_BLOCK_SIZE &&
           std::memcmp(&image[offset], flash::kCtrlMagic, flash::kCtrlMagicSize) == 0) {
        const uint32_t size = db::loadU32(&image[offset + flash::kCtrlSizeOffset]);
        if (size < flash::kCtrlMinRecordSize || size > FS_BLOCK_SIZE - offset)
            break;
        records.push_back({offset, size});
        offset += size;
    }
    return records;
}

std::string hex(uint32_t value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

void printMount(const std::vector<uint8_t>& image, std::ostream& out)
{
    const auto records = scanControlRecords(image);
    if (records.empty())
        out << "control records: none\n";
    else
        out << "control records: " << records.size() << ", the last at offset " << hex(records.back().offset, 5)
            << ", " << records.back().size << " bytes\n";

    std::vector<uint8_t> copy = image; // the mount may erase a bad control block
    FS_SetImage(copy.data());
    const int mounted = FS_Init(&FS_EDITOR_INIT_PARAM);
    const FsState& fs = FS_State();
    if (mounted != FS_SUCCESS) {
        FS_SetImage(nullptr);
        throw Failure("mount failed with code " + std::to_string(mounted));
    }
    if (!records.empty() && fs.ctrlWriteOffset == FS_BLOCK_SIZE)
        out << "the last control record is invalid: mounted as an empty file system\n";
    out << "write pointer: " << hex(fs.writePointer, 6) << '\n'
        << "spare block: " << int(fs.spareBlock) << '\n'
        << "bytes used: " << fs.bytesUsed << '\n';
    for (const auto& id : fs.ids) {
        if (!id)
            continue;
        out << "file " << id->name.data() << ": " << FS_FileSize(id.get()) << " bytes";
        const char* separator = ", extents ";
        for (const FS_EXTENT& extent : id->extents) {
            out << separator << hex(extent.address, 6) << '+' << extent.length;
            separator = " ";
        }
        out << '\n';
    }
    const int unmounted = FS_Terminate();
    FS_SetImage(nullptr);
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
        printMount(bytes, streams.out);
        loadDatabase(bytes, *image);
        const DbState& s = dbState();
        char totals[96];
        std::snprintf(totals, sizeof totals, "Total - [Satellite:%d] - [TP:%d] - [Service:%d]", s.satCount,
                      s.tpCount, s.servCount);
        streams.out << totals << '\n';
        if (s.loadLoss.any())
            throw Failure(*image + ": " + db::describeLoadLoss(s.loadLoss));
    });
}

const CommandRegistration registration{10, addCheckCommand};

} // namespace

} // namespace zeltool
