/*
 * Chooses the interface locale and installs the program's translation catalog from the ":/i18n"
 * resource. Qt's base catalog is installed as well, but only when the program's own catalog was
 * found. Afterwards the application's layout direction is set from the installed translations.
 * catalogLanguages lists the languages of the catalogs built into the resource.
 */
#include "platform/qt/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform::qt {

QLocale interfaceLocale(const QString& chosen)
{
    const QString name = chosen.trimmed();
    // A name that is blank after trimming means no choice was made.
    if (name.isEmpty())
        return QLocale::system();
    const QLocale locale(name);
    // QLocale falls back to "C" for a name it does not know.
    return locale.language() == QLocale::C ? QLocale::system() : locale;
}

bool installTranslations(QCoreApplication& app, const QString& program, const QLocale& locale)
{
    auto* own = new QTranslator(&app);
    // QTranslator::load tries names derived from the locale's UI languages, joined to the program
    // name with "_".
    const bool found = own->load(locale, program, QStringLiteral("_"), QStringLiteral(":/i18n"));
    // Qt's own strings are translated only when the program's strings are.
    if (found) {
        app.installTranslator(own);
        auto* qtBase = new QTranslator(&app);
        if (qtBase->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            app.installTranslator(qtBase);
        else
            delete qtBase;
    } else {
        // A translator that was not installed is deleted now instead of waiting as a child of app.
        delete own;
    }
    // Runs whether or not a catalog was found. With none installed, translate returns the key
    // itself, which gives left-to-right.
    QGuiApplication::setLayoutDirection(translatedLayoutDirection());
    return found;
}

QStringList catalogLanguages(const QString& program)
{
    const QString prefix = program + u'_';
    QStringList languages;
    for (const QString& name :
         QDir(QStringLiteral(":/i18n")).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        languages << name.mid(prefix.size()).chopped(3);
    return languages;
}

Qt::LayoutDirection translatedLayoutDirection()
{
    // Qt's own convention; each program's catalog carries the marker too.
    return QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL")
               ? Qt::RightToLeft
               : Qt::LeftToRight;
}

} // namespace platform::qt
