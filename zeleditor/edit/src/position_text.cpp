/*
 * Converts satellite position text of the form degrees or degrees.tenths to and from the orbital
 * code. Text is accepted when it holds only digits and at most one point, does not start with the
 * point, and reads as at most 180 degrees and 10 tenths. Each part is read as a whole number, so
 * "12.05" reads as 12 degrees and 5 tenths, and "12." as 12 degrees.
 */
#include "edit/position_text.h"

#include "db/records.h"

#include <algorithm>
#include <cstdio>

namespace edit {
namespace {

constexpr int kMaxDegrees = 180;
constexpr int kMaxTenths = 10;

struct Parts {
    int degrees = 0;
    int tenths = 0;
};

// Beyond any limit, and far from overflowing.
constexpr int kReadCap = 1000000;

int readNumber(std::string_view digits)
{
    int value = 0;
    for (char c : digits)
        value = std::min(value * 10 + (c - '0'), kReadCap);
    return value;
}

// The digits before and after the point, each read as a number.
Parts readParts(std::string_view text)
{
    const size_t point = text.find('.');
    Parts parts;
    parts.degrees = readNumber(text.substr(0, point));
    if (point != std::string_view::npos)
        parts.tenths = readNumber(text.substr(point + 1));
    return parts;
}

} // namespace

bool positionTextAcceptable(std::string_view text)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (!std::all_of(text.begin(), text.end(), [&](char c) { return isDigit(c) || c == '.'; }))
        return false;
    if (!text.empty() && text.front() == '.')
        return false;
    if (std::count(text.begin(), text.end(), '.') > 1)
        return false;
    const Parts parts = readParts(text);
    return parts.degrees <= kMaxDegrees && parts.tenths <= kMaxTenths;
}

uint16_t positionCode(std::string_view text, bool west)
{
    const Parts parts = readParts(text);
    return db::encodeOrbital(parts.degrees, parts.tenths, west);
}

std::string positionText(uint16_t code)
{
    char text[16];
    const int tenths = db::orbitalTenths(code);
    // Whole degrees print with no point, so code for 19.0 reads back as "19".
    if (tenths)
        std::snprintf(text, sizeof text, "%d.%d", db::orbitalDegrees(code), tenths);
    else
        std::snprintf(text, sizeof text, "%d", db::orbitalDegrees(code));
    return text;
}

bool positionTextReadsAs(std::string_view text, bool west, uint16_t code)
{
    // Empty text passes positionTextAcceptable but is never taken as a code here.
    return !text.empty() && positionTextAcceptable(text) && positionCode(text, west) == code;
}

} // namespace edit
