#pragma once
#include <cstdint>

// Little-endian loads and stores on stored record bytes: the box's files are
// little-endian whatever the host is.
namespace db {

inline uint16_t loadU16(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}
inline int16_t loadI16(const uint8_t* p)
{
    return int16_t(loadU16(p));
}
inline uint32_t loadU32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline int32_t loadI32(const uint8_t* p)
{
    return int32_t(loadU32(p));
}

inline void storeU16(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void storeU32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

} // namespace db
