/*
 * Implements open, close, seek, read and write over each file's extent chain, where an extent
 * points either at flash or at a range in the descriptor's write buffer. A write carves an empty
 * buffered extent into the chain at the position, copies the data into the buffer, and flushes
 * whenever the buffer would overflow. FS_iFileFlush moves buffered extents to the write pointer,
 * splitting them at block ends, and FS_FusionFSH merges neighbours. The seeked, read and written
 * flags decide whether a write replaces the file or overwrites in place.
 */
#include "fs_internal.h"

#include <algorithm>
#include <cstring>
#include <iterator>

using flash::detail::descIsOpen;
using flash::detail::isMounted;
using flash::detail::traceEntry;

namespace {

bool validName(const char* name)
{
    if (name == nullptr)
        return false;
    const size_t length = strnlen(name, FS_NAME_SIZE);
    // Accepts 1 to FS_NAME_SIZE - 1 characters; a name with no terminator in its first
    // FS_NAME_SIZE bytes is refused.
    return length >= 1 && length < FS_NAME_SIZE;
}

bool validMode(const char* mode)
{
    return mode != nullptr && (std::strcmp(mode, "r") == 0 || std::strcmp(mode, "w") == 0 ||
                               std::strcmp(mode, "rw") == 0 || std::strcmp(mode, "wr") == 0);
}

// Bytes used once a write of n bytes at the descriptor's position is done.
int64_t bytesUsedAfterWrite(const FsState& fs, const FS_DESC& desc, uint64_t n)
{
    // Example with 300 bytes used and a 100-byte file: an unseeked write of n bytes at 0 gives 200
    // + n. After a seek to 80, a write of 50 replaces the 20-byte tail and gives 330. An unseeked
    // write at a later position only adds n.
    const int64_t size = FS_IdSize(desc.id);
    const int64_t tail = size - desc.position;
    int64_t used = fs.bytesUsed;
    if (!desc.seeked && desc.position == 0)
        used -= size; // replaces the file
    else if (desc.seeked)
        used -= std::min<int64_t>(tail, int64_t(n)); // overwrites inside the file
    return used + int64_t(n);
}

// Makes room for n bytes at the position and returns the empty buffered
// extent that will hold them.
FS_EXTENT_CHAIN::iterator prepareChain(FS_DESC& desc, uint64_t n)
{
    FS_EXTENT_CHAIN& chain = desc.id->extents;
    const uint32_t size = FS_IdSize(desc.id);
    const uint32_t position = desc.position;
    const FS_EXTENT fresh{0, 0, FS_EXTENT_BUFFERED};
    // An empty file, an unseeked write at 0, or a seeked write at 0 that covers the whole file
    // discards the chain; the buffer fill restarts only when the descriptor is not seeked.
    if (size == 0 || (!desc.seeked && position == 0) || (desc.seeked && position == 0 && n >= size)) {
        chain.clear();
        if (!desc.seeked)
            desc.fill = 0;
        return chain.insert(chain.end(), fresh);
    }
    auto it = chain.begin();
    uint32_t start = 0;
    // Finds the extent that holds the position; when the position equals the size, the walk
    // reaches the end and the new extent is appended.
    while (it != chain.end() && start + it->length <= position) {
        start += it->length;
        ++it;
    }
    if (it != chain.end() && start < position) {
        const uint32_t head = position - start;
        FS_EXTENT rest{it->length - head, it->address + head, it->state};
        it->length = head;
        it = chain.insert(std::next(it), rest);
    }
    // Example: one flash extent of 100 at A, with position 30 and n 20, becomes [30 at A] and [70
    // at A+30]. The second is trimmed to [50 at A+50], and the empty extent goes between them.
    for (uint64_t remove = n; it != chain.end() && remove > 0;) {
        if (it->length <= remove) {
            remove -= it->length;
            it = chain.erase(it);
        } else {
            it->length -= static_cast<uint32_t>(remove);
            it->address += static_cast<uint32_t>(remove);
            remove = 0;
        }
    }
    return chain.insert(it, fresh);
}

// Copies data into the write buffer as the given extent.
void bufferData(FS_DESC& desc, FS_EXTENT& extent, const uint8_t* data, uint32_t length)
{
    extent = {length, desc.fill, FS_EXTENT_BUFFERED};
    std::memcpy(desc.buffer.get() + desc.fill, data, length);
    desc.fill += length;
    desc.position += length;
}

void recountBytesUsed(FsState& fs)
{
    fs.bytesUsed = 0;
    for (const auto& id : fs.ids)
        if (id)
            fs.bytesUsed += FS_IdSize(id.get());
}

} // namespace

