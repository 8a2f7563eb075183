#include "fs_internal.h"

#include "flash/device.h"

namespace {

FsState& instance()
{
    static FsState state;
    return state;
}

} // namespace

FsState& FS_State()
{
    return instance();
}

void FS_ResetState()
{
    FsState& s = instance();
    s.descs.clear();
    s.ids = {};
    s.ownDevice.reset();
    s = FsState{};
}

void FS_SetImage(uint8_t* image)
{
    FsState& s = FS_State();
    s.ownDevice = image ? std::make_unique<flash::BufferDevice>(image, FS_IMAGE_SIZE) : nullptr;
    s.device = s.ownDevice.get();
}

void FS_SetDevice(flash::Device* device)
{
    FsState& s = FS_State();
    s.ownDevice.reset();
    s.device = device;
}

flash::Device* FS_GetDevice()
{
    return FS_State().device;
}

namespace flash::detail {

void resetMountState()
{
    FsState& s = FS_State();
    for (auto& slot : s.ids)
        if (slot)
            FS_RemoveID(slot.get());
    s.descs.clear();
    s.bufferCount = 0;
    s.saveMode = 0;
    s.eraseFlag = 0;
    s.firstBlock = s.ctrlBlock = s.blocksToCtrl = s.managedBlocks = 0;
    s.firstDataBlock = s.dataBlocks = 0;
    s.writePointer = 0;
    s.spareBlock = 0;
    s.ctrlScan = {};
    s.ctrlWriteOffset = 0;
    s.bytesUsed = 0;
}

} // namespace flash::detail
