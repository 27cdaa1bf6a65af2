/*
 * Visits every saving page of one shard against a device holding one hostile fixture. The
 * fixture's lines go to a temporary file, the simulator restarts with that file before each page,
 * and the page is captured just before its first press. The judge then gets the stop, the visit
 * and that capture. FixtureShards pairs each fixture with each shard number, and TestNameOf names
 * each pair.
 */
#include "tests/pages/hostile/hostile_visits.h"

#include <fstream>
#include <vector>

#include "pages/all_pages.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_folder.h"

namespace hostile {

void HostileVisitTest::VisitEachSavingPage(const Judge& judge) {
    ASSERT_TRUE(Started());
    RegisterAllPages();
    support::TempFolder folder;
    const std::string fixture = folder.Path() + "/hostile-fixture.txt";
    std::ofstream(fixture) << TheFixture().lines;
    const std::vector<pagetest::PageStop> stops = pagetest::SavingPages();
    // With fewer pages than shards, some shard would judge nothing.
    ASSERT_GE(stops.size(), static_cast<size_t>(kVisitShards));
    // Shard s takes pages s, s+4, s+8 and so on: with 10 pages, shard 1 visits 1, 5 and 9.
    for (size_t place = static_cast<size_t>(std::get<1>(GetParam())); place < stops.size(); place += kVisitShards) {
        const pagetest::PageStop& stop = stops[place];
        SCOPED_TRACE(stop.entry);
        // Restarting for each page lets it load the fixture's values, not those an earlier Save
        // wrote.
        RestartSim({"--fixture", fixture});
        ASSERT_TRUE(Started());
        LoadedPage loaded;
        bool looked = false;
        pagetest::VisitHooks hooks;
        hooks.beforePress = [&](size_t press, QWidget& page) {
            // The page is looked at once, as loaded, before any press changes it.
            if (press != 0) return;
            loaded = LookAt(page);
            looked = true;
        };
        const pagetest::Visit visit = pagetest::VisitPage(Sim(), stop, hooks);
        EXPECT_EQ(visit.problems, std::vector<std::string>{});
        EXPECT_TRUE(looked) << "the page was never looked at";
        judge(stop, visit, loaded);
    }
}

std::vector<FixtureShard> FixtureShards(const std::string& objectFolder) {
    std::vector<FixtureShard> shards;
    for (const Fixture& fixture : MakeFixtures(objectFolder)) {
        for (int shard = 0; shard < kVisitShards; ++shard) shards.emplace_back(fixture, shard);
    }
    return shards;
}

std::string TestNameOf(const ::testing::TestParamInfo<FixtureShard>& info) {
    return support::CaseName(std::get<0>(info.param).name) + "_" + std::to_string(std::get<1>(info.param));
}

}  // namespace hostile
