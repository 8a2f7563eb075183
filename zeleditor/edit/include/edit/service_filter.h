#pragma once
// What the service list's filter field asks for: the services whose name
// holds the text, in any case, or whose SID or a PID is the number the text
// spells; with a favourite group, only its members among them. Names and
// the text are record text (Latin-1 bytes).
#include "edit/service_edits.h"

#include <optional>
#include <string>
#include <string_view>

namespace edit {

class ServiceFilter {
public:
    // Blanks around the text do not count; an empty text and no group let
    // every service through.
    explicit ServiceFilter(std::string_view text = {}, std::optional<int> favourites = std::nullopt);

    bool showsAll() const { return m_folded.empty() && !m_favourites; }
    // A radio service's VID is the 0 that makes it radio, not a PID: it
    // counts for TV services only.
    bool matches(const ServRecord& serv, ServiceKind kind) const;

private:
    std::string m_folded;
    std::optional<int> m_number;
    std::optional<int> m_favourites;
};

// Latin-1's small letter for a capital (A-Z and À-Þ but ×); any other byte as it is.
char foldLatin1Case(char byte);

} // namespace edit
