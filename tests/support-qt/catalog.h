#pragma once
// A translation catalog (.ts) as Qt Linguist keeps it in the source tree.
#include <QString>
#include <QStringList>

#include <vector>

namespace zel_test {

struct CatalogEntry {
    QString context;
    QString source;
    QString comment; // the disambiguation, empty when there is none
    QString translation; // a plural message's first form
    QStringList forms; // every form of a plural message, in the language's order; empty otherwise
    bool finished = false; // no "unfinished", "vanished" or "obsolete" mark
};

struct Catalog {
    QString path;
    QString program; // "tarnix" of tarnix_de.ts
    QString language; // "de"
    std::vector<CatalogEntry> entries;
};

// Every catalog of the tree: each program's i18n folder.
QStringList catalogPaths();
// Empty entries and a message in `error` when the file cannot be read.
Catalog readCatalog(const QString& path, QString* error);

// The inserts a text carries, sorted: Qt's %1 (with a FormatMessage tail
// such as %1!2u!), printf's %d, %s, %02u..., and %% as text.
QStringList placeholdersOf(const QString& text);
// Whether the text marks a shortcut letter with a single &.
bool hasMnemonic(const QString& text);

} // namespace zel_test
