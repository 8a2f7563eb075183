#pragma once
// One file system: what the FS_ functions work on. A program makes one for
// each image it works on at a time; nothing is shared between them.
#include "flash/fs.h"

#include <memory>

namespace flash {

class FileSystem {
public:
    FileSystem();
    // Lets go of the state as it stands: a mount still open writes no control
    // record on the way out, as the image may be gone already.
    ~FileSystem();
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    // Implicit, so that calls read FS_Init(fs, &param).
    operator FsState&() { return *m_state; }

private:
    std::unique_ptr<FsState> m_state;
};

} // namespace flash
