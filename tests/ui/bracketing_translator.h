#pragma once
// A translator that brackets every text it is asked for: a text shown
// without brackets never reached the catalog, brackets inside a text show
// a sentence glued from pieces. A disambiguation goes in after a bar.
#include <QString>
#include <QTranslator>

namespace gui_test {

inline const QString kOpen = QStringLiteral("⟦");
inline const QString kClose = QStringLiteral("⟧");

class BracketingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(context)
        Q_UNUSED(n)
        const QString aside = disambiguation && *disambiguation ? QStringLiteral("|") + disambiguation : QString();
        return kOpen + QString::fromUtf8(source) + aside + kClose;
    }
    bool isEmpty() const override { return false; }
};

} // namespace gui_test
