/*
 * Checks the XMODEM helpers against fixed numbers. It covers the CRC over the standard nine-digit
 * check string and the byte layout BuildBlock writes for each block form. It also checks that
 * BlockIsValid accepts a freshly built block and refuses one with any field changed. Each layout
 * case builds into a buffer prefilled with 0xEE, so that any write past the returned size shows
 * up.
 */
#include "tarnix/xmodem.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

using namespace tarnix;

TEST(Crc16Xmodem, MatchesTheCatalogueCheckValue)
{
    const uint8_t text[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(Crc16Xmodem(text, sizeof text), 0x31C3);
    // A zero length gives 0x0000, so the CRC register starts from zero with nothing folded in.
    EXPECT_EQ(Crc16Xmodem(text, 0), 0x0000);
}

// One block to build: its form, its number, how many image bytes it carries, the total size
// BuildBlock must return and the first byte it must write.
struct LayoutCase {
    BlockForm form;
    uint8_t number;
    size_t k; // image bytes in the block
    size_t size;
    uint8_t header;
};

class BlockLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(BlockLayout, HeaderNumberDataFillAndCheckField)
{
    const LayoutCase c = GetParam();
    const size_t n = DataSize(c.form);
    std::vector<uint8_t> image(c.k);
    // Image bytes count up from 0x30, so a shifted or dropped byte changes the data field; at 1024
    // bytes the uint8_t counter wraps past 0xFF.
    std::iota(image.begin(), image.end(), uint8_t{0x30});
    // The buffer is larger than any block and filled with 0xEE, so bytes BuildBlock leaves alone
    // stay recognisable.
    std::vector<uint8_t> block(kMaxBlockSize + 8, 0xEE);

    ASSERT_EQ(BuildBlock(block.data(), c.form, c.number, image.data(), c.k), c.size);
    EXPECT_EQ(block[0], c.header);
    EXPECT_EQ(block[1], c.number);
    // The third byte is the complement of the number: number 0 gives 255 and number 255 gives 0.
    EXPECT_EQ(block[2], 255 - c.number);
    std::vector<uint8_t> field(block.begin() + 3, block.begin() + 3 + static_cast<long>(n));
    std::vector<uint8_t> expected = image;
    // The expected field is the image padded with 0x1A up to the form's data size; k = 1 in a
    // 1024-byte field leaves 1023 fill bytes.
    expected.resize(n, 0x1A);
    EXPECT_EQ(field, expected);
    if (c.form == BlockForm::Crc1024) {
        const uint16_t crc = Crc16Xmodem(field.data(), n);
        // The CRC follows the data high byte first, then low byte, taking two bytes after the
        // field.
        EXPECT_EQ(block[3 + n], crc >> 8);
        EXPECT_EQ(block[4 + n], crc & 0xFF);
    } else {
        // The checksum form carries one byte: the sum of all data bytes, fill included, modulo
        // 256.
        EXPECT_EQ(block[3 + n], std::accumulate(field.begin(), field.end(), 0u) % 256);
    }
    EXPECT_EQ(block[c.size], 0xEE) << "nothing written past the block";
    EXPECT_TRUE(BlockIsValid(block.data(), c.size, c.form));
}

INSTANTIATE_TEST_SUITE_P(Forms, BlockLayout,
                         testing::Values(LayoutCase{BlockForm::Crc1024, 1, 1024, 1029, 0x02}, // full block, no fill
                                         LayoutCase{BlockForm::Crc1024, 7, 1, 1029, 0x02}, // one byte, 1023 fill bytes
                                         LayoutCase{BlockForm::Crc1024, 0, 1000, 1029, 0x02}, // the 256th block
                                         LayoutCase{BlockForm::Checksum128, 1, 128, 132, 0x01},
                                         LayoutCase{BlockForm::Checksum128, 255, 5, 132, 0x01},
                                         LayoutCase{BlockForm::Checksum128, 0, 127, 132, 0x01}));

TEST(BlockIsValid, RejectsEachDamagedField)
{
    std::vector<uint8_t> image(100, 0x42);
    for (const BlockForm form : {BlockForm::Crc1024, BlockForm::Checksum128}) {
        std::vector<uint8_t> good(kMaxBlockSize);
        const size_t size = BuildBlock(good.data(), form, 9, image.data(), image.size());
        // Flips one bit each in the header, the number, the complement, a data byte and the last
        // check byte. With 100 image bytes, index 50 lies inside the data in both forms, and each
        // damaged copy must fail.
        for (const size_t at : {size_t{0}, size_t{1}, size_t{2}, size_t{50}, size - 1}) {
            std::vector<uint8_t> bad = good;
            bad[at] ^= 0x10;
            EXPECT_FALSE(BlockIsValid(bad.data(), size, form)) << "byte " << at;
        }
        // An undamaged block checked with a size one byte short is refused as well.
        EXPECT_FALSE(BlockIsValid(good.data(), size - 1, form));
    }
}
