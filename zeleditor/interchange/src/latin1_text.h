#pragma once
// Names are Latin-1 bytes in the records; files people edit may carry UTF-8.
#include <string>
#include <string_view>

namespace interchange {

// Well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool isUtf8(std::string_view text);

// UTF-8 text as Latin-1; false when it holds a character past U+00FF or is
// not UTF-8.
bool utf8ToLatin1(std::string_view utf8, std::string& latin1);

} // namespace interchange
