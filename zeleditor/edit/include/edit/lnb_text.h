#pragma once
// An LNB frequency as the user types it: up to five digits, in MHz.
#include <string_view>

namespace edit {

// Digits only, at most five; the empty text too (the user is still typing).
bool lnbTextAcceptable(std::string_view text);
// For an acceptable text; the empty text reads as 0.
int lnbTextValue(std::string_view text);
// True when the text is acceptable and stores as `mhz`: "09750" reads as 9750.
bool lnbTextReadsAs(std::string_view text, int mhz);

} // namespace edit
