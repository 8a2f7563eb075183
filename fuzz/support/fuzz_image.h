#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The flash image a run works on, erased afresh for each run.
std::vector<uint8_t>& erasedImage();

// Copies the input over the image from the start of the control block. With
// `reseal`, the last control record's CRC is made to match again, so that the
// checks behind the CRC see the input.
void overlayImage(std::vector<uint8_t>& image, const uint8_t* data, size_t size, bool reseal);
