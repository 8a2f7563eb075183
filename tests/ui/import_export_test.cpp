// File > Import and File > Export with the CSV and the JSON: round trips,
// a bad row that changes nothing, and a whole sequence from open to reopen.
#include "core_wordings.h"
#include "db_fixture.h"
#include "frame_fixture.h"
#include "gui_fixture.h"

#include "ui/command_ids.h"
#include "ui/edit_history.h"

#include "db/database.h"
#include "edit/edit_result.h"
#include "edit/service_edits.h"
#include "interchange/database_json.h"

#include <QAction>
#include <QFile>
#include <QLabel>

#include <string>

namespace {

using namespace gui_test;
using namespace ui;

// Type labels given to the scripted file dialogs as the user's pick. Several cases pass one that
// does not match the file, to show that the content, not the pick, decides how a file is read.
const QString kJsonType = QStringLiteral("JSON channel database (*.json)");
const QString kAllFiles = QStringLiteral("All files (*.*)");
const QString kTextType = QStringLiteral("Text files (*.txt *.csv)");

// Reads the file as raw bytes, so CRLF endings and non-ASCII bytes reach the byte-exact
// comparisons unchanged.
std::string text(const QString& path)
{
    const auto bytes = readBytes(path);
    return {bytes.begin(), bytes.end()};
}

void writeText(const QString& path, const std::string& text)
{
    writeBytes(path, {text.begin(), text.end()});
}

// Walks the TV list by row until serviceAtRow returns null past the last row, so the names come in
// list order and an empty list gives an empty vector.
std::vector<std::string> tvNames(DbState& db)
{
    std::vector<std::string> names;
    for (int row = 0; ServRecord* serv = edit::serviceAtRow(db, edit::ServiceKind::Tv, row); ++row)
        names.push_back(serv->prog_name());
    return names;
}

// Runs the import and export commands from their actions. The dialog's answer is queued first,
// because the command takes it from the script while it runs.
class ImportExportTest : public DemoDocumentTest {
protected:
    void exportAs(const QString& name, const QString& type = {})
    {
        m_files.chooseSave(path(name), type);
        m_frame->action(kCmdFileExport)->trigger();
    }