FS_DESC* FS_FileOpen(FsState& fs, const char* name, const char* mode)
{
    traceEntry(__func__);
    if (!validName(name) || !validMode(mode)) {
        platform::tracef("Param error !");
        return nullptr;
    }
    if (!isMounted(fs) || FS_FindDesc(fs, name) != nullptr)
        return nullptr;
    FS_ID* id = FS_FindID(fs, name);
    if (id == nullptr) {
        if (std::strcmp(mode, "r") == 0)
            return nullptr;
        id = FS_AddNewID(fs, name);
        if (id == nullptr)
            return nullptr;
        // The file is recorded again at its flush, its close and the
        // unmount, whose saves report what fails.
        if (fs.saveMode == 0)
            static_cast<void>(FS_SaveCtrlData(fs));
    }
    // Only a crcValid of exactly 1 has the stored CRC checked against the content; a mismatch
    // refuses the open.
    if (id->crcValid == 1 && FS_FileCrc(fs, id) != id->fileCrc)
        return nullptr;
    return FS_AddNewDesc(fs, id, mode);
}

int FS_FileClose(FsState& fs, FS_DESC* desc)
{
    traceEntry(__func__);
    if (!isMounted(fs))
        return FS_ERR_PARAM;
    if (desc == nullptr)
        return FS_SUCCESS;
    return FS_iFileClose(fs, desc);
}

int FS_iFileClose(FsState& fs, FS_DESC* desc)
{
    traceEntry(__func__);
    if (!isMounted(fs))
        return FS_ERR_PARAM;
    if (desc == nullptr)
        return FS_SUCCESS;
    if (!descIsOpen(fs, desc))
        return FS_ERR_PARAM;
    int result = FS_iFileFlush(fs, desc);
    if (result == FS_SUCCESS)
        result = FS_FusionFSH(fs, desc);
    // The descriptor is removed whatever the flush or merge returned.
    FS_RemoveDesc(fs, desc);
    return result;
}

int FS_FileSeek(FsState& fs, FS_DESC* desc, int32_t offset, int origin)
{
    traceEntry(__func__);
    if (!isMounted(fs) || !descIsOpen(fs, desc) || origin < FS_SEEK_SET || origin > FS_SEEK_END ||
        (offset < 0 && origin != FS_SEEK_CUR))
        return FS_ERR_PARAM;
    // Only FS_SEEK_CUR accepts a negative offset. The flags change before the target is checked,
    // so a refused seek still leaves the descriptor marked seeked. Example with size 100:
    // FS_SEEK_END 30 gives 70, while FS_SEEK_CUR -60 from 50 gives -10 and is refused.
    desc->seeked = true;
    desc->read = false;
    desc->written = false;
    const int64_t size = FS_IdSize(desc->id);
    const int64_t position = desc->position;
    int64_t target = 0;
    switch (origin) {
    case FS_SEEK_SET: target = offset; break;
    case FS_SEEK_CUR: target = position + offset; break;
    default:
        target = size - offset; // counts back from the end
        break;
    }
    if (target < 0 || target > size)
        return FS_ERR_PARAM;
    desc->position = static_cast<uint32_t>(target);
    return FS_SUCCESS;
}

