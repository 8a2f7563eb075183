/*
 * Reads a satellite's orbital position, such as 19.2E or 13°E, from a table's file name or from a
 * comment line, and turns it into the position code of db::encodeOrbital. Both paths measure the
 * number with numberLength and convert it with codeOf, which rounds to a tenth of a degree and
 * rejects anything past 180 degrees. In a comment, a degree sign may stand between the number and
 * the letter.
 */
#include "interchange/scan_table.h"

#include "db/records.h"

#include <cctype>

namespace interchange {
namespace {

constexpr int kMaxDegrees = 180;

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool isAlnum(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

bool isHemisphere(char c)
{
    return c == 'E' || c == 'W' || c == 'e' || c == 'w';
}

// "13", "19.2" or "131.85" (to the nearest tenth) and the hemisphere as a
// position code; none past 180 degrees.
std::optional<uint16_t> codeOf(std::string_view number, char hemisphere)
{
    int degrees = 0;
    size_t i = 0;
    // Whole degrees stop at the first non-digit. The check inside the loop ends a long run of
    // digits before the int can overflow.
    for (; i < number.size() && isDigit(number[i]); ++i) {
        degrees = degrees * 10 + (number[i] - '0');
        if (degrees > kMaxDegrees)
            return std::nullopt;
    }
    int tenths = 0;
    // Tenths are read only when something follows the whole degrees: the point is assumed, with
    // the tenth digit after it. The next digit rounds, so "19.25" gives 19.3 and "19.24" gives
    // 19.2.
    if (i + 1 < number.size()) {
        tenths = number[i + 1] - '0';
        if (i + 2 < number.size() && number[i + 2] >= '5')
            ++tenths;
    }
    // Rounding can carry: "179.96" gives 179 and ten tenths, hence 180.0.
    if (tenths == 10) {
        ++degrees;
        tenths = 0;
    }
    if (degrees > kMaxDegrees)
        return std::nullopt;
    return db::encodeOrbital(degrees, tenths, hemisphere == 'W' || hemisphere == 'w');
}

// The length of the number that starts at `from`: digits, then at most one
// point followed by digits.
size_t numberLength(std::string_view text, size_t from)
{
    size_t end = from;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    // A point counts only with a digit after it, so in "19.E" the length is 2.
    if (end + 1 < text.size() && text[end] == '.' && isDigit(text[end + 1])) {
        end += 2;
        while (end < text.size() && isDigit(text[end]))
            ++end;
    }
    return end - from;
}

// The degree sign in UTF-8 or Latin-1, or nothing, at `at`: its length.
size_t degreeSignLength(std::string_view text, size_t at)
{
    if (text.substr(at, 2) == "\xC2\xB0")
        return 2;
    return at < text.size() && text[at] == '\xB0' ? 1 : 0;
}

} // namespace

NamedPosition nameAndPositionOf(std::string_view fileName)
{
    if (fileName.size() < 2 || !isHemisphere(fileName.back()))
        return {std::string(fileName), std::nullopt};
    size_t start = fileName.size() - 1;
    while (start > 0 && (isDigit(fileName[start - 1]) || fileName[start - 1] == '.'))
        --start;
    const std::string_view number = fileName.substr(start, fileName.size() - 1 - start);
    // The number must stand alone: "Astra-19.2E" and "19.2E" give a position, "Sat19.2E" does not.
    const bool separated = start == 0 || fileName[start - 1] == '-' || fileName[start - 1] == '_';
    if (number.empty() || !isDigit(number.front()) || numberLength(number, 0) != number.size() || !separated)
        return {std::string(fileName), std::nullopt};
    const auto code = codeOf(number, fileName.back());
    // The separator goes with the number, so "Astra-19.2E" is named "Astra". With nothing before
    // the separator, or when codeOf rejects the number (as with "200E"), the whole file name
    // stays.
    const std::string_view name = start > 1 ? fileName.substr(0, start - 1) : fileName;
    return {std::string(code ? name : fileName), code};
}

std::optional<uint16_t> positionInComment(std::string_view comment)
{
    for (size_t i = 0; i < comment.size(); ++i) {
        // A number must start a word: the 2 of "v2" is not a start.
        if (!isDigit(comment[i]) || (i > 0 && (isAlnum(comment[i - 1]) || comment[i - 1] == '.')))
            continue;
        const size_t length = numberLength(comment, i);
        size_t after = i + length;
        after += degreeSignLength(comment, after);
        const bool ends = after + 1 >= comment.size() || !isAlnum(comment[after + 1]);
        // Capitals only: in prose "5e" is more likely a word than a position.
        if (after < comment.size() && (comment[after] == 'E' || comment[after] == 'W') && ends)
            if (const auto code = codeOf(comment.substr(i, length), comment[after]))
                return code;
        // Skips the rest of the number, so its later digits are not taken as new starts.
        i += length;
    }
    return std::nullopt;
}

} // namespace interchange
