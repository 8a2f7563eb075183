#pragma once
// An LNB frequency as the user types it: up to five digits, in MHz.
#include <string_view>

namespace edit {

// Digits only, at most five; the empty text too (the user is still typing).
bool lnbTextAcceptable(std::string_view text);
// For an acceptable text; the empty text reads as 0.
int lnbTextValue(std::string_view text);

} // namespace edit
