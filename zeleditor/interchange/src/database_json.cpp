/*
 * Converts the channel database to a JSON document and back. Writing walks the satellites with
 * their TPs nested inside, then the service table and the favourite groups, and puts each record's
 * stored bytes as "raw" hex beside its decoded fields. Reading frees the database, then builds
 * satellites and TPs first, because services find their TP by its position among all TPs in file
 * order; services and favourite groups follow. For each object, RecordReader applies "raw" first,
 * lets named numbers overwrite it, and requires decoded names to agree with what those give. Every
 * error is an ImportError, after which the database is left freed.
 */
#include "interchange/database_json.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "db/database.h"
#include "db/field_names.h"
#include "interchange/import_error.h"
#include "latin1_text.h"
#include "platform/regular_file.h"

namespace interchange {

std::string latin1ToUtf8(const std::string& latin1)
{
    std::string utf8;
    // Latin-1 bytes map to code points of the same value, so each byte from 0x80 up takes two
    // UTF-8 bytes: 0xE9 becomes 0xC3 0xA9.
    for (const char byte : latin1) {
        const auto c = static_cast<unsigned char>(byte);
        if (c < 0x80) {
            utf8 += byte;
        } else {
            utf8 += char(0xC0 | (c >> 6));
            utf8 += char(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

namespace {

// nlohmann keeps the last of two equal keys; a file that says a field twice
// is refused instead of read one way or the other.
Json::parser_callback_t refuseDuplicateKeys(const std::string& source)
{
    // Holds one key set for each object being parsed, innermost last. It is shared, so every copy
    // of the callback sees the same stack. Keys in a nested object are checked only against that
    // object, so {"a":{"a":1}} is accepted.
    auto open = std::make_shared<std::vector<std::set<std::string>>>();
    return [open, source](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start)
            open->emplace_back();
        else if (event == Json::parse_event_t::object_end && !open->empty())
            open->pop_back();
        else if (event == Json::parse_event_t::key && !open->empty() &&
                 !open->back().insert(parsed.get<std::string>()).second)
            throw ImportError(
                platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "%1: the key \"%2\" appears twice in one object"),
                                  {source, parsed.get<std::string>()}});
        // Returning true keeps every value; the callback can only refuse, never filter.
        return true;
    };
}

std::string toHex(const uint8_t* bytes, size_t size)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (size_t i = 0; i < size; ++i) {
        // Writes the high nibble first, in lowercase, so the byte 0xA5 gives "a5";
        // RecordReader::raw reads the digits back in the same order.
        hex += digits[bytes[i] >> 4];
        hex += digits[bytes[i] & 0xF];
    }
    return hex;
}

int hexDigit(char c)
{
    // Returns -1 for anything but 0-9, a-f and A-F, which raw then reports as a character that is
    // not a hex digit.
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

template <typename Record>
Json rawOf(const Record& record)
{
    return toHex(record.stored.data(), record.stored.size());
}

// The decoded fields a satellite carries, each after the raw ones it reads.
constexpr const char* kPositionName = "orbital_position";
constexpr const char* kPolarisationName = "polar";

Json satToJson(const SatRecord& sat)
{
    Json tps = Json::array();
    // Each TP carries its numbers, the name of its polarisation and its own raw bytes. It is
    // nested in its satellite, so no sat_id is written for it.
    for (const TpRecord* tp = sat.firstTp; tp; tp = tp->next)
        tps.push_back({{"frequency", tp->frequency()},
                       {"polarisation", tp->polarisation()},
                       {kPolarisationName, db::polarisationName(tp->polarisation())},
                       {"symbol_rate", tp->symbol_rate()},
                       {"raw", rawOf(*tp)}});
    // Names are held as Latin-1 and converted here, so the JSON carries them as UTF-8 text.
    Json json = {{"name", latin1ToUtf8(sat.name())}, {"sat_id", sat.sat_id()},     {"lnb_low", sat.lnb_low()},
                 {"lnb_type", sat.lnb_type()},       {"lnb_high", sat.lnb_high()}, {"position", sat.position()},
                 {"switch", sat.switch_word()}};
    // A decoded name is written only when the value has one, so a position or setting with no
    // known name appears only as its number.
    if (const auto position = db::positionName(sat.position()))
        json[kPositionName] = *position;
    for (const db::NamedSetting& setting : db::satelliteSettings())
        if (const auto name = db::shownName(setting, sat))
            json[setting.key] = *name;
    json["raw"] = rawOf(sat);
    json["tps"] = std::move(tps);
    return json;
}

// The attribute bits the editor names, decoded beside "attr".
constexpr const char* kLockName = "lock";
constexpr const char* kSkipName = "skip";
constexpr const char* kGroupsName = "favourite_groups"; // numbered from 1, as in "favourites"

Json groupsOf(const ServRecord& serv)
{
    Json groups = Json::array();
    // Group g is written as g + 1, the numbering that reading expects in "favourite_groups".
    for (int g = 0; g < kFavGroupCount; ++g)
        if (serv.attr() & ServRecord::favBit(g))
            groups.push_back(g + 1);
    return groups;
}

Json servToJson(const ServRecord& serv)
{
    // lock, skip and favourite_groups repeat bits of attr in readable form. On reading they must
    // agree with attr or raw whenever either is present.
    return {{"name", latin1ToUtf8(serv.prog_name())},
            {"vid", serv.vid()},
            {"aid", serv.aid()},
            {"pcr", serv.pcr()},
            {"sid", serv.sid()},
            {"pmt", serv.pmt()},
            {"sat_id", serv.sat_id()},
            {"tp_id", serv.tp_id()},
            {"flag", serv.flag()},
            {"attr", serv.attr()},
            {kLockName, (serv.attr() & ServRecord::kAttrLock) != 0},
            {kSkipName, (serv.attr() & ServRecord::kAttrSkip) != 0},
            {kGroupsName, groupsOf(serv)},
            {"raw", rawOf(serv)}};
}

// Reads one JSON object into one record, naming the object in every error.
class RecordReader {
public:
    // `where` is a JSON path as it stands, or a wording such as a group's.
    RecordReader(const Json& object, platform::Message where) : m_object(object), m_where(std::move(where))
    {
        // A value that is not an object is refused at once, before any field is looked up.
        if (!object.is_object())
            fail(QT_TRANSLATE_NOOP("CoreMessage", "%1: is not an object"));
    }

    // `wording` starts with the object as %1; `inserts` fill %2 on.
    [[noreturn]] void fail(const char* wording, std::vector<std::string> inserts = {}) const
    {
        // The empty first insert holds the place of %1, so the caller's inserts start at %2, and
        // nest fills %1 with m_where.
        inserts.insert(inserts.begin(), std::string());
        throw ImportError(platform::Message{wording, std::move(inserts)}.nest(1, m_where));
    }

    void allowOnly(std::initializer_list<const char*> keys) const
    {
        // Any key not in keys is refused, so a misspelled field fails instead of being passed
        // over.
        for (const auto& item : m_object.items()) {
            bool known = false;
            for (const char* key : keys)
                known = known || item.key() == key;
            if (!known)
                fail(QT_TRANSLATE_NOOP("CoreMessage", "%1: unknown field \"%2\""), {item.key()});
        }
    }

    // Returns null for a missing key; the pointer refers into the object, and stays valid as long
    // as the object does.
    const Json* find(const char* key) const
    {
        auto it = m_object.find(key);
        return it == m_object.end() ? nullptr : &*it;
    }

    template <typename Record>
    void raw(Record& record) const
    {
        const Json* value = find("raw");
        if (!value)
            return;
        // Needs exactly two hex digits per stored byte, in either case: a record with 4 stored
        // bytes needs 8 digits. A failure partway leaves the record half-written, but the caller's
        // unique_ptr frees it as the error unwinds.
        const size_t digits = record.stored.size() * 2;
        if (!value->is_string() || value->get_ref<const std::string&>().size() != digits)
            fail(QT_TRANSLATE_NOOP("CoreMessage", "%1: \"raw\" must be a string of %2 hex digits"),
                 {std::to_string(digits)});
        const auto& hex = value->get_ref<const std::string&>();
        for (size_t i = 0; i < record.stored.size(); ++i) {
            const int high = hexDigit(hex[2 * i]);
            const int low = hexDigit(hex[2 * i + 1]);
            if (high < 0 || low < 0)
                fail(QT_TRANSLATE_NOOP("CoreMessage", "%1: \"raw\" holds a character that is not a hex digit"));
            record.stored[i] = uint8_t(high << 4 | low);
        }
    }

    // Sets the field only when the key is present, after a range check.
    template <typename T, typename Setter>
    void number(const char* key, Setter set) const
    {
        const Json* value = find(key);
        if (!value)
            return;
        const bool integral = value->is_number_integer();
        const auto min = std::numeric_limits<T>::min();
        const auto max = std::numeric_limits<T>::max();
        // Only JSON integers pass, so 1.0 is refused. Unsigned values are compared as uint64_t and
        // the rest as int64_t, so for uint8_t both 256 and -1 fail.
        if (!integral || (value->is_number_unsigned()
                              ? value->get<uint64_t>() > uint64_t(max)
                              : value->get<int64_t>() < int64_t(min) || value->get<int64_t>() > int64_t(max)))
            fail(QT_TRANSLATE_NOOP("CoreMessage", "%1: \"%2\" must be an integer from %3 to %4"),
                 {key, std::to_string(min), std::to_string(max)});
        set(T(value->get<int64_t>()));
    }

    // A name the record already holds (it may fill the whole field) is left
    // as stored, bytes after its NUL included.
    template <typename Get, typename Set>
    void name(size_t maxLength, Get get, Set set) const
    {
        const Json* value = find("name");
        if (!value)
            return;
        std::string latin1;
        if (!value->is_string() || !utf8ToLatin1(value->get<std::string>(), latin1))
            fail(QT_TRANSLATE_NOOP("CoreMessage", "%1: \"name\" must be a string of Latin-1 characters"));
        if (latin1 == get())
            return;
        // The limit counts Latin-1 bytes, so a UTF-8 name of 20 bytes made only of two-byte
        // accented letters counts as 10.
        if (latin1.size() > maxLength)
            fail(QT_TRANSLATE_NOOP("CoreMessage", "%1: name \"%2\" is longer than %3 bytes"),
                 {value->get<std::string>(), std::to_string(maxLength)});
        if (latin1.find('\0') != std::string::npos)
            fail(QT_TRANSLATE_NOOP("CoreMessage", "%1: \"name\" holds a NUL character"));
        set(latin1);
    }

    // A flag's bit, or the group bits of a list of group numbers from 1.
    std::optional<uint16_t> bits(const char* key, uint16_t mask) const
    {
        const Json* value = find(key);
        if (!value)
            return std::nullopt;
        // Every mask other than the favourite groups is a single flag, read as a boolean.
        if (mask != ServRecord::kAttrFavourites) {
            if (!value->is_boolean())
                fail(QT_TRANSLATE_NOOP("CoreMessage", "%1: \"%2\" must be true or false"), {key});
            return value->get<bool>() ? mask : uint16_t(0);
        }
        // Only integers count, so a float such as 2.0 is refused even when its value is a group
        // number.
        const auto isGroup = [](const Json& g) {
            return g.is_number_integer() && g.get<int64_t>() >= 1 && g.get<int64_t>() <= kFavGroupCount;
        };
        if (!value->is_array() || !std::all_of(value->begin(), value->end(), isGroup))
            fail(QT_TRANSLATE_NOOP("CoreMessage", "%1: \"%2\" must be an array of group numbers from 1 to %3"),
                 {key, std::to_string(kFavGroupCount)});
        // Repeated numbers set the same bit again: [1, 3] gives favBit(0) | favBit(2), and []
        // gives 0.
        uint16_t set = 0;
        for (const Json& group : *value)
            set |= ServRecord::favBit(int(group.get<int64_t>()) - 1);
        return set;
    }

    // A decoded field is checked against the raw value when the object gives
    // one (`rawKey` or "raw"), and sets it otherwise.
    template <typename Record>
    void decoded(const char* key, const char* rawKey, Record& record,
                 const std::function<std::optional<std::string>(const Record&)>& shown,
                 const std::function<bool(Record&, const std::string&)>& store) const
    {
        const Json* value = find(key);
        if (!value)
            return;
        if (!value->is_string())
            fail(QT_TRANSLATE_NOOP("CoreMessage", "%1: \"%2\" must be a string"), {key});
        const auto& name = value->get_ref<const std::string&>();
        // When the object gives the raw value, the name only has to mean the same as what the
        // record already holds, and the record is not changed. Callers must therefore read rawKey
        // and "raw" before calling this.
        if (find(rawKey) || find("raw")) {
            const auto current = shown(record);
            if (!current)
                fail(QT_TRANSLATE_NOOP("CoreMessage", "%1: \"%2\" is \"%3\" but the raw fields say no name"),
                     {key, name});
            if (!sameMeaning(record, name, store, *current))
                fail(QT_TRANSLATE_NOOP("CoreMessage", "%1: \"%2\" is \"%3\" but the raw fields say \"%4\""),
                     {key, name, *current});
            return;
        }
        // Without a raw value the name is stored; a name that store does not recognise is refused.
        if (!store(record, name))
            fail(QT_TRANSLATE_NOOP("CoreMessage", "%1: \"%2\" holds \"%3\", which is no known name"), {key, name});
    }

private:
    // Names that store the same value mean the same ("19.20E" and "19.2E").
    template <typename Record>
    static bool sameMeaning(const Record& record, const std::string& name,
                            const std::function<bool(Record&, const std::string&)>& store, const std::string& current)
    {
        // Both names go through store on copies of the record, and the stored bytes are compared,
        // so different spellings that store alike count as equal.
        Record fromName = record;
        Record fromCurrent = record;
        return store(fromName, name) && store(fromCurrent, current) && fromName.stored == fromCurrent.stored;
    }

    const Json& m_object;
    platform::Message m_where;
};

const Json& arrayAt(const Json& json, const char* key)
{
    // A missing key reads as an empty array, so a file without "services" loads no services.
    static const Json empty = Json::array();
    auto it = json.find(key);
    if (it == json.end())
        return empty;
    if (!it->is_array())
        throw ImportError(platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "\"%1\" must be an array"), {key}});
    return *it;
}

TpRecord* tpFromJson(const Json& object, const std::string& where, const SatRecord& sat)
{
    RecordReader in(object, platform::verbatim(where));
    in.allowOnly({"frequency", "polarisation", kPolarisationName, "symbol_rate", "raw"});
    // Held by unique_ptr until it is returned, so any failure while reading frees the record.
    auto tp = std::unique_ptr<TpRecord>(DB_NewTp());
    in.raw(*tp);
    // Numbers set after raw replace what raw gave for those fields.
    in.number<int32_t>("frequency", [&](int32_t v) { tp->set_frequency(v); });
    in.number<int32_t>("polarisation", [&](int32_t v) { tp->set_polarisation(v); });
    // Read after "polarisation" and "raw", so the name is checked against them when either is
    // given and stored otherwise. Only H and V are accepted.
    in.decoded<TpRecord>(
        kPolarisationName, "polarisation", *tp,
        [](const TpRecord& t) { return std::optional<std::string>(db::polarisationName(t.polarisation())); },
        [](TpRecord& t, const std::string& name) {
            if (name != "H" && name != "V")
                return false;
            t.set_polarisation(name == "H" ? TpRecord::kHorizontal : TpRecord::kVertical);
            return true;
        });
    in.number<int32_t>("symbol_rate", [&](int32_t v) { tp->set_symbol_rate(v); });
    // The TP always takes its satellite's sat_id, whatever raw said, and readServices compares
    // each service's sat_id with it.
    tp->set_sat_id(sat.sat_id());
    return tp.release();
}

void readDecodedSettings(const RecordReader& in, SatRecord& sat)
{
    in.decoded<SatRecord>(
        kPositionName, "position", sat, [](const SatRecord& s) { return db::positionName(s.position()); },
        [](SatRecord& s, const std::string& name) {
            // A name that positionFromName does not know leaves the record unchanged and makes the
            // store fail.
            const auto code = db::positionFromName(name);
            if (code)
                s.set_position(*code);
            return code.has_value();
        });
    for (const db::NamedSetting& setting : db::satelliteSettings()) {
        in.decoded<SatRecord>(
            setting.key, setting.storedIn, sat, [&](const SatRecord& s) { return db::shownName(setting, s); },
            [&](SatRecord& s, const std::string& name) {
                // A setting's stored value is the index of its name in the setting's list.
                for (unsigned i = 0; i < setting.names.size(); ++i)
                    if (name == setting.names[i]) {
                        setting.store(s, i);
                        return true;
                    }
                return false;
            });
    }
}

SatRecord* satFromJson(const Json& object, const std::string& where)
{
    RecordReader in(object, platform::verbatim(where));
    in.allowOnly({"name", "sat_id", "lnb_low", "lnb_type", "lnb_high", "position", kPositionName, "switch",
                  "lnb_type_name", "tone_22khz", "v12", "lnb_power", "diseqc", "raw", "tps"});
    auto sat = std::unique_ptr<SatRecord>(DB_NewSat());
    in.raw(*sat);
    // Reading raw first lets name compare against the name raw holds.
    in.name(
        SatRecord::kNameSize - 1, [&] { return sat->name(); }, [&](const std::string& n) { sat->set_name(n); });
    in.number<int16_t>("sat_id", [&](int16_t v) { sat->set_sat_id(v); });
    in.number<int16_t>("lnb_low", [&](int16_t v) { sat->set_lnb_low(v); });
    in.number<int16_t>("lnb_type", [&](int16_t v) { sat->set_lnb_type(v); });
    in.number<int16_t>("lnb_high", [&](int16_t v) { sat->set_lnb_high(v); });
    in.number<uint16_t>("position", [&](uint16_t v) { sat->set_position(v); });
    in.number<uint32_t>("switch", [&](uint32_t v) { sat->set_switch_word(v); });
    // Decoded settings come after the numbers they are checked against.
    readDecodedSettings(in, *sat);
    return sat.release();
}

// Lock, skip and the groups set their bits, the others kept; beside "attr"
// or "raw" they must say what those say.
void readAttrFlags(const RecordReader& in, ServRecord& serv)
{
    // Decides between checking and setting: when attr or raw was given, each flag must agree with
    // those bits.
    const bool stored = in.find("attr") || in.find("raw");
    const struct {
        const char* key;
        uint16_t mask;
    } flags[] = {{kLockName, ServRecord::kAttrLock},
                 {kSkipName, ServRecord::kAttrSkip},
                 {kGroupsName, ServRecord::kAttrFavourites}};
    for (const auto& flag : flags) {
        const std::optional<uint16_t> bits = in.bits(flag.key, flag.mask);
        if (!bits)
            continue;
        if (stored && (serv.attr() & flag.mask) != *bits)
            in.fail(QT_TRANSLATE_NOOP("CoreMessage",
                                      "%1: \"%2\" does not agree with the attribute bits of \"attr\" or \"raw\""),
                    {flag.key});
        // Only the flag's own bits change; the other bits keep what raw, attr or the new record
        // gave them.
        serv.set_attr(uint16_t((serv.attr() & ~flag.mask) | *bits));
    }
}

ServRecord* servFromJson(const Json& object, const std::string& where)
{
    RecordReader in(object, platform::verbatim(where));
    in.allowOnly({"name", "vid", "aid", "pcr", "sid", "pmt", "sat_id", "tp_id", "flag", "attr", kLockName, kSkipName,
                  kGroupsName, "raw"});
    auto serv = std::unique_ptr<ServRecord>(DB_NewServ());
    in.raw(*serv);
    in.name(
        ServRecord::kNameSize - 1, [&] { return serv->prog_name(); },
        [&](const std::string& n) { serv->set_prog_name(n); });
    in.number<int16_t>("vid", [&](int16_t v) { serv->set_vid(v); });
    in.number<int16_t>("aid", [&](int16_t v) { serv->set_aid(v); });
    in.number<int16_t>("pcr", [&](int16_t v) { serv->set_pcr(v); });
    in.number<int16_t>("sid", [&](int16_t v) { serv->set_sid(v); });
    in.number<uint16_t>("pmt", [&](uint16_t v) { serv->set_pmt(v); });
    in.number<int16_t>("sat_id", [&](int16_t v) { serv->set_sat_id(v); });
    in.number<int16_t>("tp_id", [&](int16_t v) { serv->set_tp_id(v); });
    in.number<uint8_t>("flag", [&](uint8_t v) { serv->set_flag(v); });
    // attr is read before readAttrFlags, so the flags are checked against the value the object
    // gives.
    in.number<uint16_t>("attr", [&](uint16_t v) { serv->set_attr(v); });
    readAttrFlags(in, *serv);
    return serv.release();
}

// The groups' kinds and names, first to last, as far as the file gives
// them; the groups it leaves out stay as they are.
void readFavourites(DbState& db, const Json& json)
{
    const Json& favourites = arrayAt(json, "favourites");
    if (favourites.size() > size_t{kFavGroupCount})
        throw ImportError(
            platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "\"favourites\" holds %1 groups, more than %2"),
                              {std::to_string(favourites.size()), std::to_string(kFavGroupCount)}});
    for (int g = 0; g < int(favourites.size()); ++g) {
        RecordReader in(favourites[size_t(g)],
                        {QT_TRANSLATE_NOOP("CoreMessage", "favourite group %1"), {std::to_string(g + 1)}});
        in.allowOnly({"kind", "name"});
        // Edited on a copy and stored back whole. The copy starts from the group's current values,
        // so fields the file leaves out keep them.
        FavGroup fav = db.favGroups[g];
        in.number<uint8_t>("kind", [&](uint8_t v) { fav.set_kind(v); });
        in.name(
            FavGroup::kNameSize - 1, [&] { return fav.name(); }, [&](const std::string& n) { fav.set_name(n); });
        db.favGroups[g] = fav;
    }
}

