#pragma once
// Puts a test into one language: the program's catalog from its resources,
// Qt's own, and the layout direction the catalog asks for; all taken back
// when it goes. English installs nothing; LongTexts::kLanguage installs
// the pseudo-language of lengthened texts.
#include <QString>
#include <QTranslator>

#include <memory>

namespace zel_test {

class InterfaceLanguage {
public:
    InterfaceLanguage(const QString& program, const QString& language);
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

    // Whether the program's catalog for the language was found.
    bool loaded() const { return m_loaded; }

private:
    std::unique_ptr<QTranslator> m_own;
    std::unique_ptr<QTranslator> m_qt;
    bool m_loaded = false;
};

} // namespace zel_test
