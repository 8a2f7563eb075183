#pragma once
// The orbital position as the user types it: "19.2" with East or West.
#include <cstdint>
#include <string>
#include <string_view>

namespace edit {

// Digits with at most one point, not first; at most 180 degrees and a
// digit after the point of at most 10 (read as a number: "12.05" is 5).
// The empty text is acceptable too (the user is still typing).
bool positionTextAcceptable(std::string_view text);
// For an acceptable text; missing parts read as 0: "12." is 12.0.
uint16_t positionCode(std::string_view text, bool west);
// "19.2", or "30" when the tenths are 0.
std::string positionText(uint16_t code);
// True when the text is acceptable, not empty, and stores as `code` on that
// side: "12.", "12.0" and "12" all read as 12 degrees.
bool positionTextReadsAs(std::string_view text, bool west, uint16_t code);

} // namespace edit
