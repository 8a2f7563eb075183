#pragma once
// A NOR flash stand-in for the data manager's tests: bytes go from 0xFF to
// data once per erase. Programming a byte twice, or one that is not erased,
// fails the running test.
#include "flash/device.h"
#include "flash/fs.h"

#include <array>
#include <cstdint>
#include <vector>

class NorDevice final : public flash::Device {
public:
    // Starts from the given image; bytes that are not 0xFF count as programmed.
    explicit NorDevice(std::vector<uint8_t> image = std::vector<uint8_t>(FS_IMAGE_SIZE, 0xFF));

    uint32_t size() const override { return static_cast<uint32_t>(m_image.size()); }
    uint32_t read(uint32_t pos, uint8_t* destination, uint32_t length) override;
    uint32_t program(uint32_t pos, const uint8_t* source, uint32_t length) override;
    void erase(uint32_t blockPos) override;

    const std::vector<uint8_t>& image() const { return m_image; }
    // Counts erases per block of the image (0 = control block).
    int eraseCount(size_t imageBlock) const { return m_erases.at(imageBlock); }
    int totalErases() const;
    // After this many more successful programs, each program moves no byte.
    void failProgramsAfter(int programs) { m_programsLeft = programs; }

private:
    std::vector<uint8_t> m_image;
    std::vector<bool> m_programmed;
    std::array<int, FS_IMAGE_SIZE / FS_BLOCK_SIZE> m_erases{};
    int m_programsLeft = -1;
};
