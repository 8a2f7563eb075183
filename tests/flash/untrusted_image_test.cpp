// Images are untrusted input: every unsound control block must end as
// "control data invalid" and an empty file system, never as a bad access.
#include "flash_test_support.h"
#include "image_mutation.h"

#include <algorithm>

namespace {

using flash::ControlRecord;

// Two files in block 27, block in write 27, spare 28.
ControlRecord soundRecord()
{
    // Extents are {length, address}: a has 0x40 at 0x1B0000 and 0x20 at 0x1B0080, and b has 0x10
    // at 0x1B00C0, all below the write pointer 0x1B0100.
    return {0x1B0100, 28, {{"a", 0, 0, {{0x40, 0x1B0000}, {0x20, 0x1B0080}}}, {"b", 0, 0, {{0x10, 0x1B00C0}}}}};
}

// Each case changes one field of an otherwise sound record to break one rule the loader must
// check.
struct RecordCase {
    const char* what;
    void (*damage)(ControlRecord&);
};

// Each entry damages file b's extent, the spare block, the write pointer or the file list; for
// example, 0x1B003F starts on the last byte of a's first 0x40-byte extent.
const RecordCase kRecordCases[] = {
    {"extent in the control block", [](ControlRecord& r) { r.files[1].extents[0].address = 0x1A0010; }},
    {"extent past the last data block", [](ControlRecord& r) { r.files[1].extents[0].address = 0x1F0000; }},
    {"extent far outside", [](ControlRecord& r) { r.files[1].extents[0].address = 0xFFFFFFF0; }},
    {"extent crossing its block's end",
     [](ControlRecord& r) {
         r.files[1].extents[0] = {0x20, 0x1EFFF0};
     }},
    {"extent longer than a block", [](ControlRecord& r) { r.files[1].extents[0].length = 0xFFFFFFFF; }},
    {"extent in the spare block", [](ControlRecord& r) { r.files[1].extents[0].address = 0x1C0000; }},
    {"extent past the write pointer", [](ControlRecord& r) { r.files[1].extents[0].address = 0x1B0100; }},
    {"extents overlapping", [](ControlRecord& r) { r.files[1].extents[0].address = 0x1B003F; }},
    {"same name twice", [](ControlRecord& r) { r.files[1].name = "a"; }},
    {"spare is the control block", [](ControlRecord& r) { r.spareBlock = 26; }},
    {"spare past the data blocks", [](ControlRecord& r) { r.spareBlock = 31; }},
    {"spare far outside", [](ControlRecord& r) { r.spareBlock = 255; }},
    {"write pointer outside the block in write", [](ControlRecord& r) { r.writePointer = 0x1D0000; }},
    {"write pointer nowhere", [](ControlRecord& r) { r.writePointer = 0; }},
    {"more files than IDs",
     [](ControlRecord& r) {
         // Adds FS_MAX_IDS files on top of the two already there, so at least one has no ID slot.
         for (int i = 0; i < FS_MAX_IDS; ++i)
             r.files.push_back({"f" + std::to_string(i), 0, 0, {}});
     }},
};

// Damage to the bytes of the control block: image, offset of the first record.
struct BytesCase {
    const char* what;
    void (*damage)(std::vector<uint8_t>&);
};

// Recomputes the last record's CRC so that a damaged field passes the CRC check and must be caught
// by the structure checks.
void sealLast(std::vector<uint8_t>& image)
{
    flashtest::resealControlRecord(image, *flashtest::lastControlRecord(image));
}

// Offsets are into the first record, which starts at image offset 0: the four-byte size field is
// at 25 and byte 34 holds N.
const BytesCase kBytesCases[] = {
    {"size field 0", [](std::vector<uint8_t>& i) { flashtest::store32(&i[25], 0); }},
    {"size below a minimal record", [](std::vector<uint8_t>& i) { flashtest::store32(&i[25], 38); }},
    {"size past the control block", [](std::vector<uint8_t>& i) { flashtest::store32(&i[25], 0x10001); }},
    {"huge size", [](std::vector<uint8_t>& i) { flashtest::store32(&i[25], 0xFFFFFFF0); }},
    {"last record runs past the block",
     [](std::vector<uint8_t>& i) {
         // Sets the first record's size to 65400 so the scan looks for a second record there, one
         // too long for the bytes left in the block.
         const auto record = flash::encodeControlRecord(soundRecord());
         std::copy(record.begin(), record.end(), i.begin() + 65400);
         flashtest::store32(&i[25], 65400);
     }},
    {"N larger than the entries",
     [](std::vector<uint8_t>& i) {
         // Claims three files while only two entries follow.
         i[34] = 3;
         sealLast(i);
     }},
    {"extent list runs past the record",
     [](std::vector<uint8_t>& i) {
         // 35 + 2 × 84 + 3 × 16 − 8 = 243, the field the inline comment names; setting it to 1
         // makes the list claim more extents than the record holds.
         flashtest::store32(&i[35 + 2 * 84 + 3 * 16 - 8], 1); // continuation of the last extent
         sealLast(i);
     }},
    {"CRC one bit off", [](std::vector<uint8_t>& i) { i[flashtest::lastControlRecord(i)->size - 1] ^= 0x80; }},
};

class FlashUntrustedImage : public FlashTest {
protected:
    // The scan and load reject the image; the mount then wipes it.
    void expectInvalidThenWiped(const std::vector<uint8_t>& image, const char* what)
    {
        // The first pass calls the loader directly to see its verdict; the second mounts the same
        // image to see the wipe.
        useImage(image);
        ASSERT_EQ(FS_InitMemoryStructure(fs(), &FS_EDITOR_INIT_PARAM), FS_SUCCESS) << what;
        EXPECT_EQ(FS_ReadCtrlBlock(fs(), 26), FS_ERR_CTRL_INVALID) << what;
        startAfresh();
        useImage(image);
        ASSERT_EQ(mount(), FS_SUCCESS) << what;
        EXPECT_EQ(FS_FindID(fs(), "a"), nullptr) << what;
        EXPECT_EQ(fs().bytesUsed, 0u) << what;
        EXPECT_EQ(fs().writePointer, 0x1B0000u) << what;
        EXPECT_EQ(m_nor->eraseCount(0), 1) << what;
        EXPECT_EQ(FS_Terminate(fs()), FS_TERMINATED) << what;
        startAfresh();
    }
};

TEST_F(FlashUntrustedImage, SoundRecordLoads)
{
    useImage(imageWithRecords({soundRecord()}));
    ASSERT_EQ(mount(), FS_SUCCESS);
    // 0x40 + 0x20 + 0x10 = 0x70 bytes in use, of which a holds 0x60.
    EXPECT_EQ(fs().bytesUsed, 0x70u);
    EXPECT_EQ(readFile(fs(), "a")->size(), 0x60u);
}

TEST_F(FlashUntrustedImage, UnsoundRecordsAreInvalid)
{
    for (const RecordCase& c : kRecordCases) {
        ControlRecord record = soundRecord();
        c.damage(record);
        // The sound record comes first, so the test also proves that the loader does not fall back
        // to it when the last record is damaged.
        expectInvalidThenWiped(imageWithRecords({soundRecord(), record}), c.what);
    }
}

TEST_F(FlashUntrustedImage, UnsoundControlBytesAreInvalid)
{
    for (const BytesCase& c : kBytesCases) {
        auto image = imageWithRecords({soundRecord()});
        c.damage(image);
        expectInvalidThenWiped(image, c.what);
    }
}

TEST_F(FlashUntrustedImage, LeftoverBytesAfterTheLastRecordAreNotProgrammedOver)
{
    auto image = imageWithRecords({soundRecord()});
    // Marks a byte 7 past the end of the only record as programmed.
    image[flash::encodeControlRecord(soundRecord()).size() + 7] = 0x00;
    useImage(image);
    ASSERT_EQ(mount(), FS_SUCCESS);
    ASSERT_TRUE(writeFile(fs(), "c", pattern(10, 1))); // the NOR check fails on a byte programmed twice
    // The save erased the control block once and started afresh instead of appending over the
    // dirty byte.
    EXPECT_EQ(m_nor->eraseCount(0), 1);
    remount();
    EXPECT_EQ(readFile(fs(), "a")->size(), 0x60u);
    EXPECT_EQ(readFile(fs(), "c"), pattern(10, 1));
}

// Valid images made by the data manager itself, in a few shapes.
std::vector<std::vector<uint8_t>> baseImages()
{
    // Shape s runs 3s + 1 rounds of rewriting three files; shape 3 does 10 rounds, growing
    // user_tp.txt up to 20000 + 7000 × 9 = 83000 bytes, so the images differ in layout.
    std::vector<std::vector<uint8_t>> images;
    for (uint32_t shape = 0; shape < 4; ++shape) {
        NorDevice nor;
        flash::FileSystem fs;
        FS_SetDevice(fs, &nor);
        EXPECT_EQ(FS_Init(fs, &FS_EDITOR_INIT_PARAM), FS_SUCCESS);
        for (uint32_t round = 0; round <= shape * 3; ++round) {
            writeFile(fs, "satlist.txt", pattern(500 + 3000 * shape, round));
            writeFile(fs, "user_tp.txt", pattern(20000 + 7000 * round, round + 1));
            writeFile(fs, "channel.txt", pattern(30000 + 5000 * shape, round + 2));
        }
        // Rewrites five bytes at offset 100 in place through an rw descriptor.
        FS_DESC* desc = FS_FileOpen(fs, "channel.txt", "rw");
        EXPECT_EQ(FS_FileSeek(fs, desc, 100, FS_SEEK_SET), FS_SUCCESS);
        EXPECT_EQ(FS_FileWrite(fs, "patch", 1, 5, desc), 5u);
        EXPECT_EQ(FS_FileClose(fs, desc), FS_SUCCESS);
        EXPECT_EQ(FS_Terminate(fs), FS_TERMINATED);
        images.push_back(nor.image());
    }
    return images;
}

TEST(FlashMutatedImages, MutatedImagesMountAndReadSafely)
{
    const auto bases = baseImages();
    flashtest::ImageMutator mutator(20261212);
    int wiped = 0, kept = 0;
    for (uint32_t i = 0; i < 4000; ++i) {
        auto image = bases[i % bases.size()];
        // This is the end of the last control record, or 0 when none is found, so case 0 only
        // mutates bytes of recorded control data.
        const size_t ctrlEnd = flashtest::lastControlRecord(image) ? flashtest::lastControlRecord(image)->offset +
                                                                         flashtest::lastControlRecord(image)->size
                                                                   : 0;
        switch (mutator.below(3)) {
        case 0: mutator.mutate(image, 0, ctrlEnd); break;
        case 1: mutator.mutateLastRecord(image); break;
        // The third kind mutates data from the first byte past the control block to the end of the
        // image.
        default: mutator.mutate(image, FS_BLOCK_SIZE, image.size(), 16); break;
        }
        flash::FileSystem fs;
        FS_SetImage(fs, image.data());
        ASSERT_EQ(FS_Init(fs, &FS_EDITOR_INIT_PARAM), FS_SUCCESS) << "image " << i;
        const FsState& s = fs;
        ASSERT_LE(s.bytesUsed, 3u * FS_BLOCK_SIZE);
        std::vector<std::string> names;
        for (const auto& id : s.ids)
            if (id)
                names.push_back(id->name.data());
        (names.empty() ? wiped : kept)++;
        for (const auto& name : names)
            readFile(fs, name.c_str());
        // Whatever loaded must take what room is left.
        const uint32_t room = 3 * FS_BLOCK_SIZE - s.bytesUsed;
        // With 8000 bytes of room the extra file is 8000 bytes; with more room it is capped at
        // 20000.
        const auto extra = pattern(std::min<uint32_t>(room, 20000), i);
        ASSERT_TRUE(writeFile(fs, "extra", extra)) << "image " << i;
        ASSERT_EQ(readFile(fs, "extra"), extra) << "image " << i;
        ASSERT_EQ(FS_Terminate(fs), FS_TERMINATED) << "image " << i;
    }
    EXPECT_GT(wiped, 100);
    EXPECT_GT(kept, 100);
}

} // namespace
