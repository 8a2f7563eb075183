#include "ui/field_exchange.h"

namespace ui {

QString tooManyCharactersMessage(int limit)
{
    return QStringLiteral("Please enter no more than %1 characters.").arg(limit);
}

QString integerMessage()
{
    return QStringLiteral("Please enter an integer.");
}

QString fromRecordText(const std::string& text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

std::string toRecordText(const QString& text)
{
    return text.toLatin1().toStdString();
}

} // namespace ui
