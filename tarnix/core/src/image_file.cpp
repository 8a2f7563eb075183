#include "tarnix/update_job.h"

#include "job_failure.h"

#include <sys/file.h>

#include <cctype>
#include <cstring>
#include <optional>
#include <utility>

namespace tarnix {
namespace {

constexpr char kNotRegular[] = "not a regular file";

// Folders too: the job sends files, and says so.
std::string reasonFor(const platform::FileFault& fault)
{
    return fault.kind == platform::FileFault::Kind::System ? std::strerror(fault.errorNumber) : kNotRegular;
}

bool refuse(UpdateJobContext& job, const std::string& reason)
{
    return fail(job, result::ImageFileInvalid, reason);
}

} // namespace

bool CheckAddress(std::string_view text)
{
    if (text.size() != 8)
        return false;
    uint32_t value = 0;
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    return value >= 0xBFC00000u && value <= 0xBFE00000u;
}

bool OpenImageFile(UpdateJobContext& job, const std::string& path)
{
    // Anything but a regular file could block the open or the read for ever
    // (a pipe without writer, a terminal) or never end (a device).
    platform::RegularFile file;
    if (const platform::FileFault fault = file.open(path))
        return refuse(job, reasonFor(fault));
    // Not shared: a program that holds the file locked keeps us out, and we
    // keep a writer that asks out while the job runs.
    if (::flock(file.descriptor(), LOCK_EX | LOCK_NB) != 0)
        return refuse(job, "in use by another program");
    job.imageFile = std::move(file);
    return true;
}

bool LoadImage(UpdateJobContext& job)
{
    job.imageData = {};
    const std::optional<uint64_t> size = job.imageFile.size();
    if (!size)
        return refuse(job, kNotRegular);
    // An empty image would leave the signal finder without firmware.
    if (*size == 0)
        return refuse(job, "the file is empty");
    if (*size > kMaxImageSize)
        return refuse(job, "larger than the " + std::to_string(kMaxImageSize / (1024 * 1024)) +
                               " MiB a signal finder takes");
    if (const platform::FileFault fault = job.imageFile.read(job.imageData, static_cast<size_t>(*size)))
        return refuse(job, reasonFor(fault));
    if (job.imageData.size() != *size) {
        job.imageData = {};
        return refuse(job, "the file got shorter while it was read");
    }
    job.imageSize.store(static_cast<uint32_t>(*size));
    return true;
}

} // namespace tarnix
