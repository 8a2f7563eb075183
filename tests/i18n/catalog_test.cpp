/*
 * Checks every translation catalog source. Each program must have one per language. Every entry
 * must be finished and keep the source's placeholders and mnemonic in every form. Each catalog
 * must name its layout direction, and the compiled catalogs in the resources must give the same
 * texts. catalogPaths() feeds each check and read() parses a path; placeholdersOf() and
 * hasMnemonic() are themselves checked on fixed strings at the end.
 */
#include "catalog.h"

#include <gtest/gtest.h>

#include <QTranslator>

#include <algorithm>

namespace zel_test {
namespace {

constexpr const char* kLanguages[] = {"de", "fr", "es", "it", "pl", "tr", "ru", "ar"};
constexpr const char* kPrograms[] = {"tarnix", "zeleditor"};

// Reports a parse error or an empty catalog as a failure but still returns what was read, so the
// caller's checks run on.
Catalog read(const QString& path)
{
    QString error;
    Catalog catalog = readCatalog(path, &error);
    EXPECT_TRUE(error.isEmpty()) << path.toStdString() << ": " << error.toStdString();
    EXPECT_FALSE(catalog.entries.empty()) << path.toStdString();
    return catalog;
}

// Builds path: context "source" to say which entry failed.
std::string where(const Catalog& catalog, const CatalogEntry& entry)
{
    return QStringLiteral("%1: %2 \"%3\"").arg(catalog.path, entry.context, entry.source).toStdString();
}

TEST(Catalogs, EveryProgramHasOneForEachLanguage)
{
    const QStringList paths = catalogPaths();
    for (const char* program : kPrograms) {
        for (const char* language : kLanguages) {
            // The leading slash makes endsWith match whole file names only.
            const QString name = QStringLiteral("/%1_%2.ts").arg(QLatin1String(program), QLatin1String(language));
            EXPECT_TRUE(std::any_of(paths.begin(), paths.end(), [&](const QString& p) { return p.endsWith(name); }))
                << name.toStdString();
        }
    }
}

TEST(Catalogs, AreCompleteAndKeepEveryInsertAndShortcut)
{
    for (const QString& path : catalogPaths()) {
        const Catalog catalog = read(path);
        for (const CatalogEntry& entry : catalog.entries) {
            EXPECT_TRUE(entry.finished) << where(catalog, entry);
            // A plural's %n may be left out of a form (a word for one, or two);
            // the other inserts belong in every form.
            for (const QString& text : entry.forms.isEmpty() ? QStringList{entry.translation} : entry.forms) {
                EXPECT_FALSE(text.isEmpty()) << where(catalog, entry);
                // placeholdersOf returns a sorted list, so inserts may move within the sentence,
                // but none may be added, lost or changed.
                EXPECT_EQ(placeholdersOf(text), placeholdersOf(entry.source)) << where(catalog, entry);
                // A translation may add a mnemonic the source lacks but may not drop one.
                EXPECT_TRUE(!hasMnemonic(entry.source) || hasMnemonic(text)) << where(catalog, entry);
            }
        }
    }
}

TEST(Catalogs, SayWhichWayTheLanguageRuns)
{
    for (const QString& path : catalogPaths()) {
        const Catalog catalog = read(path);
        const auto marker = std::find_if(catalog.entries.begin(), catalog.entries.end(), [](const CatalogEntry& e) {
            return e.context == u"QGuiApplication" && e.source == u"QT_LAYOUT_DIRECTION";
        });
        ASSERT_NE(marker, catalog.entries.end()) << path.toStdString();
        // Arabic must run right to left; every other language runs left to right.
        EXPECT_EQ(marker->translation, catalog.language == u"ar" ? u"RTL" : u"LTR") << path.toStdString();
    }
}

// The compiled catalogs in the programs' resources say what the sources say.
TEST(Catalogs, CompiledIntoTheProgramsAsWritten)
{
    for (const QString& path : catalogPaths()) {
        const Catalog catalog = read(path);
        QTranslator compiled;
        ASSERT_TRUE(compiled.load(QStringLiteral(":/i18n/%1_%2.qm").arg(catalog.program, catalog.language)))
            << path.toStdString();
        for (const CatalogEntry& entry : catalog.entries) {
            const QByteArray context = entry.context.toUtf8();
            const QByteArray source = entry.source.toUtf8();
            const QByteArray comment = entry.comment.toUtf8();
            // The catalog comment serves as disambiguation and is passed as null when empty.
            const char* disambiguation = comment.isEmpty() ? nullptr : comment.constData();
            if (entry.forms.isEmpty()) {
                EXPECT_EQ(compiled.translate(context, source, disambiguation), entry.translation)
                    << where(catalog, entry);
                continue;
            }
            // Counts up to 200 reach every plural rule of the languages (Arabic's six).
            QStringList shown;
            // Translating every count from 0 to 200 and comparing the deduplicated, sorted results
            // with the forms shows that each form is reachable and nothing else is shown.
            for (int n = 0; n <= 200; ++n)
                shown << compiled.translate(context, source, disambiguation, n);
            shown.removeDuplicates();
            QStringList forms = entry.forms;
            forms.removeDuplicates();
            shown.sort();
            forms.sort();
            EXPECT_EQ(shown, forms) << where(catalog, entry);
        }
    }
}

TEST(Catalogs, PlaceholdersAreFoundInEveryForm)
{
    struct Case {
        const char* text;
        QStringList expected;
    };
    // %1!u! is taken whole, %% counts, flags and width stay with their conversion, and a %
    // followed by a space is no insert; results come sorted.
    const Case cases[] = {
        {"Transfer Size %1!u! / %2!u! Bytes", {"%1!u!", "%2!u!"}},
        {"%2 of %1, 100%%", {"%%", "%1", "%2"}},
        {"Can not open %s: %d bytes", {"%d", "%s"}},
        {"%02u:%-3ld", {"%-3ld", "%02u"}},
        {"no inserts, 50 % off", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeholdersOf(QString::fromUtf8(c.text)), c.expected) << c.text;
    EXPECT_TRUE(hasMnemonic(QStringLiteral("&Open")));
    EXPECT_TRUE(hasMnemonic(QStringLiteral("Ü&ber")));
    // && is an escaped ampersand and an & before a space marks nothing, so neither is a mnemonic.
    EXPECT_FALSE(hasMnemonic(QStringLiteral("Save && Exit")));
    EXPECT_FALSE(hasMnemonic(QStringLiteral("A & B")));
}

} // namespace
} // namespace zel_test
