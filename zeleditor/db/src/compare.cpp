/*
 * Compares two flattened database copies and returns each difference as a kind, an item and a
 * detail message. copyDatabase turns a DbState into satellites holding their TPs, plus a service
 * list in service-table order that records each service's owners by index. Comparison pairs
 * satellites by name, then the TPs of paired satellites by frequency and polarisation, then
 * services by their `to`-side owners and SID, each time matching the n-th record of a key with the
 * n-th of the same key. Unpaired records become removals or additions and paired ones
 * field-by-field changes; kept services are then checked for moves within the TV and radio lists,
 * and favourite group names are compared last.
 */
#include "db/compare.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "db/database.h"
#include "db/field_names.h"
#include "db/image.h"

namespace db {
namespace {

// Copies only the stored bytes into a default record, so the copy's links are null and nothing in
// a DatabaseCopy points back into the source lists.
template <typename Record>
Record unlinked(const Record& record)
{
    Record copy;
    copy.stored = record.stored;
    return copy;
}

// One stored field: where it lies and how it reads; no `show` for the links
// to the owners, which follow the owners' own differences.
template <typename Record>
struct Field {
    // Every field marks its bytes as covered in changes(), even one without `show`. A differing
    // sat_id or tp_id is therefore neither reported by name nor counted as unnamed bytes.
    const char* label;
    size_t offset;
    size_t size;
    std::string (*show)(const Record&);
};

std::string quoted(const std::string& text)
{
    return '"' + text + '"';
}

std::string hex(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", value);
    return text;
}

// Appends the key and shown name of each setting held in the switch word, with "?" where shownName
// gives none. A last character of '(' means nothing has been added yet, so the first entry gets no
// comma.
std::string switchText(const SatRecord& sat)
{
    std::string text = hex(sat.switch_word()) + " (";
    for (const NamedSetting& setting : satelliteSettings()) {
        if (setting.storedIn != std::string_view("switch"))
            continue;
        text += std::string(text.back() == '(' ? "" : ", ") + setting.key + ' ' + shownName(setting, sat).value_or("?");
    }
    return text + ')';
}

// "0x20a (lock, skip, favourite groups 1 4)": the bits the editor names.
std::string attrText(const ServRecord& serv)
{
    // Names lock, skip and CAS, then numbers the favourite groups from 1, bit 9 being group 1. For
    // example, 0x242 has bits 1, 6 and 9 set and reads "0x242 (lock, favourite groups 1 4)".
    const uint16_t attr = serv.attr();
    std::string named;
    const auto add = [&](const std::string& part) { named += (named.empty() ? "" : ", ") + part; };
    if (attr & ServRecord::kAttrLock)
        add("lock");
    if (attr & ServRecord::kAttrSkip)
        add("skip");
    if (attr & ServRecord::kAttrCas)
        add("CAS");
    std::string groups;
    for (int g = 0; g < kFavGroupCount; ++g)
        if (attr & ServRecord::favBit(g))
            groups += ' ' + std::to_string(g + 1);
    if (!groups.empty())
        add("favourite groups" + groups);
    return hex(attr) + (named.empty() ? "" : " (" + named + ')');
}

// Bytes 28-51 are in no entry, so a difference there shows only as unnamed stored bytes. lnb_type
// shows its number with the name from the first entry of satelliteSettings, and position falls
// back to hex when positionName gives none.
const Field<SatRecord> kSatFields[] = {
    {"name", SatRecord::kName, SatRecord::kNameSize, [](const SatRecord& s) { return quoted(s.name()); }},
    {"sat_id", SatRecord::kSatId, 2, [](const SatRecord& s) { return std::to_string(s.sat_id()); }},
    {"lnb_low", SatRecord::kLnbLow, 2, [](const SatRecord& s) { return std::to_string(s.lnb_low()); }},
    {"lnb_type", SatRecord::kLnbType, 2,
     [](const SatRecord& s) {
         return std::to_string(s.lnb_type()) + " (" + *shownName(satelliteSettings()[0], s) + ')';
     }},
    {"lnb_high", SatRecord::kLnbHigh, 2, [](const SatRecord& s) { return std::to_string(s.lnb_high()); }},
    {"position", SatRecord::kPosition, 2,
     [](const SatRecord& s) { return positionName(s.position()).value_or(hex(s.position())); }},
    {"switch", SatRecord::kSwitch, 4, switchText},
};

// Padding (2-3) and reserved bytes (16-19) are left out and fall to the unnamed-bytes check.
// sat_id is covered but silent, since a TP's satellite shows through the pairing instead.
const Field<TpRecord> kTpFields[] = {
    {"sat_id", TpRecord::kSatId, 2, nullptr},
    {"frequency", TpRecord::kFrequency, 4, [](const TpRecord& t) { return std::to_string(t.frequency()); }},
    {"polarisation", TpRecord::kPolarisation, 4, [](const TpRecord& t) { return std::to_string(t.polarisation()); }},
    {"symbol_rate", TpRecord::kSymbolRate, 4, [](const TpRecord& t) { return std::to_string(t.symbol_rate()); }},
};

// The three reserved ranges are not listed, so they fall to the unnamed-bytes check. sat_id and
// tp_id are covered but silent, because a service is only paired once its owners are.
const Field<ServRecord> kServFields[] = {
    {"name", ServRecord::kName, ServRecord::kNameSize, [](const ServRecord& s) { return quoted(s.prog_name()); }},
    {"vid", ServRecord::kVid, 2, [](const ServRecord& s) { return std::to_string(s.vid()); }},
    {"aid", ServRecord::kAid, 2, [](const ServRecord& s) { return std::to_string(s.aid()); }},
    {"pcr", ServRecord::kPcr, 2, [](const ServRecord& s) { return std::to_string(s.pcr()); }},
    {"sid", ServRecord::kSid, 2, [](const ServRecord& s) { return std::to_string(s.sid()); }},
    {"pmt", ServRecord::kPmt, 2, [](const ServRecord& s) { return std::to_string(s.pmt()); }},
    {"sat_id", ServRecord::kSatId, 2, nullptr},
    {"tp_id", ServRecord::kTpId, 2, nullptr},
    {"flag", ServRecord::kFlag, 1, [](const ServRecord& s) { return std::to_string(s.flag()); }},
    {"attr", ServRecord::kAttr, 2, attrText},
};

// "name "A" -> "B", lnb_low 9750 -> 10600"; the bytes no field covers are
// compared as one.
template <typename Record>
platform::Message changes(const Record& from, const Record& to, std::span<const Field<Record>> fields)
{
    // One flag per stored byte. After the named fields have marked theirs, at most one "unnamed
    // stored bytes" entry is added, however many other bytes differ. An empty result means no
    // shown field and no uncovered byte changed, even when sat_id or tp_id did.
    platform::Message text;
    std::array<bool, sizeof(Record::stored)> covered{};
    const auto differs = [&](size_t offset, size_t size) {
        return !std::equal(from.stored.begin() + offset, from.stored.begin() + offset + size,
                           to.stored.begin() + offset);
    };
    // Each change joins the ones before it as "%1, %2"; moved, so the list
    // so far is not copied again for every change.
    const auto add = [&](platform::Message change) {
        if (text.empty()) {
            text = std::move(change);
            return;
        }
        // For changes A, B and C this nests %1 = (A, B) and %2 = C, so the English reads "A, B, C"
        // with one nesting level per change.
        platform::Message joined{QT_TRANSLATE_NOOP("CoreMessage", "%1, %2")};
        joined.nest(1, std::move(text)).nest(2, std::move(change));
        text = std::move(joined);
    };
    for (const Field<Record>& field : fields) {
        std::fill_n(covered.begin() + field.offset, field.size, true);
        if (field.show && differs(field.offset, field.size))
            add({QT_TRANSLATE_NOOP("CoreMessage", "%1 %2 -> %3"), {field.label, field.show(from), field.show(to)}});
    }
    for (size_t i = 0; i < covered.size(); ++i)
        if (!covered[i] && differs(i, 1)) {
            add({QT_TRANSLATE_NOOP("CoreMessage", "unnamed stored bytes")});
            break;
        }
    return text;
}

// The n-th item of one key in `from` goes with the n-th of that key in `to`.
template <typename Item, typename KeyOf>
std::vector<std::optional<size_t>> match(const std::vector<Item>& from, const std::vector<Item>& to, KeyOf keyOf)
{
    // decltype does not evaluate keyOf(to.front()), so an empty `to` is fine. Each key keeps its
    // `to` indexes in order, and every `from` item takes the front one: `from` keys X, X, Y
    // against `to` keys Y, X give partners 1, none, 0.
    std::map<decltype(keyOf(to.front())), std::deque<size_t>> waiting;
    for (size_t i = 0; i < to.size(); ++i)
        waiting[keyOf(to[i])].push_back(i);
    std::vector<std::optional<size_t>> partner(from.size());
    for (size_t i = 0; i < from.size(); ++i) {
        auto it = waiting.find(keyOf(from[i]));
        if (it != waiting.end() && !it->second.empty()) {
            partner[i] = it->second.front();
            it->second.pop_front();
        }
    }
    return partner;
}

// True for each `to` index that some `from` item took; the rest are reported as added.
std::vector<bool> takenOf(const std::vector<std::optional<size_t>>& partner, size_t size)
{
    std::vector<bool> taken(size);
    for (const auto& p : partner)
        if (p)
            taken[*p] = true;
    return taken;
}

// Positions (into `sequence`, distinct values from 1) of one longest strictly
// increasing subsequence; of the longest, one with the most `preferred`.
std::vector<bool> longestIncreasing(const std::vector<size_t>& sequence, const std::vector<bool>& preferred)
{
    // A length counts `scale` and a preferred item 1 more, so length decides first.
    const size_t scale = sequence.size() + 1;
    // The score of the best chain ending at index `end`. SIZE_MAX means no chain, which also stops
    // the walk back through `before`.
    struct Chain {
        size_t score = 0;
        size_t end = SIZE_MAX;
    };
    // A Fenwick tree over the values: the best chain ending at or below each.
    const size_t top = sequence.empty() ? 0 : *std::max_element(sequence.begin(), sequence.end());
    std::vector<Chain> tree(top + 1);
    // The lowest set bit of v (v & -v in unsigned arithmetic). Index 0 is never a node, which is
    // why values must start at 1.
    const auto lowBit = [](size_t v) { return v & (~v + 1); };
    std::vector<size_t> before(sequence.size(), SIZE_MAX);
    Chain best;
    for (size_t i = 0; i < sequence.size(); ++i) {
        Chain below;
        // Querying below sequence[i] only finds chains ending on a smaller value, so every chain
        // is strictly increasing. A value of 1 skips the loop and starts a new chain.
        for (size_t v = sequence[i] - 1; v > 0; v -= lowBit(v))
            if (tree[v].score > below.score)
                below = tree[v];
        // Each link adds `scale`, plus 1 when preferred. At most sequence.size() items can be
        // preferred, so the bonus stays below one `scale` and a longer chain always beats a
        // shorter one.
        const Chain here{below.score + scale + (preferred[i] ? 1 : 0), i};
        before[i] = below.end;
        for (size_t v = sequence[i]; v <= top; v += lowBit(v))
            if (here.score > tree[v].score)
                tree[v] = here;
        // Strictly greater, so among equal scores the chain found first is kept, here and in the
        // tree alike.
        if (here.score > best.score)
            best = here;
    }
    std::vector<bool> kept(sequence.size());
    // Walks back from the best chain's end. For sequence 2, 1, 3 with only the second preferred
    // and scale 4: index 0 scores 4, index 1 scores 5 and replaces it in the tree, and index 2
    // builds on 5 to score 9. Positions 1 and 2 are kept, and value 2 is left out.
    for (size_t i = best.end; i != SIZE_MAX; i = before[i])
        kept[i] = true;
    return kept;
}

// Holds references to both copies, which must outlive it; the partner tables fill in as run
// proceeds.
class Comparison {
public:
    Comparison(const DatabaseCopy& from, const DatabaseCopy& to)
        : m_from(from), m_to(to), m_fromPlaces(listPlaces(from)), m_toPlaces(listPlaces(to))
    {}

