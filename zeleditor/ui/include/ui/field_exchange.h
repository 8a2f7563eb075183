#pragma once
// What the forms share when they exchange fields with their controls: the
// standard refusal texts, the record text encoding, and the guard under
// which a form ignores its own controls while it pushes fields into them.
#include <QString>

#include <string>

namespace ui {

// "Please enter no more than %1 characters."
QString tooManyCharactersMessage(int limit);
// "Please enter an integer."
QString integerMessage();

// Record names hold one byte per character.
QString fromRecordText(const std::string& text);
std::string toRecordText(const QString& text);

// Sets the flag for its lifetime, then puts back what it was.
class ExchangeGuard {
public:
    explicit ExchangeGuard(bool& flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~ExchangeGuard() { m_flag = m_was; }
    ExchangeGuard(const ExchangeGuard&) = delete;
    ExchangeGuard& operator=(const ExchangeGuard&) = delete;

private:
    bool& m_flag;
    bool m_was;
};

} // namespace ui
