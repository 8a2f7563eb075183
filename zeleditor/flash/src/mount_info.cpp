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

int FS_GetMountInfo(FS_MOUNT_INFO* info)
{
    if (info == nullptr || !flash::detail::isMounted())
        return FS_ERR_PARAM;
    const FsState& s = FS_State();
    const uint32_t capacity = (s.dataBlocks - 1u) * FS_BLOCK_SIZE;
    *info = {s.ctrlScan, s.writePointer, s.spareBlock, s.bytesUsed, capacity, {}};
    for (const auto& id : s.ids)
        if (id)
            info->files.push_back(describeFile(*id));
    return FS_SUCCESS;
}
