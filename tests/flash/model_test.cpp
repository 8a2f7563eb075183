// Long seeded runs of random file operations, checked step by step against a
// plain in-memory model of the files.
#include "flash_test_support.h"

#include <algorithm>
#include <map>
#include <random>

namespace {

// A write that would bring the total size of all files above three blocks must be refused.
constexpr uint32_t kCapacity = 3 * FS_BLOCK_SIZE;
// Only a few names, so opens often hit files that exist or are already open.
const char* const kNames[] = {"satlist.txt", "user_tp.txt", "channel.txt", "OrgFavList.txt", "a", "b"};

// What one open descriptor should be doing.
struct ModelDesc {
    FS_DESC* desc = nullptr;
    bool canRead = false;
    bool canWrite = false;
    uint32_t position = 0;
    // These mirror the descriptor flags that decide where the next read or write starts.
    bool seeked = false;
    bool read = false;
    bool written = false;
};

// Parameterised by the random seed, so a failing run repeats exactly.
class FlashModel : public FlashTest, public ::testing::WithParamInterface<uint32_t> {
protected:
    void SetUp() override
    {
        FlashTest::SetUp();
        ASSERT_EQ(mount(), FS_SUCCESS);
        m_rng.seed(GetParam());
    }

    // Uniform in 0..below − 1; below must be at least 1.
    uint32_t random(uint32_t below) { return std::uniform_int_distribution<uint32_t>(0, below - 1)(m_rng); }
    const char* anyName() { return kNames[random(std::size(kNames))]; }

    uint32_t totalSize() const
    {
        uint32_t total = 0;
        for (const auto& [name, contents] : m_files)
            total += static_cast<uint32_t>(contents.size());
        return total;
    }

    int writeBuffers() const
    {
        return static_cast<int>(
            std::count_if(m_open.begin(), m_open.end(), [](const auto& o) { return o.second.canWrite; }));
    }

    // Four equally likely bands, from tiny up to well past one 16384-byte write buffer.
    uint32_t randomLength()
    {
        switch (random(4)) {
        case 0: return 1 + random(64);
        case 1: return 1 + random(4000);
        case 2: return 1 + random(20000);
        default: return 1 + random(50000);
        }
    }

    void open()
    {
        const char* name = anyName();
        static const char* const modes[] = {"r", "w", "rw", "wr"};
        const std::string mode = modes[random(4)];
        const bool exists = m_files.count(name) != 0;
        // An open should succeed when the name is not already open and fewer than
        // FS_MAX_WRITE_BUFFERS writable descriptors exist, even for a reader. The file must also
        // exist, unless the mode may create it.
        const bool expected = !m_open.count(name) && writeBuffers() < FS_MAX_WRITE_BUFFERS && (exists || mode != "r");
        FS_DESC* desc = FS_FileOpen(fs(), name, mode.c_str());
        ASSERT_EQ(desc != nullptr, expected) << name << " " << mode;
        if (!desc)
            return;
        // A file opened for writing exists from now on, empty until written.
        m_files[name];
        // Only "w" forbids reading and only "r" forbids writing.
        m_open[name] = {desc, mode != "w", mode != "r"};
    }

    ModelDesc* anyOpen()
    {
        if (m_open.empty())
            return nullptr;
        auto it = m_open.begin();
        std::advance(it, random(static_cast<uint32_t>(m_open.size())));
        // The map value does not hold the name, so callers reach the file through m_current.
        m_current = it->first;
        return &it->second;
    }

    void write()
    {
        ModelDesc* d = anyOpen();
        if (!d)
            return;
        const uint32_t itemSize = 1 + random(8);
        // Only whole items are written: a length of 10 with item size 4 gives 2 items, or 8 bytes.
        const uint32_t items = std::max(1u, randomLength() / itemSize);
        const auto data = pattern(itemSize * items, ++m_writes);
        const uint32_t got = FS_FileWrite(fs(), data.data(), itemSize, items, d->desc);
        if (!d->canWrite) {
            ASSERT_EQ(got, 0u);
            return;
        }
        // A write after a read restarts at 0 as if there had been no seek, so it may replace the
        // file.
        if (d->read) {
            d->position = 0;
            d->read = d->seeked = false;
        }
        d->written = true;
        std::vector<uint8_t>& contents = m_files[m_current];
        std::vector<uint8_t> after = contents;
        // With no seek and position 0 the write replaces the file, so "ab" over "0123456789"
        // leaves "ab". Otherwise it overwrites from the position and grows the file as needed.
        if (!d->seeked && d->position == 0)
            after.clear();
        after.resize(std::max<size_t>(after.size(), d->position + data.size()));
        std::copy(data.begin(), data.end(), after.begin() + d->position);
        // The capacity check swaps the file's old size for its new one. A refused write leaves the
        // contents and the position unchanged.
        if (totalSize() - contents.size() + after.size() > kCapacity) {
            ASSERT_EQ(got, 0u) << "over capacity";
            return;
        }
        ASSERT_EQ(got, items);
        contents = std::move(after);
        d->position += static_cast<uint32_t>(data.size());
    }

