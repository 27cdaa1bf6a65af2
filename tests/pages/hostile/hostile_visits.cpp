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
        LoadedPage loaded;
        bool looked = false;
        pagetest::VisitHooks hooks;
        hooks.beforePress = [&](size_t press, QWidget& page) {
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

std::string TestNameOf(const ::testing::TestParamInfo<Fixture>& info) {
    return support::CaseName(info.param.name);
}

}  // namespace hostile