    // The steps must run in this order: TPs are paired only within satellites that
    // compareSatellites paired, and services need both partner tables. The result is moved out of
    // m_differences.
    std::vector<Difference> run()
    {
        compareSatellites();
        compareTps();
        compareServices();
        compareFavGroups();
        return std::move(m_differences);
    }

private:
    using TpKey = std::pair<int32_t, int32_t>;
    using ServiceKey = std::tuple<size_t, size_t, int16_t>; // owners on the `to` side, SID

    // Exact frequency and polarisation values, without the tolerance service matching uses, so a
    // TP retuned by 1 MHz is reported as removed and added.
    static TpKey tpKey(const TpRecord& tp) { return {tp.frequency(), tp.polarisation()}; }

    static platform::Message satItem(const DatabaseCopy::Satellite& sat)
    {
        return {QT_TRANSLATE_NOOP("CoreMessage", "satellite %1"), {quoted(sat.record.name())}};
    }

    static platform::Message tpItem(const DatabaseCopy::Satellite& sat, const TpRecord& tp)
    {
        return {QT_TRANSLATE_NOOP("CoreMessage", "TP %1 %2 on %3"),
                {std::to_string(tp.frequency()), polarisationName(tp.polarisation()), quoted(sat.record.name())}};
    }

    static platform::Message serviceItem(const DatabaseCopy& db, const DatabaseCopy::Service& service)
    {
        const auto& sat = db.satellites[service.satellite];
        const TpRecord& tp = sat.tps[service.tp];
        return {QT_TRANSLATE_NOOP("CoreMessage", "service %1 (SID %2) on TP %3 %4 of %5"),
                {quoted(service.record.prog_name()), std::to_string(service.record.sid()),
                 std::to_string(tp.frequency()), polarisationName(tp.polarisation()), quoted(sat.record.name())}};
    }