// Satellites and their TPs; returns every TP in file order, for tp_id lookups.
std::vector<std::pair<TpRecord*, const SatRecord*>> readSatellites(DbState& db, const Json& json)
{
    std::vector<std::pair<TpRecord*, const SatRecord*>> tps;
    const Json& sats = arrayAt(json, "satellites");
    // TPs are collected across all satellites in file order; a service's tp_id is its index in
    // this list.
    for (size_t i = 0; i < sats.size(); ++i) {
        const std::string where = "satellites[" + std::to_string(i) + "]";
        // Each satellite is added before its TPs are read, and the sat_id check below depends on
        // that: it walks the list only up to this satellite.
        SatRecord* sat = satFromJson(sats[i], where);
        DB_AppendSat(db, sat);
        const Json& tpArray = arrayAt(sats[i], "tps");
        for (size_t t = 0; t < tpArray.size(); ++t) {
            TpRecord* tp = tpFromJson(tpArray[t], where + ".tps[" + std::to_string(t) + "]", *sat);
            DB_AppendTp(db, sat, tp);
            tps.emplace_back(tp, sat);
        }
        // The load gives TPs to the first satellite with their sat_id.
        for (const SatRecord* other = db.satList; other != sat; other = other->next)
            if (other->sat_id() == sat->sat_id() && sat->firstTp)
                throw ImportError(platform::Message{
                    QT_TRANSLATE_NOOP("CoreMessage",
                                      "%1: sat_id %2 is taken by an earlier satellite, so its TPs would not load"),
                    {where, std::to_string(sat->sat_id())}});
    }
    return tps;
}

