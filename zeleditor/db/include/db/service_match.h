#pragma once
// Which service of one list is which of another: by identity first (the
// satellite position, the TP within a few MHz and its polarisation, the
// SID), then by name. Services of different kinds (TV, radio) never match.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/listed_service.h"

namespace db {

// Two TPs whose frequencies differ by no more than this are one TP.
constexpr int32_t kTpTolerance = 2; // MHz

// The name as names are compared: Latin-1 letters folded to small ones,
// digits kept, blanks, punctuation and symbols dropped.
std::string foldedName(std::string_view latin1);

enum class MatchedBy { Identity, Name };

struct ServiceMatch {
    size_t reference; // index into the reference list
    MatchedBy by;
};

// One entry per service of `open`, none where nothing matches. No two
// services get one reference entry.
// - Identity: the same position, or where the reference has none its
//   satellite name, or where it has neither any satellite; the same
//   polarisation and SID; of several candidates the closest frequency, then
//   the first in the reference. Services take theirs in list order.
// - Name, for the services identity left: the same folded name (an empty
//   one matches nothing); of several, one on the same satellite first, then
//   the closest frequency, then the first in the reference.
std::vector<std::optional<ServiceMatch>> matchServices(const ServiceList& open, const ServiceList& reference);

// Groups of services that stand for one: the same identity, or the same
// folded name on the same TP; groups that share a service are one group.
// Each group lists its indexes ascending; the groups go by their first.
std::vector<std::vector<size_t>> duplicateGroups(const ServiceList& list);

} // namespace db