uint32_t FS_FileRead(FsState& fs, void* destination, uint32_t itemSize, uint32_t itemCount, FS_DESC* desc)
{
    traceEntry(__func__);
    if (!isMounted(fs) || destination == nullptr || itemSize == 0 || itemCount == 0 || !descIsOpen(fs, desc) ||
        desc->access == FS_ACCESS_WRITE)
        return 0;
    // The first read after writing restarts from position 0 with the seek cleared.
    if (desc->written) {
        desc->position = 0;
        desc->written = false;
        desc->seeked = false;
    }
    desc->read = true;

    auto* out = static_cast<uint8_t*>(destination);
    const uint64_t wanted = uint64_t(itemSize) * itemCount;
    uint64_t copied = 0;
    uint32_t extentStart = 0;
    for (const FS_EXTENT& extent : desc->id->extents) {
        if (copied == wanted)
            break;
        const uint32_t extentEnd = extentStart + extent.length;
        // Extents that end at or before the read point are skipped. From the first one past it,
        // each extent supplies as much as it holds or as much as is still wanted, whichever is
        // less.
        const uint32_t at = desc->position + static_cast<uint32_t>(copied);
        if (extentEnd > at) {
            const uint32_t within = at - extentStart;
            const uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(extent.length - within, wanted - copied));
            if (extent.state == FS_EXTENT_BUFFERED)
                std::memcpy(out + copied, desc->buffer.get() + extent.address + within, n);
            else if (FS_FlashRead(fs, extent.address + within, n, out + copied) != n)
                break;
            copied += n;
        }
        extentStart = extentEnd;
    }
    desc->position += static_cast<uint32_t>(copied);
    // Only whole items are reported, but the position moves by every byte copied: itemSize 4 with
    // 10 bytes copied returns 2 and advances by 10.
    return static_cast<uint32_t>(copied / itemSize);
}

uint32_t FS_FileWrite(FsState& fs, const void* source, uint32_t itemSize, uint32_t itemCount, FS_DESC* desc)
{
    traceEntry(__func__);
    if (source == nullptr || itemSize == 0 || itemCount == 0 || !descIsOpen(fs, desc) || desc->access == FS_ACCESS_READ)
        return 0;
    // The first write after reading restarts at 0 unseeked, so it replaces the file's content.
    if (desc->read) {
        desc->position = 0;
        desc->read = false;
        desc->seeked = false;
    }
    desc->written = true;
    // Changed content no longer matches the stored CRC, so the check at open is turned off.
    desc->id->crcValid = 0;

    // One data block is kept out of the capacity, so with 8 data blocks, 7 blocks' worth of bytes
    // may be used.
    const int64_t capacity = int64_t(fs.dataBlocks - 1) * FS_BLOCK_SIZE;
    const uint64_t n = uint64_t(itemSize) * itemCount;
    // Checked alone first: a product near 2^64 must not wrap the sum below.
    if (n > uint64_t(capacity))
        return 0;
    const int64_t used = bytesUsedAfterWrite(fs, *desc, n);
    if (used > capacity)
        return 0;
    fs.bytesUsed = static_cast<uint32_t>(used);

    auto fresh = prepareChain(*desc, n);
    const auto* data = static_cast<const uint8_t*>(source);
    uint64_t remaining = n;
    // Each pass fills the buffer to FS_BUFFER_SIZE and flushes it. From an empty buffer, a write
    // of two and a half buffers flushes twice and leaves half a buffer buffered.
    while (desc->fill + remaining > FS_BUFFER_SIZE) {
        const uint32_t part = FS_BUFFER_SIZE - desc->fill;
        bufferData(*desc, *fresh, data, part);
        data += part;
        remaining -= part;
        // A flush that wrote every extent can still return FS_ERR_CTRL_TOO_LARGE from its control
        // save; that result lets the write go on.
        const int flushed = FS_iFileFlush(fs, desc);
        // Data that did not reach the flash is gone; say so instead of
        // letting the next bytes overwrite what the chain still points at.
        if (flushed != FS_SUCCESS && flushed != FS_ERR_CTRL_TOO_LARGE) {
            flash::detail::dropBufferedExtents(fs, desc);
            recountBytesUsed(fs);
            return 0;
        }
        // The flush may have split the extent at a block boundary.
        for (uint32_t covered = fresh->length; covered < part; covered += fresh->length)
            ++fresh;
        // Example: a part of 100 split into 60 and 40 leaves covered at 60, steps to the 40 piece,
        // and the next empty extent is inserted after that piece.
        fresh = desc->id->extents.insert(std::next(fresh), FS_EXTENT{0, 0, FS_EXTENT_BUFFERED});
    }
    bufferData(*desc, *fresh, data, static_cast<uint32_t>(remaining));
    static_cast<void>(FS_FusionFSH(fs, desc)); // only refuses a descriptor that is not open
    return itemCount;
}