    void importFrom(const QString& name, const QString& type = {})
    {
        m_files.chooseOpen(path(name), type);
        m_frame->action(kCmdFileImport)->trigger();
    }
};

TEST_F(ImportExportTest, ACsvWithABadRowChangesNothingAndNamesItsLine)
{
    exportAs("list.txt");
    std::string csv = text(path("list.txt"));
    // Line 3 names a TP no satellite has, line 5 is cut short.
    size_t third = 0;
    // Each pass moves past one CRLF, so after two passes third indexes the first byte of the
    // file's third line.
    for (int i = 0; i < 2; ++i)
        third = csv.find("\r\n", third) + 2;
    // The frequency is the field right after the first quoted field. It is overwritten up to the
    // next comma with 99999, a value no TP has.
    const size_t frequency = csv.find("\",", third) + 2;
    csv.replace(frequency, csv.find(',', frequency) - frequency, "99999");
    // Two more CRLFs from the third line lead to the fifth. Everything from its first comma to its
    // CRLF is cut, leaving one column where nine are expected.
    size_t fifth = third;
    for (int i = 0; i < 2; ++i)
        fifth = csv.find("\r\n", fifth) + 2;
    csv.erase(csv.find(',', fifth), csv.find("\r\n", fifth) - csv.find(',', fifth));
    writeText(path("bad.txt"), csv);
    // The whole database as JSON text, so one comparison after the import shows that nothing at
    // all changed.
    const std::string before = interchange::databaseJsonText(m_frame->database());

    importFrom("bad.txt");

    // A single box names both bad rows: every row is checked before any is placed, and one bad row
    // refuses the whole file.
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    const QString message = m_boxes.texts()[0];
    EXPECT_TRUE(message.startsWith("Can not import file !\n\n" + path("bad.txt"))) << message.toStdString();
    EXPECT_TRUE(message.contains("2 rows cannot be placed, so nothing was imported:\nline 3: no TP 99999 "))
        << message.toStdString();
    EXPECT_TRUE(message.contains("\nline 5: 1 columns where 9 are expected")) << message.toStdString();
    EXPECT_EQ(interchange::databaseJsonText(m_frame->database()), before);
    EXPECT_FALSE(m_frame->isModified());
    EXPECT_EQ(m_frame->currentViewId(), kViewSatellite);
}

TEST_F(ImportExportTest, AFileFarLargerThanAnyListIsRefusedBeforeItIsRead)
{
    std::string lines;
    // 9 << 20 is 9,437,184 lines of two bytes each, 18,874,368 bytes in all.
    for (int i = 0; i < (9 << 20); ++i) // 18 MiB of short lines
        lines += "x\n";
    writeText(path("huge.txt"), lines);
    const std::string before = interchange::databaseJsonText(m_frame->database());
    importFrom("huge.txt");
    // The box holds only the size refusal and no row errors: the size alone decides.
    EXPECT_EQ(m_boxes.texts(), QStringList{"Can not open " + path("huge.txt") + ": larger than any channel list"});
    EXPECT_EQ(interchange::databaseJsonText(m_frame->database()), before);
    EXPECT_FALSE(m_frame->isModified());
}

// Each bad row's reason comes through the catalog inside its line's wording,
// the numbers and the file's own text in their places.
TEST_F(ImportExportTest, ABadRowIsToldInTheLanguageAtBothLevels)
{
    // Kept alive until the last check, because the wordings expected below are the catalog's, not
    // the English of the other cases.
    CoreWordings language;
    writeText(path("bad.csv"), "Name,Frequency,Polarisation,SID,VID,AID\r\nX,11494,Sideways,9,5,6\r\nY,11494\r\n");
    m_files.chooseOpen(path("bad.csv"));
    QAction* import = m_frame->action(kCmdFileImport);
    ASSERT_TRUE(import->isEnabled());
    import->trigger();

    ASSERT_EQ(m_boxes.texts().size(), 1);
    // Split into lines, so each reason is matched as a whole line, with wording and line number
    // together.
    const QStringList lines = m_boxes.texts()[0].split('\n');
    EXPECT_TRUE(lines.contains("Polarisation \"Sideways\" ist weder waagerecht noch senkrecht (Zeile 2)"))
        << m_boxes.texts()[0].toStdString();
    EXPECT_TRUE(lines.contains("6 Spalten erwartet, 2 gefunden (Zeile 3)")) << m_boxes.texts()[0].toStdString();
}

TEST_F(ImportExportTest, CsvErrorsShowNamesWithTheirOwnLetters)
{
    exportAs("list.txt");
    std::string csv = text(path("list.txt"));
    // A tenth column names a satellite the document does not have.
    csv.insert(csv.find("\r\n"), ",Caf\xE9");
    writeText(path("bad.txt"), csv);
    importFrom("bad.txt");
    ASSERT_EQ(m_boxes.texts().size(), 1);
    // The expected text is given in UTF-8, so the name must reach the message as its character,
    // not as a raw byte.
    EXPECT_TRUE(m_boxes.texts()[0].contains(QString::fromUtf8("line 1: no satellite named \"Caf\u00e9\"")))
        << m_boxes.texts()[0].toStdString();
}

TEST_F(ImportExportTest, CsvExportEditImportRestoresTheServices)
{
    exportAs("list.txt");
    const std::string csv = text(path("list.txt"));
    // The PMT is not part of the CSV. Keeping it shows that the first imported row was matched to
    // the service that was there, not made anew.
    ServRecord* first = edit::serviceAtRow(m_frame->database(), edit::ServiceKind::Tv, 0);
    const uint16_t pmt = first->pmt();
    // These edits go straight to the database, not through the history. setModified marks them
    // unsaved, as a user's edits would be.
    ASSERT_TRUE(edit::renameService(first, "Renamed").change != edit::Change::None);
    ASSERT_TRUE(edit::setServiceNumber(first, edit::ServiceNumber::Aid, 77).change != edit::Change::None);
    ASSERT_TRUE(
        edit::deleteService(m_frame->database(), edit::serviceAtRow(m_frame->database(), edit::ServiceKind::Tv, 3))
            .change != edit::Change::None);
    ASSERT_TRUE(edit::sortServicesByName(m_frame->database(), edit::ServiceKind::Tv).change != edit::Change::None);
    m_frame->setModified(true);

    // The edits are unsaved: the import asks nothing, since Undo takes it back.
    importFrom("list.txt");

    // No box at all: unsaved edits bring no question before the import.
    EXPECT_EQ(m_boxes.texts(), QStringList());
    exportAs("again.txt");
    // Same bytes as the first export, so the import undid the rename, the number, the deletion and
    // the sort alike.
    EXPECT_EQ(text(path("again.txt")), csv);
    EXPECT_EQ(edit::serviceAtRow(m_frame->database(), edit::ServiceKind::Tv, 0)->pmt(), pmt)
        << "the row took over its service";
    EXPECT_TRUE(m_frame->isModified());
    EXPECT_EQ(m_frame->documentName(), path("doc.bin"));
    EXPECT_EQ(m_frame->currentViewId(), kViewSatellite);
}

TEST_F(ImportExportTest, JsonExportImportGivesTheSameDatabaseByteForByte)
{
    // A saved copy taken before any change, the reference that the final save must match byte for
    // byte.
    m_files.chooseSave(path("before.bin"));
    m_frame->action(kCmdFileSaveAs)->trigger();
    // Given without a suffix; the JSON type's default suffix "json" makes the file db.json.
    exportAs("db", kJsonType);
    EXPECT_EQ(m_files.suffixes().last(), "json");
    // The exported file is exactly databaseJsonText of the document, the form the other cases
    // compare against.
    ASSERT_EQ(text(path("db.json")), interchange::databaseJsonText(m_frame->database()));
    ASSERT_TRUE(
        edit::deleteService(m_frame->database(), edit::serviceAtRow(m_frame->database(), edit::ServiceKind::Radio, 0))
            .change != edit::Change::None);
    ASSERT_TRUE(edit::moveService(m_frame->database(), edit::ServiceKind::Tv, 1, 4).change != edit::Change::None);
    m_frame->setModified(true);

    importFrom("db.json", kJsonType);

    EXPECT_EQ(m_boxes.texts(), QStringList()) << "nothing to ask: the import is one step of the history";
    EXPECT_TRUE(m_frame->isModified());
    m_files.chooseSave(path("after.bin"));
    m_frame->action(kCmdFileSaveAs)->trigger();
    // Saving after the import gives the same file as before the edits, so the JSON round trip
    // loses nothing that the saved format holds.
    EXPECT_EQ(readBytes(path("after.bin")), readBytes(path("before.bin")));
}

TEST_F(ImportExportTest, BadJsonNamesTheElementAndChangesNothing)
{
    exportAs("db.json", kAllFiles); // the suffix says JSON
    auto json = interchange::Json::parse(text(path("db.json")));
    // Points the fifth service at a tp_id its satellite does not have, while the file stays
    // well-formed JSON.
    json["services"][4]["tp_id"] = 999;
    writeText(path("bad.json"), json.dump());
    writeText(path("broken.json"), "{\"satellites\": [");
    const std::string before = interchange::databaseJsonText(m_frame->database());

    importFrom("bad.json", kJsonType);
    // With All files picked, only the leading brace tells the importer this is JSON, so its error
    // is a JSON one.
    importFrom("broken.json", kAllFiles); // the first character says JSON

    ASSERT_EQ(m_boxes.texts().size(), 2);
    // The message names the element by its path in the file, services[4], and then the field.
    EXPECT_TRUE(m_boxes.texts()[0].contains("services[4]: sat_id")) << m_boxes.texts()[0].toStdString();
    EXPECT_TRUE(m_boxes.texts()[0].contains("tp_id 999 name no TP of that satellite"));
    EXPECT_TRUE(m_boxes.texts()[1].contains("malformed JSON")) << m_boxes.texts()[1].toStdString();
    EXPECT_EQ(interchange::databaseJsonText(m_frame->database()), before);
    EXPECT_FALSE(m_frame->isModified());
}

TEST_F(ImportExportTest, TheFileNotTheTypePickedSaysWhatItHolds)
{
    exportAs("list.txt");
    exportAs("db.json", kJsonType);
    writeText(path("marked.json"), "\xEF\xBB\xBF" + text(path("db.json"))); // a byte-order mark first
    const std::vector<std::string> exported = tvNames(m_frame->database());
    const struct {
        const char* file;
        QString type;
    } cases[] = {{"db.json", kTextType}, {"marked.json", kTextType}, {"list.txt", kJsonType}};
    for (const auto& c : cases) {
        // Renaming the first TV service before each import makes a successful import visible,
        // since only a real import brings the exported names back.
        ASSERT_TRUE(
            edit::renameService(edit::serviceAtRow(m_frame->database(), edit::ServiceKind::Tv, 0), "Renamed").change !=
            edit::Change::None);
        // Clears earlier boxes, so the check below sees only this case's.
        m_boxes.forgetShown();
        importFrom(c.file, c.type);
        // Other boxes may appear; only a refusal, whose text starts with "Can not", fails the
        // case.
        for (const QString& shown : m_boxes.texts())
            EXPECT_FALSE(shown.startsWith("Can not")) << c.file << ": " << shown.toStdString();
        EXPECT_EQ(tvNames(m_frame->database()), exported) << c.file;
    }
}

TEST_F(ImportExportTest, CancelAtEachStepLeavesTheDocument)
{
    exportAs("list.txt");
    const std::string before = interchange::databaseJsonText(m_frame->database());
    // An empty name is a Cancel, so this import stops in the dialog with no box and no change.
    m_files.chooseOpen({});
    m_frame->action(kCmdFileImport)->trigger();
    // A name that does not exist gets past the dialog and is refused when opened, giving the
    // single box checked below.
    importFrom("missing.txt");
    ASSERT_EQ(m_boxes.texts().size(), 1);
    EXPECT_TRUE(m_boxes.texts()[0].startsWith("Can not open " + path("missing.txt") + ": "));
    EXPECT_EQ(interchange::databaseJsonText(m_frame->database()), before);
    EXPECT_FALSE(m_frame->isModified());
    EXPECT_EQ(m_files.captions().last(), "Import other type files");
}

// Nothing is asked before an import: it is one edit, and Undo gives back
// the lists as they were, the edits before it included.
TEST_F(ImportExportTest, AnImportIsOneStepThatUndoTakesBack)
{
    // A separate database with one satellite, one TP and one service, written as JSON to import
    // over the demo.
    DbState other;
    SatRecord* thor = dbtest::addSat(other, "Thor", 3);
    dbtest::addServ(other, dbtest::addTp(other, thor, 11000), "NRK1");
    writeText(path("other.json"), interchange::databaseJsonText(other));
    const std::string saved = interchange::databaseJsonText(m_frame->database());
    // Recorded in the history, so the import is the second step and two Undos reach the saved
    // state.
    m_frame->history().record(
        edit::renameService(edit::serviceAtRow(m_frame->database(), edit::ServiceKind::Tv, 0), "Renamed"));
    const std::string edited = interchange::databaseJsonText(m_frame->database());
    QAction* undo = m_frame->action(kCmdEditUndo);
    QAction* redo = m_frame->action(kCmdEditRedo);

    importFrom("other.json", kJsonType);
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join('|').toStdString();
    EXPECT_EQ(tvNames(m_frame->database()), std::vector<std::string>{"NRK1"});
    EXPECT_EQ(undo->text(), "&Undo Import");
    EXPECT_TRUE(m_frame->isModified());

    ASSERT_TRUE(undo->isEnabled());
    undo->trigger();
    // The first Undo takes back the import alone and leaves the rename.
    EXPECT_EQ(interchange::databaseJsonText(m_frame->database()), edited);
    undo->trigger();
    EXPECT_EQ(interchange::databaseJsonText(m_frame->database()), saved);
    // Back at the state last saved, the document counts as unmodified again.
    EXPECT_FALSE(m_frame->isModified());
    // The totals line follows Undo too, so the demo's counts are back.
    EXPECT_EQ(m_frame->totalsPane()->text(), "Total - [Satellite:5] - [TP:30] - [Service:95]");

    ASSERT_TRUE(redo->isEnabled());
    // Two Redos replay the rename and then the import. The import replaces the lists, so only NRK1
    // shows.
    redo->trigger();
    redo->trigger();
    EXPECT_EQ(tvNames(m_frame->database()), std::vector<std::string>{"NRK1"});
    EXPECT_EQ(m_frame->totalsPane()->text(), "Total - [Satellite:1] - [TP:1] - [Service:1]");
    m_files.chooseSave(path("imported.bin"));
    m_frame->action(kCmdFileSaveAs)->trigger();
    // Saving and opening again shows that the imported lists are what gets written.
    m_frame->openFile(path("imported.bin"));
    EXPECT_EQ(tvNames(m_frame->database()), std::vector<std::string>{"NRK1"});
    // The last file dialog, Save As, started in the fixture's folder m_dir.
    EXPECT_EQ(m_files.directories().last(), m_dir.path());
}

// The group names a JSON file carries come with its lists, in the same step;
// a CSV leaves the document's.
TEST_F(ImportExportTest, AJsonGivesItsGroupNamesWithItsListsAndACsvKeepsTheDocuments)
{
    const auto groupName = [this](int group) { return m_frame->database().favGroups[group].name(); };
    exportAs("list.txt");
    auto json = interchange::databaseToJson(m_frame->database());
    // Renames the second group, which the Undo check below shows is "Sports" in the demo.
    json["favourites"][1]["name"] = "Sport";
    writeText(path("named.json"), json.dump());

    importFrom("named.json", kJsonType);
    EXPECT_EQ(groupName(1), "Sport");
    // A CSV carries no group names, so the name the JSON brought stays.
    importFrom("list.txt");
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join('|').toStdString();
    EXPECT_EQ(groupName(1), "Sport");
    QAction* undo = m_frame->action(kCmdEditUndo);
    // Two Undos take back both imports, and the name goes back with the JSON one.
    undo->trigger();
    undo->trigger();
    EXPECT_EQ(groupName(1), "Sports");

    // One Redo gives back only the JSON import, which the saved file must then keep.
    m_frame->action(kCmdEditRedo)->trigger();
    m_files.chooseSave(path("named.bin"));
    m_frame->action(kCmdFileSaveAs)->trigger();
    m_frame->openFile(path("named.bin"));
    EXPECT_EQ(groupName(1), "Sport");
}

// A spreadsheet's file: a header, columns in its own order, a satellite
// column, quotes and CRLF; then save, close and open again.
TEST_F(ImportExportTest, ImportSaveReopenKeepsTheSpreadsheetsList)
{
    // A quoted header in an order of its own, with Satellite and Symbol Rate columns.
    std::string csv =
        "\"Satellite\",\"Name\",\"Frequency\",\"Polarisation\",\"Symbol Rate\",\"SID\",\"VID\",\"AID\"\r\n";
    std::vector<std::string> expected;
    // The first six TV services of the demo, taken satellite by satellite and TP by TP.
    for (const SatRecord* sat = m_frame->database().satList; sat; sat = sat->next)
        for (const TpRecord* tp = sat->firstTp; tp; tp = tp->next)
            for (const ServRecord* serv = tp->firstServ; serv; serv = serv->next)
                if (!serv->isRadio() && expected.size() < 6) {
                    // A new name for each row, "N0 " to "N5 " plus up to eight letters of the old
                    // name, so the rows are told apart and none keeps its name.
                    const std::string name =
                        "N" + std::to_string(expected.size()) + " " + serv->prog_name().substr(0, 8);
                    expected.insert(expected.begin(), name); // reversed order
                    // Each row goes right after the header, so the file lists the last one taken
                    // first. expected is built the same way.
                    csv.insert(csv.find("\r\n") + 2,
                               "\"" + sat->name() + "\",\"" + name + "\"," + std::to_string(tp->frequency()) + "," +
                                   (tp->polarisation() == TpRecord::kHorizontal ? "H" : "V") + "," +
                                   std::to_string(tp->symbol_rate()) + "," + std::to_string(serv->sid()) + "," +
                                   std::to_string(serv->vid()) + "," + std::to_string(serv->aid()) + "\r\n");
                }
    writeText(path("sheet.csv"), csv);

    importFrom("sheet.csv");
    ASSERT_TRUE(m_boxes.shown().empty()) << m_boxes.texts().join(" | ").toStdString();
    // The TV list takes the file's row order, and servCount shows that the file replaced every
    // service rather than adding to them.
    EXPECT_EQ(tvNames(m_frame->database()), expected);
    EXPECT_EQ(m_frame->database().servCount, 6);
    m_frame->action(kCmdFileSave)->trigger();
    EXPECT_FALSE(m_frame->isModified());
    m_frame->action(kCmdFileClose)->trigger();
    // Close empties the database, so the counts checked after openDocument come from the file.
    EXPECT_EQ(m_frame->database().servCount, 0);

    openDocument();
    EXPECT_EQ(tvNames(m_frame->database()), expected);
    EXPECT_EQ(m_frame->database().servCount, 6);
    EXPECT_TRUE(QFile::exists(path("doc.bin.bak"))) << "the first save kept the file as it was";
}

TEST_F(ImportExportTest, ExportOffersTheDocumentNameAndKeepsTheCsvAsItWas)
{
    exportAs("list.txt");
    // Given with no suffix while All files is picked; the default suffix is still txt.
    exportAs("list2", kAllFiles);
    EXPECT_EQ(m_files.names(), QStringList({"doc.txt", "doc.txt"}));
    EXPECT_EQ(m_files.filters().last(), "Text files (*.txt);;JSON channel database (*.json);;All files (*.*)");
    EXPECT_EQ(m_files.suffixes(), QStringList({"txt", "txt"}));
    EXPECT_EQ(text(path("list2.txt")), text(path("list.txt")));
    // No header: the first row starts at once with a data field.
    EXPECT_EQ(text(path("list.txt")).substr(0, 2), "V,");
}

} // namespace
