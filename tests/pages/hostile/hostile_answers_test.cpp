// Every page with a Save against a device that answers what the module's
// tables do not expect (hostile_fixtures.h): the page opens as the menu
// opens it, loads, and Save is pressed without anything typed. The device
// may then see no SET of a value it did not hold (a value not read, or read
// and changed, or a cell it does not have); only the commands pages send at
// opening to have the device act are left aside. No message box may show a
// text of the request layer's own. Where every number is one no list has,
// the page names those settings in its status line once it has loaded.
// What the page says on the way (its load status, its status after each
// press, its boxes) names a field by what the page shows, never by the
// device's name of the object, and never shows a secret's value (every
// secret then holds a text the page cannot take, beginning with kSecretMark)
// nor the library's "(NULL)" / "(NOTDONE)"; what it names as not read is a
// caption it shows, and a switch it shows neither ticked nor clear and
// disabled is never named among the values kept unless the user changes
// them. One visit of each page serves every judgement.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "pages/common/page_groups.h"
#include "tests/pages/hostile/hostile_text_faults.h"
#include "tests/pages/hostile/hostile_visits.h"

namespace {

class HostileAnswers : public hostile::HostileVisitTest {};

TEST_P(HostileAnswers, SaveWithoutTypingWritesOnlyValuesReadUnchangedAndNamesFieldsByTheirLabels) {
    const std::set<std::string> mibNames = hostile::MibNames(VAP_SIM_OBJECT_FOLDER);
    ASSERT_FALSE(mibNames.empty());
    VisitEachSavingPage([&](const pagetest::PageStop& stop, const pagetest::Visit& visit,
                            const hostile::LoadedPage& loaded) {
        if (TheFixture().numbersOutsideLists && stop.showsListedNumbers) {
            EXPECT_TRUE(visit.loadStatus.find(NotUnderstoodPrefix) != std::string::npos ||
                        visit.loadStatus.find(NotUnderstoodHeldPrefix) != std::string::npos)
                << visit.loadStatus;
        }
        for (const std::string& changed : pagetest::ChangedBindings(visit, stop)) ADD_FAILURE() << changed;
        for (const std::string& box : visit.boxes) EXPECT_EQ(box.find("(ZuDUZU++)"), std::string::npos) << box;
        for (const std::string& fault : hostile::VisitTextFaults(visit, mibNames)) ADD_FAILURE() << fault;
        for (const std::string& fault : hostile::LoadedPageFaults(visit, loaded)) ADD_FAILURE() << fault;
    });
}

INSTANTIATE_TEST_SUITE_P(Fixtures, HostileAnswers, ::testing::ValuesIn(hostile::FixtureShards(VAP_SIM_OBJECT_FOLDER)),
                         hostile::TestNameOf);

}  // namespace

