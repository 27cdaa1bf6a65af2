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
    std::ofstream(fixture) << GetParam().lines;
    for (const pagetest::PageStop& stop : pagetest::SavingPages()) {
        SCOPED_TRACE(stop.entry);
        RestartSim({"--fixture", fixture});
        ASSERT_TRUE(Started());
        const pagetest::Visit visit = pagetest::VisitPage(Sim(), stop);
        EXPECT_EQ(visit.problems, std::vector<std::string>{});
        judge(stop, visit);
    }
}

std::string TestNameOf(const ::testing::TestParamInfo<Fixture>& info) {
    return support::CaseName(info.param.name);
}

}  // namespace hostile
