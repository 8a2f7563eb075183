// One document through open, edit, save and close: what it reads, what it
// refuses without changing anything, where its lists came from, when it
// counts as changed, and the backup its first save keeps.
#include <gtest/gtest.h>

#include "db_fixture.h"
#include "temp_dir.h"

#include "db/image_file.h"
#include "document/document.h"
#include "edit/satellite_edits.h"

#include <fstream>
#include <iterator>

namespace {

using namespace dbtest;
using doc::Document;

// Reads the whole file as bytes. A file that cannot be opened leaves the stream failed, so the
// iterator starts at its end and the result is empty.
std::vector<uint8_t> readAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before any later open of the same path.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Each test gets its own temporary folder and a fresh, empty document.
class DocumentTest : public ::testing::Test {
protected:
    // A satellite file of two satellites, built by a document of its own.
    std::filesystem::path twoSatellites()
    {
        // A separate document builds the file, so m_document is still untouched when a test
        // begins.
        Document maker;
        // Astra gets one transponder at 11000 and Hot Bird gets none, so opening this file gives a
        // satellite count of 2.
        addTp(maker.database(), addSat(maker.database(), "Astra", 1), 11000);
        addSat(maker.database(), "Hot Bird", 2);
        const std::filesystem::path path = m_dir.root() / "two.bin";
        platform::Message error;
        platform::Message skipped;
        // With backups off for the maker, a ".bak" beside the file can only come from saves made
        // through m_document.
        maker.setKeepBackups(false);
        // This is EXPECT rather than ASSERT because gtest's fatal assertions can only be used in
        // functions that return void.
        EXPECT_TRUE(maker.save(path, error, skipped)) << error.english();
        return path;
    }

