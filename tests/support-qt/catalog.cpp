/*
 * Reads Qt Linguist .ts catalogs from the source tree into Catalog entries and offers checks on
 * their texts. catalogPaths lists the files, and readCatalog walks the TS root, then each context
 * and message, with one stream reader. Each helper starts on a start element and returns once that
 * element's end is consumed, so the caller can go straight on to the next sibling. placeholdersOf
 * and hasMnemonic inspect source or translated texts.
 */
#include "catalog.h"
#include "source_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace zel_test {
namespace {

// The text of the element the reader stands on. Linguist writes a control
// character as <byte value="xd"/> inside it.
QString readText(QXmlStreamReader& xml)
{
    QString text;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters: text += xml.text(); break;
        case QXmlStreamReader::StartElement:
            if (xml.name() == u"byte") {
                const QString value = xml.attributes().value(QStringLiteral("value")).toString();
                bool ok = false;
                // A byte value after an x is read as hex, otherwise as decimal, and added as one
                // UTF-16 unit; a value that doesn't parse is dropped.
                const uint code = value.startsWith(u'x') ? value.mid(1).toUInt(&ok, 16) : value.toUInt(&ok, 10);
                if (ok)
                    text += QChar(char16_t(code));
            }
            // Skipping consumes the child's end element, so only the end of the element readText
            // started on can reach the return below. Any other child's text is lost.
            xml.skipCurrentElement();
            break;
        case QXmlStreamReader::EndElement: return text;
        default: break;
        }
    }
    return text;
}

QStringList readPluralForms(QXmlStreamReader& xml)
{
    QStringList forms;
    // Only numerusform children give forms, kept in file order.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"numerusform")
            forms << readText(xml);
        else
            xml.skipCurrentElement();
    }
    return forms;
}

// Reads the <message> the reader stands on.
CatalogEntry readMessage(QXmlStreamReader& xml, const QString& context)
{
    CatalogEntry entry{context, {}, {}, {}, {}, false};
    // The numerus attribute decides whether the translation is read as plural forms or as plain
    // text.
    const bool plural = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
    while (xml.readNextStartElement()) {
        if (xml.name() == u"source") {
            entry.source = readText(xml);
        } else if (xml.name() == u"comment") {
            entry.comment = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // Any type attribute marks the translation unfinished; with no translation element,
            // finished stays false.
            entry.finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
            if (plural) {
                entry.forms = readPluralForms(xml);
                // value(0) gives an empty string when there are no forms.
                entry.translation = entry.forms.value(0);
            } else {
                entry.translation = readText(xml);
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return entry;
}

void readContext(QXmlStreamReader& xml, std::vector<CatalogEntry>& entries)
{
    QString name;
    while (xml.readNextStartElement()) {
        // The name is taken as it comes, so a message before its context's name element gets an
        // empty context.
        if (xml.name() == u"name")
            name = xml.readElementText();
        else if (xml.name() == u"message")
            entries.push_back(readMessage(xml, name));
        else
            xml.skipCurrentElement();
    }
}

} // namespace

QStringList catalogPaths()
{
    QStringList paths;
    // Only *.ts files are listed, in name order within each folder, one folder after the other.
    for (const char* folder : {"tarnix/gui/i18n", "zeleditor/ui/i18n"}) {
        const QDir dir(QString::fromStdString(testsupport::sourcePath(folder)));
        for (const QString& name : dir.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name))
            paths << dir.filePath(name);
    }
    return paths;
}

Catalog readCatalog(const QString& path, QString* error)
{
    Catalog catalog;
    catalog.path = path;
    const QString base = QFileInfo(path).completeBaseName();
    // tarnix_de gives program tarnix and language de. Everything after the first underscore is the
    // language, so a base without one gives an empty language.
    catalog.program = base.section(u'_', 0, 0);
    catalog.language = base.section(u'_', 1);
    QFile file(path);
    // The catalog comes back with path, program and language but no entries. error is dereferenced
    // here and below, so callers must pass a non-null pointer.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return catalog;
    }
    QXmlStreamReader xml(&file);
    // A root other than TS gives no entries and, unless the XML is malformed, no error.
    if (xml.readNextStartElement() && xml.name() == u"TS") {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"context")
                readContext(xml, catalog.entries);
            else
                xml.skipCurrentElement();
        }
    }
    // A parse error is reported, but the entries read before it are kept.
    if (xml.hasError())
        *error = xml.errorString();
    return catalog;
}

QStringList placeholdersOf(const QString& text)
{
    static const QRegularExpression insert(
        QStringLiteral(R"(%%|%L?[1-9][0-9]?(?:![^!]*!)?|%[-+#0]*[0-9]*(?:\.[0-9]+)?(?:hh|h|ll|l|z)?[diouxXscfgeEp])"));
    QStringList found;
    for (auto it = insert.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    // Sorting makes the list independent of order, so a translation that moves its inserts still
    // compares equal to its source.
    found.sort();
    return found;
}

bool hasMnemonic(const QString& text)
{
    // A single & must be followed by something other than & or white space. A doubled && shows a
    // literal ampersand and does not count.
    static const QRegularExpression mnemonic(QStringLiteral(R"((?:^|[^&])&[^&\s])"));
    return mnemonic.match(text).hasMatch();
}

} // namespace zel_test
