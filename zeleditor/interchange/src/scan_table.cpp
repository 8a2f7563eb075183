/*
 * Parses a satellite scan table, written as DVBv5 [CHANNEL] sections or as legacy "S frequency
 * polarisation symbol-rate" lines, into a ScanTable of DVB-S and DVB-S2 transponders.
 * parseScanTable splits the text into trimmed, numbered lines and picks the format from the first
 * line that is neither blank nor a comment. TableReader then fills the table: each entry that
 * reads becomes a transponder, each entry of another delivery system only raises a count, and each
 * fault becomes a problem with its line. A table with no transponder throws an ImportError naming
 * its first problem. Otherwise its name and position come from the file name, or the position from
 * a comment.
 */
#include "interchange/scan_table.h"

#include "interchange/import_error.h"
#include "scan_entry.h"

#include "platform/regular_file.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace interchange {
namespace {

// The largest tables are some 100 KiB; anything far beyond is no table.
constexpr size_t kMaxTableBytes = 4u << 20;

// Line numbers start at 1; problems and transponders carry them.
struct Line {
    size_t number;
    std::string_view text; // without the surrounding blanks
};

std::string_view trim(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<Line> linesOf(std::string_view text)
{
    std::vector<Line> lines;
    // Text after the last newline is a line too, but a final newline adds no empty line after it.
    for (size_t start = 0, number = 1; start < text.size(); ++number) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back({number, trim(text.substr(start, end - start))});
        start = end + 1;
    }
    return lines;
}

bool isComment(const Line& line)
{
    return line.text.empty() || line.text.front() == '#';
}

std::vector<std::string_view> wordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    // Splits on spaces and tabs only. Runs of them give no empty words, and a blank text gives
    // none.
    for (size_t start = 0; start < text.size();) {
        start = text.find_first_not_of(" \t", start);
        if (start == std::string_view::npos)
            break;
        const size_t end = std::min(text.find_first_of(" \t", start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

// One [section] of the DVBv5 format.
struct Section {
    struct Value {
        std::string_view text;
        size_t line;
    };
    size_t line = 0;
    std::vector<std::pair<std::string_view, Value>> values;

    // Keys are compared with sameWord; when a key is given twice, the first one wins.
    const Value* find(std::string_view key) const
    {
        for (const auto& [name, value] : values)
            if (sameWord(name, key))
                return &value;
        return nullptr;
    }
};

class TableReader {
public:
    explicit TableReader(ScanTable& table) : m_table(table) {}

    // A '[' line closes the section before it, so each section is finished when the next one
    // begins or at the end of the text; its name is not kept. The problems of lines inside a
    // section are therefore recorded before the problems of the section itself.
    void readSections(const std::vector<Line>& lines)
    {
        std::optional<Section> section;
        for (const Line& line : lines) {
            if (isComment(line))
                continue;
            if (line.text.front() == '[') {
                if (section)
                    finish(*section);
                // A missing ] is reported, but the section still opens so that its values are
                // read.
                if (line.text.back() != ']')
                    problem(line.number, {QT_TRANSLATE_NOOP("CoreMessage", "the section name has no closing ]")});
                section = Section{line.number, {}};
                continue;
            }
            const size_t equals = line.text.find('=');
            if (equals == std::string_view::npos)
                problem(line.number, {QT_TRANSLATE_NOOP("CoreMessage", "not a KEY = VALUE line")});
            else if (!section)
                problem(line.number, {QT_TRANSLATE_NOOP("CoreMessage", "a value before the first [CHANNEL] section")});
            else
                section->values.push_back(
                    {trim(line.text.substr(0, equals)), {trim(line.text.substr(equals + 1)), line.number}});
        }
        if (section)
            finish(*section);
    }

    void readLegacyLines(const std::vector<Line>& lines)
    {
        for (const Line& line : lines)
            if (!isComment(line))
                readLegacyLine(line);
    }

private:
    void problem(size_t line, platform::Message what) { m_table.problems.push_back({line, std::move(what)}); }

    // DELIVERY_SYSTEM is checked first, so entries of other systems are counted before their
    // fields are looked at. Frequency, polarisation and symbol rate follow, in that order. The
    // first field that is missing (reported at the section's line) or unreadable (reported at its
    // value's line) drops the whole entry.
    void finish(const Section& section)
    {
        const Section::Value* system = section.find("DELIVERY_SYSTEM");
        if (!system) {
            problem(section.line, {QT_TRANSLATE_NOOP("CoreMessage", "the entry names no DELIVERY_SYSTEM")});
            return;
        }
        const auto satellite = satelliteSystem(system->text);
        if (!satellite) {
            ++m_table.otherSystems;
            return;
        }
        ScanTransponder tp{section.line, *satellite};
        for (const EntryField field : {EntryField::Frequency, EntryField::Polarisation, EntryField::SymbolRate}) {
            const Section::Value* value = section.find(dvbv5Key(field));
            if (!value) {
                problem(section.line,
                        {QT_TRANSLATE_NOOP("CoreMessage", "the entry has no %1"), {std::string(dvbv5Key(field))}});
                return;
            }
            if (platform::Message why = readField(field, value->text, tp); !why.empty()) {
                problem(value->line, why);
                return;
            }
        }
        m_table.transponders.push_back(tp);
    }

    void readLegacyLine(const Line& line)
    {
        const std::vector<std::string_view> words = wordsOf(line.text);
        // Unlike a section, a line whose first word names no known system is a problem, not a
        // count. words.front() exists, since a line that is not a comment holds a non-blank
        // character.
        if (!isLegacySystem(words.front())) {
            problem(line.number, {QT_TRANSLATE_NOOP("CoreMessage", "\"%1\" names no delivery system"),
                                  {std::string(words.front())}});
            return;
        }
        const auto satellite = satelliteSystem(words.front());
        if (!satellite) {
            ++m_table.otherSystems;
            return;
        }
        // Words past the fourth, such as the 3/4 in "S 10719000 V 27500000 3/4", are ignored.
        if (words.size() < 4) {
            problem(line.number,
                    {QT_TRANSLATE_NOOP("CoreMessage",
                                       "a transponder line needs a frequency, a polarisation and a symbol rate")});
            return;
        }
        ScanTransponder tp{line.number, *satellite};
        const std::pair<EntryField, std::string_view> fields[] = {{EntryField::Frequency, words[1]},
                                                                  {EntryField::Polarisation, words[2]},
                                                                  {EntryField::SymbolRate, words[3]}};
        for (const auto& [field, text] : fields)
            if (platform::Message why = readField(field, text, tp); !why.empty()) {
                problem(line.number, why);
                return;
            }
        m_table.transponders.push_back(tp);
    }

    ScanTable& m_table;
};

// The first comment line that holds a position gives it; later ones are not read.
std::optional<uint16_t> positionInComments(const std::vector<Line>& lines)
{
    for (const Line& line : lines)
        if (!line.text.empty() && line.text.front() == '#')
            if (const auto code = positionInComment(line.text))
                return code;
    return std::nullopt;
}

[[noreturn]] void notATable(std::string_view fileName, platform::Message why)
{
    throw ImportError(
        platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "%1 is not a scan table: %2"), {std::string(fileName)}}.nest(
            2, std::move(why)));
}

void requireTransponders(const ScanTable& table, std::string_view fileName)
{
    if (!table.transponders.empty())
        return;
    const bool others = table.otherSystems > 0;
    if (table.problems.empty()) {
        notATable(fileName,
                  others ? platform::Message{QT_TRANSLATE_NOOP("CoreMessage",
                                                               "it holds no DVB-S or DVB-S2 transponder that reads "
                                                               "(%1 entries of other delivery systems)"),
                                             {std::to_string(table.otherSystems)}}
                         : platform::Message{
                               QT_TRANSLATE_NOOP("CoreMessage", "it holds no DVB-S or DVB-S2 transponder that reads")});
    }
    // notATable never returns, so front() is reached only when at least one problem exists.
    const ScanProblem& first = table.problems.front();
    // The count, when there is one, comes first so both read as one sentence.
    platform::Message why =
        others ? platform::Message{QT_TRANSLATE_NOOP("CoreMessage",
                                                     "it holds no DVB-S or DVB-S2 transponder that reads (%1 entries "
                                                     "of other delivery systems); line %2: %3"),
                                   {std::to_string(table.otherSystems), std::to_string(first.line)}}
                     .nest(3, first.what)
               : platform::Message{QT_TRANSLATE_NOOP("CoreMessage",
                                                     "it holds no DVB-S or DVB-S2 transponder that reads; line %1: %2"),
                                   {std::to_string(first.line)}}
                     .nest(2, first.what);
    notATable(fileName, std::move(why));
}

} // namespace

ScanTable parseScanTable(std::string_view text, std::string_view fileName)
{
    const std::vector<Line> lines = linesOf(text);
    // The format is judged by the first line with content, so comments and blank lines may lead
    // the file.
    const auto first = std::find_if(lines.begin(), lines.end(), [](const Line& line) { return !isComment(line); });
    if (first == lines.end())
        notATable(fileName, {QT_TRANSLATE_NOOP("CoreMessage", "it holds no entries")});
    ScanTable table;
    TableReader reader(table);
    if (first->text.front() == '[')
        reader.readSections(lines);
    else if (isLegacySystem(wordsOf(first->text).front()))
        reader.readLegacyLines(lines);
    else
        notATable(fileName, {QT_TRANSLATE_NOOP("CoreMessage", "line %1 is neither a [CHANNEL] section nor a line such "
                                                              "as \"S 10719000 V 27500000 3/4\""),
                             {std::to_string(first->number)}});
    requireTransponders(table, fileName);
    auto [name, position] = nameAndPositionOf(fileName);
    table.name = std::move(name);
    // A position in the file name wins over one found in the comments.
    table.position = position ? position : positionInComments(lines);
    return table;
}

ScanTable readScanTableFile(const std::string& path)
{
    platform::Message error;
    // Asks for one byte more than the limit, so a longer result tells an oversized file apart from
    // one of exactly kMaxTableBytes.
    const auto bytes = platform::readRegularFile(path, kMaxTableBytes + 1, error);
    if (!bytes)
        throw ImportError(platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "cannot read %1: %2"), {path}}.nest(
            2, std::move(error)));
    if (bytes->size() > kMaxTableBytes)
        notATable(path, {QT_TRANSLATE_NOOP("CoreMessage", "it is larger than %1 MiB"),
                         {std::to_string(kMaxTableBytes >> 20)}});
    // The bytes are taken as chars without decoding; the parser works byte by byte.
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    // Only the last path component, extension included, names the table and may carry its
    // position: "Astra-19.2E" does, while "Astra-19.2E.conf" ends in f and does not.
    return parseScanTable(text, std::filesystem::path(path).filename().string());
}

} // namespace interchange
