#pragma once
// One open satellite file: the flash image and the file system over it, the
// channel database decoded from it, the records the views have selected,
// the edit history, the file it came from and the backups its saves keep.
// Whatever edits, loads, saves or transfers the list is given the document
// (or its database) to work on; nothing reaches it any other way.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "db/database.h"
#include "document/history.h"
#include "edit/selection.h"
#include "flash/file_system.h"
#include "platform/message.h"

namespace doc {

class Document {
public:
    // Where the lists came from, which decides what Save does.
    enum class Source {
        None, // nothing loaded
        File, // path() holds them
        Box, // received from the box: no file yet
    };

    Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    DbState& database() { return *m_database; }
    const DbState& database() const { return *m_database; }
    edit::Selection& selection() { return m_selection; }
    History& history() { return m_history; }
    const History& history() const { return m_history; }
    // FS_IMAGE_SIZE bytes; empty when it could not be allocated.
    std::vector<uint8_t>& image() { return m_image; }
    const std::vector<uint8_t>& image() const { return m_image; }

    Source source() const { return m_source; }
    // The file Save writes; empty unless the source is a file.
    const std::filesystem::path& path() const { return m_path; }
    // Unsaved changes: steps since the save, or a change the views hold
    // before they store it (a value being typed).
    bool isModified() const { return m_unstoredChange || !m_history.atSavedState(); }
    void setUnstoredChange(bool unstored) { m_unstoredChange = unstored; }
    // The lists as they stand are the file's.
    void markSaved();

    // What open() did: the lists it replaced go to the caller, since views
    // may still point into their records.
    struct Opened {
        bool loaded = false;
        // Why not: the reader's reason, or empty for a file whose file
        // system holds no channel database (the document is then empty).
        platform::Message error;
        std::unique_ptr<DbState> previous;
    };
    // Reads a satellite file and decodes it: the document holds it, named by
    // `path`, with a fresh history. A file that cannot be read or is too
    // short changes nothing.
    [[nodiscard]] Opened open(const std::filesystem::path& path);
    // Puts `next` in place of the database with a fresh history (`asSaved`:
    // no change to save yet) and no selection; hands back the one it
    // replaces, as open() does. The source stays.
    [[nodiscard]] std::unique_ptr<DbState> replaceDatabase(std::unique_ptr<DbState> next, bool asSaved = true);
    // The lists came from the box: Save asks for a file.
    void setReceivedFromBox();
    // Nothing loaded: empty lists, no file, no history.
    void close();
    // Saving to another file makes it the document's.
    void setPath(const std::filesystem::path& path);

    // The selection keeps only records still in the lists; after every
    // edit, undo and redo.
    void dropStaleSelection();

    // Rebuilds the image from the lists; a DB_BuildImage result. The lists
    // take the numbers the image holds.
    [[nodiscard]] int buildImage();
    // With backups kept, the first save to a file in this session keeps the
    // file as it was in FILE.bak; later saves to it write the file alone.
    void setKeepBackups(bool keep) { m_keepBackups = keep; }
    bool keepBackups() const { return m_keepBackups; }
    // Builds the image and writes it to `path` under that policy. False
    // with the reason in `error`; `skipped` names a backup left alone (not
    // a regular file), empty when none was. A build that fails writes nothing: its image would
    // not load again.
    [[nodiscard]] bool save(const std::filesystem::path& path, platform::Message& error, platform::Message& skipped);

private:
    bool writeImage(const std::filesystem::path& path, platform::Message& error, platform::Message& skipped);

    std::unique_ptr<DbState> m_database;
    edit::Selection m_selection;
    History m_history;
    std::vector<uint8_t> m_image;
    flash::FileSystem m_fileSystem;
    Source m_source = Source::None;
    std::filesystem::path m_path;
    bool m_unstoredChange = false;
    bool m_keepBackups = true;
    std::set<std::filesystem::path> m_backedUp;
};

} // namespace doc
