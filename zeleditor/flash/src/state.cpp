/*
 * Builds the state behind FileSystem and selects its flash device: an image wrapped in an owned
 * BufferDevice, or a device the caller keeps.
 */
#include "fs_internal.h"

#include "flash/device.h"
#include "flash/file_system.h"

namespace flash {

FileSystem::FileSystem() : m_state(std::make_unique<FsState>())
{}

FileSystem::~FileSystem() = default;

} // namespace flash

void FS_SetImage(FsState& fs, uint8_t* image)
{
    // A null image leaves no device, and FS_Init then refuses to mount.
    fs.ownDevice = image ? std::make_unique<flash::BufferDevice>(image, FS_IMAGE_SIZE) : nullptr;
    fs.device = fs.ownDevice.get();
}

void FS_SetDevice(FsState& fs, flash::Device* device)
{
    // The previous owned device is freed; the caller's device is not owned.
    fs.ownDevice.reset();
    fs.device = device;
}

flash::Device* FS_GetDevice(FsState& fs)
{
    return fs.device;
}

namespace flash::detail {

void resetMountState(FsState& fs)
{
    // FS_RemoveID also removes the ID's open descriptor and takes its bytes off bytesUsed.
    for (auto& slot : fs.ids)
        if (slot)
            FS_RemoveID(fs, slot.get());
    fs.descs.clear();
    fs.bufferCount = 0;
    fs.saveMode = 0;
    fs.eraseFlag = 0;
    fs.firstBlock = fs.ctrlBlock = fs.blocksToCtrl = fs.managedBlocks = 0;
    fs.firstDataBlock = fs.dataBlocks = 0;
    fs.writePointer = 0;
    fs.spareBlock = 0;
    fs.ctrlScan = {};
    fs.ctrlWriteOffset = 0;
    fs.bytesUsed = 0;
}

} // namespace flash::detail