void readServices(DbState& db, const Json& json, const std::vector<std::pair<TpRecord*, const SatRecord*>>& tps)
{
    const Json& services = arrayAt(json, "services");
    // The count is checked before any service is built, so an oversized list fails with its size.
    if (services.size() > size_t(kServiceTableSize))
        throw ImportError(
            platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "%1 services, more than the %2 the service table holds"),
                              {std::to_string(services.size()), std::to_string(kServiceTableSize)}});
    for (size_t i = 0; i < services.size(); ++i) {
        const std::string where = "services[" + std::to_string(i) + "]";
        // where names the element by its index, such as services[3], in every message about it.
        std::unique_ptr<ServRecord> serv(servFromJson(services[i], where));
        const int tpId = serv->tp_id();
        // With satellites of 3 and 2 TPs, tp_id 4 is the second TP of the second satellite, and
        // the service's sat_id must then be that satellite's.
        if (tpId < 0 || size_t(tpId) >= tps.size() || tps[size_t(tpId)].second->sat_id() != serv->sat_id())
            throw ImportError(platform::Message{
                QT_TRANSLATE_NOOP("CoreMessage", "%1: sat_id %2 and tp_id %3 name no TP of that satellite"),
                {where, std::to_string(serv->sat_id()), std::to_string(tpId)}});
        TpRecord* tp = tps[size_t(tpId)].first;
        // The table entry comes first; if it fails, the unique_ptr still owns the service and
        // frees it.
        if (DB_AddServToTable(db, serv.get()) != DB_OK)
            throw ImportError(
                platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "%1: the service table is full"), {where}});
        // The lists own it from here.
        ServRecord* const added = serv.release();
        // A result of 0 makes this service the TP's first.
        if (DB_AppendServ(tp->firstServ, added) == 0)
            tp->firstServ = added;
    }
}

} // namespace

