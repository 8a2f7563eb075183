// The name, transponder and service dialogs: what they open with, what
// their fields take, and how OK validates, with message boxes answered by
// the test.
#include "gui_fixture.h"

#include "ui/name_dlg.h"
#include "ui/service_dlg.h"
#include "ui/tp_dlg.h"

#include "case_name.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace gui_test;

// Base fixture: the application is created once for the suite, and m_boxes answers the message
// boxes the dialogs raise, keeping their texts for checking.
class EditDialogsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    // Finds a named child of the dialog; a missing child fails the test with its name, and null is
    // returned.
    template <typename T>
    static T* field(QDialog& dialog, const char* name)
    {
        T* found = dialog.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QLineEdit* edit(QDialog& dialog, const char* name) { return field<QLineEdit>(dialog, name); }

    ScriptedBoxes m_boxes;
};

TEST_F(EditDialogsTest, NameDialogAddsWithAnEmptyFieldAndRenamesFromTheGivenName)
{
    CNameDlg add;
    // m_strName is set before show, yet add mode opens with the field empty, and accept writes
    // that empty text back.
    add.m_strName = QStringLiteral("Left over");
    add.show();
    EXPECT_EQ(add.windowTitle(), "Add Satellite");
    EXPECT_EQ(field<QLabel>(add, "label")->text(), "Satellite Name");
    EXPECT_EQ(field<QLabel>(add, "label")->alignment() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_TRUE(edit(add, "nameEdit")->text().isEmpty());
    add.accept();
    EXPECT_EQ(add.result(), QDialog::Accepted); // an empty name is for the opener to judge
    EXPECT_TRUE(add.m_strName.isEmpty());

    CNameDlg rename;
    // kRenameSatellite mode fills the field with the current name and uses a rename title.
    rename.m_nMode = CNameDlg::kRenameSatellite;
    rename.m_strName = QStringLiteral("Astra 19.2E");
    rename.show();
    EXPECT_EQ(rename.windowTitle(), "Rename Satellite");
    EXPECT_EQ(edit(rename, "nameEdit")->text(), "Astra 19.2E");
    rename.reject();
    EXPECT_EQ(rename.result(), QDialog::Rejected);
}

TEST_F(EditDialogsTest, NameFieldsTakeThirteenCharacters)
{
    CNameDlg name;
    name.show();
    // Fourteen letters are typed, and the field keeps the first thirteen; accept takes them
    // without raising any box.
    QTest::keyClicks(edit(name, "nameEdit"), "ABCDEFGHIJKLMN");
    EXPECT_EQ(edit(name, "nameEdit")->text(), "ABCDEFGHIJKLM");
    name.accept();
    EXPECT_EQ(name.m_strName, "ABCDEFGHIJKLM");
    EXPECT_TRUE(m_boxes.shown().empty());

    CServiceDlg service;
    service.m_nRowCount = 5;
    service.show();
    QTest::keyClicks(edit(service, "nameEdit"), "ABCDEFGHIJKLMN");
    service.accept();
    EXPECT_EQ(service.result(), QDialog::Accepted);
    EXPECT_EQ(service.m_strName, "ABCDEFGHIJKLM");
}

TEST_F(EditDialogsTest, TpDialogOpensWithItsValuesAndPolarity)
{
    CTpDlg add;
    // Add mode opens with both numbers at 0 and Vertical as the polarity.
    add.m_bAdd = 1;
    add.show();
    EXPECT_EQ(add.windowTitle(), "Add Transponder Information");
    EXPECT_EQ(edit(add, "frequencyEdit")->text(), "0");
    EXPECT_EQ(edit(add, "symbolRateEdit")->text(), "0");
    EXPECT_EQ(field<QComboBox>(add, "polarityCombo")->currentText(), "Vertical");
    // Confirmed as opened: both zero.
    add.accept();
    // Zero values are refused with a single box, and the dialog stays open.
    EXPECT_EQ(m_boxes.texts(), QStringList("Input error !"));
    EXPECT_TRUE(add.isVisible());
    add.reject();

    CTpDlg change;
    change.m_nFrequency = 11778;
    change.m_nSymbolRate = 27500;
    change.m_nPolarity = 7; // any non-zero value is horizontal
    change.show();
    EXPECT_EQ(change.windowTitle(), "Edit Transponder Information");
    EXPECT_EQ(field<QComboBox>(change, "polarityCombo")->currentText(), "Horizontal");
    // Index 0 is Vertical; accept stores it as polarity 0, while the untouched frequency comes
    // back as it was set.
    field<QComboBox>(change, "polarityCombo")->setCurrentIndex(0);
    change.accept();
    EXPECT_EQ(change.result(), QDialog::Accepted);
    EXPECT_EQ(change.m_nPolarity, 0);
    EXPECT_EQ(change.m_nFrequency, 11778);
}

struct TpFieldsCase {
    const char* name;
    const char* frequency;
    const char* symbolRate;
    bool accepted;
};

class TpDialogFields : public EditDialogsTest, public ::testing::WithParamInterface<TpFieldsCase> {};

// Each case gives its name, the typed frequency, the typed symbol rate and whether OK closes the
// dialog. Values from 1 to 99999 pass; zero or empty is refused, and "00000" counts as zero.
const TpFieldsCase kTpFieldsCases[] = {
    {"Typical", "11778", "27500", true},
    {"Largest", "99999", "99999", true},
    {"Smallest", "1", "1", true},
    {"FiveZeros", "00000", "27500", false},
    {"ZeroSymbolRate", "11778", "0", false},
    {"EmptyFrequency", "", "27500", false},
    {"EmptySymbolRate", "11778", "", false},
};

TEST_P(TpDialogFields, OkTakesNumbersAboveZero)
{
    const TpFieldsCase& c = GetParam();
    CTpDlg dialog;
    dialog.m_bAdd = 1;
    dialog.show();
    edit(dialog, "frequencyEdit")->setText(c.frequency);
    edit(dialog, "symbolRateEdit")->setText(c.symbolRate);
    dialog.accept();
    // A refused OK leaves the dialog showing with one "Input error !" box; an accepted one hides
    // it and stores both numbers.
    EXPECT_EQ(dialog.isVisible(), !c.accepted);
    EXPECT_EQ(m_boxes.texts(), c.accepted ? QStringList() : QStringList("Input error !"));
    if (c.accepted) {
        EXPECT_EQ(dialog.m_nFrequency, QString(c.frequency).toInt());
        EXPECT_EQ(dialog.m_nSymbolRate, QString(c.symbolRate).toInt());
    }
}

INSTANTIATE_TEST_SUITE_P(, TpDialogFields, ::testing::ValuesIn(kTpFieldsCases), testsupport::CaseName());

TEST_F(EditDialogsTest, TpFieldsTakeFiveDigitsOnly)
{
    CTpDlg dialog;
    dialog.show();
    QLineEdit* frequency = edit(dialog, "frequencyEdit");
    frequency->clear();
    // Letters, minus and dot are dropped and only five digits are kept: "1a2-3.4567" gives
    // "12345".
    QTest::keyClicks(frequency, "1a2-3.4567");
    EXPECT_EQ(frequency->text(), "12345");
}

TEST_F(EditDialogsTest, ServiceDialogOpensOnTheGivenServiceAndRow)
{
    CServiceDlg dialog;
    dialog.m_strName = QStringLiteral("Rai 1");
    dialog.m_nRow = 3;
    dialog.m_nRowCount = 10;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Edit Service");
    EXPECT_EQ(edit(dialog, "nameEdit")->text(), "Rai 1");
    // m_nRow 3 is 0-based; the index field shows it 1-based as 4, and accept stores 4 in m_nIndex.
    EXPECT_EQ(edit(dialog, "indexEdit")->text(), "4");
    dialog.accept();
    EXPECT_EQ(dialog.m_nIndex, 4);
    EXPECT_EQ(dialog.m_strName, "Rai 1");

    // No row: both fields stay at their defaults.
    CServiceDlg none;
    none.show();
    EXPECT_TRUE(edit(none, "nameEdit")->text().isEmpty());
    EXPECT_EQ(edit(none, "indexEdit")->text(), "0");
}

struct IndexCase {
    const char* name;
    const char* typed;
    const char* shown;
    int index; // from 4 of 10 rows
};

class ServiceIndex : public EditDialogsTest, public ::testing::WithParamInterface<IndexCase> {};

// An index above the row count is refused as typed and the field falls back to 4; 10 equals the
// row count and is kept, as is 0.
const IndexCase kIndexCases[] = {
    {"RowCount", "10", "10", 10}, {"AboveRowCount", "11", "4", 4}, {"FarAbove", "99999999999", "4", 4},
    {"Zero", "0", "0", 0},        {"First", "1", "1", 1},
};

TEST_P(ServiceIndex, NeverKeepsMoreThanTheRowCount)
{
    const IndexCase& c = GetParam();
    CServiceDlg dialog;
    dialog.m_nRowCount = 10;
    dialog.m_nIndex = 4;
    dialog.show();
    edit(dialog, "indexEdit")->setText(c.typed);
    EXPECT_EQ(edit(dialog, "indexEdit")->text(), c.shown);
    // m_nIndex already follows the field before accept, and accept leaves it unchanged.
    EXPECT_EQ(dialog.m_nIndex, c.index);
    dialog.accept();
    EXPECT_EQ(dialog.m_nIndex, c.index);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_boxes.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(, ServiceIndex, ::testing::ValuesIn(kIndexCases), testsupport::CaseName());

TEST_F(EditDialogsTest, ServiceIndexTypedKeyByKeyStopsAtTheRowCount)
{
    CServiceDlg dialog;
    dialog.m_nRowCount = 12;
    dialog.m_nIndex = 1;
    dialog.show();
    // Typing 3 after the existing 1 would make 13, above 12, so the field stays at 1; "x" is never
    // taken.
    QTest::keyClicks(edit(dialog, "indexEdit"), "3x");
    EXPECT_EQ(edit(dialog, "indexEdit")->text(), "1"); // 13 is above 12
    EXPECT_EQ(dialog.m_nIndex, 1);
}

TEST_F(EditDialogsTest, EmptiedServiceIndexIsRefusedAsNotAnInteger)
{
    CServiceDlg dialog;
    dialog.m_nRowCount = 10;
    dialog.m_nIndex = 4;
    dialog.show();
    // Clearing the field raises the integer box at once and m_nIndex keeps 4; OK raises it again
    // and keeps the dialog open.
    edit(dialog, "indexEdit")->clear();
    EXPECT_EQ(m_boxes.texts(), QStringList("Please enter an integer."));
    EXPECT_EQ(dialog.m_nIndex, 4);
    dialog.accept();
    EXPECT_EQ(m_boxes.texts(), QStringList({"Please enter an integer.", "Please enter an integer."}));
    EXPECT_TRUE(dialog.isVisible());
    dialog.reject();
}

} // namespace