    TempDir m_dir;
    Document m_document;
};

TEST_F(DocumentTest, OpenReadsTheFileIntoFreshListsAndAFreshHistory)
{
    const std::filesystem::path path = twoSatellites();
    // An extra satellite and an undo step are put in place before the open, to show that open
    // replaces both.
    addSat(m_document.database(), "Old", 9);
    m_document.history().record(edit::renameSatellite(m_document.database().satList, "Older"));
    // Only the address is kept, to compare against the database that open hands back.
    const DbState* before = &m_document.database();

    const Document::Opened opened = m_document.open(path);
    ASSERT_TRUE(opened.loaded) << opened.error.english();
    EXPECT_EQ(opened.previous.get(), before) << "handed back for the views to let go of";
    EXPECT_EQ(m_document.database().satCount, 2);
    EXPECT_EQ(m_document.source(), Document::Source::File);
    EXPECT_EQ(m_document.path(), path);
    EXPECT_FALSE(m_document.history().canUndo());
    EXPECT_FALSE(m_document.isModified());
}

TEST_F(DocumentTest, AFileThatCannotBeReadOrIsTooShortChangesNothing)
{
    const std::filesystem::path path = twoSatellites();
    ASSERT_TRUE(m_document.open(path).loaded);
    const std::filesystem::path shortFile = m_dir.root() / "short.bin";
    // The file holds only 100 bytes, so the expected error is the too-short message for that
    // length.
    writeAll(shortFile, std::vector<uint8_t>(100, 0xFF));
    const struct {
        std::filesystem::path file;
        std::string error;
    } cases[] = {
        {shortFile, db::tooShortForImage(100).english()},
        {m_dir.root() / "missing.bin", "No such file or directory"},
        {m_dir.root(), ""}, // a folder: the reader's own words
    };
    // Every case follows a successful open, so each check shows that a failed open keeps the
    // earlier lists and path. An empty expected text checks only that some error is given.
    for (const auto& c : cases) {
        const Document::Opened opened = m_document.open(c.file);
        EXPECT_FALSE(opened.loaded) << c.file;
        EXPECT_FALSE(opened.error.empty()) << c.file;
        if (!c.error.empty()) {
            EXPECT_NE(opened.error.english().find(c.error), std::string::npos) << opened.error.english();
        }
        EXPECT_FALSE(opened.previous) << "the lists stay";
        EXPECT_EQ(m_document.database().satCount, 2) << c.file;
        EXPECT_EQ(m_document.path(), path) << c.file;
    }
}

TEST_F(DocumentTest, AnImageWithoutAFileSystemLeavesTheDocumentEmpty)
{
    ASSERT_TRUE(m_document.open(twoSatellites()).loaded);
    const std::filesystem::path blank = m_dir.root() / "blank.bin";
    // Unlike the failures above, a full-size image of zeros reads without error, yet the document
    // ends up empty, with no source and no path.
    writeAll(blank, std::vector<uint8_t>(FS_IMAGE_SIZE, 0x00));
    const Document::Opened opened = m_document.open(blank);
    EXPECT_FALSE(opened.loaded);
    EXPECT_TRUE(opened.error.empty()) << "read, but no channel database";
    EXPECT_EQ(m_document.database().satCount, 0);
    EXPECT_EQ(m_document.source(), Document::Source::None);
    EXPECT_TRUE(m_document.path().empty());
}

TEST_F(DocumentTest, ChangesCountUntilASaveAndTheFirstSaveKeepsTheFileAsABackup)
{
    const std::filesystem::path path = twoSatellites();
    const std::vector<uint8_t> original = readAll(path);
    ASSERT_TRUE(m_document.open(path).loaded);
    // A pending unstored change counts as modified even while the history holds no step.
    m_document.setUnstoredChange(true);
    EXPECT_TRUE(m_document.isModified()) << "a value being typed";
    m_document.history().record(edit::renameSatellite(m_document.database().satList, "Astra 2"));
    // Clearing the flag leaves the recorded rename in the history, and that still counts as
    // modified.
    m_document.setUnstoredChange(false);
    EXPECT_TRUE(m_document.isModified());

    platform::Message error;
    platform::Message skipped;
    ASSERT_TRUE(m_document.save(path, error, skipped)) << error.english();
    // markSaved after the successful save sets the saved point, so isModified turns false.
    m_document.markSaved();
    EXPECT_FALSE(m_document.isModified());
    // The first save keeps the file's earlier bytes at the path with ".bak" appended.
    EXPECT_EQ(readAll(path.string() + ".bak"), original);
    // Undoing back past the saved point makes the document count as changed again.
    m_document.history().undo();
    EXPECT_TRUE(m_document.isModified());
    // This save writes the undone name "Astra", and the existing backup is not replaced.
    ASSERT_TRUE(m_document.save(path, error, skipped)) << error.english();
    EXPECT_EQ(readAll(path.string() + ".bak"), original) << "later saves keep the first backup";

    Document reopened;
    // A fresh document reading the file confirms that the undone name reached the disk.
    ASSERT_TRUE(reopened.open(path).loaded);
    EXPECT_EQ(reopened.database().satList->name(), "Astra");
}

TEST_F(DocumentTest, ListsFromTheBoxHaveNoFileAndCloseForgetsEverything)
{
    ASSERT_TRUE(m_document.open(twoSatellites()).loaded);
    auto received = std::make_unique<DbState>();
    addSat(*received, "Thor", 3);
    // replaceDatabase hands back the file's lists, which hold two satellites. setReceivedFromBox
    // then drops the path and marks the document unchanged.
    const std::unique_ptr<DbState> previous = m_document.replaceDatabase(std::move(received));
    m_document.setReceivedFromBox();
    EXPECT_EQ(previous->satCount, 2);
    EXPECT_EQ(m_document.source(), Document::Source::Box);
    EXPECT_TRUE(m_document.path().empty());
    EXPECT_FALSE(m_document.isModified());

    // An edit before close shows that close clears the history as well as the lists.
    m_document.history().record(edit::renameSatellite(m_document.database().satList, "Thor 2"));
    m_document.close();
    EXPECT_EQ(m_document.database().satCount, 0);
    EXPECT_EQ(m_document.source(), Document::Source::None);
    EXPECT_FALSE(m_document.history().canUndo());
    EXPECT_FALSE(m_document.isModified());
}

} // namespace
