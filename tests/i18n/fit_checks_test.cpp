// The checks the language tests make of a window: each kind of text is
// found cut off when its widget is too small and passes when it has room;
// the lengthened pseudo-language keeps what Qt reads out of a text.
#include "cut_off_texts.h"
#include "long_texts.h"
#include "reading_order.h"
#include "shown_in_english.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>

#include <functional>
#include <set>

namespace {

// Makes the one QApplication the widgets need, and only when none exists yet; argc and argv are
// static because QApplication keeps referring to them for as long as it lives.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "i18n_tests";
    static char* argv[] = {name, nullptr};
    if (!qApp)
        new QApplication(argc, argv);
}

// Every kind shows this text; it is long enough to overflow the 60 by 40 box the first test gives
// each widget.
constexpr auto kLongText = "A text far longer than the room it is given";

// One widget of each kind, showing kLongText, placed alone in a window.
struct Kind {
    const char* name;
    // Builds the widget as a child of the given window and returns it, so the window deletes it
    // along with itself.
    std::function<QWidget*(QWidget*)> make;
};

// One entry per kind of text the cut-off check must recognise; each entry is built fresh inside
// its own window.
const Kind kKinds[] = {
    {"label", [](QWidget* parent) { return new QLabel(QLatin1String(kLongText), parent); }},
    {"wrapped label",
     [](QWidget* parent) {
         // Three copies of the text, because with word wrap on the label breaks it over lines and
         // needs more text before the small box overflows.
         auto* label = new QLabel(QStringLiteral("%1 %1 %1").arg(QLatin1String(kLongText)), parent);
         label->setWordWrap(true);
         return label;
     }},
    {"push button", [](QWidget* parent) { return new QPushButton(QLatin1String(kLongText), parent); }},
    {"check box", [](QWidget* parent) { return new QCheckBox(QLatin1String(kLongText), parent); }},
    {"group box", [](QWidget* parent) { return new QGroupBox(QLatin1String(kLongText), parent); }},
    {"list box",
     [](QWidget* parent) {
         auto* combo = new QComboBox(parent);
         combo->addItem(QLatin1String(kLongText));
         return combo;
     }},
    {"column header",
     [](QWidget* parent) {
         // The model is parented to the window rather than the view, so it lives exactly as long
         // as the window does.
         auto* model = new QStandardItemModel(0, 1, parent);
         model->setHorizontalHeaderLabels({QLatin1String(kLongText)});
         auto* view = new QTreeView(parent);
         view->setModel(model);
         // 40 pixels is narrower than the header text, so the header label itself is what gets
         // cut.
         view->setColumnWidth(0, 40);
         return view;
     }},
};

class FitChecks : public ::testing::Test {
protected:
    // Runs once before the suite, so every test has the application its widgets require.
    static void SetUpTestSuite() { ensureApplication(); }
};

TEST_F(FitChecks, EveryKindOfTextIsFoundCutOffInTooSmallAWidgetAndWholeWithRoom)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        QWidget window;
        QWidget* widget = kind.make(&window);
        // The window is given ample room, so only the widget's own geometry decides whether its
        // text fits.
        window.resize(800, 400);
        window.show();
        // With no layout, the geometry set here stays as given; 60 by 40 is too small for every
        // kind, so exactly one cut-off text is reported.
        widget->setGeometry(0, 0, 60, 40);
        EXPECT_EQ(zel_test::cutOffTexts(window).size(), 1);
        // The column keeps its width: only the header's own room counts.
        if (auto* view = qobject_cast<QTreeView*>(widget))
            view->setColumnWidth(0, 700);
        // 780 by 200 fits inside the 800 by 400 window; the header column was widened first, so
        // both the widget and its header have room.
        widget->setGeometry(0, 0, 780, 200);
        EXPECT_EQ(zel_test::cutOffTexts(window), QStringList());
        // Back to the small geometry but hidden, so the check must skip widgets that are not
        // visible.
        widget->hide();
        widget->setGeometry(0, 0, 60, 40);
        EXPECT_EQ(zel_test::cutOffTexts(window), QStringList()) << "a hidden widget shows nothing";
    }
}

