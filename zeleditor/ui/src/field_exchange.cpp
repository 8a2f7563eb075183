/*
 * Supplies translated validation messages for form fields and converts text between QString and
 * the records' Latin-1 bytes.
 */
#include "ui/field_exchange.h"

#include <QCoreApplication>

namespace ui {
namespace {

class FieldTexts {
    Q_DECLARE_TR_FUNCTIONS(FieldTexts)
};

} // namespace

QString tooManyCharactersMessage(int limit)
{
    return FieldTexts::tr("Please enter no more than %1 characters.").arg(limit);
}

QString integerMessage()
{
    return FieldTexts::tr("Please enter an integer.");
}

QString fromRecordText(const std::string& text)
{
    // Each byte becomes the code point of the same value, so any byte string can be read.
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

std::string toRecordText(const QString& text)
{
    // Characters outside Latin-1 do not survive toLatin1 and come out as question marks.
    return text.toLatin1().toStdString();
}

} // namespace ui
