/*
 * Pairs each service of an open list with an entry of a reference list, and finds groups of
 * duplicates within one list. matchServices runs two passes: IdentityIndex first claims reference
 * entries by kind, polarisation, service id, place and a frequency within kTpTolerance, then
 * NameIndex matches the open services still unmatched to the untaken entries by kind and folded
 * name, nearest frequency first. Both indexes remove each entry they hand out, so no reference
 * entry goes to two services. duplicateGroups numbers TPs with tpNumbers and joins services
 * through Groups when they share an identity or a name on one TP.
 */
#include "db/service_match.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <numeric>
#include <set>
#include <tuple>

namespace db {
namespace {

// Where a service sits as its own list says: its position, else its
// satellite's name, else nowhere in particular.
std::string placeOf(const ListedService& s)
{
    if (s.position)
        return "P" + std::to_string(*s.position);
    // The P and N prefixes keep a position and a satellite name with the same text apart as keys;
    // "-" is the place of a service that has neither.
    return s.satellite.empty() ? std::string("-") : "N" + s.satellite;
}

// The places under which a reference entry can be the same satellite.
std::vector<std::string> satellitePlaces(const ListedService& s)
{
    // Unlike placeOf, this gives both places when both are known, so a service listed by position
    // can still meet a reference entry listed by satellite name; it gives none when neither is
    // known.
    std::vector<std::string> places;
    if (s.position)
        places.push_back("P" + std::to_string(*s.position));
    if (!s.satellite.empty())
        places.push_back("N" + s.satellite);
    return places;
}

using IdentityKey = std::tuple<bool, std::string, bool, uint16_t, int32_t>;

// The reference's entries by identity, each bucket in reference order; an
// entry leaves its bucket when it is taken.
class IdentityIndex {
public:
    explicit IdentityIndex(const ServiceList& reference)
    {
        for (size_t i = 0; i < reference.size(); ++i) {
            const ListedService& r = reference[i];
            // Each entry is filed under its single place and its exact frequency; take() does the
            // tolerance search.
            m_buckets[key(r, placeOf(r), r.frequency)].push_back(i);
        }
    }

    std::optional<size_t> take(const ListedService& s)
    {
        std::vector<std::string> places = satellitePlaces(s);
        // The "-" place lets any service meet reference entries that have neither a position nor a
        // satellite name.
        places.emplace_back("-");
        // A nearer frequency always wins: every place and both sides are tried at one distance
        // before the next. With entries at f+2 (index 0) and f-1 (index 5), distance 1 finds index
        // 5 first, provided the tolerance reaches 2.
        for (int32_t apart = 0; apart <= kTpTolerance; ++apart) {
            std::deque<size_t>* best = nullptr;
            for (const std::string& place : places)
                for (const int32_t frequency : {s.frequency - apart, s.frequency + apart}) {
                    const auto it = m_buckets.find(key(s, place, frequency));
                    // Buckets emptied by earlier takes stay in the map, hence the empty check. The
                    // front of a bucket is its lowest index, since indexes were pushed in
                    // ascending order, so among equally near candidates the earliest reference
                    // entry wins.
                    if (it != m_buckets.end() && !it->second.empty() && (!best || it->second.front() < best->front()))
                        best = &it->second;
                }
            if (best) {
                const size_t taken = best->front();
                best->pop_front();
                return taken;
            }
        }
        return std::nullopt;
    }

private:
    static IdentityKey key(const ListedService& s, const std::string& place, int32_t frequency)
    {
        return {s.radio(), place, s.horizontal, s.sid(), frequency};
    }

