#include "platform/qt/translations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform::qt {

QLocale interfaceLocale(const QString& chosen)
{
    const QString name = chosen.trimmed();
    if (name.isEmpty())
        return QLocale::system();
    const QLocale locale(name);
    // QLocale falls back to "C" for a name it does not know.
    return locale.language() == QLocale::C ? QLocale::system() : locale;
}

bool installTranslations(QApplication& app, const QString& program, const QLocale& locale)
{
    auto* own = new QTranslator(&app);
    const bool found = own->load(locale, program, QStringLiteral("_"), QStringLiteral(":/i18n"));
    if (found) {
        app.installTranslator(own);
        auto* qtBase = new QTranslator(&app);
        if (qtBase->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            app.installTranslator(qtBase);
        else
            delete qtBase;
    } else {
        delete own;
    }
    QApplication::setLayoutDirection(translatedLayoutDirection());
    return found;
}

Qt::LayoutDirection translatedLayoutDirection()
{
    // Qt's own convention; each program's catalog carries the marker too.
    return QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL")
               ? Qt::RightToLeft
               : Qt::LeftToRight;
}

} // namespace platform::qt