TEST_F(FitChecks, ALabelPlacedAfterItsFieldInTheReadingDirectionIsFound)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction);
        QWidget window;
        // Children inherit the window's direction, so the layout mirrors the row and the label
        // stays first in reading order.
        window.setLayoutDirection(direction);
        auto* row = new QHBoxLayout(&window);
        auto* label = new QLabel(QStringLiteral("Name"), &window);
        auto* field = new QLineEdit(&window);
        label->setBuddy(field);
        row->addWidget(label);
        row->addWidget(field);
        window.show();
        EXPECT_EQ(zel_test::labelsAfterTheirFields(window), QStringList()) << "a layout mirrors";
        // Fixed positions do not.
        delete row;
        // The label sits on the right in left-to-right and on the left in right-to-left, which
        // puts it after its field in each reading order, so one label is reported.
        label->setGeometry(direction == Qt::LeftToRight ? 150 : 0, 0, 50, 20);
        field->setGeometry(direction == Qt::LeftToRight ? 0 : 150, 0, 100, 20);
        EXPECT_EQ(zel_test::labelsAfterTheirFields(window).size(), 1);
        // A label above its field is first either way.
        label->setGeometry(0, 0, 50, 20);
        // The field is 30 pixels below the label, so there is no side-by-side order to get wrong.
        field->setGeometry(0, 30, 100, 20);
        EXPECT_EQ(zel_test::labelsAfterTheirFields(window), QStringList());
    }
}

TEST_F(FitChecks, OnlyVisibleTextsTheCatalogTranslatesCountAsShownInEnglish)
{
    // The English texts the catalog has translations for; a visible text is reported only if it is
    // one of these.
    const std::set<QString> translated{QStringLiteral("Cancel"), QStringLiteral("Options")};
    QWidget window;
    window.setWindowTitle(QStringLiteral("Options"));
    auto* shown = new QPushButton(QStringLiteral("Cancel"), &window);
    // Visible but absent from the set, so it is never reported.
    new QLabel(QStringLiteral("Not in the catalog"), &window);
    // Same text as the window title, but hidden, so only the title's "Options" counts.
    auto* hidden = new QGroupBox(QStringLiteral("Options"), &window);
    hidden->hide();
    window.show();
    // The window title comes before the button's text in the result.
    EXPECT_EQ(zel_test::shownInEnglish(window, translated), (QStringList{"Options", "Cancel"}));
    // Once the button and the title show other texts, nothing is left to report.
    shown->setText(QStringLiteral("Abbrechen"));
    window.setWindowTitle(QStringLiteral("Optionen"));
    EXPECT_EQ(zel_test::shownInEnglish(window, translated), QStringList());
}

TEST_F(FitChecks, LengthenedTextsGrowEveryWordAndKeepWhatQtReadsOutOfThem)
{
    // In every case, placeholders (%1, %n, %Ln), the & mnemonic, the trailing dots and the line
    // break stay where they are, and only words grow by one or more o's; "<b>rich</b> text" comes
    // back unchanged.
    const struct {
        const char* text;
        const char* lengthened;
    } cases[] = {
        {"Sat Name", "Satoo Nameoo"},
        {"&Open...", "&Openoo..."},
        {"%1 of %2 records", "%1 ofo %2 recordsooo"},
        {"%n service(s)", "%n serviceooo(so)"},
        {"%Ln TPs", "%Ln TPsoo"},
        {"Line one\nline two", "Lineoo oneoo\nlineoo twooo"},
        {"<b>rich</b> text", "<b>rich</b> text"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zel_test::lengthened(QString::fromUtf8(c.text)), QString::fromUtf8(c.lengthened)) << c.text;
}

} // namespace
