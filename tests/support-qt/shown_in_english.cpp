/*
 * Builds the set of English source texts that a language's catalogs translate, and collects the
 * texts a laid-out window shows, so the two can be matched. translatedSources reads every catalog
 * file named program_language.ts, whatever its folder. shownInEnglish keeps each shown text that
 * is an exact member of that set. The match is on whole strings, so a shown text counts only where
 * it equals a source character for character.
 */
#include "shown_in_english.h"

#include "catalog.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>

namespace zel_test {
namespace {

// A header without a model gives nothing. Hidden sections are skipped and the rest are read
// through headerData's default display role.
QStringList headerTexts(const QHeaderView& header)
{
    QStringList texts;
    if (!header.model())
        return texts;
    for (int section = 0; section < header.count(); ++section)
        if (!header.isSectionHidden(section))
            texts << header.model()->headerData(section, header.orientation()).toString();
    return texts;
}

// The window title always comes first, even when empty. Only labels, buttons, group boxes and
// headers add texts; any other widget type adds none.
QStringList shownTexts(const QWidget& window)
{
    QStringList shown{window.windowTitle()};
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            shown << label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            shown << button->text();
        else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            shown << box->title();
        else if (const auto* header = qobject_cast<const QHeaderView*>(widget))
            shown << headerTexts(*header);
    }
    return shown;
}

} // namespace

std::set<QString> translatedSources(const QString& program, const QString& language)
{
    std::set<QString> sources;
    std::set<QString> translations;
    // For example, program "zel" and language "de" give "zel_de.ts". Only the file name is
    // compared, so matching catalogs in several folders all contribute.
    const QString name = program + u'_' + language + QStringLiteral(".ts");
    for (const QString& path : catalogPaths()) {
        if (QFileInfo(path).fileName() != name)
            continue;
        // The read error is not checked; only the entries returned are used.
        QString error;
        for (const CatalogEntry& entry : readCatalog(path, &error).entries) {
            translations.insert(entry.translation);
            if (entry.translation != entry.source)
                sources.insert(entry.source);
        }
    }
    // A word the language shares with English ("Satellite" in French) is
    // English only where it is no translation of anything.
    for (const QString& translation : translations)
        sources.erase(translation);
    return sources;
}

QStringList shownInEnglish(const QWidget& window, const std::set<QString>& translated)
{
    QStringList english;
    // A text shown more than once appears in the result that many times.
    for (const QString& text : shownTexts(window))
        if (translated.count(text))
            english << text;
    return english;
}

} // namespace zel_test
