// Mounts an arbitrary image and reads every file it claims to hold; then
// writes into what room is left and unmounts. After its first byte the input
// fills the image from the start of the control block; the rest stays
// erased. An odd first byte reseals the last control record's CRC, so that
// the checks behind the CRC see the fuzzer's changes.
#include "flash/file_system.h"
#include "fs_state.h"
#include "fuzz_check.h"
#include "fuzz_image.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> readAll(FsState& fs, const char* name)
{
    std::vector<uint8_t> contents;
    FS_DESC* desc = FS_FileOpen(fs, name, "r");
    if (desc == nullptr)
        return contents; // a stored CRC that does not match refuses the open
    uint8_t chunk[4096];
    for (uint32_t got; (got = FS_FileRead(fs, chunk, 1, sizeof chunk, desc)) > 0;)
        contents.insert(contents.end(), chunk, chunk + got);
    check(FS_FileClose(fs, desc) == FS_SUCCESS);
    return contents;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    std::vector<uint8_t>& image = erasedImage();
    overlayImage(image, data + 1, size - 1, data[0] & 1);

    flash::FileSystem fs;
    FS_SetImage(fs, image.data());
    check(FS_Init(fs, &FS_EDITOR_INIT_PARAM) == FS_SUCCESS);
    const FsState& s = fs;
    check(s.bytesUsed <= 3 * FS_BLOCK_SIZE);

    std::vector<std::string> names;
    for (const auto& id : s.ids)
        if (id)
            names.emplace_back(id->name.data());
    for (const std::string& name : names)
        readAll(fs, name.c_str());

    std::vector<uint8_t> extra(std::min<uint32_t>(3 * FS_BLOCK_SIZE - s.bytesUsed, 5000), 0x5A);
    FS_DESC* desc = FS_FileOpen(fs, "fuzz extra", "w");
    if (desc != nullptr) { // absent only when all 250 IDs are taken
        check(extra.empty() ||
              FS_FileWrite(fs, extra.data(), 1, static_cast<uint32_t>(extra.size()), desc) == extra.size());
        check(FS_FileClose(fs, desc) == FS_SUCCESS);
        check(readAll(fs, "fuzz extra") == extra);
    }
    check(FS_Terminate(fs) == FS_TERMINATED);
    return 0;
}
