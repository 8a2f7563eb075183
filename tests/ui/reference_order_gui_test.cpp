// File > Apply Order from and Edit > Find Duplicates as a user runs them:
// each one step of the history, with a report that saves as text.
#include "frame_fixture.h"
#include "gui_fixture.h"

#include "ui/command_ids.h"

#include "db/database.h"
#include "edit/service_edits.h"
#include "interchange/database_json.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <string>

namespace {

using namespace gui_test;
using namespace ui;

std::vector<std::string> names(DbState& db, edit::ServiceKind kind)
{
    std::vector<std::string> listed;
    // Rows are read from 0 up until serviceAtRow returns null, so the result is the list as the
    // page orders it.
    for (int row = 0; ServRecord* serv = edit::serviceAtRow(db, kind, row); ++row)
        listed.push_back(serv->prog_name());
    return listed;
}

void writeJson(const QString& path, const interchange::Json& json)
{
    // Indented by two spaces and written byte for byte.
    const std::string text = json.dump(2);
    writeBytes(path, {text.begin(), text.end()});
}

class ReferenceOrderGuiTest : public DemoDocumentTest {
protected:
    // As the menu runs it: only while it is enabled.
    void run(int id)
    {
        QAction* command = m_frame->action(id);
        // A missing command stops the helper before it is dereferenced.
        ASSERT_NE(command, nullptr);
        ASSERT_TRUE(command->isEnabled()) << command->text().toStdString();
        command->trigger();
    }

    // The user presses Enter in the dialog: its default button.
    static void pressEnter(QDialog* dialog)
    {
        // Falls back to the dialog itself when nothing has focus, so Return still reaches its
        // default button.
        QWidget* focused = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(focused, Qt::Key_Return);
    }

    // The document's list with its first service twice, through File > Import.
    void importFirstServiceTwice()
    {
        interchange::Json json = interchange::databaseToJson(m_frame->database());
        // The copy goes at the end, so the duplicate is the later of the two.
        json["services"].push_back(json["services"][0]);
        writeJson(path("twice.json"), json);
        m_files.chooseOpen(path("twice.json"));
        run(kCmdFileImport);
        // The import must go through without any message, or the test after it would not start
        // from a known list.
        ASSERT_TRUE(m_boxes.shown().empty()) << m_boxes.texts().join(" | ").toStdString();
    }

