/*
 * Checks that interfaceLocale takes a chosen language code, trimmed of spaces and with an optional
 * territory as in pt_BR. For empty, blank or unrecognised names it falls back to the system
 * locale.
 */
#include "platform/qt/translations.h"

#include <gtest/gtest.h>

namespace {

using platform::qt::interfaceLocale;

TEST(InterfaceLocaleTest, AChosenLanguageWinsUnlessItNamesNone)
{
    EXPECT_EQ(interfaceLocale(QStringLiteral("de")).language(), QLocale::German);
    EXPECT_EQ(interfaceLocale(QStringLiteral(" ar ")).language(), QLocale::Arabic);
    const QLocale brazil = interfaceLocale(QStringLiteral("pt_BR"));
    EXPECT_EQ(brazil.language(), QLocale::Portuguese);
    EXPECT_EQ(brazil.territory(), QLocale::Brazil);
    for (const char* none : {"", "   ", "xx", "not a language"})
        EXPECT_EQ(interfaceLocale(QLatin1String(none)), QLocale::system()) << none;
}

} // namespace
