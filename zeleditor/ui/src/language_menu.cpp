/*
 * Builds the Help menu's language choice from the program's translation catalogues and keeps the
 * choice in the INI file. Each choice is a checkable action in one exclusive group. Choosing one
 * stores its code, with an empty code standing for the system language, and the choice only takes
 * effect at the next start.
 */
#include "ui/language_menu.h"

#include "platform/qt/message_boxes.h"
#include "platform/qt/translations.h"

#include <QActionGroup>
#include <QLocale>
#include <QSettings>

namespace ui {
namespace {

constexpr char kKey[] = "Options/Language";

} // namespace

QString languageSetting(const QString& iniPath)
{
    return QSettings(iniPath, QSettings::IniFormat).value(QLatin1String(kKey)).toString();
}

void setLanguageSetting(const QString& iniPath, const QString& language)
{
    QSettings(iniPath, QSettings::IniFormat).setValue(QLatin1String(kKey), language);
}

LanguageMenu::LanguageMenu(QString iniPath, QWidget* parent)
    : QMenu(tr("&Language"), parent), m_iniPath(std::move(iniPath))
{
    setObjectName(QStringLiteral("languageMenu"));
    addChoice(tr("System Language"), QString());
    addSeparator();
    addChoice(QStringLiteral("English"), QStringLiteral("en"));
    // Each language in its own name: whoever looks for it reads that.
    for (const QString& language : platform::qt::catalogLanguages(QStringLiteral("zeleditor"))) {
        const QString name = QLocale(language).nativeLanguageName();
        // Upper-cases the first letter of the native name, for languages that write it in lower
        // case.
        addChoice(name.left(1).toUpper() + name.mid(1), language);
    }
}

void LanguageMenu::addChoice(const QString& text, const QString& language)
{
    // The group is made with the first choice and found again for each later one, so all choices
    // share one exclusive group.
    auto* group = findChild<QActionGroup*>();
    if (!group)
        group = new QActionGroup(this);
    QAction* action = addAction(text);
    action->setObjectName(QStringLiteral("language_") + (language.isEmpty() ? QStringLiteral("system") : language));
    action->setCheckable(true);
    // Checked when the stored value equals this code. With nothing stored, the empty code of
    // System Language is the one that matches.
    action->setChecked(languageSetting(m_iniPath) == language);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, language] { choose(language); });
}

void LanguageMenu::choose(const QString& language)
{
    // Choosing the stored language again writes nothing and shows no message.
    if (languageSetting(m_iniPath) == language)
        return;
    setLanguageSetting(m_iniPath, language);
    platform::qt::MessageBoxes::show(parentWidget(), tr("The language changes when zelEditor starts again."),
                                     QMessageBox::Information);
}

} // namespace ui
