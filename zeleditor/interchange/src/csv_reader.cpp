/*
 * Breaks CSV text into numbered lines and each line into fields. LineReader walks the text one
 * line end at a time, skips lines holding only blanks, and passes each other line to splitLine.
 * splitLine fills a Line with its fields, or with the reason the line cannot be split. Line
 * numbers count every line, blank ones too, so they match the line a viewer shows.
 */
#include "csv_reader.h"

#include <algorithm>

namespace interchange::csv {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One line past the longest a service row can be is enough to tell a
// runaway line from a row; the rest of it is not kept.
constexpr size_t kLongestLine = 4096;

bool isBlank(std::string_view line)
{
    return trimmed(line).empty();
}

// Splits one line into fields, or says why it cannot be.
void splitLine(std::string_view line, Line& out)
{
    // A line this long is refused before any splitting, so its size alone decides, and no fields
    // are kept for it.
    if (line.size() > kLongestLine) {
        out.error = {QT_TRANSLATE_NOOP("CoreMessage", "the line is %1 characters long, longer than any row"),
                     {std::to_string(line.size())}};
        return;
    }
    std::string field;
    size_t i = 0;
    while (true) {
        // Blanks before an opening quote belong to no field.
        size_t start = i;
        while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
            ++start;
        field.clear();
        // In a quoted field a doubled quote stands for one quote. A quote ends the field only when
        // blanks and then a comma or the line end follow it, so the text "x ""y""",z splits into x
        // "y" and z.
        if (start < line.size() && line[start] == '"') {
            size_t j = start + 1;
            bool closed = false;
            while (j < line.size()) {
                if (line[j] != '"') {
                    field += line[j++];
                } else if (j + 1 < line.size() && line[j + 1] == '"') {
                    field += '"';
                    j += 2;
                } else {
                    size_t after = j + 1;
                    while (after < line.size() && (line[after] == ' ' || line[after] == '\t'))
                        ++after;
                    if (after == line.size() || line[after] == ',') {
                        closed = true;
                        j = after;
                        break;
                    }
                    field += line[j++]; // the export's unescaped quote
                }
            }
            if (!closed) {
                out.error = {QT_TRANSLATE_NOOP("CoreMessage", "a quoted field is not closed")};
                out.fields.clear();
                return;
            }
            i = j;
        } else {
            // A bare field is taken from i, not from start, so its leading blanks stay in it;
            // callers trim where they need to.
            const size_t comma = line.find(',', i);
            const size_t end = comma == std::string_view::npos ? line.size() : comma;
            field.assign(line.substr(i, end - i));
            i = end;
        }
        out.fields.push_back(field);
        // A comma as the last character leaves i short of the end, so the loop runs once more and
        // adds an empty last field: a, gives a and an empty field.
        if (i >= line.size())
            return;
        ++i; // the comma
    }
}

} // namespace

std::string_view trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

LineReader::LineReader(std::string_view text) : m_text(text)
{
    if (m_text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        m_text.remove_prefix(kByteOrderMark.size());
}

bool LineReader::next(Line& out)
{
    while (m_pos < m_text.size()) {
        ++m_number;
        const size_t end = std::min(m_text.find_first_of("\r\n", m_pos), m_text.size());
        const std::string_view line = m_text.substr(m_pos, end - m_pos);
        m_pos = end;
        // CR, LF and CRLF each end one line; text that follows a lone CR starts the next line.
        if (m_pos < m_text.size() && m_text[m_pos] == '\r')
            ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == '\n')
            ++m_pos;
        if (isBlank(line))
            continue;
        out = Line{};
        out.number = m_number;
        splitLine(line, out);
        return true;
    }
    return false;
}

} // namespace interchange::csv