uint32_t FS_FileSize(FsState& fs, const FS_DESC* desc)
{
    if (!isMounted(fs) || !descIsOpen(fs, desc))
        return 0;
    return FS_IdSize(desc->id);
}

int FS_iFileFlush(FsState& fs, FS_DESC* desc)
{
    traceEntry(__func__);
    if (!isMounted(fs) || !descIsOpen(fs, desc))
        return FS_ERR_PARAM;
    if (desc->fill == 0)
        return FS_SUCCESS;
    FS_EXTENT_CHAIN& chain = desc->id->extents;
    int error = FS_SUCCESS;
    for (auto it = chain.begin(); it != chain.end() && error == FS_SUCCESS; ++it) {
        if (it->state != FS_EXTENT_BUFFERED)
            continue;
        if (FS_BlockOf(fs.writePointer) != FS_GetBlockWhichIsInWrite(fs)) {
            error = FS_GarbageCollect(fs);
            if (error != FS_SUCCESS)
                break;
        }
        // Example: with the write pointer 10 bytes before the end of its block, an extent of 25
        // writes 10 now, and the inserted 15 is written on the next pass.
        const uint32_t room = FS_BlockAddress(FS_BlockOf(fs.writePointer)) + FS_BLOCK_SIZE - fs.writePointer;
        if (it->length > room) {
            chain.insert(std::next(it), FS_EXTENT{it->length - room, it->address + room, FS_EXTENT_BUFFERED});
            it->length = room;
        }
        if (FS_FlashWrite(fs, fs.writePointer, it->length, desc->buffer.get() + it->address) != it->length) {
            error = FS_ERR_SHORT_TRANSFER;
            break;
        }
        it->address = fs.writePointer;
        it->state = FS_EXTENT_IN_FLASH;
        fs.writePointer += it->length;
    }
    // fill is cleared on failure too; extents still marked buffered are left for the caller to
    // drop, as FS_FileWrite does.
    desc->fill = 0;
    if (error != FS_SUCCESS)
        return error;
    return fs.saveMode == 0 ? FS_SaveCtrlData(fs) : FS_SUCCESS;
}

int FS_FusionFSH(FsState& fs, FS_DESC* desc)
{
    traceEntry(__func__);
    if (!isMounted(fs) || !descIsOpen(fs, desc))
        return FS_ERR_PARAM;
    FS_EXTENT_CHAIN& chain = desc->id->extents;
    // Leading zero-length extents are dropped. After a merge, it stays put so that the grown
    // extent is tried against the next one.
    while (!chain.empty() && chain.front().length == 0)
        chain.pop_front();
    for (auto it = chain.begin(); it != chain.end();) {
        const auto next = std::next(it);
        if (next == chain.end())
            break;
        // Flash extents merge only within one block, which keeps the flush's split at a block end:
        // 0x20 bytes at 0x100 and 0x10 bytes at 0x120 become 0x30 bytes at 0x100.
        const bool contiguous =
            it->state == next->state && it->address + it->length == next->address &&
            (it->state == FS_EXTENT_BUFFERED || FS_BlockOf(it->address) == FS_BlockOf(next->address));
        if (contiguous) {
            it->length += next->length;
            chain.erase(next);
        } else {
            it = next;
        }
    }
    return FS_SUCCESS;
}
