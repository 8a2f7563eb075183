#pragma once
#include <cstdint>

namespace flash {

// What the data manager needs of the flash: byte reads and programs and
// whole-block erases, addressed by position inside the image. The manager
// checks every range against size() before it calls in.
class Device {
public:
    virtual ~Device() = default;
    virtual uint32_t size() const = 0;
    // Both return the number of bytes moved.
    virtual uint32_t read(uint32_t pos, uint8_t* destination, uint32_t length) = 0;
    virtual uint32_t program(uint32_t pos, const uint8_t* source, uint32_t length) = 0;
    // Sets the block of FS_BLOCK_SIZE bytes starting at blockPos to 0xFF.
    virtual void erase(uint32_t blockPos) = 0;
};

// The default device: the caller's plain image buffer.
class BufferDevice final : public Device {
public:
    BufferDevice(uint8_t* image, uint32_t size) : m_image(image), m_size(size) {}
    uint32_t size() const override { return m_size; }
    uint32_t read(uint32_t pos, uint8_t* destination, uint32_t length) override;
    uint32_t program(uint32_t pos, const uint8_t* source, uint32_t length) override;
    void erase(uint32_t blockPos) override;

private:
    uint8_t* m_image;
    uint32_t m_size;
};

} // namespace flash
