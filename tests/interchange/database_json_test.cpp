// Lock, skip and favourite membership in the JSON database: decoded beside
// "attr", set from themselves alone, checked against "attr" or "raw".
#include <gtest/gtest.h>

#include "db/database.h"
#include "db_fixture.h"
#include "interchange/database_json.h"
#include "interchange/import_error.h"

#include <cctype>
#include <string>

namespace {

using interchange::Json;

// The extra fields are appended to the one service object, with a comma only when there are any.
std::string databaseWith(const std::string& serviceFields)
{
    return R"({"satellites": [{"name": "Astra", "sat_id": 1, "tps": [{"frequency": 11000}]}],
               "services": [{"name": "ZDF", "vid": 110, "sat_id": 1, "tp_id": 0)" +
           (serviceFields.empty() ? "" : ", " + serviceFields) + "}]}";
}

// The service's attribute word after the import, or the import's message.
std::string importedAttr(const std::string& serviceFields)
{
    DbState db;
    try {
        interchange::databaseFromJson(db, interchange::parseJson(databaseWith(serviceFields), "test.json"));
    } catch (const interchange::ImportError& e) {
        // Returns the message in place of the word, so each case compares a single string either
        // way.
        return e.what();
    }
    return std::to_string(db.servTable[0]->attr());
}

TEST(DatabaseJson, TheDumpNamesLockSkipAndGroupsBesideTheAttributeWord)
{
    DbState db;
    ServRecord* serv = dbtest::addServ(db, dbtest::addTp(db, dbtest::addSat(db, "Astra", 1), 11000), "ZDF");
    // Bits 0 and 4 show up in the dump as group numbers 1 and 5.
    serv->set_attr(ServRecord::kAttrSkip | ServRecord::favBit(0) | ServRecord::favBit(4) | 0x8000);
    const Json dumped = interchange::databaseToJson(db)["services"][0];
    EXPECT_EQ(dumped["lock"], false);
    EXPECT_EQ(dumped["skip"], true);
    EXPECT_EQ(dumped["favourite_groups"], Json::array({1, 5}));

    DbState back;
    interchange::databaseFromJson(back, interchange::parseJson(interchange::databaseJsonText(db), "dump"));
    // The round trip restores the exact word, so the decoded fields and attr agree.
    EXPECT_EQ(back.servTable[0]->attr(), serv->attr());
}

TEST(DatabaseJson, DecodedBitsSetOrCheckTheAttributeWord)
{
    const uint16_t lock = ServRecord::kAttrLock;
    const struct {
        const char* name;
        std::string fields;
        std::string expected; // the attribute word, or a part of the message
    } cases[] = {
        {"an old file without them", R"("attr": 32769)", "32769"},
        {"no attribute at all", "", "0"},
        {"alone they set their bits", R"("lock": true, "skip": false, "favourite_groups": [6, 1])",
         std::to_string(lock | ServRecord::favBit(5) | ServRecord::favBit(0))},
        {"agreeing with attr, the other bits kept", R"("attr": 33794, "lock": true, "favourite_groups": [])", "33794"},
        {"lock against attr", R"("attr": 1024, "lock": true)", "\"lock\" does not agree"},
        {"groups against raw", R"("raw": ")" + std::string(72, '0') + R"(1000", "favourite_groups": [2])",
         "\"favourite_groups\" does not agree"},
        {"a group out of range", R"("favourite_groups": [7])", "group numbers from 1 to 6"},
        {"groups not a list", R"("favourite_groups": 3)", "group numbers from 1 to 6"},
        {"lock not a flag", R"("lock": 1)", "\"lock\" must be true or false"},
    };
    for (const auto& c : cases) {
        const std::string got = importedAttr(c.fields);
        // An expected value that starts with a digit is compared whole as the attribute word;
        // anything else must appear inside the message.
        if (std::isdigit(static_cast<unsigned char>(c.expected[0])))
            EXPECT_EQ(got, c.expected) << c.name;
        else
            EXPECT_NE(got.find(c.expected), std::string::npos) << c.name << ": " << got;
    }
}

} // namespace
