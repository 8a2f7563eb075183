/*
 * Converts between fixed-size, zero-padded name fields and strings, and packs an orbital position
 * into 16 bits: tenths in the low four bits, degrees in the next eight, and the kOrbitalWest bit
 * for west.
 */
#include "db/records.h"

#include <algorithm>
#include <cstring>

namespace db {

std::string readName(const uint8_t* field, size_t fieldSize)
{
    const auto* begin = reinterpret_cast<const char*>(field);
    // strnlen stops at fieldSize, so a field with no zero byte still yields at most fieldSize
    // characters.
    return std::string(begin, strnlen(begin, fieldSize));
}

void writeName(uint8_t* field, size_t fieldSize, std::string_view name)
{
    std::memset(field, 0, fieldSize);
    // The last byte is always left zero, so a name of fieldSize bytes or more is cut to fieldSize
    // - 1.
    std::memcpy(field, name.data(), std::min(name.size(), fieldSize - 1));
}

uint16_t encodeOrbital(int degrees, int tenths, bool west)
{
    // Example: 19 degrees, 2 tenths, east gives 2 | (19 << 4) = 306; degrees above 255 or tenths
    // above 15 lose their high bits.
    return uint16_t((tenths & 0xF) | ((degrees & 0xFF) << 4) | (west ? kOrbitalWest : 0));
}

int orbitalDegrees(uint16_t code)
{
    return (code >> 4) & 0xFF;
}
int orbitalTenths(uint16_t code)
{
    return code & 0xF;
}
bool orbitalIsWest(uint16_t code)
{
    return (code & kOrbitalWest) != 0;
}

} // namespace db
