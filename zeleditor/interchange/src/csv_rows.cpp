/*
 * Turns the fields of each CSV line into a checked Row for the service list. readRows takes the
 * first line as a header when it names columns, and builds a Layout from it. Without a header,
 * each row's own field count picks one of the export's fixed layouts. RowReader reads one line
 * against its layout, converting the fields in a set order and stopping at the first that fails;
 * that reason goes to the problems with the line number. quoted shortens and cleans field text for
 * those messages, and names read as UTF-8 are stored as Latin-1.
 */
#include "csv_rows.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>

#include "db/database.h"
#include "interchange/database_json.h"
#include "latin1_text.h"

namespace interchange::csv {
namespace {

// The order is the export's column order: exportLayout maps column c to field c, so these values
// double as field positions.
enum Column : size_t {
    kType,
    kName,
    kFrequency,
    kSymbolRate,
    kPolarisation,
    kSid,
    kVid,
    kAid,
    kFlag,
    kSatellite,
    kLock,
    kSkip,
    kFavourites,
    kColumnCount
};

// Header names, compared without case, blanks and underscores.
struct ColumnName {
    const char* name;
    Column column;
};
// Every key must already be lowercase, with no blanks or underscores, because it is compared with
// what folded makes of the header text; any other key can never match.
constexpr ColumnName kColumnNames[] = {
    {"type", kType},
    {"kind", kType},
    {"name", kName},
    {"servicename", kName},
    {"frequency", kFrequency},
    {"freq", kFrequency},
    {"symbolrate", kSymbolRate},
    {"sr", kSymbolRate},
    {"polarisation", kPolarisation},
    {"polarization", kPolarisation},
    {"polar", kPolarisation},
    {"pol", kPolarisation},
    {"sid", kSid},
    {"serviceid", kSid},
    {"vid", kVid},
    {"aid", kAid},
    {"flag", kFlag},
    {"satellite", kSatellite},
    {"sat", kSatellite},
    {"lock", kLock},
    {"skip", kSkip},
    {"favourites", kFavourites},
    {"favorites", kFavourites},
    {"favouritegroups", kFavourites},
    {"fav", kFavourites},
};
// Indexed by Column, so it must hold one name for each enum value, in the same order.
constexpr const char* kShownNames[kColumnCount] = {"Type", "Name", "Frequency", "Symbol Rate", "Polarisation",
                                                   "SID",  "VID",  "AID",       "Flag",        "Satellite",
                                                   "Lock", "Skip", "Favourites"};
// A header must name every one of these. The other columns may be left out, and RowReader then
// leaves their Row members empty.
constexpr std::array<Column, 6> kRequired = {kName, kFrequency, kPolarisation, kSid, kVid, kAid};

// Where each column stands in a row; none for a column the file leaves out.
struct Layout {
    std::array<std::optional<size_t>, kColumnCount> at{};
    size_t width = 0;
};

// The export's nine columns; a satellite name after them; lock, skip and
// the favourite groups after that.
Layout exportLayout(size_t width)
{
    Layout layout;
    // Only 10 or 13 fields keep their width, and any other count falls back to 9. An 11-field row
    // is therefore refused with "11 columns where 9 are expected".
    layout.width = width == kSatellite + 1 || width == kColumnCount ? width : kSatellite;
    for (size_t c = 0; c < layout.width; ++c)
        layout.at[c] = c;
    return layout;
}

std::string folded(std::string_view text)
{
    std::string key;
    // Trims first, then also drops inner blanks and underscores, so "Symbol Rate", "symbol_rate"
    // and "SYMBOLRATE" all give "symbolrate".
    for (char c : csv::trimmed(text))
        if (c != ' ' && c != '_' && c != '\t')
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

bool isTypeLetter(std::string_view field)
{
    const std::string key = folded(field);
    return key == "v" || key == "r" || key == "tv" || key == "radio";
}

bool isColumnName(const std::string& field)
{
    const std::string key = folded(field);
    return std::any_of(std::begin(kColumnNames), std::end(kColumnNames),
                       [&](const ColumnName& n) { return key == n.name; });
}

// A first line that names a column and starts with no type letter; a row
// that is merely broken is reported as a row.
bool isHeader(const Line& line)
{
    // A first field of V, R, TV or Radio marks a data row, even when a later field matches a
    // column name, such as a service named Name.
    return line.error.empty() && !line.fields.empty() && !isTypeLetter(line.fields[0]) &&
           std::any_of(line.fields.begin(), line.fields.end(), isColumnName);
}

// The header's layout, or the problem with it.
std::optional<Layout> headerLayout(const Line& line, bool utf8, CsvProblems& problems)
{
    Layout layout;
    layout.width = line.fields.size();
    // The first unknown or repeated column stops the header at once, so the header gives exactly
    // one problem.
    for (size_t i = 0; i < line.fields.size(); ++i) {
        const std::string key = folded(line.fields[i]);
        const auto known = std::find_if(std::begin(kColumnNames), std::end(kColumnNames),
                                        [&](const ColumnName& n) { return key == n.name; });
        if (known == std::end(kColumnNames)) {
            problems.add(line.number,
                         {QT_TRANSLATE_NOOP("CoreMessage", "unknown column %1"), {quoted(line.fields[i], utf8)}});
            return std::nullopt;
        }
        if (layout.at[known->column]) {
            problems.add(line.number,
                         {QT_TRANSLATE_NOOP("CoreMessage", "two %1 columns"), {kShownNames[known->column]}});
            return std::nullopt;
        }
        // Positions are the header's field indices, so each is below width, which the width check
        // in read relies on.
        layout.at[known->column] = i;
    }
    for (Column required : kRequired)
        if (!layout.at[required]) {
            problems.add(line.number, {QT_TRANSLATE_NOOP("CoreMessage", "no %1 column"), {kShownNames[required]}});
            return std::nullopt;
        }
    return layout;
}

class RowReader {
public:
    RowReader(const Line& line, const Layout& layout, bool utf8) : m_line(line), m_layout(layout), m_utf8(utf8) {}

    // The row, or the reason it cannot be read.
    std::optional<Row> read(platform::Message& why) const
    {
        // Checked first: once the width equals the layout's, every position in the layout is an
        // index within the fields, which field() relies on.
        if (m_line.fields.size() != m_layout.width) {
            why = {QT_TRANSLATE_NOOP("CoreMessage", "%1 columns where %2 are expected"),
                   {std::to_string(m_line.fields.size()), std::to_string(m_layout.width)}};
            return std::nullopt;
        }
        Row row;
        row.line = m_line.number;
        // Fields are read in a fixed order and the first failure wins, so a row with a bad name
        // and a bad SID reports only the name.
        if (!text(kName, row.name, why) || !number(kFrequency, row.frequency, why) || !number16(kSid, row.sid, why) ||
            !number16(kVid, row.vid, why) || !number16(kAid, row.aid, why) || !polarisation(row.horizontal, why))
            return std::nullopt;
        if (m_layout.at[kSymbolRate] && !number(kSymbolRate, row.symbolRate.emplace(), why))
            return std::nullopt;
        if (m_layout.at[kSatellite] && !text(kSatellite, row.satellite.emplace(), why))
            return std::nullopt;
        if (!onOff(kFlag, row.flag, why) || !onOff(kLock, row.lock, why) || !onOff(kSkip, row.skip, why) ||
            (m_layout.at[kFavourites] && !favourites(row.favourites.emplace(), why)))
            return std::nullopt;
        // Type comes after VID because it is checked against the VID already parsed.
        if (m_layout.at[kType] && !type(row, why))
            return std::nullopt;
        // The length is checked last, on the Latin-1 bytes, so a row with any other fault reports
        // that fault instead.
        if (row.name.size() > ServRecord::kNameSize - 1)
            return fail(why, {QT_TRANSLATE_NOOP("CoreMessage", "the name %1 is longer than %2 characters"),
                              {quoted(field(kName), m_utf8), std::to_string(ServRecord::kNameSize - 1)}});
        return row;
    }

private:
    const std::string& field(Column column) const { return m_line.fields[*m_layout.at[column]]; }

    static std::nullopt_t fail(platform::Message& why, platform::Message what)
    {
        why = std::move(what);
        return std::nullopt;
    }

    bool text(Column column, std::string& latin1, platform::Message& why) const
    {
        const std::string& value = field(column);
        if (value.find('\0') != std::string::npos) {
            why = {QT_TRANSLATE_NOOP("CoreMessage", "%1 holds a NUL character"), {kShownNames[column]}};
            return false;
        }
        // Text that is not UTF-8 is taken as Latin-1, byte for byte.
        if (!m_utf8) {
            latin1 = value;
            return true;
        }
        if (!utf8ToLatin1(value, latin1)) {
            why = {QT_TRANSLATE_NOOP("CoreMessage", "%1 holds a character the box cannot store (not Latin-1)"),
                   {kShownNames[column]}};
            return false;
        }
        return true;
    }

    template <typename T>
    bool parse(Column column, int64_t low, int64_t high, T& out, platform::Message& why) const
    {
        const std::string_view value = csv::trimmed(field(column));
        int64_t parsed = 0;
        // Blanks around the number are trimmed first. from_chars takes no leading plus sign, and a
        // trailing character leaves end short of the end, so " 42 " reads but "+42" and "42x" do
        // not. A value too large for int64_t sets the error; one outside low and high fails the
        // range test.
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        if (value.empty() || error != std::errc() || end != value.data() + value.size() || parsed < low ||
            parsed > high) {
            why = {QT_TRANSLATE_NOOP("CoreMessage", "%1 is %2, not a number from %3 to %4"),
                   {kShownNames[column], quoted(field(column), m_utf8), std::to_string(low), std::to_string(high)}};
            return false;
        }
        out = static_cast<T>(parsed);
        return true;
    }

    bool number(Column column, int32_t& out, platform::Message& why) const
    {
        return parse(column, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), out, why);
    }

    // The export writes 16-bit fields signed; the views show them from 0 to 65535.
    bool number16(Column column, int16_t& out, platform::Message& why) const
    {
        int32_t wide = 0;
        // The range covers both readings, signed and unsigned: -1 and 65535 both pass and both
        // store the same 16 bits, which read back as -1.
        if (!parse(column, std::numeric_limits<int16_t>::min(), std::numeric_limits<uint16_t>::max(), wide, why))
            return false;
        out = static_cast<int16_t>(static_cast<uint16_t>(wide));
        return true;
    }

    // A 0 or 1 column, when the file has it.
    bool onOff(Column column, std::optional<bool>& out, platform::Message& why) const
    {
        // A column the file leaves out keeps the optional empty, so the row says nothing about
        // that setting.
        if (!m_layout.at[column])
            return true;
        const std::string_view value = csv::trimmed(field(column));
        if (value != "0" && value != "1") {
            why = {QT_TRANSLATE_NOOP("CoreMessage", "%1 is %2, not 0 or 1"),
                   {kShownNames[column], quoted(field(column), m_utf8)}};
            return false;
        }
        out = value == "1";
        return true;
    }

    // Group numbers from 1 to 6 between blanks; none for no group.
    bool favourites(uint16_t& bits, platform::Message& why) const
    {
        bits = 0;
        // Each character other than a blank is one group, so "1 3", "13" and "3 1 3" all set the
        // bits of groups 1 and 3. An empty field gives 0.
        for (const char c : field(kFavourites)) {
            if (c == ' ' || c == '\t')
                continue;
            if (c < '1' || c >= char('1' + kFavGroupCount)) {
                why = {QT_TRANSLATE_NOOP("CoreMessage", "Favourites is %1, not group numbers from 1 to %2"),
                       {quoted(field(kFavourites), m_utf8), std::to_string(kFavGroupCount)}};
                return false;
            }
            bits |= ServRecord::favBit(c - '1');
        }
        return true;
    }

    bool polarisation(bool& horizontal, platform::Message& why) const
    {
        // folded ignores case and blanks, so "h", "H " and "Horizontal" all read as horizontal.
        const std::string key = folded(field(kPolarisation));
        if (key == "horizontal" || key == "h")
            horizontal = true;
        else if (key == "vertical" || key == "v")
            horizontal = false;
        else {
            why = {QT_TRANSLATE_NOOP("CoreMessage", "Polarisation is %1, not Horizontal or Vertical"),
                   {quoted(field(kPolarisation), m_utf8)}};
            return false;
        }
        return true;
    }

    // A service is a radio service by its VID 0; the type must agree.
    bool type(Row& row, platform::Message& why) const
    {
        if (!isTypeLetter(field(kType))) {
            why = {QT_TRANSLATE_NOOP("CoreMessage", "Type is %1, not V or R"), {quoted(field(kType), m_utf8)}};
            return false;
        }
        const std::string key = folded(field(kType));
        row.radio = key == "r" || key == "radio";
        // R with VID 100 fails and V with VID 0 fails, while R with VID 0 and V with VID 100 both
        // pass.
        if (*row.radio != (row.vid == 0)) {
            why = *row.radio ? platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "a radio service (R) with VID %1"),
                                                 {std::to_string(row.vid)}}
                             : platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "a TV service (V) with VID 0")};
            return false;
        }
        return true;
    }

    const Line& m_line;
    const Layout& m_layout;
    bool m_utf8;
};

} // namespace

