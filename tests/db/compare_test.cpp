/*
 * Checks the text lines that describe produces for the differences compareDatabases finds between
 * two database copies: changed fields, a renamed favourite group, and a satellite removed and
 * another added.
 */
#include <gtest/gtest.h>

#include "db/compare.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> described(const db::DatabaseCopy& from, const db::DatabaseCopy& to)
{
    std::vector<std::string> lines;
    for (const db::Difference& difference : db::compareDatabases(from, to))
        lines.push_back(db::describe(difference));
    return lines;
}

// One satellite with the given name and two named favourite groups, so both comparisons have
// groups to match.
db::DatabaseCopy withSatellite(const char* name)
{
    db::DatabaseCopy copy;
    copy.satellites.push_back({});
    copy.satellites[0].record.set_name(name);
    copy.favGroupNames = {"Fav 1", "Fav 2"};
    return copy;
}

// The lines zeltool diff prints, each put together from its wordings.
TEST(Compare, EachKindOfLineReadsAsBefore)
{
    const db::DatabaseCopy from = withSatellite("Astra");
    db::DatabaseCopy to = withSatellite("Astra");
    to.satellites[0].record.set_lnb_low(9751);
    // The expected line shows a stored position of 1 as 0.1E.
    to.satellites[0].record.set_position(1);
    to.favGroupNames[1] = "News";
    EXPECT_EQ(described(from, to),
              (std::vector<std::string>{"~ satellite \"Astra\": lnb_low 0 -> 9751, position 0.0E -> 0.1E",
                                        "~ favourite group 2: name \"Fav 2\" -> \"News\""}));
    // Satellites with different names are not paired: one comes out as removed and the other as
    // added.
    EXPECT_EQ(described(from, withSatellite("Thor")),
              (std::vector<std::string>{"- satellite \"Astra\": 0 TPs, 0 services",
                                        "+ satellite \"Thor\": 0 TPs, 0 services"}));
}

} // namespace
