// File > Import's rules without the GUI: what a file is taken for, what
// the JSON and the CSV give, and what is refused with the document's lists
// left alone.
#include <gtest/gtest.h>

#include "db/database.h"
#include "db/image.h"
#include "db_fixture.h"
#include "interchange/database_json.h"
#include "interchange/import_file.h"

#include <array>
#include <string>

namespace {

using interchange::FileFormat;

TEST(ImportFile, TheFirstCharacterTellsJsonFromCsv)
{
    const struct {
        const char* name;
        std::string bytes;
        FileFormat format;
    } cases[] = {
        {"object", "{\"satellites\": []}", FileFormat::JsonDatabase},
        {"blanks first", " \r\n\t{}", FileFormat::JsonDatabase},
        {"byte order mark", "\xEF\xBB\xBF{}", FileFormat::JsonDatabase},
        {"byte order mark and blanks", "\xEF\xBB\xBF\n {}", FileFormat::JsonDatabase},
        {"csv row", "S,1,Das Erste\n", FileFormat::CsvRows},
        {"array is no database", "[{}]", FileFormat::CsvRows},
        {"empty", "", FileFormat::CsvRows},
        {"only a byte order mark", "\xEF\xBB\xBF", FileFormat::CsvRows},
    };
    // Byte order marks and blanks are skipped, and only an opening brace means JSON; an array, an
    // empty file or a bare mark go to CSV.
    for (const auto& c : cases)
        EXPECT_EQ(interchange::formatOf(c.bytes), c.format) << c.name;
}

// What File > Import would say, in English, one line each.
std::string importProblem(DbState& into, const std::string& bytes, const std::string& name, const DbState& document)
{
    // Joins the English texts of the returned problems one per line, so "" means the import
    // succeeded.
    return platform::joinEnglish(interchange::importFile(into, bytes, name, document), "\n");
}

class ImportFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The document holds one satellite and one service, and m_into starts empty to receive
        // each import.
        SatRecord* astra = dbtest::addSat(m_document, "Astra", 1);
        dbtest::addServ(m_document, dbtest::addTp(m_document, astra, 11000), "Das Erste");
    }
    DbState m_document;
    DbState m_into;
};

TEST_F(ImportFileTest, AJsonDatabaseReplacesTheDocumentsAndLeavesItAlone)
{
    DbState other;
    SatRecord* hotBird = dbtest::addSat(other, "Hot Bird", 2);
    dbtest::addServ(other, dbtest::addTp(other, hotBird, 12000), "Rai 1");
    dbtest::addSat(other, "Thor", 3);
    // The byte order mark in front must not stop the text being read as JSON.
    const std::string json = "\xEF\xBB\xBF" + interchange::databaseJsonText(other);

    EXPECT_EQ(importProblem(m_into, json, "other.json", m_document), "");
    // Thor is counted even though it has no services.
    EXPECT_EQ(m_into.satCount, 2);
    EXPECT_EQ(m_into.servTable[0]->prog_name(), "Rai 1");
    EXPECT_EQ(m_document.satList->name(), "Astra") << "the document's lists are not touched";
}

TEST_F(ImportFileTest, WhatIsWrongIsNamedAndNothingIsKept)
{
    const struct {
        const char* name;
        std::string bytes;
        std::string problem;
    } cases[] = {
        {"broken json", "{\"satellites\": [", "bad.json"},
        {"csv line that is no row", "this is no channel list\n", "1"},
    };
    for (const auto& c : cases) {
        const std::string problem = importProblem(m_into, c.bytes, "bad.json", m_document);
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
        // After a failure m_into still holds nothing.
        EXPECT_EQ(m_into.satCount, 0) << c.name;
        EXPECT_EQ(m_into.servCount, 0) << c.name;
    }
}

TEST_F(ImportFileTest, ADatabaseTheFlashCannotHoldIsRefusedAsASaveWouldRefuseIt)
{
    DbState huge;
    SatRecord* sat = dbtest::addSat(huge, "Astra", 1);
    TpRecord* tp = dbtest::addTp(huge, sat, 11000);
    // Adds services until the file size passes kDatabaseFileRoom, stopping at the table size; the
    // assertion below catches a table that fills first.
    for (int i = 0; DB_DatabaseFileBytes(huge) <= kDatabaseFileRoom && i < kServiceTableSize; ++i)
        dbtest::addServ(huge, tp, "S" + std::to_string(i));
    ASSERT_GT(DB_DatabaseFileBytes(huge), kDatabaseFileRoom) << "the fixture must not fit";

    const std::string problem = importProblem(m_into, interchange::databaseJsonText(huge), "huge.json", m_document);
    // The refusal uses exactly the text that DB_ERR_SHORT gives.
    EXPECT_EQ(problem, db::buildErrorText(DB_ERR_SHORT));
    EXPECT_EQ(m_into.servCount, 0);
}

// The group names belong to the document: a JSON that names groups gives
// its names, one that does not and a CSV keep the document's, loaded file
// bytes included.
TEST_F(ImportFileTest, GroupNamesComeFromAJsonThatNamesThemElseStayTheDocuments)
{
    // Default names with the third one renamed, and the loaded bytes filled with one value so the
    // comparison can tell them from empty.
    DB_SetDefaultFavNames(m_document, true);
    m_document.favGroups[2].set_name("Klassik");
    m_document.favListAsLoaded.emplace();
    m_document.favListAsLoaded->fill(0x41);
    const std::string csv = "V,\"Das Erste\",11000,27500,Vertical,0,101,0,0\r\n";
    const std::string jsonWithout =
        R"({"satellites": [{"name": "Astra", "sat_id": 1, "tps": [{"frequency": 11000}]}]})";
    const std::string jsonWith =
        R"({"satellites": [], "favourites": [{"name": "Nachrichten"}, {"kind": 1, "name": "Sport"}]})";
    const struct {
        const char* name;
        std::string bytes;
        // A JSON that names two groups renames only groups 1 and 2; the rest keep the document's
        // names, including "Klassik".
        std::array<const char*, kFavGroupCount> names;
    } cases[] = {
        {"csv", csv, {"News", "Sports", "Klassik", "Moive", "Users Fav 1", "Users Fav 2"}},
        {"json without favourites", jsonWithout, {"News", "Sports", "Klassik", "Moive", "Users Fav 1", "Users Fav 2"}},
        {"json with two groups", jsonWith, {"Nachrichten", "Sport", "Klassik", "Moive", "Users Fav 1", "Users Fav 2"}},
    };
    for (const auto& c : cases) {
        DbState into;
        ASSERT_EQ(importProblem(into, c.bytes, "file", m_document), "") << c.name;
        for (int g = 0; g < kFavGroupCount; ++g)
            EXPECT_EQ(into.favGroups[g].name(), c.names[size_t(g)]) << c.name << ' ' << g;
        // The loaded bytes always come from the document, even when the JSON names groups.
        EXPECT_EQ(into.favListAsLoaded, m_document.favListAsLoaded) << c.name;
    }
}

} // namespace
