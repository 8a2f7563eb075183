/*
 * Wraps detail::PreparedWrite for whole-file writes that follow links: one call only checks
 * whether the target may be replaced, and the other prepares the bytes and then commits them.
 */
#include "db/safe_write.h"

#include "prepared_write.h"

namespace db {

using detail::PreparedWrite;

bool mayWriteFileSafely(const std::filesystem::path& target, platform::Message* error)
{
    return PreparedWrite::mayReplace(target, PreparedWrite::Links::Follow, error);
}

bool writeFileSafely(const std::filesystem::path& target, std::span<const uint8_t> bytes, platform::Message* error)
{
    std::optional<PreparedWrite> prepared = PreparedWrite::prepare(target, bytes, PreparedWrite::Links::Follow, error);
    // Commit runs only after a successful prepare; either failure returns false with its reason in
    // error.
    return prepared && prepared->commit(error);
}

} // namespace db
