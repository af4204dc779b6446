#include <string>

#include "GoOutFixture.h"

// A place whose chatter has nothing to pick from plays nothing, says so in the log, and the map
// stays as it was.
namespace {

struct EmptyCase {
    const char* name;
    TableRow row;  // the park's chatter row; no "bg" means the place has none
};

void PrintTo(const EmptyCase& c, std::ostream* out) { *out << c.name; }

}  // namespace

class GoOutEmptyChatter : public GoOutFixture, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(GoOutEmptyChatter, PicksNothingAndLogsIt) {
    Table& table = player->boStoremodel.feihuaTable;
    table.erase(table.begin());  // the park's row
    if (GetParam().row.contains("bg")) table.push_back(GetParam().row);
    enterMap();
    ASSERT_TRUE(press(1));
    harness->step();
    EXPECT_EQ(eventOnStage(), -1);
    EXPECT_TRUE(harness->logged("no chatter event at place 1"));
    EXPECT_FALSE(BoPoint::containWithVector("0", player->boPlayermodel.seenEvents)) << "an event 0 was played";
    harness->advance(1.0);
    EXPECT_TRUE(press(2)) << "the map still takes presses";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GoOutEmptyChatter,
    ::testing::Values(EmptyCase{"NoRow", {}},
                      EmptyCase{"EmptyCandidates", {{"bg", "1"}, {"event0", "2000"}, {"event1", ""}}},
                      EmptyCase{"RequirementUnmetAndNoFallback", {{"bg", "1"}, {"noble", "90"}, {"event1", "2001"}}}),
    [](const auto& info) { return std::string(info.param.name); });
