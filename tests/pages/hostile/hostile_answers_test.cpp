// Every page with a Save against a device that answers what the module's
// tables do not expect (hostile_fixtures.h): the page opens as the menu
// opens it, loads, and Save is pressed without anything typed. The device
// may then see no SET of a value it did not hold (a value not read, or read
// and changed, or a cell it does not have); only the commands pages send at
// opening to have the device act are left aside. No message box may show a
// text of the request layer's own. Where every number is one no list has,
// the page names those settings in its status line once it has loaded.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "pages/all_pages.h"
#include "pages/common/page_groups.h"
#include "tests/pages/hostile/hostile_fixtures.h"
#include "tests/pages/page_visit.h"
#include "tests/pages/page_test_support.h"
#include "tests/support/temp_folder.h"

namespace {

class HostileAnswers : public pagetest::PageTest, public ::testing::WithParamInterface<hostile::Fixture> {};

TEST_P(HostileAnswers, SaveWithoutTypingWritesOnlyValuesReadUnchanged) {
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
        if (GetParam().numbersOutsideLists && stop.showsListedNumbers) {
            EXPECT_NE(visit.loadStatus.find(NotUnderstoodPrefix), std::string::npos) << visit.loadStatus;
        }
        for (const std::string& changed : pagetest::ChangedBindings(visit, stop)) ADD_FAILURE() << changed;
        for (const std::string& box : visit.boxes) EXPECT_EQ(box.find("(ZuDUZU++)"), std::string::npos) << box;
    }
}

std::vector<hostile::Fixture> Fixtures() { return hostile::MakeFixtures(VAP_SIM_OBJECT_FOLDER); }

INSTANTIATE_TEST_SUITE_P(Fixtures, HostileAnswers, ::testing::ValuesIn(Fixtures()), [](const auto& info) {
    std::string name;
    for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

}  // namespace

