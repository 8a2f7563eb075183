/*
 * LNB text is at most five decimal digits, read as a number; empty text is acceptable, reads as 0
 * and so matches 0 MHz.
 */
#include "edit/lnb_text.h"

#include <algorithm>

namespace edit {
namespace {

constexpr size_t kLnbDigits = 5;

} // namespace

bool lnbTextAcceptable(std::string_view text)
{
    return text.size() <= kLnbDigits &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int lnbTextValue(std::string_view text)
{
    int value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    return value;
}

bool lnbTextReadsAs(std::string_view text, int mhz)
{
    return lnbTextAcceptable(text) && lnbTextValue(text) == mhz;
}

} // namespace edit
