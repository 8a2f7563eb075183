#pragma once
// Comma-separated lines as the export writes them and as spreadsheets save
// them back: quoted or bare fields, "" for a quote inside quotes, LF, CRLF
// or CR line ends. A field never spans lines.
#include "platform/message.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace interchange::csv {

struct Line {
    size_t number = 0; // from 1, counting every line of the text
    std::vector<std::string> fields;
    platform::Message error; // why the line cannot be split; its fields are then empty
};

// The lines that hold anything but blanks, one at a time, so that a file
// of many lines costs no more than the line at hand; a UTF-8 byte order mark
// at the start is dropped. The export leaves quotes inside a name as they
// are, so a quote inside a quoted field that does not end it (no comma or
// line end follows) is kept as part of the field.
class LineReader {
public:
    explicit LineReader(std::string_view text);
    // The next line into `line`; false at the end of the text.
    bool next(Line& line);

private:
    std::string_view m_text;
    size_t m_pos = 0;
    size_t m_number = 0;
};

// Text without the spaces and tabs around it.
std::string_view trimmed(std::string_view text);

} // namespace interchange::csv
