/*
 * Installs a language's translators for the lifetime of an InterfaceLanguage object. The
 * destructor removes them and restores left-to-right layout.
 */
#include "interface_language.h"

#include "long_texts.h"
#include "platform/qt/translations.h"

#include <QApplication>
#include <QLibraryInfo>

namespace zel_test {

InterfaceLanguage::InterfaceLanguage(const QString& program, const QString& language)
{
    // The pseudo-language installs only LongTexts and counts as loaded without any file. English
    // installs nothing, so loaded() stays false.
    if (language == QLatin1String(LongTexts::kLanguage)) {
        m_own = std::make_unique<LongTexts>();
        m_loaded = true;
        QCoreApplication::installTranslator(m_own.get());
    } else if (language != u"en") {
        m_own = std::make_unique<QTranslator>();
        // The program's translator is installed even if its .qm isn't found, and loaded() reports
        // whether it was. Qt's qtbase catalog is installed only if it loads.
        m_loaded = m_own->load(QStringLiteral(":/i18n/%1_%2.qm").arg(program, language));
        QCoreApplication::installTranslator(m_own.get());
        m_qt = std::make_unique<QTranslator>();
        if (m_qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(m_qt.get());
    }
    // The direction is set only after the translators are installed, whatever the language.
    QApplication::setLayoutDirection(platform::qt::translatedLayoutDirection());
}

InterfaceLanguage::~InterfaceLanguage()
{
    if (m_own)
        QCoreApplication::removeTranslator(m_own.get());
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
    // The direction goes back to left-to-right whatever language was set.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

} // namespace zel_test
