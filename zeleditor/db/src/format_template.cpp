#include <algorithm>

#include "db/image.h"
#include "flash/control_record.h"
#include "flash/fs.h"

namespace {

// Both records describe the one empty file of a fresh image; the second, which
// the mount uses, carries the CRC of no bytes and asks for it to be checked.
flash::ControlRecord freshRecord(uint32_t fileCrc, uint32_t crcValid)
{
    flash::ControlRecord record;
    record.writePointer = 0x1B0000; // start of the first data block
    record.spareBlock = 28;
    record.files.push_back({FS_ORG_FAV_LIST_FILE, fileCrc, crcValid, {}});
    return record;
}

std::array<uint8_t, kFormatTemplateSize> makeTemplate()
{
    std::array<uint8_t, kFormatTemplateSize> bytes;
    bytes.fill(0xFF);
    const auto first = flash::encodeControlRecord(freshRecord(0, 0));
    const auto second = flash::encodeControlRecord(freshRecord(FS_CRC_INIT, 1));
    auto out = std::copy(first.begin(), first.end(), bytes.begin());
    std::copy(second.begin(), second.end(), out);
    return bytes;
}

} // namespace

const std::array<uint8_t, kFormatTemplateSize>& DB_FormatTemplate()
{
    static const auto bytes = makeTemplate();
    return bytes;
}