// A short, printable quote of a field or a name, in UTF-8 for the message:
// `utf8` says what the text is in, UTF-8 or Latin-1.
std::string quoted(std::string_view text, bool utf8)
{
    constexpr size_t kShown = 24;
    const std::string whole = utf8 ? std::string(text) : latin1ToUtf8(std::string(text));
    std::string shown;
    size_t characters = 0;
    size_t i = 0;
    // Counts characters, not bytes: at most 24 are kept. When more remain, the loop stops with i
    // short of the end, and that adds the ellipsis.
    for (; i < whole.size() && characters < kShown; ++characters) {
        const auto byte = static_cast<unsigned char>(whole[i]);
        // A character's bytes go together: a lead byte and its continuations.
        size_t length = 1;
        // Only a lead byte of 0xC0 or above gathers continuation bytes, so a stray continuation
        // byte is copied on its own.
        while (byte >= 0xC0 && i + length < whole.size() &&
               (static_cast<unsigned char>(whole[i + length]) & 0xC0) == 0x80)
            ++length;
        // Control bytes, such as a tab or a CR, are shown as ?.
        if (byte < 0x20 || byte == 0x7F)
            shown += '?';
        else
            shown.append(whole, i, length);
        i += length;
    }
    return "\"" + shown + (i < whole.size() ? "...\"" : "\"");
}

void readRows(std::string_view text, CsvProblems& problems, const std::function<void(const Row&)>& take)
{
    LineReader lines(text);
    // Names are UTF-8 when the whole file reads as UTF-8.
    const bool utf8 = isUtf8(text);
    std::optional<Layout> layout;
    Line line;
    bool more = lines.next(line);
    // Only the first non-blank line can be a header. A header that cannot be used leaves its one
    // reason in problems, and no rows are read.
    if (more && isHeader(line)) {
        layout = headerLayout(line, utf8, problems);
        if (!layout)
            return;
        more = lines.next(line);
    }
    for (; more; more = lines.next(line)) {
        // A line that could not be split is reported with its own reason, and reading goes on with
        // the next line.
        if (!line.error.empty()) {
            problems.add(line.number, line.error);
            continue;
        }
        // Without a header the first row sets the layout: the export's
        // columns, or those and the satellite.
        const Layout rowLayout = layout ? *layout : exportLayout(line.fields.size());
        platform::Message why;
        // The temporary RowReader holds references to line and rowLayout, both of which outlive
        // this statement.
        if (const std::optional<Row> row = RowReader(line, rowLayout, utf8).read(why))
            take(*row);
        else
            problems.add(line.number, why);
    }
}

} // namespace interchange::csv