    std::map<IdentityKey, std::deque<size_t>> m_buckets;
};

using ByFrequency = std::set<std::pair<int32_t, size_t>>;

// The closest frequency, then the first in the list.
std::optional<std::pair<int32_t, size_t>> nearest(const ByFrequency& set, int32_t frequency)
{
    // Searching with index 0 lands on the first entry at or above the frequency, which is the
    // lowest index at that frequency.
    const auto above = set.lower_bound({frequency, 0});
    std::optional<std::pair<int32_t, size_t>> best;
    if (above != set.end())
        best = *above;
    if (above != set.begin()) {
        // prev(above) is the last entry below, which holds the highest index at its frequency; the
        // second lower_bound steps back to the lowest index at that frequency.
        const auto below = *set.lower_bound({std::prev(above)->first, 0});
        const auto gap = [frequency](int32_t f) { return std::abs(int64_t(f) - frequency); };
        // The gap is taken in 64 bits so the subtraction cannot overflow. On equal distance the
        // lower index wins: seeking 100 among 98 at index 3 and 102 at index 7 picks 98.
        if (!best || gap(below.first) < gap(best->first) ||
            (gap(below.first) == gap(best->first) && below.second < best->second))
            best = below;
    }
    return best;
}

// The reference's entries identity left, by kind and folded name.
class NameIndex {
public:
    NameIndex(const ServiceList& reference, const std::vector<bool>& taken) : m_reference(reference)
    {
        for (size_t i = 0; i < reference.size(); ++i) {
            const ListedService& r = reference[i];
            std::string name = foldedName(r.name());
            // Entries taken in the identity pass, and entries whose name folds to nothing, never
            // enter; likewise a service whose own name folds to nothing finds no bucket.
            if (taken[i] || name.empty())
                continue;
            Bucket& bucket = m_buckets[{r.radio(), std::move(name)}];
            bucket.byPlace[placeOf(r)].emplace(r.frequency, i);
            bucket.all.emplace(r.frequency, i);
        }
    }

    std::optional<size_t> take(const ListedService& s)
    {
        const std::string name = foldedName(s.name());
        const auto it = name.empty() ? m_buckets.end() : m_buckets.find({s.radio(), name});
        if (it == m_buckets.end())
            return std::nullopt;
        Bucket& bucket = it->second;
        std::optional<std::pair<int32_t, size_t>> found;
        // The first of the service's places whose set still holds a candidate decides; only when
        // none does is the whole bucket searched, whatever the place.
        for (const std::string& place : satellitePlaces(s))
            if (const auto same = bucket.byPlace.find(place); !found && same != bucket.byPlace.end())
                found = nearest(same->second, s.frequency);
        if (!found)
            found = nearest(bucket.all, s.frequency);
        if (!found)
            return std::nullopt;
        // The entry leaves both the whole-bucket set and its place set, so it cannot be handed out
        // again.
        bucket.all.erase(*found);
        bucket.byPlace[placeOf(m_reference[found->second])].erase(*found);
        return found->second;
    }

private:
    struct Bucket {
        std::map<std::string, ByFrequency> byPlace;
        ByFrequency all;
    };

    const ServiceList& m_reference;
    std::map<std::pair<bool, std::string>, Bucket> m_buckets;
};

// Disjoint sets of indexes, for groups that share a member.
class Groups {
public:
    explicit Groups(size_t size) : m_parent(size) { std::iota(m_parent.begin(), m_parent.end(), size_t(0)); }