    // The report window: its text read, saved to `saveAs` when given, closed.
    void readReport(QString* text, const QString& saveAs = {})
    {
        // Only registers a handler; it runs when the next modal window opens. Save is clicked
        // after the file is queued, and Escape then closes the window.
        whenModalOpens([this, text, saveAs](QDialog* window) {
            *text = window->findChild<QPlainTextEdit*>("report")->toPlainText();
            if (!saveAs.isEmpty()) {
                m_files.chooseSave(saveAs);
                QTest::mouseClick(window->findChild<QAbstractButton*>("saveButton"), Qt::LeftButton);
            }
            QTest::keyClick(window, Qt::Key_Escape);
        });
    }
};

TEST_F(ReferenceOrderGuiTest, ApplyUndoRedoSaveReopenKeepsTheReferenceOrder)
{
    const auto tv = names(m_frame->database(), edit::ServiceKind::Tv);
    const auto radio = names(m_frame->database(), edit::ServiceKind::Radio);
    ASSERT_GT(tv.size(), 2u);
    interchange::Json reference = interchange::databaseToJson(m_frame->database());
    // Reversing the whole services array reverses the TV and radio lists alike.
    std::reverse(reference["services"].begin(), reference["services"].end());
    writeJson(path("reference.json"), reference);

    run(kCmdViewTv);
    m_files.chooseOpen(path("reference.json"));
    QString report;
    // Enter takes the defaults, and the report handler is registered from here so that it catches
    // the window that opens after the options.
    whenModalOpens([&](QDialog* options) {
        pressEnter(options); // unmatched at the end, nothing added
        readReport(&report, path("report.txt"));
    });
    run(kCmdApplyOrderFrom);

    ASSERT_TRUE(m_boxes.shown().empty()) << m_boxes.texts().join(" | ").toStdString();
    const std::vector<std::string> tvReversed(tv.rbegin(), tv.rend());
    const std::vector<std::string> radioReversed(radio.rbegin(), radio.rend());
    EXPECT_EQ(names(m_frame->database(), edit::ServiceKind::Tv), tvReversed);
    EXPECT_EQ(names(m_frame->database(), edit::ServiceKind::Radio), radioReversed);
    // The page shows the new order at once.
    const auto* list = findControl<QListView>(m_frame->currentView(), 1052);
    ASSERT_NE(list, nullptr);
    const QString first = list->model()->index(0, 0).data().toString();
    EXPECT_TRUE(first.contains(QString::fromLatin1(tvReversed.front()))) << first.toStdString();
    // Every service is matched by identity and none by name, because the reference comes from this
    // very database.
    EXPECT_TRUE(report.startsWith(
        QStringLiteral("Matched by identity: %1\nMatched by name: 0\n").arg(m_frame->database().servCount)))
        << report.toStdString();
    const auto saved = readBytes(path("report.txt"));
    // The saved file, read as Latin-1, must equal the text shown in the window.
    EXPECT_EQ(QString::fromLatin1(reinterpret_cast<const char*>(saved.data()), qsizetype(saved.size())), report);
    EXPECT_TRUE(m_frame->isModified());
    // The whole apply is one history step, named in the Undo entry.
    EXPECT_EQ(m_frame->action(kCmdEditUndo)->text(), "&Undo Apply Order");

    run(kCmdEditUndo);
    EXPECT_EQ(names(m_frame->database(), edit::ServiceKind::Tv), tv);
    EXPECT_EQ(names(m_frame->database(), edit::ServiceKind::Radio), radio);
    run(kCmdEditRedo);
    EXPECT_EQ(names(m_frame->database(), edit::ServiceKind::Tv), tvReversed);

    run(kCmdFileSave);
    EXPECT_FALSE(m_frame->isModified());
    run(kCmdFileClose);
    // Reopening from disk shows that the saved file holds the new order.
    openDocument();
    EXPECT_EQ(names(m_frame->database(), edit::ServiceKind::Tv), tvReversed);
    EXPECT_EQ(names(m_frame->database(), edit::ServiceKind::Radio), radioReversed);
}

TEST_F(ReferenceOrderGuiTest, UnmatchedServicesGoToTheEndOrStayInPlaceAsChosen)
{
    const auto tv = names(m_frame->database(), edit::ServiceKind::Tv);
    ASSERT_GT(tv.size(), 3u);
    // A reference of two services only: the last TV service, then the first.
    interchange::Json reference = interchange::databaseToJson(m_frame->database());
    interchange::Json two = interchange::Json::array();
    for (const std::string& name : {tv.back(), tv.front()})
        for (const auto& service : reference["services"])
            if (service["name"] == name)
                two.push_back(service);
    ASSERT_EQ(two.size(), 2u);
    reference["services"] = two;
    writeJson(path("two.json"), reference);

    struct Case {
        const char* choice;
        std::vector<std::string> expected;
    };
    // With TV A, B, C, D and a reference of D then A, "at end" gives D, A, B, C.
    std::vector<std::string> atEnd{tv.back(), tv.front()};
    atEnd.insert(atEnd.end(), tv.begin() + 1, tv.end() - 1);
    // "In place" fills the matched slots in reference order and leaves the rest where they were:
    // D, B, C, A.
    std::vector<std::string> inPlace = tv;
    std::swap(inPlace.front(), inPlace.back());
    for (const Case& c : {Case{"unmatchedAtEnd", atEnd}, Case{"unmatchedInPlace", inPlace}}) {
        SCOPED_TRACE(c.choice);
        m_files.chooseOpen(path("two.json"));
        QString report;
        whenModalOpens([&](QDialog* options) {
            QTest::mouseClick(options->findChild<QAbstractButton*>(c.choice), Qt::LeftButton);
            pressEnter(options);
            readReport(&report);
        });
        run(kCmdApplyOrderFrom);
        EXPECT_EQ(names(m_frame->database(), edit::ServiceKind::Tv), c.expected);
        // Every service but the two in the reference is reported unmatched.
        EXPECT_TRUE(
            report.contains(QStringLiteral("Unmatched in this list: %1\n").arg(m_frame->database().servCount - 2)))
            << report.toStdString();
        // Undo after each case, so the next one starts from the original order.
        run(kCmdEditUndo);
        EXPECT_EQ(names(m_frame->database(), edit::ServiceKind::Tv), tv);
    }
}

TEST_F(ReferenceOrderGuiTest, AnUnreadableReferenceSaysWhyAndChangesNothing)
{
    // A truncated object, which the reader must refuse.
    writeBytes(path("broken.json"), {'{', '"'});
    const std::string before = interchange::databaseJsonText(m_frame->database());
    m_files.chooseOpen(path("broken.json"));
    run(kCmdApplyOrderFrom);
    // Exactly one message, naming the file; the database text and the modified flag stay as they
    // were.
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_TRUE(m_boxes.texts()[0].contains("broken.json")) << m_boxes.texts()[0].toStdString();
    EXPECT_EQ(interchange::databaseJsonText(m_frame->database()), before);
    EXPECT_FALSE(m_frame->isModified());
}

TEST_F(ReferenceOrderGuiTest, FindDuplicatesDeletesTheSecondAndUndoBringsItBack)
{
    importFirstServiceTwice();
    const int count = m_frame->database().servCount;
    const std::string withDuplicate = interchange::databaseJsonText(m_frame->database());

    QString report;
    readReport(&report);
    m_boxes.answer(QMessageBox::Yes);
    run(kCmdFindDuplicates);

    // The report lists two places, starting with the first one, and the later copy is the one
    // deleted.
    EXPECT_EQ(report.count("place "), 2) << report.toStdString();
    EXPECT_TRUE(report.startsWith("place 1: ")) << report.toStdString();
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    // The confirmation counts the services it would delete: here one.
    EXPECT_TRUE(m_boxes.texts()[0].contains("(1 services)")) << m_boxes.texts()[0].toStdString();
    EXPECT_EQ(m_frame->database().servCount, count - 1);

    run(kCmdEditUndo);
    EXPECT_EQ(m_frame->database().servCount, count);
    // Undo restores the database text exactly as it was before the deletion, not just the count.
    EXPECT_EQ(interchange::databaseJsonText(m_frame->database()), withDuplicate);

    // None left after the redo: the user is told so, and nothing is asked.
    run(kCmdEditRedo);
    m_boxes.forgetShown();
    run(kCmdFindDuplicates);
    // With nothing to delete, only this message is shown and no question is asked.
    EXPECT_EQ(m_boxes.texts(), QStringList{"No service stands for another."});
    EXPECT_EQ(m_frame->database().servCount, count - 1);
}

TEST_F(ReferenceOrderGuiTest, AnsweringNoToTheDeletionKeepsTheDuplicates)
{
    importFirstServiceTwice();
    const int count = m_frame->database().servCount;
    QString report;
    readReport(&report);
    m_boxes.answer(QMessageBox::No);
    run(kCmdFindDuplicates);
    EXPECT_EQ(m_frame->database().servCount, count);
    // Answering No adds no history step, so Undo still names the import.
    EXPECT_EQ(m_frame->action(kCmdEditUndo)->text(), "&Undo Import") << "no step of its own";
}

} // namespace