    // Counts by scanning every service, once per removed or added satellite or TP; without `tp` it
    // counts the whole satellite.
    static size_t servicesOf(const DatabaseCopy& db, size_t satellite, std::optional<size_t> tp = {})
    {
        return size_t(std::count_if(db.services.begin(), db.services.end(),
                                    [&](const auto& s) { return s.satellite == satellite && (!tp || s.tp == *tp); }));
    }

    void add(Difference::Kind kind, platform::Message item, platform::Message detail)
    {
        m_differences.push_back({kind, std::move(item), std::move(detail)});
    }

    void compareFavGroups()
    {
        // Only the groups both copies have are compared. copyDatabase gives every copy
        // kFavGroupCount names, so for its copies the counts match.
        const size_t groups = std::min(m_from.favGroupNames.size(), m_to.favGroupNames.size());
        for (size_t g = 0; g < groups; ++g)
            if (m_from.favGroupNames[g] != m_to.favGroupNames[g])
                add(Difference::kChanged,
                    {QT_TRANSLATE_NOOP("CoreMessage", "favourite group %1"), {std::to_string(g + 1)}},
                    {QT_TRANSLATE_NOOP("CoreMessage", "name %1 -> %2"),
                     {quoted(m_from.favGroupNames[g]), quoted(m_to.favGroupNames[g])}});
    }

