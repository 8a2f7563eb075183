// zeltool reorder and duplicates on small databases: a reference in each
// format, the options, the report, and inputs that cannot be read.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "zeltool_fixture.h"

namespace {

namespace fs = std::filesystem;

// Astra 19.2E with two TPs: three TV services and a radio one, TV and radio
// interleaved in the channel order.
const char* const kIn = R"({
  "satellites": [ { "name": "Astra 19.2E", "sat_id": 1, "position": 306, "tps": [
      { "frequency": 11494, "polarisation": 1, "symbol_rate": 22000 },
      { "frequency": 10992, "polarisation": 0, "symbol_rate": 27500 } ] } ],
  "services": [
    { "name": "Alpha", "vid": 101, "aid": 102, "sid": 1, "sat_id": 1, "tp_id": 0 },
    { "name": "Radio One", "vid": 0, "aid": 201, "sid": 2, "sat_id": 1, "tp_id": 0 },
    { "name": "Beta", "vid": 111, "aid": 112, "sid": 3, "sat_id": 1, "tp_id": 1 },
    { "name": "Gamma", "vid": 121, "aid": 122, "sid": 4, "sat_id": 1, "tp_id": 1 } ] })";

// Adds helpers that build the shared input image and list the service names of an output in file
// order.
class ZeltoolReorder : public Zeltool {
protected:
    // Of a JSON output as written, of a satellite file as dump prints it.
    std::vector<std::string> serviceNames(const std::string& file)
    {
        std::string json = read(file);
        // Any file not named .json is taken as a satellite image and read through zeltool dump,
        // whose output is JSON with the same services array.
        if (!file.ends_with(".json")) {
            const Outcome dump = run({"dump", file});
            EXPECT_EQ(dump.status, 0) << dump.err;
            json = dump.out;
        }
        const auto database = nlohmann::json::parse(json);
        std::vector<std::string> names;
        for (const auto& service : database["services"])
            names.push_back(service["name"]);
        return names;
    }
    std::string image()
    {
        // This also leaves in.json beside in.bin, and the first test uses it as a JSON reference.
        EXPECT_EQ(run({"build", write("in.json", kIn), path("in.bin")}).status, 0);
        return path("in.bin");
    }
};

TEST_F(ZeltoolReorder, AReferenceEqualToTheInputChangesNothing)
{
    const std::string in = image();
    // The same reference, as an image and as JSON, must match all four services by identity, and
    // diff's status 0 shows that the output equals the input.
    for (const std::string& reference : {in, path("in.json")}) {
        const Outcome reorder = run({"reorder", "--reference", reference, in, "-o", path("out.bin")});
        ASSERT_EQ(reorder.status, 0) << reorder.err;
        EXPECT_NE(reorder.out.find("Matched by identity: 4\n"), std::string::npos) << reorder.out;
        const Outcome diff = run({"diff", in, path("out.bin")});
        EXPECT_EQ(diff.status, 0) << diff.out;
    }
}

// The export's CSV: Gamma first, Alpha renamed and on another TP (so by
// name), Beta not in it; the radio service keeps its slot.
TEST_F(ZeltoolReorder, ACsvReferenceOrdersTheMatchedAndTheReportSaysHow)
{
    const std::string in = image();
    // Gamma matches by SID 4 on 10992 V; ALPHA has SID 77 on 12188 H, so only its folded name
    // links it to Alpha.
    const std::string csv = write("ref.csv", "V,\"Gamma\",10992,27500,Vertical,4,121,122,0\r\n"
                                             "V,\" ALPHA \",12188,27500,Horizontal,77,101,102,0\r\n");
    const Outcome reorder =
        run({"reorder", "--reference", csv, in, "-o", path("out.json"), "--report", path("report.txt")});
    ASSERT_EQ(reorder.status, 0) << reorder.err;
    // Matched TV services fill the TV slots in reference order, the radio slot stays where it was,
    // and the unmatched Beta goes after the matched services.
    EXPECT_EQ(serviceNames(path("out.json")), (std::vector<std::string>{"Gamma", "Radio One", "Alpha", "Beta"}));
    EXPECT_EQ(read(path("report.txt")), "Matched by identity: 1\n"
                                        "Matched by name: 1\n"
                                        "Unmatched in this list: 2\n"
                                        "  Radio \"Radio One\" (SID 2) on TP 11494 H of \"Astra 19.2E\"\n"
                                        "  TV \"Beta\" (SID 3) on TP 10992 V of \"Astra 19.2E\"\n"
                                        "Unmatched in the reference: 0\n");

    // With --unmatched keep, Beta keeps its own third slot and the matched services fill the first
    // and fourth.
    ASSERT_EQ(run({"reorder", "--reference", csv, in, "-o", path("kept.json"), "--unmatched", "keep"}).status, 0);
    EXPECT_EQ(serviceNames(path("kept.json")), (std::vector<std::string>{"Gamma", "Radio One", "Beta", "Alpha"}));
}

