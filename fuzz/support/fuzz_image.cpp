/*
 * Keeps one image buffer that is reused across runs and refilled with 0xFF on each call, and
 * copies fuzz input over its start, optionally resealing the last control record afterwards.
 */
#include "fuzz_image.h"

#include "flash/fs.h"
#include "image_mutation.h"

#include <algorithm>
#include <cstring>

std::vector<uint8_t>& erasedImage()
{
    static std::vector<uint8_t> image(FS_IMAGE_SIZE);
    std::fill(image.begin(), image.end(), 0xFF);
    return image;
}

void overlayImage(std::vector<uint8_t>& image, const uint8_t* data, size_t size, bool reseal)
{
    // Input longer than the image is cut to the image size; shorter input leaves the bytes after
    // it as they were.
    std::memcpy(image.data(), data, std::min(size, image.size()));
    if (reseal)
        if (const auto record = flashtest::lastControlRecord(image))
            flashtest::resealControlRecord(image, *record);
}
