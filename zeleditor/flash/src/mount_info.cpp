/*
 * Builds an FS_MOUNT_INFO snapshot of the mounted state and lists each file with its size and
 * extents, marking the buffered ones.
 */
#include "fs_internal.h"

namespace {

FS_FILE_INFO describeFile(const FS_ID& id)
{
    FS_FILE_INFO file{id.name.data(), FS_IdSize(&id), {}};
    for (const FS_EXTENT& extent : id.extents)
        file.extents.push_back({extent.address, extent.length, extent.state == FS_EXTENT_BUFFERED});
    return file;
}

} // namespace

int FS_GetMountInfo(FsState& fs, FS_MOUNT_INFO* info)
{
    if (info == nullptr || !flash::detail::isMounted(fs))
        return FS_ERR_PARAM;
    // Capacity leaves out one data block: 5 data blocks count as 4.
    const uint32_t capacity = (fs.dataBlocks - 1u) * FS_BLOCK_SIZE;
    *info = {fs.ctrlScan, fs.writePointer, fs.spareBlock, fs.bytesUsed, capacity, {}};
    for (const auto& id : fs.ids)
        if (id)
            info->files.push_back(describeFile(*id));
    return FS_SUCCESS;
}
