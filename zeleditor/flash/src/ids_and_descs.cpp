/*
 * Keeps the table of file IDs and the list of open descriptors in FsState, together with the byte
 * count bytesUsed that follows their extents. An ID lives in the first empty slot of fs.ids until
 * its slot is reset. A descriptor points at its ID and marks it open, and for any mode but "r"
 * owns a write buffer counted in bufferCount. Removing an ID first removes its open descriptor,
 * and removing a descriptor drops the extents still buffered, so bytesUsed keeps matching the
 * extents that remain.
 */
#include "fs_internal.h"

#include <algorithm>
#include <cstring>
#include <new>

using flash::detail::traceEntry;

namespace {

bool sameName(const FS_ID& id, const char* name)
{
    return std::strcmp(id.name.data(), name) == 0;
}

} // namespace

namespace flash::detail {

// Compares addresses only and never dereferences `desc`, so a pointer to a descriptor already
// removed simply gives false.
bool descIsOpen(const FsState& fs, const FS_DESC* desc)
{
    const auto& descs = fs.descs;
    return desc != nullptr &&
           std::any_of(descs.begin(), descs.end(), [desc](const auto& d) { return d.get() == desc; });
}

// Only extents still in the write buffer go, each taking its length off bytesUsed; extents already
// in flash stay on the ID.
void dropBufferedExtents(FsState& fs, FS_DESC* desc)
{
    desc->id->extents.remove_if([&fs](const FS_EXTENT& e) {
        if (e.state != FS_EXTENT_BUFFERED)
            return false;
        fs.bytesUsed -= e.length;
        return true;
    });
    desc->fill = 0;
}

} // namespace flash::detail

FS_ID* FS_FindID(FsState& fs, const char* name)
{
    traceEntry(__func__);
    for (auto& slot : fs.ids)
        if (slot && sameName(*slot, name))
            return slot.get();
    return nullptr;
}

// Does not look for an ID of the same name; a name longer than FS_NAME_SIZE - 1 bytes is cut to
// that length, and nullptr means every slot is taken.
FS_ID* FS_AddNewID(FsState& fs, const char* name)
{
    traceEntry(__func__);
    for (auto& slot : fs.ids) {
        if (slot)
            continue;
        slot = std::make_unique<FS_ID>();
        std::strncpy(slot->name.data(), name, FS_NAME_SIZE - 1);
        return slot.get();
    }
    return nullptr;
}

void FS_RemoveID(FsState& fs, FS_ID* id)
{
    traceEntry(__func__);
    if (id == nullptr)
        return;
    // AddNewDesc refuses an ID that is already open, so at most one descriptor can point at it,
    // and it must go first while the ID still exists.
    if (id->open)
        for (auto& desc : fs.descs)
            if (desc->id == id) {
                FS_RemoveDesc(fs, desc.get());
                break;
            }
    for (auto& slot : fs.ids)
        if (slot.get() == id) {
            for (const FS_EXTENT& extent : id->extents)
                fs.bytesUsed -= extent.length;
            slot.reset();
            return;
        }
}

FS_DESC* FS_FindDesc(FsState& fs, const char* name)
{
    traceEntry(__func__);
    for (auto& desc : fs.descs)
        if (sameName(*desc->id, name))
            return desc.get();
    return nullptr;
}

FS_DESC* FS_AddNewDesc(FsState& fs, FS_ID* id, const char* mode)
{
    traceEntry(__func__);
    // The buffer limit is checked even for mode "r", which takes no buffer.
    if (id == nullptr || id->open || fs.bufferCount >= FS_MAX_WRITE_BUFFERS)
        return nullptr;
    auto desc = std::make_unique<FS_DESC>();
    desc->id = id;
    // "w" gives write access and any other string but "r" gives read-write; "r" keeps the
    // descriptor's default access.
    if (std::strcmp(mode, "r") != 0) {
        desc->access = std::strcmp(mode, "w") == 0 ? FS_ACCESS_WRITE : FS_ACCESS_READ_WRITE;
        try {
            // On allocation failure nothing has changed yet: the descriptor is freed, and neither
            // bufferCount nor the open flag has moved.
            desc->buffer = std::make_unique_for_overwrite<uint8_t[]>(FS_BUFFER_SIZE);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        ++fs.bufferCount;
    }
    fs.descs.push_front(std::move(desc));
    id->open = true;
    return fs.descs.front().get();
}

void FS_RemoveDesc(FsState& fs, FS_DESC* desc)
{
    traceEntry(__func__);
    if (desc == nullptr)
        return;
    desc->id->open = false;
    if (desc->buffer) {
        flash::detail::dropBufferedExtents(fs, desc);
        --fs.bufferCount;
    }
    fs.descs.remove_if([desc](const auto& d) { return d.get() == desc; });
}

uint32_t FS_IdSize(const FS_ID* id)
{
    uint32_t size = 0;
    for (const FS_EXTENT& extent : id->extents)
        size += extent.length;
    return size;
}

// Folds only the extents in flash into the CRC, in list order and in FS_BUFFER_SIZE chunks; a
// short read still adds the bytes it got, then moves on to the next extent.
uint32_t FS_FileCrc(FsState& fs, const FS_ID* id)
{
    uint32_t crc = FS_CRC_INIT;
    for (const FS_EXTENT& extent : id->extents) {
        if (extent.state != FS_EXTENT_IN_FLASH)
            continue;
        for (uint32_t done = 0; done < extent.length;) {
            const uint32_t chunk = std::min(extent.length - done, FS_BUFFER_SIZE);
            const uint32_t got = FS_FlashRead(fs, extent.address + done, chunk, fs.crcBuffer.data());
            crc = FS_Crc32Update(crc, fs.crcBuffer.data(), got);
            if (got != chunk)
                break;
            done += chunk;
        }
    }
    return crc;
}
