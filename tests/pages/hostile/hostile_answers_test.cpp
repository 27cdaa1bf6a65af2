// Every page with a Save against a device that answers what the module's
// tables do not expect (hostile_fixtures.h): the page opens as the menu
// opens it, loads, and Save is pressed without anything typed. The device
// may then see no SET of a value it did not hold (a value not read, or read
// and changed, or a cell it does not have); only the commands pages send at
// opening to have the device act are left aside. No message box may show a
// text of the request layer's own. Where every number is one no list has,
// the page names those settings in its status line once it has loaded.

#include <gtest/gtest.h>

#include <string>

#include "pages/common/page_groups.h"
#include "tests/pages/hostile/hostile_visits.h"

namespace {

class HostileAnswers : public hostile::HostileVisitTest {};

TEST_P(HostileAnswers, SaveWithoutTypingWritesOnlyValuesReadUnchanged) {
    VisitEachSavingPage([this](const pagetest::PageStop& stop, const pagetest::Visit& visit) {
        if (GetParam().numbersOutsideLists && stop.showsListedNumbers) {
            EXPECT_NE(visit.loadStatus.find(NotUnderstoodPrefix), std::string::npos) << visit.loadStatus;
        }
        for (const std::string& changed : pagetest::ChangedBindings(visit, stop)) ADD_FAILURE() << changed;
        for (const std::string& box : visit.boxes) EXPECT_EQ(box.find("(ZuDUZU++)"), std::string::npos) << box;
    });
}

INSTANTIATE_TEST_SUITE_P(Fixtures, HostileAnswers,
                         ::testing::ValuesIn(hostile::MakeFixtures(VAP_SIM_OBJECT_FOLDER)), hostile::TestNameOf);

}  // namespace

