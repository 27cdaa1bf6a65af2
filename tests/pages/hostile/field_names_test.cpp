// Pages whose values not understood sit in hidden controls or in controls a
// mode hides name them in their status line by the label the user sees
// (the visible control that feeds the hidden one, the label on the hidden
// control's line, a switch's caption), never by the group's name; and in
// the list of their own: kept unless the user changes them where the user
// can, kept as the device holds them where the control cannot be changed
// (a switch shown neither ticked nor clear, a disabled control). Each case
// opens one page as the menu does against a device of one hostile fixture
// (hostile_fixtures.h) and reads the lists of values not understood that
// its load shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "pages/all_pages.h"
#include "pages/common/page_groups.h"
#include "tests/pages/hostile/hostile_fixtures.h"
#include "tests/pages/hostile/hostile_text_faults.h"
#include "tests/pages/page_test_support.h"
#include "tests/pages/page_visit.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_folder.h"

namespace {

struct NamingCase {
    const char* fixture;  // a hostile fixture's name
    const char* entry;    // the page's menu entry
    std::vector<std::string> changeable;  // named among the values kept unless the user changes them
    std::vector<std::string> held;        // named among the values kept as the device holds them
    std::vector<std::string> groups;      // group names neither list may hold
};

const std::vector<NamingCase>& Cases() {
    static const std::vector<NamingCase> cases = {
        // The rekey start time, filled from the hour and minute lists, which
        // the manual re-key the device holds leaves disabled.
        {"zero bytes in texts", "hWirelessBand1", {}, {"Activated From"}, {"pass phrase settings"}},
        // The device's password, replaced by the new one typed.
        {"zero bytes in texts", "tAdmin2", {"New Password"}, {}, {"login"}},
        // The console switches, set from the protocol's radio buttons; the
        // limit status, shown by the two boxes of the limit's frame, which
        // show neither ticked nor clear and cannot be clicked.
        {"numbers outside every option list", "tAdmin2", {"Telnet", "SSH"}, {"Limit Administrator"},
         {"console", "administrator limit"}},
        // Synchronized switches the page keeps hidden, named by their
        // captions; the array's switch is off, so none can be changed.
        {"numbers outside every option list", "mniAPArray1", {}, {"Limit Administrator", "Ping Control Setting", "Band"},
         {"synchronized parameters"}},
        // The daylight saving offset goes with the switch of its rules.
        {"numbers outside every option list", "Time", {"Enable Daylight Saving"}, {}, {"time settings"}},
        // The manual time, filled from the date and time lists.
        {"zero bytes in texts", "Time", {"Set the Date and Time Manually"}, {}, {"manual time"}},
        // The remote log switch follows the log server; the preset follows
        // the outgoing mail server's list; a number no switch has leaves the
        // switch clear, to be ticked.
        {"numbers outside every option list", "LogSettings1",
         {"Log Server / IP Address", "Outgoing mail server", "System Activity"}, {}, {"log settings", "mail server preset"}},
        // Each SSID's partition, set from its radio buttons.
        {"numbers outside every option list", "WLANPartition1", {"Primary SSID", "Multi-SSID 7"}, {},
         {"partition settings"}},
        // The schedule, filled from its list.
        {"zero bytes in texts", "LogSettings1", {"Schedule"}, {}, {"e-mail schedule"}},
        // Switches read as a text where the device keeps a number show
        // neither ticked nor clear and cannot be clicked: kept as held.
        {"texts where numbers belong", "Ad_MultiSSID", {}, {"Enable Multi-SSID", "Enable Priority"}, {"Multi-SSID"}},
        {"texts where numbers belong", "tAdmin2", {"Telnet", "SSH"}, {"Limit Administrator"}, {"administrator limit"}},
        {"texts where numbers belong", "LogSettings1", {"Log Server / IP Address"},
         {"System Activity", "Wireless Activity", "Notice"}, {"log settings"}},
        {"texts where numbers belong", "mniAPArray1", {}, {"Enable AP Array", "Ping Control Setting"},
         {"AP array settings", "synchronized parameters"}},
        {"switches neither on nor off", "tAdmin2", {"Telnet"}, {"Limit Administrator"}, {"administrator limit"}},
        // A number no switch has leaves Multi-SSID's switch clear, to be
        // ticked; priority stays off and disabled while Multi-SSID is off.
        {"numbers outside every option list", "Ad_MultiSSID", {"Enable Multi-SSID"}, {"Enable Priority"}, {"Multi-SSID"}},
    };
    return cases;
}

const pagetest::PageStop* StopOf(const std::string& entry) {
    for (const pagetest::PageStop& stop : pagetest::SavingPages())
        if (stop.entry == entry) return &stop;
    return nullptr;
}

void PrintTo(const NamingCase& c, std::ostream* out) { *out << c.entry << " against " << c.fixture; }

// Each case is a test of its own: each opens its page against a simulator
// started for its fixture, and the cases as one test took most of its limit
// on a busy machine.
class HiddenFieldNames : public pagetest::PageTest, public ::testing::WithParamInterface<NamingCase> {};

TEST_P(HiddenFieldNames, ValuesNotUnderstoodAreNamedByTheirLabelsInTheListOfWhetherTheUserCanChangeThem) {
    ASSERT_TRUE(Started());
    RegisterAllPages();
    const NamingCase& c = GetParam();
    const std::vector<hostile::Fixture> fixtures = hostile::MakeFixtures(VAP_SIM_OBJECT_FOLDER);
    const auto fixture = std::find_if(fixtures.begin(), fixtures.end(),
                                      [&c](const hostile::Fixture& f) { return f.name == c.fixture; });
    ASSERT_NE(fixture, fixtures.end());
    const pagetest::PageStop* stop = StopOf(c.entry);
    ASSERT_NE(stop, nullptr);
    support::TempFolder folder;
    const std::string file = folder.Path() + "/fixture.txt";
    std::ofstream(file) << fixture->lines;
    RestartSim({"--fixture", file});
    ASSERT_TRUE(Started());
    // Only the load is judged: no press.
    pagetest::PageStop loadOnly = *stop;
    loadOnly.presses.clear();
    const pagetest::Visit visit = pagetest::VisitPage(Sim(), loadOnly);
    EXPECT_EQ(visit.problems, std::vector<std::string>{});
    const std::string& status = visit.loadStatus;
    for (const std::string& label : c.changeable) {
        EXPECT_TRUE(hostile::NamedAsChangeable(status, label)) << label << " not as one to change: " << status;
        EXPECT_FALSE(hostile::NamedAsHeld(status, label)) << label << " as held: " << status;
    }
    for (const std::string& label : c.held) {
        EXPECT_TRUE(hostile::NamedAsHeld(status, label)) << label << " not as held: " << status;
        EXPECT_FALSE(hostile::NamedAsChangeable(status, label)) << label << " as one to change: " << status;
    }
    for (const std::string& group : c.groups)
        EXPECT_FALSE(hostile::NamedAsChangeable(status, group) || hostile::NamedAsHeld(status, group))
            << group << " named: " << status;
}

INSTANTIATE_TEST_SUITE_P(Pages, HiddenFieldNames, ::testing::ValuesIn(Cases()), [](const auto& info) {
    return support::CaseName(std::string(info.param.entry) + " against " + info.param.fixture);
});

}  // namespace
