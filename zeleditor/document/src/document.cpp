#include "document/document.h"

#include <new>
#include <system_error>
#include <utility>

#include "db/backup.h"
#include "db/safe_write.h"
#include "flash/fs.h"

namespace doc {

Document::Document() : m_database(std::make_unique<DbState>())
{
    try {
        m_image.assign(FS_IMAGE_SIZE, 0xFF);
        FS_SetImage(m_fileSystem, m_image.data());
    } catch (const std::bad_alloc&) {
        m_image.clear(); // the owner says so; the lists still work
    }
}

std::unique_ptr<DbState> Document::replaceDatabase(std::unique_ptr<DbState> next)
{
    m_selection = {};
    std::swap(m_database, next);
    return next;
}

void Document::dropStaleSelection()
{
    edit::dropStale(m_selection, *m_database);
}

bool Document::writeImage(const std::filesystem::path& path, std::string& error, std::string& skipped)
{
    // One backup a file however it is spelt: links and ".." lead to the same.
    std::error_code code;
    std::filesystem::path file = std::filesystem::weakly_canonical(path, code);
    if (code)
        file = path;
    if (!m_keepBackups || m_backedUp.count(file))
        return db::writeFileSafely(path, m_image, &error);
    if (!db::saveWithBackup(path, m_image, &error, &skipped))
        return false;
    m_backedUp.insert(file);
    return true;
}

} // namespace doc
