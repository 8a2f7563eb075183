/*
 * Messages hold English wording with numbered inserts %1 to %99. Nested messages are kept beside
 * their English inserts so that each one can be translated again. fillInserts performs the
 * substitution, and english() applies it to a message's own wording.
 */
#include "platform/message.h"

#include <cctype>

namespace platform {
namespace {

bool isDigit(char c)
{
    // Cast to unsigned char because isdigit on a negative char is undefined.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace

std::string Message::english() const
{
    return fillInserts(wording, inserts);
}

Message& Message::nest(size_t number, Message inner)
{
    // number is 1-based: nest(2, m) grows both vectors to at least 2 entries and fills index 1.
    if (inserts.size() < number)
        inserts.resize(number);
    if (nested.size() < number)
        nested.resize(number);
    // The English text goes into inserts, so english() works without reading nested.
    inserts[number - 1] = inner.english();
    nested[number - 1] = std::move(inner);
    return *this;
}

std::string joinEnglish(const std::vector<Message>& messages, std::string_view separator)
{
    std::string text;
    for (const Message& message : messages) {
        // Comparing addresses puts the separator between items, never before the first.
        if (&message != &messages.front())
            text += separator;
        text += message.english();
    }
    return text;
}

Message verbatim(std::string text)
{
    // The text is an insert, not wording, so any % signs in it are not read as placeholders.
    return {"%1", {std::move(text)}};
}

std::string fillInserts(std::string_view text, const std::vector<std::string>& inserts)
{
    std::string filled;
    filled.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Copied literally unless a '%' is followed by a digit from 1 to 9, so "%0" and a trailing
        // "%" stay as written.
        if (text[i] != '%' || i + 1 == text.size() || !isDigit(text[i + 1]) || text[i + 1] == '0') {
            filled += text[i];
            continue;
        }
        size_t end = i + 2;
        // At most two digits are read: "%123" is %12 followed by "3".
        if (end < text.size() && isDigit(text[end]))
            ++end;
        const size_t number = std::stoul(std::string(text.substr(i + 1, end - i - 1)));
        if (number > inserts.size()) {
            // A number with no insert stays as written: "%5" with two inserts remains "%5".
            filled.append(text.substr(i, end - i));
        } else {
            filled += inserts[number - 1];
        }
        // The loop's ++i then lands on end.
        i = end - 1;
    }
    return filled;
}

} // namespace platform
