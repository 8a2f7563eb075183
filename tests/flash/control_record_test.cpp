/*
 * Tests the running CRC and the byte layout of an encoded control record. The layout is a 35-byte
 * header with the magic text, the total size at byte 25 and the file count at byte 34. Then come
 * 84-byte file entries with the name at offset 20, then 16-byte extent entries, and last a 4-byte
 * CRC over everything before it. Decoding must give back exactly what was encoded. It must also
 * refuse structural faults even when the CRC matches.
 */
#include "flash_test_support.h"

#include <cstring>

namespace {

TEST(FlashCrc, MatchesKnownValues)
{
    EXPECT_EQ(FS_Crc32Update(FS_CRC_INIT, "abc", 3), 0xCADBBE3Du);
    // An empty update returns the start value unchanged.
    EXPECT_EQ(FS_Crc32Update(FS_CRC_INIT, "", 0), 0xFFFFFFFFu);
    // Updating in pieces equals one pass.
    const auto bytes = pattern(1000, 1);
    EXPECT_EQ(FS_Crc32Update(FS_Crc32Update(FS_CRC_INIT, bytes.data(), 300), bytes.data() + 300, 700),
              FS_Crc32Update(FS_CRC_INIT, bytes.data(), bytes.size()));
}

TEST(FlashControlRecord, OneEmptyFileIs123Bytes)
{
    const auto bytes = flash::encodeControlRecord(emptyFilesRecord({"OrgFavList.txt"}));
    ASSERT_EQ(bytes.size(), 123u);
    EXPECT_EQ(std::memcmp(bytes.data(), "Data Manager Version 1.0", 25), 0);
    EXPECT_EQ(bytes[25], 123);
    // Byte 33 holds the record's second field, which is 28 in emptyFilesRecord.
    EXPECT_EQ(bytes[33], 28);
    EXPECT_EQ(bytes[34], 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data() + 35 + 20), "OrgFavList.txt");
    uint32_t crc;
    // The CRC is read in host byte order from the last four bytes, 119 to 122.
    std::memcpy(&crc, bytes.data() + 119, 4);
    EXPECT_EQ(crc, FS_Crc32Update(FS_CRC_INIT, bytes.data(), 119));
}

TEST(FlashControlRecord, DecodesWhatItEncodes)
{
    const flash::ControlRecord record{0x1C1234,
                                      30,
                                      {{"a", 0x12345678, 1, {{10, 0x1B0000}, {20, 0x1B000A}, {5, 0x1D0000}}},
                                       {std::string(63, 'n'), 0, 0, {}},
                                       {"b", 7, 0, {{1, 0x1E0000}}}}};
    const auto bytes = flash::encodeControlRecord(record);
    // 39 + 3 × 84 + 4 × 16 = 355; the file without extents adds only its 84-byte entry. The
    // 63-character name fills the 64-byte name field except for its NUL.
    EXPECT_EQ(bytes.size(), 39u + 3 * 84 + 4 * 16);
    EXPECT_EQ(flash::decodeControlRecord(bytes), record);
}

// Each fault is sealed with a correct CRC, so only the structure can reject it.
std::vector<uint8_t> resealed(std::vector<uint8_t> bytes)
{
    // Computes the CRC over all but the last four bytes and writes it back there in host byte
    // order.
    const uint32_t crc = FS_Crc32Update(FS_CRC_INIT, bytes.data(), bytes.size() - 4);
    std::memcpy(bytes.data() + bytes.size() - 4, &crc, 4);
    return bytes;
}

TEST(FlashControlRecord, RefusesUnsoundBytes)
{
    const auto good = flash::encodeControlRecord({0x1B0000, 28, {{"f", 0, 0, {{4, 0x1B0000}}}}});
    ASSERT_TRUE(flash::decodeControlRecord(good));
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    auto with = [&good](auto change) {
        auto bytes = good;
        change(bytes);
        return bytes;
    };
    // The single file entry starts at 35 and its only extent entry at 35 + 84 = 119. The 38-byte
    // case is one byte under the 39-byte minimum, so it needs no resealing.
    const Case cases[] = {
        {"CRC one bit off", with([](auto& b) { b.back() ^= 1; })},
        {"magic changed", resealed(with([](auto& b) { b[0] = 'd'; }))},
        {"size field differs", resealed(with([](auto& b) { b[25] += 16; }))},
        {"N larger than the entries", resealed(with([](auto& b) { b[34] = 2; }))},
        {"N smaller than the entries", resealed(with([](auto& b) { b[34] = 0; }))},
        {"extent list runs on", resealed(with([](auto& b) { b[35 + 84 + 8] = 1; }))},
        {"extent indicator off", resealed(with([](auto& b) { b[35 + 4] = 0; }))},
        {"name without NUL", resealed(with([](auto& b) { std::memset(&b[35 + 20], 'x', 64); }))},
        {"empty name", resealed(with([](auto& b) { b[35 + 20] = 0; }))},
        {"too short", std::vector<uint8_t>(good.begin(), good.begin() + 38)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(flash::decodeControlRecord(c.bytes)) << c.what;
}

} // namespace
