#include "db/safe_write.h"

#include "prepared_write.h"

namespace db {

using detail::PreparedWrite;

bool mayWriteFileSafely(const std::filesystem::path& target, std::string* error)
{
    return PreparedWrite::mayReplace(target, PreparedWrite::Links::Follow, error);
}

bool writeFileSafely(const std::filesystem::path& target, std::span<const uint8_t> bytes, std::string* error)
{
    std::optional<PreparedWrite> prepared = PreparedWrite::prepare(target, bytes, PreparedWrite::Links::Follow, error);
    return prepared && prepared->commit(error);
}

} // namespace db
