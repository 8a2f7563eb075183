#include "long_texts.h"

#include <QTextDocument>

namespace zel_test {

QString lengthened(const QString& text)
{
    if (Qt::mightBeRichText(text))
        return text;
    QString longer;
    qsizetype word = 0; // letters of the word being copied
    const auto endWord = [&] {
        longer += QString((word * 2 + 4) / 5, u'o');
        word = 0;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // The letter of %n or %Ln is a placeholder's, not a word's.
        const bool placeholder =
            i > 0 && (text[i - 1] == u'%' || (text[i - 1] == u'L' && i > 1 && text[i - 2] == u'%'));
        if (c.isLetter() && !placeholder) {
            ++word;
        } else if (word) {
            endWord();
        }
        longer += c;
    }
    if (word)
        endWord();
    return longer;
}

QString LongTexts::translate(const char* context, const char* sourceText, const char* disambiguation, int n) const
{
    Q_UNUSED(disambiguation)
    Q_UNUSED(n)
    // Qt asks its own catalogs for the layout direction: no text of a window.
    if (qstrcmp(context, "QGuiApplication") == 0)
        return {};
    return lengthened(QString::fromUtf8(sourceText));
}

} // namespace zel_test
