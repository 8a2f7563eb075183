/*
 * A test translator that is installed into the application for as long as it lives. It answers
 * only for the platform message context, looking each source wording up in a fixed table of German
 * renderings. A source outside the table, or any other context, gets an empty string. Tests
 * compare message box texts against these renderings, so each key must match a core wording
 * exactly.
 */
#pragma once
#include "platform/message.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QTranslator>

namespace gui_test {

// A language of a few core wordings, their inserts in another order, so a
// message put together from English pieces or filled in the wrong order shows.
class CoreWordings : public QTranslator {
public:
    // Installing in the constructor puts the table into effect for every lookup until destruction,
    // so an instance must outlive the messages it is meant to translate.
    CoreWordings() { QCoreApplication::installTranslator(this); }
    ~CoreWordings() override { QCoreApplication::removeTranslator(this); }

    // Always reports non-empty, so it is never passed over as an empty catalog.
    bool isEmpty() const override { return false; }
    // An empty result tells QCoreApplication::translate this translator has no answer, so lookup
    // falls through to other translators or the source text.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QLatin1String(context) == QLatin1String(platform::kMessageContext)
                   ? m_wordings.value(QLatin1String(source))
                   : QString();
    }

private:
    // Keys match the source wordings character for character, placeholders included. For example,
    // "cannot write %1: folder %2: %3" becomes "Ordner %2 (%3): %1 nicht geschrieben", putting the
    // folder first and the file last.
    const QHash<QString, QString> m_wordings{
        {"%1 bytes, too short for a satellite file (%2 bytes)", "Eine Satellitendatei hat %2 Bytes, diese nur %1"},
        {"%1 could not be opened (its contents do not match their checksum)", "%1 ist beschädigt (Prüfsumme)"},
        {"%3 of %4 service records could not be read", "Von %4 Programmen sind %3 unlesbar"},
        {"The box takes at most %1 satellites; this database has %2. Nothing was sent.",
         "Diese Liste hat %2 Satelliten, der Empfänger nimmt höchstens %1. Nichts wurde gesendet."},
        {"The box answered %1 to the count packet, neither accepting it nor asking for it again: the download "
         "stopped. The box may hold part of the database; start the download again.",
         "Das Zählpaket wies der Empfänger mit %1 zurück."},
        {"cannot write %1: folder %2: %3", "Ordner %2 (%3): %1 nicht geschrieben"},
        {"%1 is a symbolic link", "Verknüpfung %1"},
        {"not a regular file", "keine gewöhnliche Datei"},
        {"Can not open %1 !\nNo such device.", "Das Gerät %1 fehlt."},
        {"%1 is not a scan table: %2", "Keine Sendertabelle (%2): %1"},
        {"it holds no DVB-S or DVB-S2 transponder that reads; line %1: %2", "%2 (Zeile %1), kein lesbarer TP"},
        {"frequency \"%1\" is not a whole number", "Frequenz „%1“ ist keine ganze Zahl"},
        {"skipped line %1: %2", "%2: Zeile %1 übersprungen"},
        {"polarisation \"%1\" is none of H, V, L, R", "Polarisation „%1“ ist weder H, V, L noch R"},
        {"line %1: %2", "%2 (Zeile %1)"},
        {"Polarisation is %1, not Horizontal or Vertical", "Polarisation %1 ist weder waagerecht noch senkrecht"},
        {"%1 columns where %2 are expected", "%2 Spalten erwartet, %1 gefunden"},
        {"satellite %1", "Satellit %1"},
        {"%1 %2 -> %3", "%1: %3 statt %2"},
        {"%1, %2", "%1; %2"},
    };
};

} // namespace gui_test
