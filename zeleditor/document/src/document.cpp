/*
 * Implements Document. The constructor allocates a flash image and attaches the file system to it.
 * open() copies a file into that image and decodes a fresh database from it. save() rebuilds the
 * image from the lists and writes it, keeping a backup on the first save to each file in a
 * session. Replacing or closing the database restarts the history and clears the selection.
 */
#include "document/document.h"

#include <algorithm>
#include <new>
#include <system_error>
#include <utility>

#include "db/backup.h"
#include "db/image.h"
#include "db/image_file.h"
#include "db/safe_write.h"
#include "flash/fs.h"

namespace doc {

Document::Document() : m_database(std::make_unique<DbState>())
{
    try {
        // The image starts filled with 0xFF, and the file system works on this same buffer for the
        // document's life.
        m_image.assign(FS_IMAGE_SIZE, 0xFF);
        FS_SetImage(m_fileSystem, m_image.data());
    } catch (const std::bad_alloc&) {
        m_image.clear(); // the owner says so; the lists still work
    }
}

void Document::markSaved()
{
    m_unstoredChange = false;
    m_history.markSaved();
}

Document::Opened Document::open(const std::filesystem::path& path)
{
    Opened opened;
    // An image that could not be allocated makes open fail before anything is read, leaving the
    // document as it was.
    if (m_image.empty()) {
        opened.error = {QT_TRANSLATE_NOOP("CoreMessage", "Insufficient memory !")};
        return opened;
    }
    const auto bytes = db::readImageFile(path, opened.error);
    if (!bytes)
        return opened;
    // The file's bytes overwrite the image from its start; decoding reads them through
    // m_fileSystem, which views that image.
    std::copy(bytes->begin(), bytes->end(), m_image.begin());
    auto next = std::make_unique<DbState>();
    opened.loaded = DB_LoadImage(*next, m_fileSystem) == DB_OK;
    // The old database goes to the caller even when decoding failed, since views may still point
    // into its records; on failure the new database is freed and the document is left with no
    // source.
    opened.previous = replaceDatabase(std::move(next));
    if (opened.loaded) {
        setPath(path);
    } else {
        DB_FreeAll(*m_database);
        m_source = Source::None;
        m_path.clear();
    }
    return opened;
}

std::unique_ptr<DbState> Document::replaceDatabase(std::unique_ptr<DbState> next, bool asSaved)
{
    m_selection = {};
    m_history.restart(asSaved);
    m_unstoredChange = false;
    // The swap leaves the old database in next, which is handed back.
    std::swap(m_database, next);
    return next;
}

void Document::setReceivedFromBox()
{
    m_source = Source::Box;
    m_path.clear();
}

void Document::close()
{
    DB_ResetState(*m_database);
    m_selection = {};
    m_history.restart(true);
    m_unstoredChange = false;
    m_source = Source::None;
    m_path.clear();
}

void Document::setPath(const std::filesystem::path& path)
{
    m_source = Source::File;
    m_path = path;
}

void Document::dropStaleSelection()
{
    edit::dropStale(m_selection, *m_database);
}

int Document::buildImage()
{
    return m_image.empty() ? DB_ERR_IMAGE : DB_BuildImage(*m_database, m_fileSystem);
}

bool Document::save(const std::filesystem::path& path, platform::Message& error, platform::Message& skipped)
{
    if (m_image.empty()) {
        error = {QT_TRANSLATE_NOOP("CoreMessage", "Insufficient memory !")};
        return false;
    }
    // A failed build returns before anything is written, so the file on disk stays as it was.
    if (const int built = buildImage(); built != DB_OK) {
        error = {db::buildErrorText(built)};
        return false;
    }
    return writeImage(path, error, skipped);
}

bool Document::writeImage(const std::filesystem::path& path, platform::Message& error, platform::Message& skipped)
{
    // One backup a file however it is spelt: links and ".." lead to the same.
    std::error_code code;
    std::filesystem::path file = std::filesystem::weakly_canonical(path, code);
    // A path that cannot be canonicalised is keyed by the spelling given.
    if (code)
        file = path;
    // With backups off, or with this file already backed up this session, the image is written
    // plainly.
    if (!m_keepBackups || m_backedUp.count(file))
        return db::writeFileSafely(path, m_image, &error);
    if (!db::saveWithBackup(path, m_image, &error, &skipped))
        return false;
    // The file is recorded only after a successful save, so a failed first save tries the backup
    // again next time.
    m_backedUp.insert(file);
    return true;
}

} // namespace doc
