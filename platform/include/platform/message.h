#pragma once
// A text for the user kept as its English wording with %1, %2... inserts and
// what goes into them, so that a GUI can translate the wording whole and a
// command-line tool can print it in English.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Marks a wording for the catalogs without needing Qt: the extractor reads
// the sources, the compiler sees the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace platform {

// The catalog context every marked core wording is filed under.
inline constexpr const char* kMessageContext = "CoreMessage";

struct Message {
    Message() = default;
    Message(const char* marked, std::vector<std::string> filling = {}) : wording(marked), inserts(std::move(filling)) {}

    // Marked with QT_TRANSLATE_NOOP(kMessageContext, ...); empty for none.
    const char* wording = "";
    // %1 is the first; names, numbers as the English prints them, and what
    // the system said, none of them translated.
    std::vector<std::string> inserts;
    // A wording put in as insert %N sits at nested[N-1], its English in
    // inserts[N-1], so a GUI translates it before putting it in; an empty
    // one leaves the insert as it is.
    std::vector<Message> nested;

    // Puts `inner` in as insert %number (from 1), the inserts before it
    // kept or left empty.
    Message& nest(size_t number, Message inner);

    bool empty() const { return *wording == '\0'; }
    std::string english() const;
};

// The messages in English, `separator` between them.
std::string joinEnglish(const std::vector<Message>& messages, std::string_view separator);

// A message that is a text from elsewhere as it stands (a system's reason).
Message verbatim(std::string text);

// `text` with each %N (1 to 99) replaced by inserts[N-1], in one pass, so a
// %N inside an insert stays as it is; a %N without an insert stays too.
std::string fillInserts(std::string_view text, const std::vector<std::string>& inserts);

} // namespace platform
