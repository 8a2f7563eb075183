#pragma once
// A pseudo-language for fit tests: every text the program translates comes
// back with each word 40 % longer, as German and Russian run, so a window
// that cuts off a text shows it before any catalog has its translation.
#include <QTranslator>

namespace zel_test {

class LongTexts : public QTranslator {
public:
    // The name InterfaceLanguage takes for it.
    static constexpr const char* kLanguage = "long";

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

// `text` with each word lengthened; placeholders, mnemonics and rich text kept.
QString lengthened(const QString& text);

} // namespace zel_test