    void compareSatellites()
    {
        const auto name = [](const DatabaseCopy::Satellite& s) { return s.record.name(); };
        // Pairing by name means a renamed satellite is reported as one removal and one addition,
        // with its TPs and services counted in the contents text rather than listed. Two
        // satellites of one name pair in list order.
        m_satPartner = match(m_from.satellites, m_to.satellites, name);
        const auto contents = [](const DatabaseCopy& db, size_t i) {
            return platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "%1 TPs, %2 services"),
                                     {std::to_string(db.satellites[i].tps.size()), std::to_string(servicesOf(db, i))}};
        };
        for (size_t i = 0; i < m_from.satellites.size(); ++i) {
            const auto& sat = m_from.satellites[i];
            if (!m_satPartner[i])
                add(Difference::kRemoved, satItem(sat), contents(m_from, i));
            else if (auto change = changes<SatRecord>(sat.record, m_to.satellites[*m_satPartner[i]].record, kSatFields);
                     !change.empty())
                add(Difference::kChanged, satItem(sat), std::move(change));
        }
        const auto taken = takenOf(m_satPartner, m_to.satellites.size());
        for (size_t i = 0; i < m_to.satellites.size(); ++i)
            if (!taken[i])
                add(Difference::kAdded, satItem(m_to.satellites[i]), contents(m_to, i));
    }

