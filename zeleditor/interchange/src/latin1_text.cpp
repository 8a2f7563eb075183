/*
 * Decodes UTF-8 one code point at a time and rejects truncated, overlong, surrogate or
 * out-of-range sequences. isUtf8 checks a whole string, and utf8ToLatin1 converts only when every
 * code point fits in one byte.
 */
#include "latin1_text.h"

#include <cstdint>

namespace interchange {
namespace {

// The code point that starts at `i`, which moves past it; -1 when the bytes
// there are not UTF-8.
int32_t nextCodePoint(std::string_view text, size_t& i)
{
    // The index moves past the lead byte before any check, so the callers' loops always advance,
    // even on bad input.
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    int32_t code = 0;
    int32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
        // `least` is the smallest value this length may encode; C0 80 decodes to 0, below 0x80,
        // and is refused as overlong.
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return -1;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size())
            return -1;
        const auto next = static_cast<unsigned char>(text[i++]);
        if ((next & 0xC0) != 0x80)
            return -1;
        code = (code << 6) | (next & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return -1;
    return code;
}

} // namespace

bool isUtf8(std::string_view text)
{
    for (size_t i = 0; i < text.size();)
        if (nextCodePoint(text, i) < 0)
            return false;
    return true;
}

bool utf8ToLatin1(std::string_view utf8, std::string& latin1)
{
    latin1.clear();
    for (size_t i = 0; i < utf8.size();) {
        const int32_t code = nextCodePoint(utf8, i);
        // "é" (C3 A9) becomes byte 0xE9, but "€" (E2 82 AC) is 0x20AC and fails; on failure
        // `latin1` keeps the bytes converted so far.
        if (code < 0 || code > 0xFF)
            return false;
        latin1 += static_cast<char>(code);
    }
    return true;
}

} // namespace interchange