    void read()
    {
        ModelDesc* d = anyOpen();
        if (!d)
            return;
        const uint32_t itemSize = 1 + random(8);
        // At least one item, so every read asks for some bytes.
        const uint32_t items = 1 + randomLength() / itemSize;
        std::vector<uint8_t> buffer(size_t(itemSize) * items);
        const uint32_t got = FS_FileRead(fs(), buffer.data(), itemSize, items, d->desc);
        if (!d->canRead) {
            ASSERT_EQ(got, 0u);
            return;
        }
        // A read after a write restarts at 0.
        if (d->written) {
            d->position = 0;
            d->written = d->seeked = false;
        }
        d->read = true;
        const std::vector<uint8_t>& contents = m_files[m_current];
        const uint32_t n = std::min<uint32_t>(static_cast<uint32_t>(buffer.size()),
                                              static_cast<uint32_t>(contents.size()) - d->position);
        // Only whole items are counted, yet the position moves over all n bytes. With 30 bytes
        // left and item size 4, that gives 7 items and a move of 30.
        ASSERT_EQ(got, n / itemSize);
        ASSERT_TRUE(std::equal(contents.begin() + d->position, contents.begin() + d->position + n, buffer.begin()))
            << m_current << " at " << d->position;
        d->position += n;
    }

    void seek()
    {
        ModelDesc* d = anyOpen();
        if (!d)
            return;
        const int64_t size = static_cast<int64_t>(m_files[m_current].size());
        const int origin = static_cast<int>(random(3));
        // SET and END offsets run from 0 to size + 1, one past the valid range. CUR subtracts a
        // second draw, so its offset can go negative.
        const int32_t offset =
            static_cast<int32_t>(random(static_cast<uint32_t>(size) + 2)) -
            (origin == FS_SEEK_CUR ? static_cast<int32_t>(random(static_cast<uint32_t>(size) + 2)) : 0);
        const int64_t target = origin == FS_SEEK_SET   ? offset
                               : origin == FS_SEEK_CUR ? d->position + int64_t(offset)
                                                       : size - offset;
        const bool ok = target >= 0 && target <= size;
        ASSERT_EQ(FS_FileSeek(fs(), d->desc, offset, origin), ok ? FS_SUCCESS : FS_ERR_PARAM);
        // The flags change whether or not the seek succeeds, and negative offsets never arise here
        // for SET or END.
        d->seeked = true;
        d->read = d->written = false;
        if (ok)
            d->position = static_cast<uint32_t>(target);
    }

    void close()
    {
        if (!anyOpen())
            return;
        ASSERT_EQ(FS_FileClose(fs(), m_open[m_current].desc), FS_SUCCESS);
        m_open.erase(m_current);
    }

    void remountAndCompare()
    {
        // Unmount closes every descriptor, so the model drops them all.
        m_open.clear();
        remount();
        for (const auto& [name, contents] : m_files)
            ASSERT_EQ(readFile(fs(), name.c_str()), contents) << name;
    }

    std::mt19937 m_rng;
    std::map<std::string, std::vector<uint8_t>> m_files;
    std::map<std::string, ModelDesc> m_open;
    std::string m_current;
    uint32_t m_writes = 0;
};

TEST_P(FlashModel, AgreesWithTheModel)
{
    for (int step = 0; step < 3000; ++step) {
        // The weights are 15 % open, 35 % write, 20 % read, 15 % seek, 12 % close and 3 % remount.
        const uint32_t pick = random(100);
        if (pick < 15)
            open();
        else if (pick < 50)
            write();
        else if (pick < 70)
            read();
        else if (pick < 85)
            seek();
        else if (pick < 97)
            close();
        else
            remountAndCompare();
        // A failed ASSERT inside a helper only leaves that helper. So the loop checks for it here
        // and names the seed and step.
        if (HasFatalFailure())
            FAIL() << "seed " << GetParam() << " step " << step;
        // bytesUsed must match the model's total file size after every step.
        ASSERT_EQ(fs().bytesUsed, totalSize()) << "step " << step;
    }
    remountAndCompare();
    // The run went round the ring and through the control block many times.
    int dataErases = 0;
    // Image blocks 1 to 4 are data blocks 27 to 30; image block 0 is the control block.
    for (size_t block = 1; block < 5; ++block)
        dataErases += m_nor->eraseCount(block);
    EXPECT_GE(dataErases, 40);
    EXPECT_GE(m_nor->eraseCount(0), 3);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FlashModel, ::testing::Values(1u, 2u, 3u, 20261212u));

} // namespace