TEST_F(ZeltoolReorder, AddMissingTakesTheReferencesServicesOntoTheirTp)
{
    const std::string in = image();
    auto reference = nlohmann::json::parse(kIn);
    reference["services"].insert(
        reference["services"].begin(),
        nlohmann::json::object(
            {{"name", "Delta"}, {"vid", 131}, {"aid", 132}, {"sid", 9}, {"sat_id", 1}, {"tp_id", 1}}));
    // 10994 is 2 MHz from 10992, still inside the window, so Delta's TP is found in the input.
    reference["satellites"][0]["tps"][1]["frequency"] = 10994; // the same TP within 2 MHz
    const std::string ref = write("ref.json", reference.dump());
    const Outcome added = run({"reorder", "--reference", ref, in, "-o", path("out.bin"), "--add-missing"});
    ASSERT_EQ(added.status, 0) << added.err;
    // Delta comes first in the reference and takes the first TV slot; the list grows to five
    // services.
    EXPECT_EQ(serviceNames(path("out.bin")), (std::vector<std::string>{"Delta", "Radio One", "Alpha", "Beta", "Gamma"}))
        << "the added TV service takes a TV slot; the radio service keeps its own";
    ASSERT_EQ(run({"reorder", "--reference", ref, in, "-o", path("plain.bin")}).status, 0);
    // Without --add-missing, the unmatched reference service is not added.
    EXPECT_EQ(serviceNames(path("plain.bin")).size(), 4u);
}

TEST_F(ZeltoolReorder, UnreadableInputsFailAndWriteNothing)
{
    const std::string in = image();
    const std::string out = path("out.bin");
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* said;
    };
    // Unreadable files give status 1 and a bad option value gives status 2; each error message
    // names the cause.
    const Case cases[] = {
        {{"--reference", path("missing.bin"), in}, 1, "missing.bin"},
        {{"--reference", write("bad.csv", "V,\"X\",notanumber,1,Vertical,1,1,1,0\n"), in}, 1, "line 1: Frequency"},
        {{"--reference", write("short.bin", std::string(100, '\xFF')), in}, 1, "too short"},
        {{"--reference", in, write("bad.json", "{ nope")}, 1, "bad.json"},
        {{"--reference", in, in, "--unmatched", "middle"}, 2, "middle"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"reorder"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"-o", out});
        const Outcome outcome = run(args);
        EXPECT_EQ(outcome.status, c.status) << c.said;
        EXPECT_NE(outcome.err.find(c.said), std::string::npos) << outcome.err;
        // A failed run must not leave an output file behind.
        EXPECT_FALSE(fs::exists(out)) << c.said;
    }
    const std::string reference = write("ref.json", kIn);
    // Writing the output over the reference file is refused, and the reference keeps its content.
    const Outcome overReference = run({"reorder", "--reference", reference, in, "-o", reference});
    EXPECT_EQ(overReference.status, 1);
    EXPECT_NE(overReference.err.find("it is the input file"), std::string::npos) << overReference.err;
    EXPECT_EQ(read(reference), kIn);
}

TEST_F(ZeltoolReorder, DuplicatesExitOneAndListEachGroup)
{
    const std::string in = image();
    const Outcome none = run({"duplicates", in});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");

    auto json = nlohmann::json::parse(kIn);
    // "gamma!" folds to the same name as Gamma on TP 1; "Alpha 2" folds differently but shares SID
    // 1 on TP 0 with Alpha, so the two group by identity.
    json["services"].push_back({{"name", "gamma!"}, {"vid", 1}, {"sid", 40}, {"sat_id", 1}, {"tp_id", 1}});
    json["services"].push_back({{"name", "Alpha 2"}, {"vid", 1}, {"sid", 1}, {"sat_id", 1}, {"tp_id", 0}});
    const Outcome some = run({"duplicates", write("dup.json", json.dump())});
    EXPECT_EQ(some.status, 1);
    // Places are 1-based positions in the service list, so the two appended entries are places 5
    // and 6. Groups are separated by an empty line and ordered by their first place.
    EXPECT_EQ(some.out, "place 1: TV \"Alpha\" (SID 1) on TP 11494 H of \"Astra 19.2E\"\n"
                        "place 6: TV \"Alpha 2\" (SID 1) on TP 11494 H of \"Astra 19.2E\"\n"
                        "\n"
                        "place 4: TV \"Gamma\" (SID 4) on TP 10992 V of \"Astra 19.2E\"\n"
                        "place 5: TV \"gamma!\" (SID 40) on TP 10992 V of \"Astra 19.2E\"\n");
    // A file that cannot be read also exits with status 1, the same as when duplicates are found.
    EXPECT_EQ(run({"duplicates", path("missing.bin")}).status, 1);
}

} // namespace
