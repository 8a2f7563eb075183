#pragma once
// One open satellite file: the flash image and the file system over it,
// the channel database decoded from it, the records the views have selected, and the backups its saves
// keep. Whatever edits, loads, saves or transfers the list is given the
// document (or its database) to work on; nothing reaches it any other way.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "db/database.h"
#include "edit/selection.h"
#include "flash/file_system.h"

namespace doc {

class Document {
public:
    Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    DbState& database() { return *m_database; }
    const DbState& database() const { return *m_database; }
    edit::Selection& selection() { return m_selection; }
    // FS_IMAGE_SIZE bytes; empty when it could not be allocated.
    std::vector<uint8_t>& image() { return m_image; }
    const std::vector<uint8_t>& image() const { return m_image; }
    // The file system over the image, for loads and builds.
    FsState& fileSystem() { return m_fileSystem; }

    // Puts `next` in place of the database and hands back the one it
    // replaces: views may still point into its records, so the caller lets
    // it go once they are gone. The selection is dropped.
    [[nodiscard]] std::unique_ptr<DbState> replaceDatabase(std::unique_ptr<DbState> next);
    // The selection keeps only records still in the lists; after every
    // edit, undo and redo.
    void dropStaleSelection();

    // With backups kept, the first save to a file in this session keeps the
    // file as it was in FILE.bak; later saves to it write the file alone.
    void setKeepBackups(bool keep) { m_keepBackups = keep; }
    bool keepBackups() const { return m_keepBackups; }
    // Writes the image to `path` under that policy. False with the reason in
    // `error`; `skipped` names a backup left alone (not a regular file).
    [[nodiscard]] bool writeImage(const std::filesystem::path& path, std::string& error, std::string& skipped);

private:
    std::unique_ptr<DbState> m_database;
    edit::Selection m_selection;
    std::vector<uint8_t> m_image;
    flash::FileSystem m_fileSystem;
    bool m_keepBackups = true;
    std::set<std::filesystem::path> m_backedUp;
};

} // namespace doc