Json readJsonFile(const std::string& path)
{
    platform::Message error;
    // One byte more than the limit tells a file past it.
    const auto bytes = platform::readRegularFile(path, kLargestJsonFile + 1, error);
    if (!bytes)
        throw ImportError(
            platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "cannot open %1: %2"), {path, error.english()}});
    // The limit is shown in MiB by shifting its byte count right by 20.
    if (bytes->size() > kLargestJsonFile)
        throw ImportError(
            platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "%1: larger than any channel database (%2 MiB)"),
                              {path, std::to_string(kLargestJsonFile >> 20)}});
    return parseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), path);
}

Json parseJson(std::string_view text, const std::string& source)
{
    try {
        // nlohmann's parse errors become an ImportError that names the source and carries
        // nlohmann's own description.
        return Json::parse(text, refuseDuplicateKeys(source));
    } catch (const Json::exception& e) {
        throw ImportError(
            platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "%1: malformed JSON: %2"), {source, e.what()}});
    }
}

Json databaseToJson(DbState& db)
{
    // Renumbered first, so that each service's tp_id can match the position its TP takes in the
    // order written below, which is how readServices finds it.
    DB_RenumberServTpIds(db);
    Json sats = Json::array();
    for (const SatRecord* sat = db.satList; sat; sat = sat->next)
        sats.push_back(satToJson(*sat));
    Json services = Json::array();
    // Services are written in table order, not grouped by TP.
    for (int i = 0; i < db.servCount; ++i)
        services.push_back(servToJson(*db.servTable[i]));
    Json favourites = Json::array();
    for (const FavGroup& fav : db.favGroups)
        favourites.push_back({{"kind", fav.kind()}, {"name", latin1ToUtf8(fav.name())}});
    return {{"satellites", std::move(sats)}, {"services", std::move(services)}, {"favourites", std::move(favourites)}};
}

std::string databaseJsonText(DbState& db)
{
    // Two-space indent and a final newline.
    return databaseToJson(db).dump(2) + '\n';
}

void databaseFromJson(DbState& db, const Json& json)
{
    // Freed first, so the file's records replace whatever the database held.
    DB_FreeAll(db);
    try {
        if (!json.is_object())
            throw ImportError(
                platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "the database must be a JSON object")});
        // A top-level key other than these three fails the whole load.
        for (const auto& item : json.items())
            if (item.key() != "satellites" && item.key() != "services" && item.key() != "favourites")
                throw ImportError(
                    platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "unknown field \"%1\""), {item.key()}});
        // Satellites come first because readServices needs their TP list; favourites come last.
        readServices(db, json, readSatellites(db, json));
        readFavourites(db, json);
    } catch (...) {
        // Any failure, whether an ImportError or another exception, frees the half-built database
        // before rethrowing, so it is never left partly loaded.
        DB_FreeAll(db);
        throw;
    }
}

} // namespace interchange
