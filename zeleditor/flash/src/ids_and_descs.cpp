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

bool descIsOpen(const FS_DESC* desc)
{
    const auto& descs = FS_State().descs;
    return desc != nullptr &&
           std::any_of(descs.begin(), descs.end(), [desc](const auto& d) { return d.get() == desc; });
}

void dropBufferedExtents(FS_DESC* desc)
{
    FsState& s = FS_State();
    desc->id->extents.remove_if([&s](const FS_EXTENT& e) {
        if (e.state != FS_EXTENT_BUFFERED)
            return false;
        s.bytesUsed -= e.length;
        return true;
    });
    desc->fill = 0;
}

} // namespace flash::detail

FS_ID* FS_FindID(const char* name)
{
    traceEntry(__func__);
    for (auto& slot : FS_State().ids)
        if (slot && sameName(*slot, name))
            return slot.get();
    return nullptr;
}

FS_ID* FS_AddNewID(const char* name)
{
    traceEntry(__func__);
    for (auto& slot : FS_State().ids) {
        if (slot)
            continue;
        slot = std::make_unique<FS_ID>();
        std::strncpy(slot->name.data(), name, FS_NAME_SIZE - 1);
        return slot.get();
    }
    return nullptr;
}

void FS_RemoveID(FS_ID* id)
{
    traceEntry(__func__);
    if (id == nullptr)
        return;
    FsState& s = FS_State();
    if (id->open)
        for (auto& desc : s.descs)
            if (desc->id == id) {
                FS_RemoveDesc(desc.get());
                break;
            }
    for (auto& slot : s.ids)
        if (slot.get() == id) {
            for (const FS_EXTENT& extent : id->extents)
                s.bytesUsed -= extent.length;
            slot.reset();
            return;
        }
}

FS_DESC* FS_FindDesc(const char* name)
{
    traceEntry(__func__);
    for (auto& desc : FS_State().descs)
        if (sameName(*desc->id, name))
            return desc.get();
    return nullptr;
}

FS_DESC* FS_AddNewDesc(FS_ID* id, const char* mode)
{
    traceEntry(__func__);
    FsState& s = FS_State();
    if (id == nullptr || id->open || s.bufferCount >= FS_MAX_WRITE_BUFFERS)
        return nullptr;
    auto desc = std::make_unique<FS_DESC>();
    desc->id = id;
    if (std::strcmp(mode, "r") != 0) {
        desc->access = std::strcmp(mode, "w") == 0 ? FS_ACCESS_WRITE : FS_ACCESS_READ_WRITE;
        try {
            desc->buffer = std::make_unique_for_overwrite<uint8_t[]>(FS_BUFFER_SIZE);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        ++s.bufferCount;
    }
    s.descs.push_front(std::move(desc));
    id->open = true;
    return s.descs.front().get();
}

void FS_RemoveDesc(FS_DESC* desc)
{
    traceEntry(__func__);
    if (desc == nullptr)
        return;
    FsState& s = FS_State();
    desc->id->open = false;
    if (desc->buffer) {
        flash::detail::dropBufferedExtents(desc);
        --s.bufferCount;
    }
    s.descs.remove_if([desc](const auto& d) { return d.get() == desc; });
}

uint32_t FS_IdSize(const FS_ID* id)
{
    uint32_t size = 0;
    for (const FS_EXTENT& extent : id->extents)
        size += extent.length;
    return size;
}

uint32_t FS_FileCrc(const FS_ID* id)
{
    FsState& s = FS_State();
    uint32_t crc = FS_CRC_INIT;
    for (const FS_EXTENT& extent : id->extents) {
        if (extent.state != FS_EXTENT_IN_FLASH)
            continue;
        for (uint32_t done = 0; done < extent.length;) {
            const uint32_t chunk = std::min(extent.length - done, FS_BUFFER_SIZE);
            const uint32_t got = FS_FlashRead(extent.address + done, chunk, s.crcBuffer.data());
            crc = FS_Crc32Update(crc, s.crcBuffer.data(), got);
            if (got != chunk)
                break;
            done += chunk;
        }
    }
    return crc;
}
