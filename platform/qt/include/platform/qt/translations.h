#pragma once
// The language a program speaks: Qt's catalogs for its standard dialogs and
// the program's own, compiled into it as ":/i18n/PROGRAM_LANG.qm".
#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace platform::qt {

// `chosen` ("de", "pt_BR") when it names a language, else the system's.
QLocale interfaceLocale(const QString& chosen);

// Installs the catalogs for `locale` into `app` and sets the layout
// direction the program's catalog asks for. English, the source language,
// needs none; returns whether the program's catalog was found.
bool installTranslations(QCoreApplication& app, const QString& program, const QLocale& locale);

// The languages whose catalogs the program carries ("de", "ar", ...), sorted;
// English, the source language, is not among them.
QStringList catalogLanguages(const QString& program);

// What the installed catalogs say of Qt's layout marker: right to left when
// a catalog translates it as "RTL".
Qt::LayoutDirection translatedLayoutDirection();

} // namespace platform::qt
