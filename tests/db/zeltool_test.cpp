/*
 * Runs the zeltool command-line program end to end through the Zeltool fixture and checks its exit
 * status, standard output and standard error. Most tests build an image from kDatabase, then dump
 * it, parse the JSON with nlohmann::json and feed it back into build or diff to check round trips
 * and reported changes. The statuses these tests expect are 0 for success, 1 for a failure or a
 * found difference, 2 for a usage error and 3 for unreadable diff input. Damaged images come from
 * the dbtest helpers (imageHolding, counted, breakFileChecksum). Output-path cases come from the
 * testsupport save targets, run for both build and export.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "child_process.h"
#include "command.h"
#include "db/database.h"
#include "image_fixture.h"
#include "image_mutation.h"
#include "pipe_unblocker.h"
#include "save_targets.h"
#include "source_tree.h"
#include "zeltool_fixture.h"

namespace {

namespace fs = std::filesystem;

// Two satellites, the second owning the TP of the second service; a Latin-1
// name; a raw satellite name with bytes after its NUL; a full 13-byte name.
const char* const kDatabase = R"({
  "satellites": [
    { "name": "Astra 19.2E", "sat_id": 1, "lnb_low": 9750, "lnb_high": 10600, "position": 306, "switch": 17,
      "raw": "41737472612031392e324500ee0000000000000000000000000000000000000000000000000000000000000000000000000000ab",
      "tps": [ { "frequency": 11494, "polarisation": 1, "symbol_rate": 22000 } ] },
    { "name": "Hot Bird 13E", "sat_id": -3, "position": 208,
      "tps": [ { "frequency": 10992, "polarisation": 0, "symbol_rate": 27500, "raw": "0000000000000000000000000000000001020304" },
               { "frequency": 11034, "polarisation": 2, "symbol_rate": 27500 } ] } ],
  "services": [
    { "name": "Das Erste HD", "vid": 5101, "aid": 5102, "pcr": 5101, "sid": 10301, "pmt": 5100, "sat_id": 1, "tp_id": 0 },
    { "name": "Rai Radio \u00e0", "vid": 0, "aid": 601, "sid": -25536, "pmt": 65535, "sat_id": -3, "tp_id": 2, "flag": 1, "attr": 1024 },
    { "name": "ABCDEFGHIJKLM", "vid": 300, "sat_id": -3, "tp_id": 1 } ],
  "favourites": [ { "kind": 1, "name": "News" } ] })";

TEST_F(Zeltool, ExitStatusForUsageAndHelp)
{
    // No arguments, an unknown command, check without its image and build with a single path are
    // all usage errors. They give 2, apart from the 1 used when a command runs and fails.
    EXPECT_EQ(run({}).status, 2);
    EXPECT_EQ(run({"frobnicate"}).status, 2);
    EXPECT_EQ(run({"check"}).status, 2);
    EXPECT_EQ(run({"build", "only-one"}).status, 2);
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    // The general help must name every command, and help asked of one command also succeeds with
    // 0.
    for (const char* command : {"check", "dump", "build", "diff", "reorder", "duplicates", "export"})
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    EXPECT_EQ(run({"build", "--help"}).status, 0);
}

TEST_F(Zeltool, DumpBuildDumpIsLossless)
{
    // The image size is fixed at FS_IMAGE_SIZE however little the database holds.
    const std::string image = path("db.bin");
    ASSERT_EQ(run({"build", write("db.json", kDatabase), image}).status, 0);
    EXPECT_EQ(fs::file_size(image), FS_IMAGE_SIZE);
    const Outcome first = run({"dump", image});
    ASSERT_EQ(first.status, 0) << first.err;
    // The first dump is built again and dumped again, and the two texts must match exactly. So
    // every field that dump writes, raw ones included, must be accepted by build and come back
    // unchanged.
    ASSERT_EQ(run({"build", write("dump.json", first.out), path("again.bin")}).status, 0);
    const Outcome second = run({"dump", path("again.bin")});
    EXPECT_EQ(second.out, first.out);

    const auto json = nlohmann::json::parse(first.out);
    // Only the first 16 stored bytes are compared. The byte after the name's NUL keeps the value
    // given in the input raw, even though the dump's prefix is not the input's.
    EXPECT_EQ(json["satellites"][0]["raw"].get<std::string>().substr(0, 32), "41737472612031392e324500ee000100")
        << "the byte after the name's NUL is kept";
    // The name goes in as Latin-1 and comes back out as UTF-8, so "à" is the two bytes C3 A0 in
    // the dump.
    EXPECT_EQ(json["services"][1]["name"], "Rai Radio \xC3\xA0");
    // sid keeps its sign and pmt keeps the full unsigned 16-bit range, so neither is clipped or
    // converted on the way through the image.
    EXPECT_EQ(json["services"][1]["sid"], -25536);
    EXPECT_EQ(json["services"][1]["pmt"], 65535);
    // The first TP of Hot Bird was given a raw of zeros ending in four set bytes. In the dump
    // those trailing bytes are unchanged while the leading bytes differ.
    EXPECT_EQ(json["satellites"][1]["tps"][0]["raw"], "fdff0000f02a0000000000006c6b000001020304");
    // The input names one group, yet the dump has a third group called "Music". Groups the JSON
    // does not supply come back under names of the image's own.
    EXPECT_EQ(json["favourites"][2]["name"], "Music");
}

TEST_F(Zeltool, RenamedGroupsSurviveBuildDumpAndBuild)
{
    std::string database = kDatabase;
    const std::string names = R"("favourites": [ { "kind": 1, "name": "Nachrichten" }, { "kind": 1, "name": "Sport" },
        { "kind": 0, "name": "Musik \u00e0" }, { "kind": 1, "name": "Filme" } ])";
    // Everything from the "favourites" key to the end of kDatabase is replaced, so the closing
    // brace of the whole object has to be added back.
    database.replace(database.find("\"favourites\""), std::string::npos, names + " }");
    ASSERT_EQ(run({"build", write("named.json", database), path("named.bin")}).status, 0);
    const Outcome dump = run({"dump", path("named.bin")});
    ASSERT_EQ(dump.status, 0) << dump.err;
    const auto json = nlohmann::json::parse(dump.out);
    // Four groups are given and six come back. The fifth and sixth carry the names "Users Fav 1"
    // and "Users Fav 2", so the image holds six groups in all.
    const char* expected[] = {"Nachrichten", "Sport", "Musik \xC3\xA0", "Filme", "Users Fav 1", "Users Fav 2"};
    for (size_t g = 0; g < std::size(expected); ++g)
        EXPECT_EQ(json["favourites"][g]["name"], expected[g]) << g;
    // A group's kind is stored and dumped per group, not forced to one value.
    EXPECT_EQ(json["favourites"][2]["kind"], 0);
    ASSERT_EQ(run({"build", write("again.json", dump.out), path("again.bin")}).status, 0);
    EXPECT_EQ(run({"dump", path("again.bin")}).out, dump.out);

    // Seven empty objects are enough to go over the six-group limit, and build must refuse them
    // with status 1.
    database.replace(database.find("\"favourites\""), std::string::npos,
                     R"("favourites": [ {}, {}, {}, {}, {}, {}, {} ] })");
    const Outcome seven = run({"build", write("seven.json", database), path("seven.bin")});
    EXPECT_EQ(seven.status, 1);
    EXPECT_NE(seven.err.find("7 groups, more than 6"), std::string::npos) << seven.err;
}

TEST_F(Zeltool, CheckShowsTheMountAndTheTotals)
{
    // The expected lines fix the layout that a build of kDatabase produces. A change in the sizes
    // or placement that build writes shows up here first.
    ASSERT_EQ(run({"build", write("db.json", kDatabase), path("db.bin")}).status, 0);
    const Outcome check = run({"check", path("db.bin")});
    EXPECT_EQ(check.status, 0);
    // The totals line is matched with its newline, so it must end the line and carry nothing after
    // it.
    for (const char* line : {"write pointer: 0x1B", "spare block: 28", "bytes used: 290",
                             "file satlist.txt: 108 bytes, extents 0x1B0000+108", "file OrgFavList.txt: 0 bytes",
                             "Total - [Satellite:2] - [TP:3] - [Service:3]\n"})
        EXPECT_NE(check.out.find(line), std::string::npos) << line << "\n" << check.out;
}

TEST_F(Zeltool, CheckRefusesShortAndUnloadableFiles)
{
    // An image one byte short of FS_IMAGE_SIZE is refused before any parsing, with a single line
    // on stderr.
    const Outcome shortFile = run({"check", write("short.bin", std::string(FS_IMAGE_SIZE - 1, '\xFF'))});
    EXPECT_EQ(shortFile.status, 1);
    EXPECT_NE(shortFile.err.find("too short"), std::string::npos);
    EXPECT_EQ(std::count(shortFile.err.begin(), shortFile.err.end(), '\n'), 1);

    // A file longer than FS_IMAGE_SIZE passes the size check. Filled with 0xFF it holds no control
    // records: check reports that on stdout and fails with status 1.
    const Outcome erased = run({"check", write("erased.bin", std::string(FS_IMAGE_SIZE + 10, '\xFF'))});
    EXPECT_EQ(erased.status, 1);
    EXPECT_NE(erased.out.find("control records: none"), std::string::npos);
    EXPECT_NE(erased.err.find("bad file system"), std::string::npos);
}

// The mount's own scan speaks: a refused last record is told, dirty bytes
// after a sound one are not (the record is taken and the files are there).
TEST_F(Zeltool, CheckTellsARefusedLastRecordOnly)
{
    ASSERT_EQ(run({"build", write("db.json", kDatabase), path("db.bin")}).status, 0);
    // The sound image is read so that two damaged copies can be derived from it, each differing
    // from it in one byte.
    const std::string sound = read(path("db.bin"));
    const auto last =
        flashtest::lastControlRecord(std::span(reinterpret_cast<const uint8_t*>(sound.data()), sound.size()));
    ASSERT_TRUE(last);
    char where[48];
    // This is the line check must print for the last control record in both copies. The first
    // damaged copy still mounts and the second is refused.
    std::snprintf(where, sizeof where, "the last at offset 0x%05zX, %zu bytes", last->offset, last->size);
    std::string dirtyTail = sound;
    // Clearing one byte 40 bytes past the end of the last record dirties the area after it. The
    // mount still takes the record, as the checks on the dirty copy below require.
    dirtyTail[last->offset + last->size + 40] = 0;
    std::string badCrc = sound;
    // Flipping a bit in the record's final byte is enough to make the mount refuse the record. The
    // files it described are then absent.
    badCrc[last->offset + last->size - 1] ^= 0x01;
    const Outcome dirty = run({"check", write("dirty.bin", dirtyTail)});
    EXPECT_EQ(dirty.status, 0) << dirty.err;
    EXPECT_NE(dirty.out.find(where), std::string::npos) << dirty.out;
    EXPECT_EQ(dirty.out.find("invalid"), std::string::npos) << dirty.out;
    EXPECT_NE(dirty.out.find("file satlist.txt: 108 bytes"), std::string::npos) << dirty.out;
    const Outcome refused = run({"check", write("bad_crc.bin", badCrc)});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.out.find(where), std::string::npos) << refused.out;
    EXPECT_NE(refused.out.find("the last control record is invalid: mounted as an empty file system"),
              std::string::npos)
        << refused.out;
    EXPECT_EQ(refused.out.find("file satlist.txt"), std::string::npos) << refused.out;
}

TEST_F(Zeltool, ExportWritesTheRows)
{
    // Export reads an image, not JSON, so the database is built first.
    ASSERT_EQ(run({"build", write("db.json", kDatabase), path("db.bin")}).status, 0);
    ASSERT_EQ(run({"export", path("db.bin"), path("out.txt")}).status, 0);
    // TV rows (V) come before radio rows (R), so Rai Radio is last though it is second in the
    // JSON. The name is written as the single Latin-1 byte E0, not as UTF-8, and each row ends in
    // CRLF. TP numbers are counted across all satellites in order: tp_id 0 is Astra's 11494, while
    // 1 and 2 are Hot Bird's 10992 and 11034.
    EXPECT_EQ(read(path("out.txt")), "V,\"Das Erste HD\",11494,22000,Horizontal,10301,5101,5102,0\r\n"
                                     "V,\"ABCDEFGHIJKLM\",10992,27500,Vertical,0,300,0,0\r\n"
                                     "R,\"Rai Radio \xE0\",11034,27500,Vertical,-25536,0,601,1\r\n");
    // A path in a directory that does not exist fails with 1.
    EXPECT_EQ(run({"export", path("db.bin"), path("no/such/dir.txt")}).status, 1);
}

TEST_F(Zeltool, DumpCarriesDecodedFieldsBesideTheRawOnes)
{
    const std::string image = path("db.bin");
    ASSERT_EQ(run({"build", write("db.json", kDatabase), image}).status, 0);
    const auto json = nlohmann::json::parse(run({"dump", image}).out);
    const auto& astra = json["satellites"][0];
    // The decoded fields sit beside the numeric ones in the same object: position 306 dumps as
    // "19.2E" and position 208 as "13.0E".
    EXPECT_EQ(astra["orbital_position"], "19.2E");
    EXPECT_EQ(astra["lnb_type_name"], "UNIVERSAL");
    // switch 17: tone 22KHZ, V12 off, LNB power OFF from the value 2, which shows no entry
    EXPECT_EQ(astra["tone_22khz"], "22KHZ");
    EXPECT_EQ(astra["v12"], "OFF");
    // A field whose value has no name is left out of the dump rather than given an empty or
    // made-up string.
    EXPECT_FALSE(astra.contains("lnb_power")) << "a value the view shows no entry for has no name";
    EXPECT_EQ(astra["diseqc"], "NONE");
    EXPECT_EQ(astra["tps"][0]["polar"], "H");
    const auto& hotBird = json["satellites"][1];
    EXPECT_EQ(hotBird["orbital_position"], "13.0E");
    EXPECT_EQ(hotBird["tps"][0]["polar"], "V");
    EXPECT_EQ(hotBird["tps"][1]["polar"], "H") << "any polarisation but 0 shows as horizontal";
}

// The demo is the first list a user opens: every record is what its name says.
TEST_F(Zeltool, TheDemoRecordsAgreeWithTheirNames)
{
    // The demo image is built by the build system, and its dump must parse before the names are
    // checked against it.
    const Outcome dumped = run({"dump", testsupport::buildProgram("demo/demo.bin")});
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    const auto json = nlohmann::json::parse(dumped.out);
    // The regex captures the whole degrees, an optional tenth and the hemisphere at the end of the
    // name. For example, "Hot Bird 13E" gives 13, nothing and E, and expects "13.0E".
    const std::regex namedPosition(R"(.* (\d+)(\.\d)?([EW]))");
    for (const auto& sat : json["satellites"]) {
        const std::string name = sat["name"];
        std::smatch part;
        ASSERT_TRUE(std::regex_match(name, part, namedPosition)) << name;
        EXPECT_EQ(sat["orbital_position"], part[1].str() + (part[2].matched ? part[2].str() : ".0") + part[3].str())
            << name;
        ASSERT_EQ(sat["lnb_type_name"], "UNIVERSAL") << name;
        for (const auto& tp : sat["tps"]) // the band a universal LNB receives
            EXPECT_TRUE(tp["frequency"] >= 10700 && tp["frequency"] <= 12750) << name << ' ' << tp["frequency"];
    }
    for (const auto& service : json["services"]) {
        const std::string name = service["name"];
        if (name.find("Radio") != std::string::npos) {
            // A service named as radio must have no video PID, and one ending in " HD" must have
            // one.
            EXPECT_EQ(service["vid"], 0) << name;
        }
        if (name.ends_with(" HD")) {
            EXPECT_NE(service["vid"], 0) << name;
        }
    }
}

TEST_F(Zeltool, BuildTakesDecodedFieldsThatAgreeWithTheRawOnes)
{
    // A case either lists the values the dump must show after a good build, or gives a
    // disagreement text that a refused build's error must contain.
    struct Case {
        const char* what;
        const char* satellite;
        const char* tp;
        // what the dump of the build shows, or the disagreeing field
        const char* position;
        uint32_t switchWord;
        int lnbType;
        int polarisation;
        const char* disagreement;
    };
    // LNB power ON (bits 3-4 of the switch word at byte 24)
    const std::string powerOnInRaw =
        "\"raw\": \"" + std::string(48, '0') + "08" + std::string(54, '0') + "\", \"lnb_power\": \"OFF\"";
    // The first case gives decoded fields alone, and these must produce switch word 2|4|8|(4<<5) =
    // 142, LNB type 1 and polarisation 1. The second shows that "019.2E" agrees with 306, and that
    // polarisation 7 agrees with "H" because every value other than 0 shows as H. The third shows
    // that a stored tone of 3 reads as DEFAULT.
    const Case cases[] = {
        {"decoded alone set the fields",
         R"("orbital_position": "30.0W", "lnb_type_name": "SINGLE", "tone_22khz": "OFF", "v12": "ON",
            "lnb_power": "ON", "diseqc": "DISEQC4")",
         R"("polar": "H")", "30.0W", 2 | 4 | 8 | 4 << 5, 1, 1, nullptr},
        {"agreeing names, spelt differently", R"("position": 306, "orbital_position": "019.2E")",
         R"("polarisation": 7, "polar": "H")", "19.2E", 0, 0, 7, nullptr},
        {"a stored tone of 3 shows as DEFAULT", R"("switch": 3, "tone_22khz": "DEFAULT", "lnb_type": 9,
            "lnb_type_name": "UNIVERSAL")",
         R"("polarisation": 0)", "0.0E", 3, 9, 0, nullptr},
        {"position", R"("position": 306, "orbital_position": "13.0E")", "", nullptr, 0, 0, 0,
         "\"orbital_position\" is \"13.0E\" but the raw fields say \"19.2E\""},
        {"switch", R"("switch": 32, "diseqc": "DISEQC2")", "", nullptr, 0, 0, 0, "\"diseqc\""},
        {"switch from the raw bytes", powerOnInRaw.c_str(), "", nullptr, 0, 0, 0, "\"lnb_power\""},
        {"polarisation", "", R"("polarisation": 0, "polar": "H")", nullptr, 0, 0, 0, "\"polar\""},
        {"no such name", R"("diseqc": "DISEQC9")", "", nullptr, 0, 0, 0, "no known name"},
        {"no position text", R"("orbital_position": "19.2")", "", nullptr, 0, 0, 0, "no known name"},
    };
    for (const Case& c : cases) {
        // A fragment is followed by its comma only when it is not empty, so cases that give no
        // satellite or TP fields still yield valid JSON.
        const std::string json = std::string(R"({"satellites": [ { "name": "S", )") + c.satellite +
                                 (*c.satellite ? ", " : "") + R"("tps": [ { "frequency": 11000)" + (*c.tp ? ", " : "") +
                                 c.tp + " } ] } ] }";
        // A good case earlier in the loop leaves out.bin behind. Removing it first lets the
        // no-file check for a refused build prove something.
        fs::remove(path("out.bin"));
        const Outcome built = run({"build", write("db.json", json), path("out.bin")});
        if (c.disagreement) {
            EXPECT_EQ(built.status, 1) << c.what;
            EXPECT_NE(built.err.find(c.disagreement), std::string::npos) << c.what << ": " << built.err;
            // Each refusal must name the satellite by its JSON path as well as by the field.
            EXPECT_NE(built.err.find("satellites[0]"), std::string::npos) << c.what << ": " << built.err;
            EXPECT_FALSE(fs::exists(path("out.bin"))) << c.what;
            continue;
        }
        ASSERT_EQ(built.status, 0) << c.what << ": " << built.err;
        const auto dumped = nlohmann::json::parse(run({"dump", path("out.bin")}).out)["satellites"][0];
        EXPECT_EQ(dumped["orbital_position"], c.position) << c.what;
        EXPECT_EQ(dumped["switch"], c.switchWord) << c.what;
        EXPECT_EQ(dumped["lnb_type"], c.lnbType) << c.what;
        EXPECT_EQ(dumped["tps"][0]["polarisation"], c.polarisation) << c.what;
    }
}

TEST_F(Zeltool, DiffListsWhatTheSecondDatabaseChanges)
{
    const std::string image = path("a.bin");
    ASSERT_EQ(run({"build", write("a.json", kDatabase), image}).status, 0);
    const std::string dumped = run({"dump", image}).out;
    // The dump of an image compared with that same image reports nothing and gives 0.
    const Outcome same = run({"diff", image, write("same.json", dumped)});
    EXPECT_EQ(same.status, 0) << same.out << same.err;
    EXPECT_EQ(same.out, "");

    auto json = nlohmann::ordered_json::parse(dumped);
    auto& astra = json["satellites"][0];
    astra["position"] = 304;
    // The decoded position is removed so that only the new raw position 304 speaks. Otherwise it
    // would disagree with the raw fields and the side would not load.
    astra.erase("orbital_position");
    std::string raw = astra["tps"][0]["raw"];
    raw.back() = '9';
    astra["tps"][0]["raw"] = raw;
    // Removing 10992 V shifts the global TP numbering by one, which is why Rai's tp_id drops from
    // 2 to 1 below to keep it on 11034. The service on 10992 is erased with it and is reported
    // only as the TP's count of services.
    json["satellites"][1]["tps"].erase(0); // 10992 V and its service
    json["services"].erase(2);
    json["services"][1]["tp_id"] = 1;
    json["services"][0]["name"] = "Das Erste";
    // Swapping a TV service with a radio one leaves each list in the same order. Diff reports only
    // a change of interleaving, not a move.
    std::swap(json["services"][0], json["services"][1]);
    json["satellites"].push_back({{"name", "Thor 0.8W"}, {"sat_id", 7}});

    const Outcome changed = run({"diff", image, write("b.json", json.dump())});
    EXPECT_EQ(changed.status, 1) << changed.err;
    EXPECT_EQ(changed.out,
              "~ satellite \"Astra 19.2E\": position 19.2E -> 19.0E\n"
              "+ satellite \"Thor 0.8W\": 0 TPs, 0 services\n"
              "~ TP 11494 H on \"Astra 19.2E\": unnamed stored bytes\n"
              "- TP 10992 V on \"Hot Bird 13E\": 27500 kS/s, 1 services\n"
              "~ service \"Das Erste HD\" (SID 10301) on TP 11494 H of \"Astra 19.2E\": name \"Das Erste HD\" -> "
              "\"Das Erste\"\n"
              "~ channel order: the TV and radio lists keep their order but interleave differently\n");

    // The other way round, between two satellite files.
    ASSERT_EQ(run({"build", path("b.json"), path("b.bin")}).status, 0);
    // The reverse diff compares two images rather than an image and JSON. Every addition becomes a
    // removal and every removal an addition.
    const Outcome back = run({"diff", path("b.bin"), image});
    EXPECT_EQ(back.status, 1);
    EXPECT_NE(back.out.find("- satellite \"Thor 0.8W\""), std::string::npos) << back.out;
    EXPECT_NE(back.out.find("+ TP 10992 V on \"Hot Bird 13E\""), std::string::npos) << back.out;
}

// Renamed groups, and lock, skip and membership said by name beside the
// attribute word.
TEST_F(Zeltool, DiffNamesRenamedGroupsAndTheAttributeBits)
{
    const std::string image = path("a.bin");
    ASSERT_EQ(run({"build", write("a.json", kDatabase), image}).status, 0);
    auto json = nlohmann::ordered_json::parse(run({"dump", image}).out);
    // Groups are numbered from 1 in diff output, so index 2 is reported as favourite group 3.
    json["favourites"][2]["name"] = "Klassik";
    auto& erste = json["services"][0];
    // With raw and attr removed, the lock flag and the group list alone decide Das Erste's
    // attribute word, which must come out as 0x212.
    erste.erase("raw");
    erste.erase("attr");
    erste["lock"] = true;
    erste["favourite_groups"] = {1, 6};
    auto& rai = json["services"][1];
    rai.erase("raw");
    // Here attr and skip are both given and agree. The 1024 bit already present is named CAS in
    // the report.
    rai["attr"] = 1024 | 8;
    rai["skip"] = true;

    const Outcome changed = run({"diff", image, write("b.json", json.dump())});
    EXPECT_EQ(changed.status, 1) << changed.err;
    EXPECT_EQ(
        changed.out,
        "~ service \"Das Erste HD\" (SID 10301) on TP 11494 H of \"Astra 19.2E\": attr 0x0 -> 0x212 (lock, "
        "favourite groups 1 6)\n"
        "~ service \"Rai Radio \xC3\xA0\" (SID -25536) on TP 11034 H of \"Hot Bird 13E\": attr 0x400 (CAS) -> 0x408 "
        "(skip, CAS)\n"
        "~ favourite group 3: name \"Music\" -> \"Klassik\"\n");
}

// In the demo's channel order services 0 to 31 are TV, 32 to 41 radio, 42
// TV; the views number each kind on its own, and moves and sorts keep to one.
TEST_F(Zeltool, DiffNamesPlacesInTheListsTheViewsShow)
{
    const std::string demo = testsupport::buildProgram("demo/demo.bin");
    const auto dumped = nlohmann::ordered_json::parse(run({"dump", demo}).out);
    // Only the fixed prefix of a service line is built here. The SID and TP text that follows it
    // varies by service and is not checked.
    const auto line = [](const char* service) { return "~ service \"" + std::string(service) + "\" (SID "; };
    struct Case {
        const char* what;
        std::function<void(nlohmann::ordered_json& services)> change;
        // Entries come in pairs, the start of each expected line followed by its end.
        std::vector<std::string> listed; // each line's start, then its end
    };
    // Swapping services 31 and 42 moves TV entries across the ten radio entries. Only Rai 1's move
    // from TV place 33 to 32 is listed. Making a service radio reports the vid change and then a
    // move between the two lists.
    const Case cases[] = {
        {"three TV services reversed",
         [](auto& services) { std::swap(services[0], services[2]); },
         {line("Das Erste HD"), "moved from place 1 to 3 in the TV list", line("SWR BW HD"),
          "moved from place 3 to 1 in the TV list"}},
        {"two TV services swapped over ten radio ones",
         [](auto& services) { std::swap(services[31], services[42]); },
         {line("Rai 1"), "moved from place 33 to 32 in the TV list"}},
        {"a TV and a radio service swapped",
         [](auto& services) { std::swap(services[31], services[32]); },
         {"~ channel order", ": the TV and radio lists keep their order but interleave differently"}},
        {"a TV service made radio",
         [](auto& services) { services[0]["vid"] = 0; },
         {line("Das Erste HD"), "vid 5101 -> 0", line("Das Erste HD"),
          "moved from place 1 in the TV list to place 1 in the radio list"}},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy of the dump, so no change carries over into the next
        // case.
        auto json = dumped;
        c.change(json["services"]);
        const Outcome outcome = run({"diff", demo, write("b.json", json.dump())});
        EXPECT_EQ(outcome.status, 1) << c.what;
        std::istringstream lines(outcome.out);
        std::string listed;
        for (size_t i = 0; i < c.listed.size(); i += 2) {
            ASSERT_TRUE(std::getline(lines, listed)) << c.what << ": " << outcome.out;
            EXPECT_TRUE(listed.starts_with(c.listed[i]) && listed.ends_with(c.listed[i + 1]))
                << c.what << ": " << listed;
        }
        // Diff must print nothing beyond the expected lines.
        EXPECT_FALSE(std::getline(lines, listed)) << c.what << ": " << outcome.out;
    }
}

TEST_F(Zeltool, DiffReadsJsonWithAByteOrderMarkAndWarnsOfAPartlyLoadedSide)
{
    const std::string image = path("a.bin");
    ASSERT_EQ(run({"build", write("a.json", kDatabase), image}).status, 0);
    // A UTF-8 byte order mark before the JSON is skipped, and an otherwise identical side gives 0
    // with nothing on stderr.
    const Outcome marked = run({"diff", image, write("bom.json", "\xEF\xBB\xBF" + run({"dump", image}).out)});
    EXPECT_EQ(marked.status, 0) << marked.err;
    EXPECT_EQ(marked.err, "");

    using namespace dbtest;
    Bytes partial = imageHolding({
        {"satlist.txt", counted(1, storedBytes<SatRecord>({sat(1, "A")}))},
        {"user_tp.txt", counted(1, storedBytes<TpRecord>({tp(1, 11000)}))},
        {"channel.txt", counted(1, storedBytes<ServRecord>({serv("s", 1, 0)}))},
    });
    // With channel.txt failing its checksum, the image loads with no services. Diff still runs,
    // warns on stderr and finds a difference (1) instead of treating the side as unreadable (3).
    breakFileChecksum(partial, "channel.txt");
    write("partial.bin", std::string(partial.begin(), partial.end()));
    const Outcome outcome = run({"diff", path("partial.bin"), image});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "zeltool: warning: " + path("partial.bin") +
                               ": channel.txt could not be opened (its contents do not match their checksum); "
                               "1 of 1 service records could not be read\n");
}

TEST_F(Zeltool, DiffExitStatusTellsUsageAndUnreadableInputApart)
{
    const std::string image = path("a.bin");
    ASSERT_EQ(run({"build", write("a.json", kDatabase), image}).status, 0);
    // Diff with one argument is a usage error.
    EXPECT_EQ(run({"diff", image}).status, 2);
    // The inputs are a missing file, truncated JSON, a 100-byte image and a full-size erased
    // image. Each is unreadable and must give 3, name the file and print no partial diff.
    const std::vector<std::string> unreadable = {path("missing.bin"), write("bad.json", "{ \"satellites\": ["),
                                                 write("short.bin", std::string(100, '\xFF')),
                                                 write("unloadable.bin", std::string(FS_IMAGE_SIZE, '\xFF'))};
    for (const std::string& input : unreadable) {
        const Outcome outcome = run({"diff", image, input});
        EXPECT_EQ(outcome.status, 3) << input;
        EXPECT_NE(outcome.err.find(input), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.out, "") << input;
    }
}

TEST_F(Zeltool, BuildRefusesBadDatabasesAndWritesNothing)
{
    const std::string sat = R"("satellites": [ { "name": "S", "sat_id": 1, "tps": [ { "frequency": 11000 } ] },
                                               { "name": "T", "sat_id": 2, "tps": [ { "frequency": 12000 } ] } ])";
    // Joins count copies of one service object with commas into a "services" array.
    auto services = [](int count, const std::string& one) {
        std::string list;
        for (int i = 0; i < count; ++i)
            list += (i ? "," : "") + one;
        return "\"services\": [" + list + "]";
    };
    struct Case {
        const char* what;
        std::string json;
        const char* message;
    };
    // The cases cover JSON syntax, duplicate keys, text limits (13 bytes, Latin-1), integer ranges
    // and types, raw hex, unknown fields, TP references and the two capacity limits. 7001 services
    // exceeds the table itself, while 5200 fits the table but not the flash, and each gives its
    // own message.
    const Case cases[] = {
        {"malformed JSON", "{ \"satellites\": [", "malformed JSON"},
        {"a key twice", R"({"satellites": [ { "name": "A", "sat_id": 1, "name": "B" } ]})",
         "the key \"name\" appears twice in one object"},
        {"not an object", "[]", "JSON object"},
        {"name over 13 bytes", R"({"satellites": [ { "name": "ABCDEFGHIJKLMN" } ]})", "longer than 13"},
        {"name outside Latin-1", R"({"satellites": [ { "name": "Astra \u20ac" } ]})", "Latin-1"},
        {"int16 out of range", R"({"satellites": [ { "sat_id": 32768 } ]})", "-32768 to 32767"},
        {"unsigned negative", R"({"satellites": [ { "position": -1 } ]})", "\"position\""},
        {"uint8 too big", "{" + sat + ", " + services(1, R"({"sat_id": 1, "tp_id": 0, "flag": 256})") + "}",
         "\"flag\""},
        {"not an integer", R"({"satellites": [ { "tps": [ { "frequency": 11000.5 } ] } ]})", "\"frequency\""},
        {"bad raw", R"({"satellites": [ { "raw": "zz" } ]})", "hex digits"},
        {"unknown field", R"({"satellites": [ { "frequency": 1 } ]})", "unknown field"},
        {"tp_id of another satellite", "{" + sat + ", " + services(1, R"({"sat_id": 1, "tp_id": 1})") + "}",
         "name no TP"},
        {"tp_id past the TPs", "{" + sat + ", " + services(1, R"({"sat_id": 2, "tp_id": 2})") + "}", "name no TP"},
        {"TPs under a taken sat_id",
         R"({"satellites": [ { "sat_id": 4 }, { "sat_id": 4, "tps": [ { "frequency": 1 } ] } ]})", "taken"},
        {"more services than the table", "{" + sat + ", " + services(7001, R"({"sat_id": 1, "tp_id": 0})") + "}",
         "service table"},
        {"does not fit the flash", "{" + sat + ", " + services(5200, R"({"sat_id": 1, "tp_id": 0})") + "}",
         "does not fit"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = run({"build", write("bad.json", c.json), path("out.bin")});
        EXPECT_EQ(outcome.status, 1) << c.what;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << c.what << ": " << outcome.err;
        // Every refusal is exactly one line on stderr.
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << c.what;
        EXPECT_FALSE(fs::exists(path("out.bin"))) << c.what;
        // Only bad.json may be left in the directory, so a refused build leaves no temporary or
        // partial file behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1) << c.what;
    }
}

// Where build and export write: what a user may name as the output.
struct OutputCase {
    const char* command;
    testsupport::SaveTarget target;
};

// Gives googletest a readable name for the parameter in failure messages.
void PrintTo(const OutputCase& c, std::ostream* out)
{
    *out << c.command << ' ' << c.target.name;
}

class ZeltoolOutput : public Zeltool, public ::testing::WithParamInterface<OutputCase> {};

TEST_P(ZeltoolOutput, ReplacesOnlyWhatItMay)
{
    const OutputCase& c = GetParam();
    const std::string json = write("db.json", kDatabase);
    ASSERT_EQ(run({"build", json, path("db.bin")}).status, 0);
    // The target is built inside its own folder and snapshotted before the run. expectSaveOutcome
    // can then compare the folder afterwards and decide whether the write was allowed.
    testsupport::SaveTargetFolder folder(m_dir / "case");
    c.target.build(folder.dir());
    const auto before = testsupport::snapshot(folder.dir());
    const std::string out = (folder.dir() / c.target.path).string();

    const std::string command = c.command;
    const Outcome outcome = command == "build" ? run({"build", json, out}) : run({"export", path("db.bin"), out});

    const bool image = command == "build";
    // When a write is expected, the output must be a full-size image for build, or begin with the
    // first export row for export.
    const bool expected = testsupport::expectSaveOutcome(c.target, before, folder.dir(), [image](const std::string& b) {
        return image ? b.size() == FS_IMAGE_SIZE : b.rfind("V,\"Das Erste HD\"", 0) == 0;
    });
    EXPECT_EQ(outcome.status, expected ? 0 : 1) << outcome.err;
    if (!expected) {
        // A refused output gives one "cannot write" line naming the path as the user gave it.
        EXPECT_NE(outcome.err.find("zeltool: cannot write " + out + ": "), std::string::npos) << outcome.err;
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    }
}

std::vector<OutputCase> outputCases()
{
    // Every save target is paired with both commands.
    std::vector<OutputCase> cases;
    for (const char* command : {"build", "export"})
        for (const auto& target : testsupport::saveTargets())
            cases.push_back({command, target});
    return cases;
}

// Test names join command and target name, for example build_ followed by the target's name.
INSTANTIATE_TEST_SUITE_P(Targets, ZeltoolOutput, ::testing::ValuesIn(outputCases()), [](const auto& test) {
    return std::string(test.param.command) + "_" + test.param.target.name;
});

TEST_F(Zeltool, OutputOntoTheInputIsRefused)
{
    const std::string json = write("db.json", kDatabase);
    ASSERT_EQ(run({"build", json, path("db.bin")}).status, 0);
    const std::string image = read(path("db.bin"));
    // The symlink is relative, so it resolves to db.bin inside m_dir.
    fs::create_symlink("db.bin", m_dir / "link.bin");
    fs::create_hard_link(m_dir / "db.bin", m_dir / "hard.bin");
    struct Case {
        std::vector<std::string> args;
        std::string input;
    };
    // The cases name the input as the output by the same path, through "/./", through a symlink,
    // through a hard link reached from a symlinked input, and as build's own JSON. The refusal
    // must name the input as it was typed.
    const Case cases[] = {
        {{"export", path("db.bin"), path("db.bin")}, path("db.bin")},
        {{"export", path("db.bin"), (m_dir / "." / "db.bin").string()}, path("db.bin")},
        {{"export", path("db.bin"), path("link.bin")}, path("db.bin")},
        {{"export", path("link.bin"), path("hard.bin")}, path("link.bin")},
        {{"build", json, json}, json},
    };
    for (const Case& c : cases) {
        const Outcome outcome = run(c.args);
        EXPECT_EQ(outcome.status, 1) << c.args[2];
        EXPECT_NE(outcome.err.find("it is the input file " + c.input), std::string::npos) << outcome.err;
    }
    // After every refusal both inputs are unchanged byte for byte, and the link is still a symlink
    // rather than a file written in its place.
    EXPECT_EQ(read(path("db.bin")), image);
    EXPECT_EQ(read(json), kDatabase);
    EXPECT_TRUE(fs::is_symlink(m_dir / "link.bin"));
}

TEST_F(Zeltool, SpecialFilesAreRefusedWithoutWaiting)
{
    // A FIFO with no writer would block a plain open() for reading, which is what the guard
    // detects.
    ASSERT_EQ(::mkfifo(path("pipe.bin").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", m_dir / "zero.bin");
    fs::create_directory(m_dir / "folder.bin");
    // /dev/zero is reached through a symlink, so the check must look at what the link points to.
    const std::pair<std::string, const char*> cases[] = {
        {path("pipe.bin"), "not a regular file"},
        {path("zero.bin"), "not a regular file"},
        {path("folder.bin"), "Is a directory"},
        {path("missing.bin"), "No such file or directory"},
    };
    ASSERT_EQ(run({"build", write("db.json", kDatabase), path("db.bin")}).status, 0);
    for (const auto& [file, reason] : cases) {
        // check, dump and build fail with 1, while diff fails with 3 whichever side is the special
        // file.
        const std::pair<std::vector<std::string>, int> commands[] = {
            {{"check", file}, 1},
            {{"dump", file}, 1},
            {{"build", file, path("out.bin")}, 1},
            {{"diff", path("db.bin"), file}, 3},
            {{"diff", file, path("db.json")}, 3},
        };
        for (const auto& [command, status] : commands) {
            // A fresh guard per command. unblocked() true means the run had to be released from a
            // wait on the pipe.
            testsupport::PipeUnblocker guard(path("pipe.bin"));
            const Outcome outcome = run(command);
            EXPECT_FALSE(guard.unblocked()) << command[0] << " waited in open() on " << file;
            EXPECT_EQ(outcome.status, status) << command[0] << ' ' << file;
            // Each refusal is exactly one line carrying the system's reason text.
            EXPECT_EQ(outcome.err, "zeltool: cannot open " + file + ": " + reason + "\n") << command[0];
        }
    }
    EXPECT_FALSE(fs::exists(path("out.bin")));
}

TEST_F(Zeltool, RecordsTheLoadCouldNotReadAreReported)
{
    using namespace dbtest;
    // The TP file's count says 2 but it holds one record. The load then reads none of its TPs, and
    // the service that refers to TP 0 is lost with them.
    const Bytes image = imageHolding({
        {"satlist.txt", counted(1, storedBytes<SatRecord>({sat(1, "A")}))},
        {"user_tp.txt", counted(2, storedBytes<TpRecord>({tp(1, 11000)}))}, // says 2, holds 1
        {"channel.txt", counted(1, storedBytes<ServRecord>({serv("s", 1, 0)}))},
    });
    write("damaged.bin", std::string(image.begin(), image.end()));
    const std::string line =
        "zeltool: " + path("damaged.bin") + ": 1 of 1 TP records and 1 of 1 service records could not be read\n";

    const Outcome check = run({"check", path("damaged.bin")});
    // check fails with 1 on lost records, while dump below succeeds with 0 and prefixes the same
    // line with "warning:".
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("Total - [Satellite:1] - [TP:0] - [Service:0]"), std::string::npos) << check.out;
    EXPECT_EQ(check.err, line);

    const Outcome dump = run({"dump", path("damaged.bin")});
    EXPECT_EQ(dump.status, 0);
    EXPECT_EQ(nlohmann::json::parse(dump.out)["satellites"].size(), 1u);
    EXPECT_EQ(dump.err, "zeltool: warning: " + line.substr(std::string("zeltool: ").size()));

    ASSERT_EQ(run({"build", write("db.json", kDatabase), path("sound.bin")}).status, 0);
    // A sound image gives check nothing on stderr.
    EXPECT_EQ(run({"check", path("sound.bin")}).err, "");

    // A service file that fails its checksum is no empty list.
    Bytes badSum = imageHolding({
        {"satlist.txt", counted(1, storedBytes<SatRecord>({sat(1, "A")}))},
        {"user_tp.txt", counted(1, storedBytes<TpRecord>({tp(1, 11000)}))},
        {"channel.txt", counted(1, storedBytes<ServRecord>({serv("s", 1, 0)}))},
    });
    // A file that fails its checksum is reported as unopened with its reason, not as an empty file
    // that loaded.
    breakFileChecksum(badSum, "channel.txt");
    write("bad_sum.bin", std::string(badSum.begin(), badSum.end()));
    const Outcome badSumCheck = run({"check", path("bad_sum.bin")});
    EXPECT_EQ(badSumCheck.status, 1);
    EXPECT_EQ(badSumCheck.err, "zeltool: " + path("bad_sum.bin") +
                                   ": channel.txt could not be opened (its contents do not match their checksum); "
                                   "1 of 1 service records could not be read\n");
}

// The program itself, its standard output going where a shell sends it.
TEST_F(Zeltool, OutputThatDoesNotArriveFailsTheCommand)
{
    ASSERT_EQ(run({"build", write("db.json", kDatabase), path("db.bin")}).status, 0);
    const std::string zeltool = testsupport::buildProgram("tools/zeltool/zeltool");
    const std::string empty = write("empty.json", "{}");
    struct Case {
        const char* what;
        // Later words after the script become $0, $1 and $2 for /bin/sh -c, so the script can
        // redirect the program's own stdout.
        std::string script; // $0 zeltool, $1 the image, $2 a file for the output
        const char* reason;
        int status;
    };
    // /dev/full gives ENOSPC, and a closed stdout gives EBADF. diff must turn lost output into 3,
    // because its 1 already means the inputs differ.
    const Case cases[] = {
        {"dump to /dev/full", "exec \"$0\" dump \"$1\" > /dev/full", "No space left on device", 1},
        // A file-size limit stands in for a full disk.
        {"dump into a full disk", "ulimit -f 1; trap '' XFSZ; exec \"$0\" dump \"$1\" > \"$2\"", "File too large", 1},
        {"check with stdout closed", "exec \"$0\" check \"$1\" >&-", "Bad file descriptor", 1},
        {"dump with stdout closed", "exec \"$0\" dump \"$1\" >&-", "Bad file descriptor", 1},
        // diff's 1 says "different": its output lost is its error status.
        {"diff to /dev/full", "exec \"$0\" diff \"$1\" " + empty + " > /dev/full", "No space left on device", 3},
    };
    for (const Case& c : cases) {
        const int status = testsupport::runProgram({"/bin/sh", "-c", c.script, zeltool, path("db.bin"), path("out")},
                                                   testsupport::ChildOutput::stderrTo(path("err")));
        EXPECT_EQ(status, c.status) << c.what;
        // Whatever the cause, the program reports the lost output as a single "cannot write the
        // output" line.
        EXPECT_EQ(read(path("err")), std::string("zeltool: cannot write the output: ") + c.reason + "\n") << c.what;
    }
    // Only the file-size case writes into out, so a non-empty out shows the output was cut off
    // rather than never started.
    EXPECT_GT(fs::file_size(path("out")), 0u) << "the full disk took part of the output";
    // A normal dump into the same file works and parses, so the failures above came from the
    // redirections and not from the image.
    EXPECT_EQ(
        testsupport::runProgram({zeltool, "dump", path("db.bin")}, testsupport::ChildOutput{path("out"), path("err")}),
        0);
    EXPECT_EQ(nlohmann::json::parse(read(path("out")))["satellites"].size(), 2u);
}

} // namespace

namespace {

// Builds db.bin from kDatabase before each import test. A failing build stops the test in SetUp.
class ZeltoolImportTps : public Zeltool {
protected:
    void SetUp() override
    {
        Zeltool::SetUp();
        ASSERT_EQ(run({"build", write("db.json", kDatabase), path("db.bin")}).status, 0);
    }

    // Each expected text must be followed by a newline in the output, so it has to end a line.
    static void expectLines(const std::string& text, const std::vector<std::string>& lines)
    {
        for (const std::string& line : lines)
            EXPECT_NE(text.find(line + "\n"), std::string::npos) << line << "\n" << text;
    }
};

TEST_F(ZeltoolImportTps, AddsAndUpdatesAndTheSameTablesAgainAddNothing)
{
    const std::string tkSat = testsupport::scanTablesDir() + "/dvb-legacy/TKSat-1-87.2W";
    const std::string astra = testsupport::scanTablesDir() + "/dvb-s/Astra-19.2E";
    const Outcome first = run({"import-tps", path("db.bin"), tkSat, astra, "-o", path("one.bin")});
    ASSERT_EQ(first.status, 0) << first.err;
    // TP total 9 is the 3 already there, plus 5 from TKSat-1, plus 1 new Astra TP. Astra's
    // existing 11494 H is missing from the table and is reported, yet kept.
    expectLines(first.out,
                {tkSat + ": added satellite \"TKSat-1\" at 87.2W (Ku band: LNB UNIVERSAL 9750/10600)",
                 "5 TPs added, 0 already present, 0 skipped", astra + ": updated satellite \"Astra 19.2E\" at 19.2E",
                 "1 TP added, 0 already present, 0 skipped", "not in the table: 11494 H 22000 kS/s",
                 "Total - [Satellite:3] - [TP:9] - [Service:3]"});

    const Outcome second = run({"import-tps", path("one.bin"), tkSat, astra, "-o", path("two.bin")});
    ASSERT_EQ(second.status, 0) << second.err;
    expectLines(second.out,
                {tkSat + ": updated satellite \"TKSat-1\" at 87.2W", "0 TPs added, 5 already present, 0 skipped",
                 "0 TPs added, 1 already present, 0 skipped", "Total - [Satellite:3] - [TP:9] - [Service:3]"});
    // Importing the same tables again must leave the database exactly as it was.
    EXPECT_EQ(run({"dump", path("two.bin")}).out, run({"dump", path("one.bin")}).out);
}

TEST_F(ZeltoolImportTps, NamedSatelliteAndDeletedTps)
{
    const Outcome named = run({"import-tps", path("db.bin"), testsupport::scanTablesDir() + "/dvb-s/AMC10_C-135.0W",
                               "--satellite", "AMC 10", "-o", path("amc.bin")});
    ASSERT_EQ(named.status, 0) << named.err;
    // A C-band table gives a satellite with a SINGLE LNB at 5150, named by --satellite instead of
    // by the table.
    expectLines(named.out, {": added satellite \"AMC 10\" at 135.0W (C band: LNB SINGLE 5150)"});

    const Outcome deleted = run({"import-tps", path("db.bin"), testsupport::scanTablesDir() + "/dvb-s/Astra-19.2E",
                                 "--delete-missing", "-o", path("astra.bin")});
    ASSERT_EQ(deleted.status, 0) << deleted.err;
    // --delete-missing removes 11494 H together with the service on it. The TPs stay at 3, one
    // removed and one added, and the services drop from 3 to 2.
    expectLines(deleted.out, {"deleted: 11494 H 22000 kS/s", "Total - [Satellite:2] - [TP:3] - [Service:2]"});
}

TEST_F(ZeltoolImportTps, FailsWithAReasonAndWritesNothing)
{
    const std::string table = testsupport::scanTablesDir() + "/dvb-s/Astra-19.2E";
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    // Each refusal writes no out.bin. This holds in the last case too, where a good table was
    // already taken before a directory failed to read.
    for (const Case& c :
         {Case{{write("notes.txt", "shopping list\n")}, "notes.txt is not a scan table: line 1 is neither"},
          Case{{path("missing")}, "cannot read"},
          Case{{table, table, "--satellite", "Astra"}, "--satellite names the satellite of one TABLE, not of 2"},
          Case{{table, "--satellite", "Fourteen chars"}, "at most 13 characters"},
          // After a table that went in: still no output.
          Case{{table, testsupport::scanTablesDir() + "/dvb-s"}, "cannot read"}}) {
        std::vector<std::string> args{"import-tps", path("db.bin")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"-o", path("out.bin")});
        const Outcome outcome = run(args);
        EXPECT_EQ(outcome.status, 1) << c.reason;
        EXPECT_NE(outcome.err.find(c.reason), std::string::npos) << outcome.err;
        EXPECT_FALSE(fs::exists(path("out.bin"))) << c.reason;
    }
    // Without -o, import-tps is a usage error, and -o naming the input is refused with 1.
    EXPECT_EQ(run({"import-tps", path("db.bin"), table}).status, 2); // no -o
    EXPECT_EQ(run({"import-tps", path("db.bin"), table, "-o", path("db.bin")}).status, 1);
}

} // namespace
