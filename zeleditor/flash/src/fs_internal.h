#pragma once
// Helpers shared by the data manager's own sources.
#include "fs_state.h"

#include "platform/trace.h"

namespace flash::detail {

// Every FS_ operation announces itself as "<name>()".
inline void traceEntry(const char* function)
{
    platform::tracef("%s()", function);
}

inline bool isMounted(const FsState& fs)
{
    return fs.dataBlocks != 0;
}

bool descIsOpen(const FsState& fs, const FS_DESC* desc);

// Forgets the extents still in a descriptor's write buffer: after a failed
// flush, or when the buffer goes away, nothing may point into it.
void dropBufferedExtents(FsState& fs, FS_DESC* desc);

// Back to not mounted, with the ID table and descriptor list emptied.
void resetMountState(FsState& fs);

} // namespace flash::detail