    void compareTps()
    {
        // One entry per `from` satellite. An unpaired satellite keeps an empty table, which
        // ownersInTo never reaches because it checks the satellite partner first.
        m_tpPartner.resize(m_from.satellites.size());
        for (size_t s = 0; s < m_from.satellites.size(); ++s) {
            if (!m_satPartner[s])
                continue;
            const auto& from = m_from.satellites[s];
            const size_t toIndex = *m_satPartner[s];
            const auto& to = m_to.satellites[toIndex];
            auto& partner = m_tpPartner[s];
            partner = match(from.tps, to.tps, tpKey);
            const auto contents = [](const DatabaseCopy& db, size_t sat, size_t tp) {
                return platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "%1 kS/s, %2 services"),
                                         {std::to_string(db.satellites[sat].tps[tp].symbol_rate()),
                                          std::to_string(servicesOf(db, sat, tp))}};
            };
            for (size_t t = 0; t < from.tps.size(); ++t) {
                if (!partner[t])
                    add(Difference::kRemoved, tpItem(from, from.tps[t]), contents(m_from, s, t));
                else if (auto change = changes<TpRecord>(from.tps[t], to.tps[*partner[t]], kTpFields); !change.empty())
                    add(Difference::kChanged, tpItem(from, from.tps[t]), std::move(change));
            }
            const auto taken = takenOf(partner, to.tps.size());
            for (size_t t = 0; t < to.tps.size(); ++t)
                if (!taken[t])
                    add(Difference::kAdded, tpItem(to, to.tps[t]), contents(m_to, toIndex, t));
        }
    }

    // The `to` side's owners of a `from` service; none when its TP went.
    std::optional<std::pair<size_t, size_t>> ownersInTo(const DatabaseCopy::Service& service) const
    {
        const auto& sat = m_satPartner[service.satellite];
        if (!sat)
            return std::nullopt;
        const auto& tp = m_tpPartner[service.satellite][service.tp];
        if (!tp)
            return std::nullopt;
        return std::pair{*sat, *tp};
    }

    void compareServices()
    {
        // Only services whose TP is on both sides take part.
        std::vector<size_t> fromIndex;
        std::vector<ServiceKey> fromKeys;
        for (size_t i = 0; i < m_from.services.size(); ++i)
            if (const auto owners = ownersInTo(m_from.services[i])) {
                fromIndex.push_back(i);
                fromKeys.emplace_back(owners->first, owners->second, m_from.services[i].record.sid());
            }
        // Marks the `to` TPs that have a `from` partner, so services on newly added TPs stay out
        // of the pairing, just as those on removed TPs do.
        std::vector<std::vector<bool>> tpKept(m_to.satellites.size());
        for (size_t s = 0; s < m_to.satellites.size(); ++s)
            tpKept[s].assign(m_to.satellites[s].tps.size(), false);
        for (size_t s = 0; s < m_from.satellites.size(); ++s)
            for (const auto& tp : m_tpPartner[s])
                if (tp)
                    tpKept[*m_satPartner[s]][*tp] = true;
        std::vector<size_t> toIndex;
        std::vector<ServiceKey> toKeys;
        for (size_t i = 0; i < m_to.services.size(); ++i) {
            const auto& service = m_to.services[i];
            if (tpKept[service.satellite][service.tp]) {
                toIndex.push_back(i);
                toKeys.emplace_back(service.satellite, service.tp, service.record.sid());
            }
        }
        // The same n-th-of-a-key pairing: two services with one SID on one TP pair in table order.
        const auto partner = match(fromKeys, toKeys, [](const ServiceKey& key) { return key; });

        std::vector<std::pair<size_t, size_t>> kept; // `from` and `to` indexes, in `from` order
        for (size_t k = 0; k < fromIndex.size(); ++k) {
            const auto& service = m_from.services[fromIndex[k]];
            if (!partner[k]) {
                // A removal reports the place the service had in its kind's list on the `from`
                // side.
                add(Difference::kRemoved, serviceItem(m_from, service), placeText(m_fromPlaces[fromIndex[k]]));
                continue;
            }
            const size_t to = toIndex[*partner[k]];
            kept.emplace_back(fromIndex[k], to);
            if (auto change = changes<ServRecord>(service.record, m_to.services[to].record, kServFields);
                !change.empty())
                add(Difference::kChanged, serviceItem(m_from, service), std::move(change));
        }
        const auto taken = takenOf(partner, toKeys.size());
        for (size_t k = 0; k < toKeys.size(); ++k)
            if (!taken[k])
                add(Difference::kAdded, serviceItem(m_to, m_to.services[toIndex[k]]),
                    placeText(m_toPlaces[toIndex[k]]));
        compareOrder(kept);
    }

    // The views number each kind on its own, and moves and sorts keep to one
    // kind: a service moved when its place among its kind's kept services did.
    void compareOrder(const std::vector<std::pair<size_t, size_t>>& kept)
    {
        // Filled per kind. A service whose kind differs between the sides is in neither pass and
        // stays false; the kind check below reports it.
        std::vector<bool> moved(kept.size());
        for (const bool radio : {false, true}) {
            // For one kind, the `to` places of the kept services in `from` order. For example, TV
            // services at places 1, 2, 3 that land at 3, 1, 2 give the order 3, 1, 2. The run 1, 2
            // stays, and only the first service is reported as moved from place 1 to 3.
            std::vector<size_t> order; // `to` list places, in `from` order
            std::vector<bool> samePlace;
            std::vector<size_t> which;
            for (size_t k = 0; k < kept.size(); ++k) {
                const ListPlace from = m_fromPlaces[kept[k].first];
                const ListPlace to = m_toPlaces[kept[k].second];
                if (from.radio == radio && to.radio == radio) {
                    order.push_back(to.place);
                    samePlace.push_back(from.place == to.place);
                    which.push_back(k);
                }
            }
            // Of the ways to tell the change with fewest moves, the one that
            // leaves the most services where they stood.
            const auto inOrder = longestIncreasing(order, samePlace);
            for (size_t i = 0; i < order.size(); ++i)
                moved[which[i]] = !inOrder[i];
        }
        bool anyMoved = false;
        for (size_t k = 0; k < kept.size(); ++k) {
            const ListPlace from = m_fromPlaces[kept[k].first];
            const ListPlace to = m_toPlaces[kept[k].second];
            // Not moved within its kind and still the same kind, so nothing is reported. Switching
            // between TV and radio, which follows the video PID, always counts as a move.
            if (!moved[k] && from.radio == to.radio)
                continue;
            anyMoved = true;
            add(Difference::kChanged, serviceItem(m_from, m_from.services[kept[k].first]), moveText(from, to));
        }
        // Same lists, other bytes: the box's channel file still differs.
        const auto later = [](const auto& a, const auto& b) { return a.second > b.second; };
        // kept is in `from` order, so a descending `to` index means two services changed table
        // order. For example, TV then radio becoming radio then TV keeps both at place 1 of their
        // lists and nothing moved, yet the indexes run 1, 0 and this entry is added.
        if (!anyMoved && std::adjacent_find(kept.begin(), kept.end(), later) != kept.end())
            add(Difference::kChanged, {QT_TRANSLATE_NOOP("CoreMessage", "channel order")},
                {QT_TRANSLATE_NOOP("CoreMessage",
                                   "the TV and radio lists keep their order but interleave differently")});
    }

    // Where the service views show a service: its kind's list, from 1.
    struct ListPlace {
        bool radio;
        size_t place;
    };

    // Numbers each kind separately from 1 in table order: TV, radio, TV gives TV 1, radio 1, TV 2.
    // Within a kind the places are distinct and start at 1, as longestIncreasing needs.
    static std::vector<ListPlace> listPlaces(const DatabaseCopy& db)
    {
        std::vector<ListPlace> places;
        size_t tv = 0;
        size_t radio = 0;
        for (const auto& service : db.services) {
            const bool isRadio = service.record.isRadio();
            places.push_back({isRadio, isRadio ? ++radio : ++tv});
        }
        return places;
    }

    static platform::Message moveText(ListPlace from, ListPlace to)
    {
        if (from.radio != to.radio)
            return platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "moved from %1 to %2")}
                .nest(1, placeText(from))
                .nest(2, placeText(to));
        // Reported as moved even though its place number is unchanged, because the longest run of
        // unmoved services could not include it.
        if (from.place == to.place)
            return platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "moved against the services around it, still %1")}
                .nest(1, placeText(to));
        return {to.radio ? QT_TRANSLATE_NOOP("CoreMessage", "moved from place %1 to %2 in the radio list")
                         : QT_TRANSLATE_NOOP("CoreMessage", "moved from place %1 to %2 in the TV list"),
                {std::to_string(from.place), std::to_string(to.place)}};
    }

    static platform::Message placeText(ListPlace at)
    {
        return {at.radio ? QT_TRANSLATE_NOOP("CoreMessage", "place %1 in the radio list")
                         : QT_TRANSLATE_NOOP("CoreMessage", "place %1 in the TV list"),
                {std::to_string(at.place)}};
    }

    const DatabaseCopy& m_from;
    const DatabaseCopy& m_to;
    std::vector<ListPlace> m_fromPlaces;
    std::vector<ListPlace> m_toPlaces;
    std::vector<std::optional<size_t>> m_satPartner;
    std::vector<std::vector<std::optional<size_t>>> m_tpPartner; // per `from` satellite
    std::vector<Difference> m_differences;
};

} // namespace

