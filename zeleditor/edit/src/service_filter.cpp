/*
 * Decides whether a service matches what the user typed. The text is trimmed and Latin-1
 * case-folded once, when the filter is built. A service matches when the text is empty or found in
 * its folded name. Failing that, when the whole text is a decimal number, it matches if any of its
 * numbers equals it, with Vid counted only for TV. A favourites list, when given, is checked first
 * and rules out everything outside it.
 */
#include "edit/service_filter.h"

#include "edit/favourites.h"

#include "db/records.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace edit {
namespace {

constexpr ServiceNumber kNumbers[] = {ServiceNumber::Sid, ServiceNumber::Pmt, ServiceNumber::Pcr, ServiceNumber::Aid,
                                      ServiceNumber::Vid};

// The blanks a typed text may carry around it, no-break space included.
bool isBlank(char byte)
{
    const auto code = static_cast<unsigned char>(byte);
    // Space and tab through carriage return, plus the single bytes 0x85 and 0xA0.
    return code == ' ' || (code >= '\t' && code <= '\r') || code == 0x85 || code == 0xA0;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string folded(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), foldLatin1Case);
    return result;
}

// The whole text as a decimal number, a sign allowed.
std::optional<int> numberIn(std::string_view text)
{
    // from_chars takes no leading '+', so the sign is dropped here. "+-5" keeps its '+' and fails.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Empty text, an overflow or trailing characters such as "12a" give no number.
    if (text.empty() || error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

char foldLatin1Case(char byte)
{
    const auto code = static_cast<unsigned char>(byte);
    // A-Z and 0xC0..0xDE except 0xD7 are lowered by adding 0x20; all other bytes stay as they are.
    const bool capital = (code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7);
    return capital ? static_cast<char>(code + 0x20) : byte;
}

ServiceFilter::ServiceFilter(std::string_view text, std::optional<int> favourites)
    : m_folded(folded(trimmed(text))), m_number(numberIn(m_folded)), m_favourites(favourites)
{}

bool ServiceFilter::matches(const ServRecord& serv, ServiceKind kind) const
{
    if (m_favourites && !inFavourites(serv, *m_favourites))
        return false;
    // Empty text matches every service that passed the favourites check.
    if (m_folded.empty() || folded(serv.prog_name()).find(m_folded) != std::string::npos)
        return true;
    if (!m_number)
        return false;
    return std::any_of(std::begin(kNumbers), std::end(kNumbers), [&](ServiceNumber which) {
        return (which != ServiceNumber::Vid || kind == ServiceKind::Tv) && serviceNumber(&serv, which) == *m_number;
    });
}

} // namespace edit
