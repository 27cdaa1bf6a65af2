// The WLAN Partition page against the simulated access point: the radio
// groups shown from the device's values by position, the enabling by
// multi-SSID state and AP mode, the one ten-row SET of Save, the warning,
// and a Save after a failed read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/wireless/wlan_partition_page.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/group_box.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/status_bar.h"
#include "tests/pages/page_test_support.h"
#include "tests/pages/wireless/wireless_test_pdus.h"

namespace {

using pagetest::OpenedPage;
using Pdus = std::vector<std::string>;

// Key of the AP-mode value; the disabled-rows test writes "1" and then "4" to it before each page
// opens, so the page reads that mode.
constexpr char kApMode[] = "E.2.1.3.3.1.1.1.28.1";
// Key of the primary SSID's value. The tests read it back after a Save ("1" once the write took,
// "0" when refused) and name it when injecting a write error.
constexpr char kPrimary[] = "E.2.1.3.3.2.3.1.1.4.1";

// Builds the path the simulator's --fixture option takes, e.g. "partition-multissid" gives
// VAP_ADVANCED_FIXTURES + "/partition-multissid.txt".
std::string Fixture(const std::string& name) { return std::string(VAP_ADVANCED_FIXTURES) + "/" + name + ".txt"; }

// Builds the expected named SET: the access field, then one connection field per entry of ssids
// (entry k takes the k-th name), then link integrity. With eight ssids that is the ten fields of
// one Save, e.g. PartitionSet(0, {1,2}, 0) gives "dot11EthernetToWlanAccess=0
// dot11InternalStationConnectionPrimarySSID=1 dot11InternalStationConnectionMultiSSID1=2
// dot11LinkIntegrate=0".
std::string PartitionSet(int access, const std::vector<int>& ssids, int link) {
    std::string text = "dot11EthernetToWlanAccess=" + std::to_string(access);
    const char* const names[] = {"PrimarySSID", "MultiSSID1", "MultiSSID2", "MultiSSID3",
                                 "MultiSSID4",  "MultiSSID5", "MultiSSID6", "MultiSSID7"};
    for (size_t k = 0; k < ssids.size(); ++k)
        text += std::string(" dot11InternalStationConnection") + names[k] + "=" + std::to_string(ssids[k]);
    return text + " dot11LinkIntegrate=" + std::to_string(link);
}

class WlanPartitionPageTest : public pagetest::PageTest {
protected:
    // The log is cleared first so that Logged("SET") afterwards holds only what this one click
    // sent.
    void Save(TFM_WLANPart& page) {
        Control("clearlog");
        page.Btn_Apply->Click();
    }
    // The enabled state of each radio group in page order, so a test compares all eight at once
    // against a vector of bools.
    static std::vector<bool> Enabled(TFM_WLANPart& page) {
        std::vector<bool> enabled;
        for (ui::RadioGroup* group : page.RadioGroup) enabled.push_back(group->Enabled());
        return enabled;
    }
};

TEST_F(WlanPartitionPageTest, ShowsEachSsidByPositionAndLaysOutEightRows) {
    ASSERT_TRUE(Started());
    RestartSim({"--fixture", Fixture("partition-multissid")});
    OpenedPage<TFM_WLANPart> page(FM_WLANPart);
    EXPECT_EQ(page->Caption(), "Advanced \\WLAN Partition");
    EXPECT_EQ(page->CB_WBand->Text(), "2.4GHz");
    EXPECT_FALSE(page->CB_WBand->Enabled());
    EXPECT_EQ(page->CB_WLANAccess->Text(), "Disable");
    EXPECT_EQ(page->Cbox_LinkInte->Text(), "Disable");
    EXPECT_TRUE(page->Chkbox_MulssidStatus->Checked());
    // Device value 0 ("Disabled") is shown as the first item, "Enable".
    EXPECT_EQ(page->RadioGroup[0]->ItemIndex(), 0);
    EXPECT_EQ(page->RadioGroup[0]->ItemText(0), "Enable");
    EXPECT_EQ(page->RadioGroup[1]->ItemIndex(), 1);
    // The eighth group shows the device's value 2 as item 2. Items map to values by position, not
    // by text.
    EXPECT_EQ(page->RadioGroup[7]->ItemIndex(), 2);
    EXPECT_EQ(page->RadioGroup[7]->ItemText(2), "GuestMode");
    // With multi-SSID on and the fixture's AP mode, every row is offered.
    EXPECT_EQ(Enabled(*page), std::vector<bool>(8, true));
    for (ui::RadioGroup* group : page->RadioGroup) EXPECT_TRUE(group->Visible()) << group->Name();
    // The eight rows fit a 600-pixel client area: the group box ends above the Apply button at
    // 500.
    EXPECT_EQ(page->ClientHeight(), 600);
    EXPECT_EQ(page->GroupBox1->Height(), 385);
    EXPECT_EQ(page->Btn_Apply->Top(), 500);
    EXPECT_FALSE(page->Btn_Refresh->Visible());
    EXPECT_FALSE(page->Btn_Close->Visible());
    EXPECT_EQ(Status(*page), "");
    SavePicture(*page, "wlan-partition-page");
}

TEST_F(WlanPartitionPageTest, SaveWritesAllTenRowsInOneSetByPosition) {
    ASSERT_TRUE(Started());
    RestartSim({"--fixture", Fixture("partition-multissid")});
    OpenedPage<TFM_WLANPart> page(FM_WLANPart);
    page->RadioGroup[0]->SetItemIndex(1);  // "Disable "
    page->RadioGroup[3]->SetItemIndex(2);  // "GuestMode"
    Save(*page);
    // Group 0 at item 1 becomes value 1 and group 3 at item 2 becomes value 2. The others keep
    // what was read, and both combos' "Disable" becomes 0. All ten go in a single SET.
    EXPECT_EQ(wirelesstest::Named(Logged("SET")), Pdus{PartitionSet(0, {1, 1, 1, 2, 1, 1, 1, 2}, 0)});
    EXPECT_EQ(Status(*page), "Setting Success!");
    // Reading the device back shows the write took.
    EXPECT_EQ(Value(kPrimary), "1");
}

// Multi-SSID off: only the primary SSID is offered; Wireless Client: nothing.
// Save writes every row as read all the same.
TEST_F(WlanPartitionPageTest, DisabledRowsAreStillWrittenAsRead) {
    ASSERT_TRUE(Started());
    // Each case gives the AP mode to write, the expected enabled state of the eight groups, and
    // whether the access and link combos are enabled.
    struct Case {
        const char* mode;
        std::vector<bool> enabled;
        bool others;
    } const cases[] = {
        {"1", {true, false, false, false, false, false, false, false}, true},
        {"4", std::vector<bool>(8, false), false},
    };
    // Each round opens a fresh page after setting the mode, so the page reads the new mode;
    // without a fixture the defaults read are access 1, every SSID 1 and link 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SetValue(kApMode, c.mode);
        OpenedPage<TFM_WLANPart> page(FM_WLANPart);
        EXPECT_FALSE(page->Chkbox_MulssidStatus->Checked());
        EXPECT_EQ(Enabled(*page), c.enabled);
        EXPECT_EQ(page->CB_WLANAccess->Enabled(), c.others);
        EXPECT_EQ(page->Cbox_LinkInte->Enabled(), c.others);
        Save(*page);
        // Rows the user cannot change are still sent with the values read.
        EXPECT_EQ(wirelesstest::Named(Logged("SET")), Pdus{PartitionSet(1, std::vector<int>(8, 1), 0)});
        EXPECT_EQ(Status(*page), "Setting Success!");
    }
}