DatabaseCopy copyDatabase(const DbState& db)
{
    DatabaseCopy copy;
    std::unordered_map<const ServRecord*, std::pair<size_t, size_t>> owners;
    for (const SatRecord* sat = db.satList; sat; sat = sat->next) {
        auto& satellite = copy.satellites.emplace_back(DatabaseCopy::Satellite{unlinked(*sat), {}});
        for (const TpRecord* tp = sat->firstTp; tp; tp = tp->next) {
            // Each service is entered before its TP is pushed, so satellite.tps.size() is the
            // index that TP is about to get.
            for (const ServRecord* serv = tp->firstServ; serv; serv = serv->next)
                owners[serv] = {copy.satellites.size() - 1, satellite.tps.size()};
            satellite.tps.push_back(unlinked(*tp));
        }
    }
    // Services are copied in service-table order, and a table entry found in no TP's chain is left
    // out.
    for (int i = 0; i < db.servCount; ++i)
        if (const auto it = owners.find(db.servTable[size_t(i)]); it != owners.end())
            copy.services.push_back({unlinked(*it->first), it->second.first, it->second.second});
    for (int g = 0; g < kFavGroupCount; ++g)
        copy.favGroupNames.push_back(favGroupName(db, g));
    return copy;
}

std::optional<DatabaseCopy> copyAttachedImage(FsState& fs)
{
    // Loads into a temporary DbState. Any result but DB_OK gives nullopt, and what the load
    // recorded in loadLoss is not passed on.
    DbState other;
    if (DB_LoadImage(other, fs) != DB_OK)
        return std::nullopt;
    return copyDatabase(other);
}

std::vector<Difference> compareDatabases(const DatabaseCopy& from, const DatabaseCopy& to)
{
    return Comparison(from, to).run();
}

std::string describe(const Difference& difference)
{
    // The line opens with the kind's value as one character and the English item, then ": " and
    // the detail when there is one.
    std::string line = std::string(1, char(difference.kind)) + ' ' + difference.item.english();
    if (!difference.detail.empty())
        line += ": " + difference.detail.english();
    return line;
}

} // namespace db