    size_t root(size_t i)
    {
        // Path halving: each node visited is pointed at its grandparent, which shortens later
        // lookups.
        while (m_parent[i] != i)
            i = m_parent[i] = m_parent[m_parent[i]];
        return i;
    }
    // Roots are joined without ranking: a's root goes under b's root.
    void join(size_t a, size_t b) { m_parent[root(a)] = root(b); }

private:
    std::vector<size_t> m_parent;
};

// Each service's TP as a number: TPs of one place and polarisation whose
// frequencies step by no more than the tolerance are one.
std::vector<size_t> tpNumbers(const ServiceList& list)
{
    std::vector<std::tuple<std::string, bool, int32_t, size_t>> tps;
    tps.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        tps.emplace_back(placeOf(list[i]), list[i].horizontal, list[i].frequency, i);
    // Sorting by place, polarisation and frequency puts each TP's services side by side. A new
    // number starts at each change of place or polarisation, or at a frequency step above the
    // tolerance. With a tolerance of 3, 11000, 11002 and 11005 form one TP, though the ends lie 5
    // apart.
    std::sort(tps.begin(), tps.end());
    std::vector<size_t> number(list.size());
    size_t current = 0;
    for (size_t k = 0; k < tps.size(); ++k) {
        const auto& [place, horizontal, frequency, index] = tps[k];
        if (k > 0) {
            const auto& [lastPlace, lastHorizontal, lastFrequency, lastIndex] = tps[k - 1];
            if (place != lastPlace || horizontal != lastHorizontal || frequency - lastFrequency > kTpTolerance)
                ++current;
        }
        number[index] = current;
    }
    return number;
}

template <typename Key>
void joinEqual(Groups& groups, std::map<Key, size_t>& first, const Key& key, size_t index)
{
    // The first index seen with a key stays its representative; every later index with that key
    // joins its group.
    const auto [it, fresh] = first.emplace(key, index);
    if (!fresh)
        groups.join(index, it->second);
}

} // namespace

std::string foldedName(std::string_view latin1)
{
    std::string folded;
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        // Keeps digits, ASCII lowercase and Latin-1 lowercase from 0xDF upward except 0xF7; lowers
        // ASCII capitals and Latin-1 capitals 0xC0 to 0xDE except 0xD7 by adding 0x20; drops
        // everything else. Example: "Das Erste HD" becomes "daserstehd".
        if ((byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 0xDF && byte != 0xF7))
            folded += c;
        else if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7))
            folded += static_cast<char>(byte + 0x20);
    }
    return folded;
}

std::vector<std::optional<ServiceMatch>> matchServices(const ServiceList& open, const ServiceList& reference)
{
    std::vector<std::optional<ServiceMatch>> matches(open.size());
    std::vector<bool> taken(reference.size());
    // The identity pass covers every open service before any name matching starts, so no exact
    // match can be lost to an earlier service's name match.
    IdentityIndex identities(reference);
    for (size_t i = 0; i < open.size(); ++i)
        if (const auto found = identities.take(open[i])) {
            matches[i] = ServiceMatch{*found, MatchedBy::Identity};
            taken[*found] = true;
        }
    // The name index is built only after the identity pass, from the entries still untaken.
    NameIndex names(reference, taken);
    for (size_t i = 0; i < open.size(); ++i)
        if (!matches[i])
            if (const auto found = names.take(open[i]))
                matches[i] = ServiceMatch{*found, MatchedBy::Name};
    return matches;
}

std::vector<std::vector<size_t>> duplicateGroups(const ServiceList& list)
{
    const std::vector<size_t> tp = tpNumbers(list);
    Groups groups(list.size());
    std::map<std::tuple<bool, size_t, uint16_t>, size_t> firstOfIdentity;
    std::map<std::tuple<bool, size_t, std::string>, size_t> firstOfName;
    for (size_t i = 0; i < list.size(); ++i) {
        const ListedService& s = list[i];
        // The joins chain: if A shares a service id with B and B shares a name with C, all three
        // end in one group.
        joinEqual(groups, firstOfIdentity, {s.radio(), tp[i], s.sid()}, i);
        if (std::string name = foldedName(s.name()); !name.empty())
            joinEqual(groups, firstOfName, {s.radio(), tp[i], std::move(name)}, i);
    }
    std::map<size_t, size_t> groupOfRoot; // root -> index into `found`
    std::vector<std::vector<size_t>> found;
    for (size_t i = 0; i < list.size(); ++i) {
        // Groups are numbered by their first member reached, so they come in order of their lowest
        // index, each with its members ascending.
        const auto [it, fresh] = groupOfRoot.emplace(groups.root(i), found.size());
        if (fresh)
            found.emplace_back();
        found[it->second].push_back(i);
    }
    // A group of one is not a duplicate.
    std::erase_if(found, [](const std::vector<size_t>& group) { return group.size() < 2; });
    return found;
}

} // namespace db
