#pragma once
// Fixture and helpers shared by the data manager's tests.
#include "flash/control_record.h"
#include "flash/file_system.h"
#include "fs_state.h"
#include "nor_device.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// Each test starts on a file system of its own with an erased NOR image
// attached.
class FlashTest : public ::testing::Test {
protected:
    void SetUp() override;

    FsState& fs() { return *m_fs; }
    // A new file system in place of the test's, with nothing attached.
    void startAfresh() { m_fs = std::make_unique<flash::FileSystem>(); }
    // Replaces the NOR image (and forgets the old one's history).
    void useImage(std::vector<uint8_t> image);
    int mount() { return FS_Init(fs(), &FS_EDITOR_INIT_PARAM); }
    void remount();

    std::unique_ptr<flash::FileSystem> m_fs = std::make_unique<flash::FileSystem>();
    std::unique_ptr<NorDevice> m_nor = std::make_unique<NorDevice>();
};

// Deterministic bytes that differ between seeds and positions.
std::vector<uint8_t> pattern(size_t length, uint32_t seed);

// Whole-file helpers on a mounted file system; false / nullopt on any refusal.
bool writeFile(FsState& fs, const char* name, const std::vector<uint8_t>& contents);
std::optional<std::vector<uint8_t>> readFile(FsState& fs, const char* name);

// An erased image whose control block holds the given records in order.
std::vector<uint8_t> imageWithRecords(const std::vector<flash::ControlRecord>& records);

// The control record of an image that holds nothing but the named empty files.
flash::ControlRecord emptyFilesRecord(std::vector<std::string> names);

// Collects everything traced while it lives.
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};