TEST_F(WlanPartitionPageTest, OnlyDisablingEthernetAccessWarns) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_WLANPart> page(FM_WLANPart);
    // The one expected warning box is answered Ok. The second pick must show none.
    Dialogs().ExpectBox("Warning", PartitionWarningText, ui::Answer::Ok);
    pagetest::Pick(page->CB_WLANAccess, "Disable");
    pagetest::Pick(page->CB_WLANAccess, "Enable");  // no box: an unexpected one fails the test
}

TEST_F(WlanPartitionPageTest, AfterAFailedReadSaveWritesNothing) {
    ASSERT_TRUE(Started());
    // One key of the partition group is left out of the simulator, so the page's read of the group
    // fails.
    RestartSimWithout("dot11InternalStationConnectionMultiSSID3");
    OpenedPage<TFM_WLANPart> page(FM_WLANPart);
    // The group is named by the labels of its fields.
    const std::string notRead = std::string("Not read from the device: ") +
                                "Ethernet to WLAN Access, Primary SSID, Multi-SSID 1, Multi-SSID 2, Multi-SSID 3, "
                                "Multi-SSID 4, Multi-SSID 5, Multi-SSID 6, Multi-SSID 7, Link Integrity";
    EXPECT_EQ(Status(*page), notRead);
    Save(*page);
    // With the group unread, Save sends no SET at all and puts "Nothing was written." before the
    // same text.
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(Status(*page), "Nothing was written. " + notRead);
}

TEST_F(WlanPartitionPageTest, AFailedWriteIsReported) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_WLANPart> page(FM_WLANPart);
    // The simulator answers the next write to the primary key with genErr. The second Save's
    // expected success shows the error hits one write only.
    Control("error " + pagetest::DeviceOid(kPrimary) + " genErr");
    Save(*page);
    // The status must start with "Setting Error!" and name the group that was not written.
    EXPECT_EQ(Status(*page).rfind("Setting Error!", 0), 0u) << Status(*page);
    EXPECT_NE(Status(*page).find("Not written: partition settings."), std::string::npos) << Status(*page);
    Save(*page);
    EXPECT_EQ(Status(*page), "Setting Success!");
}

// A Save the device refuses, or leaves unanswered, says so; the choices
// stay as the user made them and the device keeps its values.
TEST_F(WlanPartitionPageTest, ARefusedSaveSaysSoAndKeepsTheChoices) {
    ASSERT_TRUE(Started());
    RestartSim({"--fixture", Fixture("partition-multissid")});
    // "lose" leaves the SET unanswered; the other two are refusals.
    for (const char* answer : {"genErr", "notWritable", "lose"}) {
        SCOPED_TRACE(answer);
        OpenedPage<TFM_WLANPart> page(FM_WLANPart);
        page->RadioGroup[0]->SetItemIndex(1);
        page->RadioGroup[3]->SetItemIndex(2);
        // The simulator answers this round's SET as asked.
        Control(std::string("sets ") + answer);
        Save(*page);
        // Normal answers are restored only after Save returns, so the next round's read of the
        // page succeeds.
        Control("sets answer");
        EXPECT_EQ(Status(*page).rfind("Setting Error!", 0), 0u) << Status(*page);
        EXPECT_EQ(Status(*page).find("Success"), std::string::npos) << Status(*page);
        // The user's choices stay on screen after the failure.
        EXPECT_EQ(page->RadioGroup[0]->ItemIndex(), 1);
        EXPECT_EQ(page->RadioGroup[3]->ItemIndex(), 2);
        // The device still holds the fixture's value, so the refused write changed nothing.
        EXPECT_EQ(Value(kPrimary), "0");
    }
}

}  // namespace
