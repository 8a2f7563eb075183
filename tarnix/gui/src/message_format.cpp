/*
 * Expands inserts in one pass: a regular expression finds each %% or %n!flags width u! insert, the
 * text between matches is copied unchanged, and each insert is replaced by its argument, padded by
 * formatUnsigned.
 */
#include "tarnix/gui/message_format.h"

#include <QRegularExpression>

namespace tarnix::gui {
namespace {

QString formatUnsigned(quint32 value, const QString& flags, int width)
{
    const QString digits = QString::number(value);
    // The '-' flag wins over '0', as in printf: left-justified figures are padded with spaces.
    if (flags.contains(u'-'))
        return digits.leftJustified(width, u' ');
    return digits.rightJustified(width, flags.contains(u'0') ? u'0' : u' ');
}

} // namespace

QString formatMessage(const QString& pattern, const QList<quint32>& args)
{
    // The index is one or two digits from 1 to 99, so %0 never matches. An empty width converts to
    // 0, which means no padding.
    static const QRegularExpression insert(QStringLiteral(R"(%%|%([1-9][0-9]?)!([-0]*)([0-9]*)u!)"));
    QString out;
    qsizetype from = 0;
    for (auto it = insert.globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(pattern).sliced(from, m.capturedStart() - from);
        from = m.capturedEnd();
        if (m.captured() == u"%%") {
            out += u'%';
            continue;
        }
        // Example: "%2!3u!" with the arguments 5 and 7 gives index 1 and the text "  7".
        const qsizetype index = m.captured(1).toInt() - 1;
        if (index >= args.size()) {
            out += m.captured();
            continue;
        }
        out += formatUnsigned(args[index], m.captured(2), m.captured(3).toInt());
    }
    out += QStringView(pattern).sliced(from);
    return out;
}

} // namespace tarnix::gui
