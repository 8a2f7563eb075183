#pragma once
// Help > Language: the language zelEditor speaks from its next start, kept
// in the INI file ("Options", "Language": empty for the system's).
#include <QMenu>
#include <QString>

namespace ui {

QString languageSetting(const QString& iniPath);
void setLanguageSetting(const QString& iniPath, const QString& language);

class LanguageMenu : public QMenu {
    Q_OBJECT

public:
    LanguageMenu(QString iniPath, QWidget* parent);

private:
    void addChoice(const QString& text, const QString& language);
    void choose(const QString& language);

    const QString m_iniPath;
};

} // namespace ui
