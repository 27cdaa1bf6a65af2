// The Traffic Control page against the simulated access point: what each tab
// shows after the opening (availability from the Multi-SSID state, the SSID
// states and the WDS peers, short device tables), the Link, QoS and Traffic
// Manager Saves as the device receives them, and the rule add, edit, delete
// sequences with their failures.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "pages/common/page_groups.h"
#include "pages/network/traffic_control_page.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/page_control.h"
#include "platform/ui/status_bar.h"
#include "sim/line_tokens.h"
#include "tests/pages/page_test_support.h"

namespace {

using pagetest::DeviceOid;
using pagetest::OpenedPage;
using Texts = std::vector<std::string>;
// How long a test waits for the page's reads and writes to end: the
// condition ends the wait, the bound only a page that hangs (a busy machine
// may take many seconds for a long walk).

const std::string kFixtures = VAP_NETWORK_FIXTURES;
// Drives the whole Traffic Control page against the device simulator. Each test starts or restarts
// the simulator, often with a fixture file or with objects removed, then opens the page and waits
// for its reads to settle. It then changes controls as a user would and presses a Save or rule
// button through Act. Finally it compares the logged GET and SET requests, the values the
// simulator holds and the status bars with what is expected. The helpers at the top build the
// exact text the simulator logs for a SET, so a whole request compares as one string. A
// Dialogs().ExpectBox is set up, with its answer, before the action that raises the box.
constexpr char kDownBandwidth[] = "E.3.9.1.2.1.0";
constexpr char kUpBandwidth[] = "E.3.9.1.2.2.0";
constexpr char kQosState[] = "E.3.9.2.2.1.1.0";
constexpr char kManagerStatus[] = "E.3.9.3.1.1.0";
constexpr char kRuleIp[] = "E.3.9.3.2.2.0";
constexpr char kRuleAction[] = "E.3.9.3.2.6.0";
constexpr int kMultiSsid1 = TrafficInterface::FirstMultiSsid;
constexpr int kWds1 = TrafficInterface::FirstWds;

// Rows are 0-based here and 1-based in the object index, so Mode(0) ends in .3.1 and Mode(kWds1)
// in .3.10.
std::string Mode(int row) { return "E.3.9.1.1.1.1.3." + std::to_string(row + 1); }
// Builds one varbind as the simulator logs it: the full object name, '=', the syntax, ':' and the
// value.
std::string Set(const std::string& oid, const std::string& syntax, const std::string& value) {
    return DeviceOid(oid) + "=" + syntax + ":" + value;
}
std::string Joined(const Texts& varbinds) {
    std::string text;
    // Adds a separator only between varbinds, so a single varbind comes back unchanged.
    for (const std::string& varbind : varbinds) text += (text.empty() ? "" : " ") + varbind;
    return text;
}
// The SET of the mode rows 0 .. count-1 with these modes.
std::string ModesSet(const std::vector<int>& modes) {
    Texts varbinds;
    for (size_t row = 0; row < modes.size(); ++row)
        varbinds.push_back(Set(Mode(static_cast<int>(row)), "integer", std::to_string(modes[row])));
    return Joined(varbinds);
}
std::string BandwidthSet(const std::string& down, const std::string& up) {
    // Both link bandwidths go into one SET, downlink first, and the Link and QoS Saves both log it
    // in this form.
    return Set(kDownBandwidth, "integer", down) + " " + Set(kUpBandwidth, "integer", up);
}
// The rule scalars with their action, as the device receives them.
std::string RuleSet(const std::string& name, const std::string& ip, const std::string& down, const std::string& up,
                    int action) {
    // The name is always sent and the action always last; the IP and speeds are sent only when
    // given. So a delete, RuleSet(name, "", "", "", 0), carries just the name and action 0, and an
    // add carries action 1.
    Texts varbinds = {Set("E.3.9.3.2.1.0", "string", sim::QuoteToken(name))};
    if (!ip.empty()) varbinds.push_back(Set(kRuleIp, "ipaddress", ip));
    if (!down.empty()) varbinds.push_back(Set("E.3.9.3.2.4.0", "integer", down));
    if (!up.empty()) varbinds.push_back(Set("E.3.9.3.2.5.0", "integer", up));
    varbinds.push_back(Set(kRuleAction, "integer", std::to_string(action)));
    return Joined(varbinds);
}

// Every test first asserts Started(); the helpers take the page by reference and work on its named
// controls as a user would.
class TrafficPageTest : public pagetest::PageTest {
protected:
    // Restarts the simulator on traffic_control.txt. The opening test reads it as Multi-SSID on,
    // bandwidths 100 and 50, QoS and the manager enabled, and the rules alpha and beta.
    void UseFixture() { RestartSim({"--fixture", kFixtures + "/traffic_control.txt"}); }
    // Waits until no asynchronous read of the page is outstanding.
    void Open(OpenedPage<TFM_TrafficCtrl>& page) { ASSERT_TRUE(Settle(*page)); }
    // Clears the simulator's log first, so Logged afterwards holds only this click's requests. It
    // then waits for the page's reads and writes, including the rule list read again after an add
    // or delete.
    void Act(TFM_TrafficCtrl& page, ui::Button* button) {
        Control("clearlog");
        button->Click();
        EXPECT_TRUE(Settle(page));
    }
    // Joins each list row's columns with single spaces: name, IP, MAC, downlink speed, uplink
    // speed.
    static Texts Rules(const TFM_TrafficCtrl& page) { return pagetest::ListRows(*page.LV_TrafficManRuleUser, " "); }
    // Selects the item, then calls the list's OnClick with the list as sender, as a user's click
    // would; afterwards the editor holds the chosen rule.
    static void ChooseRule(TFM_TrafficCtrl& page, int position) {
        page.LV_TrafficManRuleUser->Item(position)->SetSelected(true);
        page.LV_TrafficManRuleUser->OnClick(page.LV_TrafficManRuleUser);
    }
    static void TypeRule(TFM_TrafficCtrl& page, const std::string& name, const std::string& ip,
                         const std::string& down, const std::string& up) {
        page.Ed_Name->SetText(name);
        page.Ed_ClientIP->SetText(ip);
        // Clears the MAC, so each typed rule is given by its IP only.
        page.Ed_ClientMAC->SetText("");
        page.Ed_DLinkSp->SetText(down);
        page.Ed_ULinkSp->SetText(up);
    }
    // Checked / enabled of a pair: "D" or "U" for the checked box, "-" for
    // none, then "e" or "x" for each box enabled or not.
    static std::string Pair(const TFM_TrafficCtrl& page, int row) {
        const ui::CheckBox& down = *page.DownlinkBoxes[row];
        const ui::CheckBox& up = *page.UplinkBoxes[row];
        // One checked box shows as 'D' or 'U', and both checked as "DU". For example, "Dex" is a
        // checked, enabled downlink beside a disabled uplink.
        std::string text = down.Checked() ? "D" : up.Checked() ? "U" : "-";
        if (down.Checked() && up.Checked()) text = "DU";
        return text + (down.Enabled() ? "e" : "x") + (up.Enabled() ? "e" : "x");
    }
    static std::string Status3(const TFM_TrafficCtrl& page) { return page.StatusBar3->SimpleText(); }
};

// A device that does not answer stops the opening at its first read; every
// tab says why and the rule list stays empty.
TEST_F(TrafficPageTest, ASilentDeviceStopsTheOpeningOnEveryTab) {
    ASSERT_TRUE(Started());
    // Short timeouts keep the unanswered reads from taking the full request timeout.
    ShortenTimeouts();
    // The simulator stops answering before the page is created, so the opening's first read fails;
    // it answers again from the next line on.
    Control("down");
    OpenedPage<TFM_TrafficCtrl> page(FM_TrafficCtrl);
    Control("up");
    for (ui::StatusBar* bar : {page->StatusBar1, page->StatusBar2, page->StatusBar3})
        EXPECT_EQ(bar->SimpleText(), DeviceSilentFrom("UplinkDownlink Setting"));
    EXPECT_EQ(page->LV_TrafficManRule->ItemCount(), 0);
}

TEST_F(TrafficPageTest, OpensWithEachTabShowingTheDevice) {
    ASSERT_TRUE(Started());
    UseFixture();
    OpenedPage<TFM_TrafficCtrl> page(FM_TrafficCtrl);
    Open(page);
    EXPECT_EQ(page->Caption(), "Advanced \\ Traffic Control");
    EXPECT_EQ(page->ts1->Caption(), "UplinkDownlink Setting");
    EXPECT_EQ(page->ts2->Caption(), " QoS");
    EXPECT_EQ(page->ts3->Caption(), "Traffic Manager");
    // A device mode is shown in its pair, also in a pair that cannot be used.
    const Texts pairs = {"Dex", "Uxe", "-ee", "Dxx", "Uxe", "-xx", "-xx", "-xx", "-xx",
                         "Dex", "Uxx", "-ee", "-xx", "-xx", "-xx", "-xx", "-xx"};
    // Rows 0, 3 and 9 are downlink and rows 1, 4 and 10 uplink. Rows 3 and 10 have both boxes
    // disabled yet show the device's mode. On usable rows the checked box disables its partner,
    // and rows 2 and 11 are usable with nothing checked.
    for (int row = 0; row < TrafficInterface::Count; ++row) EXPECT_EQ(Pair(*page, row), pairs[row]) << row;
    EXPECT_EQ(page->DownlinkBoxes[kMultiSsid1]->Name(), "ChBox_Multissid1");
    EXPECT_EQ(page->UplinkBoxes[kWds1]->Caption(), "WDS1");
    EXPECT_EQ(page->DownlinkBoxes[0]->Caption(), "Ethernet ");
    // The downlink bandwidth appears in Ed_DownLink and in two copies; the next line checks the
    // uplink's 50 in the same way.
    for (ui::Edit* edit : {page->Ed_DownLink, page->Ed_DownLBWidth, page->Ed_DownLBand}) EXPECT_EQ(edit->Text(), "100");
    for (ui::Edit* edit : {page->Ed_UpLink, page->Ed_UpLBWidth, page->Ed_UpLBand}) EXPECT_EQ(edit->Text(), "50");
    // Only the link tab's edits take typing; the copies are disabled and are changed only from the
    // device's values.
    for (ui::Edit* mirror : {page->Ed_DownLBWidth, page->Ed_UpLBWidth, page->Ed_DownLBand, page->Ed_UpLBand})
        EXPECT_FALSE(mirror->Enabled()) << mirror->Name();
    EXPECT_TRUE(page->StatusBar1->SimpleText().empty()) << page->StatusBar1->SimpleText();
    SavePicture(*page, "traffic-control-links");

    // QoS on: its controls are usable but the device's fixed ports.
    EXPECT_TRUE(page->ChBox_Qos->Checked());
    // The four priorities appear in this order, spelled as the page shows them; a QoS Save writes
    // a pick's position, so "low" is written as 4.
    EXPECT_EQ(pagetest::Items(page->PriorityCombos[0]), (Texts{"highest", "second", "thrid", "low"}));
    EXPECT_EQ(page->PriorityCombos[0]->Text(), "highest");
    EXPECT_EQ(page->PriorityCombos[8]->Text(), "low");
    EXPECT_TRUE(page->LimitEdits[4]->Enabled());
    // The first four port classes are fixed lists, shown but disabled. The user classes are edited
    // as a start and an end, so PortEdits[4] is hidden and PortStartEdits[0] is the fifth class.
    EXPECT_EQ(page->PortEdits[0]->Text(), "53,67,68");
    EXPECT_FALSE(page->PortEdits[0]->Enabled());
    EXPECT_EQ(page->PortStartEdits[0]->Text(), "5000");
    EXPECT_EQ(page->PortEndEdits[3]->Text(), "8100");
    EXPECT_FALSE(page->PortEdits[4]->Visible());
    page->pgc1->SetActivePageIndex(1);
    SavePicture(*page, "traffic-control-qos");

    // The traffic manager on: its rules, the free row between them left out.
    EXPECT_EQ(page->Cbox_TrafficMan->Text(), "Enable");
    EXPECT_EQ(page->Cbox_ClientTraffic->Text(), "Deny");
    EXPECT_TRUE(page->GroupBox7->Visible());
    EXPECT_EQ(Rules(*page), (Texts{"alpha 192.168.0.20 000000000000 10 5", "beta 0.0.0.0 00907A0000B0 20 0"}));
    EXPECT_TRUE(page->Bt_TrafficAdd->Enabled());
    // Delete stays disabled until a rule is chosen.
    EXPECT_FALSE(page->Bt_TrafficDel->Enabled());
    EXPECT_EQ(page->Ed_ClientMAC->MaxLength(), 12);
    ChooseRule(*page, 1);
    EXPECT_EQ(page->Ed_Name->Text(), "beta");
    EXPECT_EQ(page->Ed_ClientIP->Text(), "") << "no client IP";
    EXPECT_EQ(page->Ed_ClientMAC->Text(), "00907A0000B0");
    EXPECT_EQ(page->Ed_DLinkSp->Text(), "20");
    page->pgc1->SetActivePageIndex(2);
    SavePicture(*page, "traffic-control-manager");
}

// The first object of each logged request.
Texts FirstObjects(const Texts& pdus) {
    Texts objects;
    // Cuts each logged request at its first '=' or space, which leaves its first object name
    // whichever separator follows it.
    for (const std::string& pdu : pdus) objects.push_back(pdu.substr(0, pdu.find_first_of("= ")));
    return objects;
}

TEST_F(TrafficPageTest, TheOpeningReadsInTheDevicesOrderWithItsGroupsTimeOutsAndModes) {
    ASSERT_TRUE(Started());
    Control("clearlog");
    OpenedPage<TFM_TrafficCtrl> page(FM_TrafficCtrl);
    Open(page);
    const std::string bandwidths = DeviceOid(kDownBandwidth);
    // Ten GETs come in this order. First come an initial object, the first mode row, the
    // bandwidths, the QoS state and the bandwidths again. Then come the QoS priority, limit and
    // port rows from index 1, the bandwidths a third time and the manager state.
    EXPECT_EQ(FirstObjects(Logged("GET")),
              (Texts{DeviceOid("E.3.3.1.1.1.1"), DeviceOid(Mode(0)), bandwidths, DeviceOid(kQosState), bandwidths,
                     DeviceOid("E.3.9.2.2.2.1.1.3.1"), DeviceOid("E.3.9.2.2.2.1.1.4.1"),
                     DeviceOid("E.3.9.2.2.2.1.1.5.1"), bandwidths, DeviceOid(kManagerStatus)}));
    const Texts walks = FirstObjects(Logged("GETNEXT"));
    ASSERT_FALSE(walks.empty());
    EXPECT_EQ(walks.front(), DeviceOid("E.3.3.3.1.2")) << "the SSID states first";
    EXPECT_NE(std::find(walks.begin(), walks.end(), DeviceOid("E.2.1.3.3.1.2.1.1.2")), walks.end());
    // rfind at position 0 tests for a prefix: the last walk is under the rule list table.
    EXPECT_EQ(walks.back().rfind(DeviceOid("E.3.9.3.3.1."), 0), 0u) << "the rule list last";

    using P = TFM_TrafficCtrl;
    // Pointers to members let the loop below reach each of the page's request groups and report
    // which one failed.
    VkSNMPRequest2Edits* P::*const asyncGroups[] = {&P::QosPortRequest, &P::TrafficRuleRequest,
                                                    &P::TrafficRuleListRequest};
    VkSNMPRequest2Edits* P::*const groups[] = {
        &P::SsidStateWalkRequest, &P::RemoteApWalkRequest,    &P::MssidStateRequest,       &P::InterfaceModeRequest,
        &P::LinkBandwidthRequest, &P::QosStateRequest,        &P::QosBandwidthRequest,     &P::QosPriorityRequest,
        &P::QosLimitRequest,      &P::QosPortRequest,         &P::ManagerBandwidthRequest, &P::ManagerStateRequest,
        &P::TrafficRuleRequest,   &P::TrafficRuleListRequest};
    // All fourteen groups use a timeout of 10000; only the QoS port, rule and rule list groups run
    // asynchronously.
    for (VkSNMPRequest2Edits* P::*group : groups) {
        const VkSNMPRequest2Edits& request = *((*page).*group);
        EXPECT_EQ(request.request.timeout, 10000);
        const bool async = std::find(std::begin(asyncGroups), std::end(asyncGroups), group) != std::end(asyncGroups);
        // The first variable's name identifies a failing group in the output.
        EXPECT_EQ(request.async, async) << request.request.vars.Item(0)->name;
    }
}

TEST_F(TrafficPageTest, WithMultiSsidOffOnlyEthernetAndThePrimarySsidAreShapedAndSaved) {
    ASSERT_TRUE(Started());
    // The mode is set before the opening. With Multi-SSID off, WDS 1 is unavailable, so its
    // downlink is shown but can be neither changed nor written.
    SetValue(Mode(kWds1), "1");  // a mode the page cannot change now
    OpenedPage<TFM_TrafficCtrl> page(FM_TrafficCtrl);
    Open(page);
    EXPECT_EQ(Pair(*page, 0), "-ee");
    EXPECT_EQ(Pair(*page, 1), "-ee");
    EXPECT_EQ(Pair(*page, kMultiSsid1), "-xx");
    EXPECT_EQ(Pair(*page, kWds1), "Dxx");
    for (ui::Edit* edit : {page->Ed_DownLink, page->Ed_UpLink, page->Ed_DownLBWidth, page->Ed_UpLBand})
        EXPECT_EQ(edit->Text(), "") << "a bandwidth of 0 is not set";

    // The boxes of a pair exclude each other.
    page->DownlinkBoxes[0]->SetChecked(true);
    EXPECT_EQ(Pair(*page, 0), "Dex");
    page->DownlinkBoxes[0]->SetChecked(false);
    EXPECT_EQ(Pair(*page, 0), "-ee");
    // Leaves the primary SSID as uplink, so the Save below writes the modes {0, 2}.
    page->UplinkBoxes[1]->SetChecked(true);

    // The box is set up with its answer before the Save that raises it; 151 lies above the 1 to
    // 150 range.
    Dialogs().ExpectBox("Warning", "Downlink or uplink bandwidth range should be 1~150 mega bits/sec!", ui::Answer::Ok);
    page->Ed_DownLink->SetText("151");
    page->Ed_UpLink->SetText("20");
    Act(*page, page->Bt_LinkApply);
    // A refused check stops the Save before any write.
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(page->Ed_DownLink->Text(), "") << "the refused edit is emptied";

    page->Ed_DownLink->SetText("150");
    Act(*page, page->Bt_LinkApply);
    // With Multi-SSID off, only mode rows 0 and 1 are written, then the bandwidths, as two SETs.
    EXPECT_EQ(Logged("SET"), (Texts{ModesSet({0, 2}), BandwidthSet("150", "20")}));
    EXPECT_EQ(page->StatusBar1->SimpleText(), "Save OK!");
    // WDS 1 was not among the rows written, so the device keeps its mode 1.
    EXPECT_EQ(Value(Mode(kWds1)), "1");
    // After a successful Save, the other tabs' copies show the new bandwidths.
    for (ui::Edit* mirror : {page->Ed_DownLBWidth, page->Ed_DownLBand}) EXPECT_EQ(mirror->Text(), "150");
    for (ui::Edit* mirror : {page->Ed_UpLBWidth, page->Ed_UpLBand}) EXPECT_EQ(mirror->Text(), "20");
}

TEST_F(TrafficPageTest, LinkSaveWritesAllSeventeenModesAndAnUnavailablePairKeepsItsMode) {
    ASSERT_TRUE(Started());
    UseFixture();
    OpenedPage<TFM_TrafficCtrl> page(FM_TrafficCtrl);
    Open(page);
    page->UplinkBoxes[1]->SetChecked(false);  // the primary SSID: no longer shaped
    page->DownlinkBoxes[kMultiSsid1]->SetChecked(true);
    Act(*page, page->Bt_LinkApply);
    // The fixture's modes start as {1,2,0,1,2,0,0,0,0,1,2,0,...}. Row 1 goes from 2 to 0 and row
    // kMultiSsid1 from 0 to 1. Rows 3 and 10 are unavailable and still go out as 1 and 2.
    EXPECT_EQ(Logged("SET"),
              (Texts{ModesSet({1, 0, 1, 1, 2, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0}), BandwidthSet("100", "50")}));
    EXPECT_EQ(page->StatusBar1->SimpleText(), "Save OK!");
}

// A mode the page does not understand is named by its interface and kept
// while the user leaves its boxes alone; once the user checks a box of its
// pair, that pick is written, and a refusal of it is a failure, named.
TEST_F(TrafficPageTest, APickOverAModeNotUnderstoodIsWrittenAndItsRefusalIsAFailure) {
    ASSERT_TRUE(Started());
    struct Case {
        const char* name;
        bool refused;  // the device refuses the write of the modes only
    };
    // UseFixture inside the loop restarts the simulator, so the first case's write of mode 1 does
    // not reach the second.
    for (const Case& c : {Case{"taken", false}, Case{"refused", true}}) {
        SCOPED_TRACE(c.name);
        UseFixture();
        // Gives Ethernet a mode with no box state; Pair below shows its pair usable with nothing
        // checked.
        SetValue(Mode(0), "5");
        OpenedPage<TFM_TrafficCtrl> page(FM_TrafficCtrl);
        Open(page);
        const std::string loaded = page->StatusBar1->SimpleText();
        EXPECT_EQ(loaded, std::string(NotUnderstoodPrefix) + "Ethernet: 5") << "named by its box, with its value";
        EXPECT_EQ(Pair(*page, 0), "-ee");

        Act(*page, page->Bt_LinkApply);  // the boxes left alone: the device's mode is kept
        ASSERT_EQ(Logged("SET").size(), 2u);
        // The first SET is the modes, and Mode(0) is left out of it while its boxes are untouched.
        EXPECT_EQ(Logged("SET")[0].find(DeviceOid(Mode(0)) + "="), std::string::npos) << Logged("SET")[0];
        EXPECT_EQ(page->StatusBar1->SimpleText(), "Save OK! Kept as the device holds them: Ethernet: 5.");

        page->DownlinkBoxes[0]->SetChecked(true);
        // Control makes the simulator answer genErr for the Mode(0) object.
        if (c.refused) Control("error " + DeviceOid(Mode(0)) + " genErr");
        Act(*page, page->Bt_LinkApply);
        const Texts sets = Logged("SET");
        ASSERT_EQ(sets.size(), 2u) << "the bandwidths are written whatever the modes' result";
        // The pick now leads the modes SET as downlink, 1.
        EXPECT_EQ(sets[0].rfind(Set(Mode(0), "integer", "1"), 0), 0u) << sets[0];
        EXPECT_EQ(sets[1], BandwidthSet("100", "50"));
        const std::string status = page->StatusBar1->SimpleText();
        if (!c.refused) {
            EXPECT_EQ(status, "Save OK!");
            EXPECT_EQ(Value(Mode(0)), "1");
            continue;
        }
        EXPECT_EQ(status.rfind("Save Fail! ", 0), 0u) << status;
        EXPECT_NE(status.find("(interface modes)"), std::string::npos) << "what failed is named: " << status;
        EXPECT_NE(status.find("Not written: interface modes."), std::string::npos) << status;
        // The refused SET leaves the device's 5 in place.
        EXPECT_EQ(Value(Mode(0)), "5");
    }
}

TEST_F(TrafficPageTest, AFailedLinkSaveSaysSoAndTheOtherTabsKeepTheDevicesBandwidths) {
    ASSERT_TRUE(Started());
    UseFixture();
    OpenedPage<TFM_TrafficCtrl> page(FM_TrafficCtrl);
    Open(page);
    // The downlink bandwidth object answers genErr, so the link tab's bandwidth SET fails.
    Control("error " + DeviceOid(kDownBandwidth) + " genErr");
    page->Ed_DownLink->SetText("120");
    Act(*page, page->Bt_LinkApply);
    EXPECT_EQ(page->StatusBar1->SimpleText().rfind("Save Fail! ", 0), 0u) << page->StatusBar1->SimpleText();
    EXPECT_NE(page->StatusBar1->SimpleText().find("(bandwidths)"), std::string::npos) << "what failed is named";
    // The copies keep the device's 100, not the 120 typed on the link tab.
    EXPECT_EQ(page->Ed_DownLBWidth->Text(), "100");
    EXPECT_EQ(page->Ed_DownLBand->Text(), "100");

    // A later QoS Save writes the bandwidth the device holds, not the one typed.
    Act(*page, page->Bt_QosApply);
    const Texts sets = Logged("SET");
    // Five SETs follow, in order: the QoS state, the bandwidths, the priorities, the limits and
    // the ports.
    ASSERT_EQ(sets.size(), 5u);
    EXPECT_EQ(sets[0], Set(kQosState, "integer", "1"));
    EXPECT_EQ(sets[1], BandwidthSet("100", "50"));
    EXPECT_EQ(page->StatusBar2->SimpleText(), "Save OK!");
}

// A Save checks every group it writes before the first write: one of them
// not read, nothing is written (not the groups before it) and it is named.
TEST_F(TrafficPageTest, ASaveWithAGroupNotReadWritesNothing) {
    struct Case {
        const char* missing;  // the object the device lacks
        // save and bar are member pointers, so one case can name a tab's button and its status
        // bar.
        ui::Button* TFM_TrafficCtrl::*save;
        ui::StatusBar* TFM_TrafficCtrl::*bar;
        const char* named;  // the group not read, as the page shows it
    };
    const Case cases[] = {
        {"dot11UpLinkBandWidth", &TFM_TrafficCtrl::Bt_LinkApply, &TFM_TrafficCtrl::StatusBar1,
         "Downlink Bandwidth(1~150), Uplink Bandwidth(1~150)"},
        {"dot11QosAdvancedPriority", &TFM_TrafficCtrl::Bt_QosApply, &TFM_TrafficCtrl::StatusBar2,
         "ACK/DHCP/ICMP/DNS Priority, Web Traffic Priority"},
    };
    ASSERT_TRUE(Started());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // The simulator restarts without that object, so the group holding it is not read at the
        // opening.
        RestartSimWithout(c.missing);
        OpenedPage<TFM_TrafficCtrl> page(FM_TrafficCtrl);
        Open(page);
        Act(*page, (*page).*c.save);
        EXPECT_EQ(Logged("SET"), Texts{});
        const std::string status = ((*page).*c.bar)->SimpleText();
        // The message leads with "Nothing was written." rather than a device error, and names the
        // unread group by its controls' labels.
        EXPECT_EQ(status.rfind("Nothing was written.", 0), 0u) << "no error of the device's: " << status;
        EXPECT_NE(status.find(c.named), std::string::npos) << status;
    }
}

TEST_F(TrafficPageTest, QosSaveChecksEveryRangeThenMakesItsFiveWrites) {
    ASSERT_TRUE(Started());
    UseFixture();
    OpenedPage<TFM_TrafficCtrl> page(FM_TrafficCtrl);
    Open(page);
    // 99999 lies above 65535, so the start is refused and emptied.
    page->PortStartEdits[3]->SetText("99999");
    Dialogs().ExpectBox("Warning", "Invaild value for the port !", ui::Answer::Ok);
    Act(*page, page->Bt_QosApply);
    EXPECT_EQ(page->PortStartEdits[3]->Text(), "");
    page->PortStartEdits[3]->SetText("9000");
    // An end below its start is refused, but both texts are kept.
    page->PortEndEdits[3]->SetText("8000");
    Dialogs().ExpectBox("Warning", "The end port must be equal or larger than the start port !", ui::Answer::Ok);
    Act(*page, page->Bt_QosApply);
    EXPECT_EQ(page->PortStartEdits[3]->Text(), "9000") << "kept for correcting";
    page->LimitEdits[2]->SetText("101");
    Dialogs().ExpectBox("Warning", "Invaild value for the limit !", ui::Answer::Ok);
    Act(*page, page->Bt_QosApply);
    // Act clears the log each time, so this line covers only the limit refusal's Save; the two
    // earlier refusals are covered by their expected boxes.
    EXPECT_TRUE(Logged("SET").empty());

    page->LimitEdits[2]->SetText("40");
    page->PortEndEdits[3]->SetText("9100");
    // "low" is fourth in the list and is written as 4 for the second combo's object, .3.2.
    pagetest::Pick(page->PriorityCombos[1], "low");
    Act(*page, page->Bt_QosApply);
    const Texts sets = Logged("SET");
    ASSERT_EQ(sets.size(), 5u);
    // find is used rather than equality, because these SETs also carry the other rows' values.
    EXPECT_NE(sets[2].find(Set("E.3.9.2.2.2.1.1.3.2", "integer", "4")), std::string::npos) << sets[2];
    EXPECT_NE(sets[3].find(Set("E.3.9.2.2.2.1.1.4.3", "integer", "40")), std::string::npos) << sets[3];
    EXPECT_EQ(sets[4], Joined({Set("E.3.9.2.2.2.1.1.5.1", "string", sim::QuoteToken("53,67,68")),
                               Set("E.3.9.2.2.2.1.1.5.2", "string", sim::QuoteToken("80,443")),
                               Set("E.3.9.2.2.2.1.1.5.3", "string", sim::QuoteToken("25,110,143")),
                               Set("E.3.9.2.2.2.1.1.5.4", "string", sim::QuoteToken("20,21")),
                               Set("E.3.9.2.2.2.1.1.5.5", "string", sim::QuoteToken("5000-5100")),
                               Set("E.3.9.2.2.2.1.1.5.6", "string", sim::QuoteToken("6000-6100")),
                               Set("E.3.9.2.2.2.1.1.5.7", "string", sim::QuoteToken("7000-7100")),
                               Set("E.3.9.2.2.2.1.1.5.8", "string", sim::QuoteToken("9000-9100"))}))
        << "the fixed ports as read";
    EXPECT_EQ(page->StatusBar2->SimpleText(), "Save OK!");
}

TEST_F(TrafficPageTest, UserClassesTheDeviceLeavesAt0To0AreSavedAsTheyAre) {
    ASSERT_TRUE(Started());
    UseFixture();
    // Three user classes hold "0-0" before the opening.
    for (const char* oid : {"E.3.9.2.2.2.1.1.5.6", "E.3.9.2.2.2.1.1.5.7", "E.3.9.2.2.2.1.1.5.8"})
        SetValue(oid, sim::QuoteToken("0-0"));
    OpenedPage<TFM_TrafficCtrl> page(FM_TrafficCtrl);
    Open(page);
    // PortStartEdits[1] is the class at .5.6, split from "0-0".
    EXPECT_EQ(page->PortStartEdits[1]->Text(), "0");
    Act(*page, page->Bt_QosApply);
    const Texts sets = Logged("SET");
    ASSERT_EQ(sets.size(), 5u);
    for (const char* oid : {"E.3.9.2.2.2.1.1.5.6", "E.3.9.2.2.2.1.1.5.7", "E.3.9.2.2.2.1.1.5.8"})
        EXPECT_NE(sets[4].find(Set(oid, "string", sim::QuoteToken("0-0"))), std::string::npos) << sets[4];
    EXPECT_EQ(page->StatusBar2->SimpleText(), "Save OK!");
}

// A user class whose port text has no "-" (a single port) opens with an
// empty start and the whole text as the end. Untouched, the text goes back
// exactly as the device holds it and its empty start refuses nothing, also
// when the user changed another class; a start typed into it joins the two.
TEST_F(TrafficPageTest, APortTextWithoutADashIsShownAsAnEndAndWrittenBackUntouched) {
    ASSERT_TRUE(Started());
    UseFixture();
    constexpr char kSinglePort[] = "E.3.9.2.2.2.1.1.5.5";
    // Puts a single port, with no dash, in the first user class.
    SetValue(kSinglePort, sim::QuoteToken("8080"));
    OpenedPage<TFM_TrafficCtrl> page(FM_TrafficCtrl);
    Open(page);
    EXPECT_EQ(page->PortStartEdits[0]->Text(), "");
    EXPECT_EQ(page->PortEndEdits[0]->Text(), "8080");
    EXPECT_EQ(page->PortStartEdits[1]->Text(), "6000") << "the other classes split at their dash";

    // The exact varbind the device should get for this class while it is untouched.
    const std::string untouched = Set(kSinglePort, "string", sim::QuoteToken("8080"));
    Act(*page, page->Bt_QosApply);
    Texts sets = Logged("SET");
    ASSERT_EQ(sets.size(), 5u);
    EXPECT_NE(sets[4].find(untouched), std::string::npos) << sets[4];
    EXPECT_EQ(page->StatusBar2->SimpleText(), "Save OK!");

    // Changes only the last class; the first still goes back as 8080, beside 8000-9200.
    page->PortEndEdits[3]->SetText("9200");
    Act(*page, page->Bt_QosApply);
    sets = Logged("SET");
    ASSERT_EQ(sets.size(), 5u);
    EXPECT_NE(sets[4].find(untouched), std::string::npos) << sets[4];
    EXPECT_NE(sets[4].find(Set("E.3.9.2.2.2.1.1.5.8", "string", sim::QuoteToken("8000-9200"))), std::string::npos)
        << sets[4];
    EXPECT_EQ(page->StatusBar2->SimpleText(), "Save OK!");
    EXPECT_EQ(Value(kSinglePort), "8080");

    // A start typed into the dashless class joins with its end text.
    page->PortStartEdits[0]->SetText("8000");
    Act(*page, page->Bt_QosApply);
    EXPECT_EQ(page->StatusBar2->SimpleText(), "Save OK!");
    EXPECT_EQ(Value(kSinglePort), "8000-8080");
}

TEST_F(TrafficPageTest, QosOnWithoutBandwidthIsShownAsTheDeviceHasItAndOnlyTheUserIsRefused) {
    ASSERT_TRUE(Started());
    // QoS is on in the simulator while both bandwidths stay unset.
    SetValue(kQosState, "1");
    OpenedPage<TFM_TrafficCtrl> page(FM_TrafficCtrl);
    Open(page);
    EXPECT_TRUE(page->ChBox_Qos->Checked()) << "no refusal for the device's own state";
    EXPECT_TRUE(page->LimitEdits[0]->Enabled());
    page->ChBox_Qos->SetChecked(false);
    EXPECT_FALSE(page->LimitEdits[0]->Enabled());
    // Checking the box by hand is refused: the dialog appears, and the box and the limits stay
    // off.
    Dialogs().ExpectBox("Warning",
                        "Qos can't enable if uplink and downlink bandwidth are empty in uplink/downlink/setting!",
                        ui::Answer::Ok);
    page->ChBox_Qos->SetChecked(true);
    EXPECT_FALSE(page->ChBox_Qos->Checked());
    EXPECT_FALSE(page->LimitEdits[0]->Enabled());
    // The link tab's edit is only typed, not saved, and that is enough to let QoS be enabled.
    page->Ed_UpLink->SetText("10");
    page->ChBox_Qos->SetChecked(true);
    EXPECT_TRUE(page->ChBox_Qos->Checked()) << "one bandwidth is enough";

    // The QoS tab's bandwidths the device leaves unset show empty and go
    // back as it holds them.
    Act(*page, page->Bt_QosApply);
    const Texts sets = Logged("SET");
    ASSERT_EQ(sets.size(), 5u);
    // The QoS tab's copies still hold the device's 0 and 0, not the unsaved 10.
    EXPECT_EQ(sets[1], BandwidthSet("0", "0"));
    EXPECT_EQ(page->StatusBar2->SimpleText(), "Save OK!");
}

TEST_F(TrafficPageTest, TheManagersSaveWritesItsOwnSettingsOnlyAndTheRuleGroupsFollowItsState) {
    ASSERT_TRUE(Started());
    // An uplink bandwidth on the device lets the manager be enabled; the manager starts disabled
    // here with its rule groups hidden.
    SetValue(kUpBandwidth, "30");
    OpenedPage<TFM_TrafficCtrl> page(FM_TrafficCtrl);
    Open(page);
    EXPECT_FALSE(page->GroupBox7->Visible());
    EXPECT_FALSE(page->GroupBox8->Visible());
    pagetest::Pick(page->Cbox_TrafficMan, "Enable");
    EXPECT_TRUE(page->GroupBox7->Visible());
    EXPECT_TRUE(page->GroupBox8->Visible());
    // A rule typed into the editor is not part of this Save.
    TypeRule(*page, "cam", "192.168.0.9", "", "5");
    Act(*page, page->Bt_TrafficApply);
    // One SET carries the manager state and E.3.9.3.1.2.0, both 1.
    EXPECT_EQ(Logged("SET"), Texts{Set(kManagerStatus, "integer", "1") + " " + Set("E.3.9.3.1.2.0", "integer", "1")})
        << "no rule scalars, no bandwidths, no ports";
    EXPECT_EQ(Status3(*page), "Save OK!");
}

TEST_F(TrafficPageTest, EnablingTheManagerWithoutBandwidthIsRefused) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_TrafficCtrl> page(FM_TrafficCtrl);
    Open(page);
    Dialogs().ExpectBox("Warning",
                        "Traffic Manager can't enable if uplink and downlink bandwidth are empty in "
                        "uplink/downlink/setting!",
                        ui::Answer::Ok);
    // Picking Enable while both bandwidths are unset raises the box, and the groups stay hidden.
    pagetest::Pick(page->Cbox_TrafficMan, "Enable");
    EXPECT_FALSE(page->GroupBox7->Visible());
}

TEST_F(TrafficPageTest, ANewRuleIsAddedAndTheListReadAgain) {
    ASSERT_TRUE(Started());
    UseFixture();
    OpenedPage<TFM_TrafficCtrl> page(FM_TrafficCtrl);
    Open(page);
    TypeRule(*page, "gamma", "192.168.0.30", "", "50");
    Act(*page, page->Bt_TrafficAdd);
    // The empty downlink speed is sent as 0, and the new rule carries action 1.
    EXPECT_EQ(Logged("SET"), Texts{RuleSet("gamma", "192.168.0.30", "0", "50", 1)}) << "an empty speed is 0";
    EXPECT_EQ(Status3(*page), "Add OK!");
    // The list is read again from the device; gamma took the free row between the two rules.
    EXPECT_EQ(Rules(*page), (Texts{"alpha 192.168.0.20 000000000000 10 5", "gamma 192.168.0.30 000000000000 0 50",
                                   "beta 0.0.0.0 00907A0000B0 20 0"}))
        << "the new rule went to the free row";
    EXPECT_EQ(page->Ed_Name->Text(), "");

    // A name already in the list is refused before any write.
    TypeRule(*page, "beta", "192.168.0.31", "1", "");
    Dialogs().ExpectBox("Warning", "The name has exist, please input username again!", ui::Answer::Ok);
    Act(*page, page->Bt_TrafficAdd);
    EXPECT_TRUE(Logged("SET").empty());
}

TEST_F(TrafficPageTest, AnEditDeletesTheOldRuleByItsNameThenAddsTheNewValues) {
    ASSERT_TRUE(Started());
    UseFixture();
    OpenedPage<TFM_TrafficCtrl> page(FM_TrafficCtrl);
    Open(page);
    ChooseRule(*page, 0);
    page->Ed_Name->SetText("delta");
    page->Ed_DLinkSp->SetText("40");
    Act(*page, page->Bt_TrafficAdd);
    // Two SETs: first the delete by the old name, then the add with the new name and speed and the
    // rule's other values.
    EXPECT_EQ(Logged("SET"), (Texts{RuleSet("alpha", "", "", "", 0), RuleSet("delta", "192.168.0.20", "40", "5", 1)}));
    EXPECT_EQ(Status3(*page), "Add OK!");
    EXPECT_EQ(Rules(*page), (Texts{"delta 192.168.0.20 000000000000 40 5", "beta 0.0.0.0 00907A0000B0 20 0"}));
    // Both rule groups are enabled again once the edit ends.
    EXPECT_TRUE(page->GroupBox7->Enabled());
    EXPECT_TRUE(page->GroupBox8->Enabled());

    // Into the name of another rule: refused before anything is deleted.
    ChooseRule(*page, 0);
    page->Ed_Name->SetText("beta");
    Dialogs().ExpectBox("Warning", "The name has exist, please input username again!", ui::Answer::Ok);
    Act(*page, page->Bt_TrafficAdd);
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(Rules(*page).size(), 2u);

    // The rule after the free row: its own name is deleted, not the first one's.
    ChooseRule(*page, 1);
    ASSERT_EQ(page->Ed_Name->Text(), "beta");
    page->Ed_DLinkSp->SetText("30");
    page->Ed_ULinkSp->SetText("10");
    Act(*page, page->Bt_TrafficAdd);
    ASSERT_EQ(Logged("SET").size(), 2u);
    // The delete names beta, the chosen rule after the free row.
    EXPECT_EQ(Logged("SET").front(), RuleSet("beta", "", "", "", 0));
    EXPECT_EQ(Rules(*page).back(), "beta 0.0.0.0 00907A0000B0 30 10");
}

TEST_F(TrafficPageTest, AFailedDeleteHalfEndsTheEditAndTheNextAddReplaysNothing) {
    ASSERT_TRUE(Started());
    UseFixture();
    OpenedPage<TFM_TrafficCtrl> page(FM_TrafficCtrl);
    Open(page);
    ChooseRule(*page, 0);
    page->Ed_Name->SetText("delta");
    // The action object answers genErr; the delete is the first write to carry it.
    Control("error " + DeviceOid(kRuleAction) + " genErr");
    Act(*page, page->Bt_TrafficAdd);
    EXPECT_EQ(Logged("SET").size(), 1u) << "no add after a failed delete";
    EXPECT_EQ(Status3(*page).rfind("Add Fail!", 0), 0u) << Status3(*page);
    EXPECT_EQ(page->Ed_Name->Text(), "delta") << "the new values stay for another try";
    EXPECT_EQ(Rules(*page).size(), 2u);
    EXPECT_TRUE(page->GroupBox7->Enabled());

    // After Clear, the Add sends only the new rule; the failed delete of alpha is not tried again.
    page->Bt_TrafficClear->Click();
    TypeRule(*page, "omega", "192.168.0.40", "3", "");
    Act(*page, page->Bt_TrafficAdd);
    EXPECT_EQ(Logged("SET"), Texts{RuleSet("omega", "192.168.0.40", "3", "0", 1)});
    EXPECT_EQ(Rules(*page).size(), 3u);
}

TEST_F(TrafficPageTest, AFailedReAddNamesTheRuleThatIsNowMissing) {
    ASSERT_TRUE(Started());
    UseFixture();
    OpenedPage<TFM_TrafficCtrl> page(FM_TrafficCtrl);
    Open(page);
    ChooseRule(*page, 0);
    page->Ed_Name->SetText("delta");
    Control("error " + DeviceOid(kRuleIp) + " genErr");  // the add writes the IP, the delete does not
    Act(*page, page->Bt_TrafficAdd);
    // The delete went through and the add failed, so two SETs were sent.
    EXPECT_EQ(Logged("SET").size(), 2u);
    EXPECT_NE(Status3(*page).find("\"alpha\" was deleted"), std::string::npos) << Status3(*page);
    EXPECT_EQ(Rules(*page), Texts{"beta 0.0.0.0 00907A0000B0 20 0"}) << "the list shows the device";
    EXPECT_EQ(page->Ed_Name->Text(), "delta");
}

TEST_F(TrafficPageTest, DeleteRemovesTheChosenRuleByItsOwnName) {
    ASSERT_TRUE(Started());
    UseFixture();
    OpenedPage<TFM_TrafficCtrl> page(FM_TrafficCtrl);
    Open(page);
    ChooseRule(*page, 1);
    page->Ed_Name->SetText("alpha");  // typed after the choice: not what is deleted
    Dialogs().ExpectBox("Warning", "Are you sure that you want to delete this entry?", ui::Answer::Cancel);
    Act(*page, page->Bt_TrafficDel);
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(page->Ed_Name->Text(), "") << "Cancel still empties the editor";

    ChooseRule(*page, 1);
    // The delete SET fails with genErr.
    Control("error " + DeviceOid(kRuleAction) + " genErr");
    Dialogs().ExpectBox("Warning", "Are you sure that you want to delete this entry?", ui::Answer::Ok);
    Act(*page, page->Bt_TrafficDel);
    EXPECT_EQ(Status3(*page).rfind("Delete Fail!", 0), 0u) << Status3(*page);

    ChooseRule(*page, 1);
    // The typed name is ignored; the chosen rule, beta, is the one deleted.
    page->Ed_Name->SetText("alpha");
    Dialogs().ExpectBox("Warning", "Are you sure that you want to delete this entry?", ui::Answer::Ok);
    Act(*page, page->Bt_TrafficDel);
    EXPECT_EQ(Logged("SET"), Texts{RuleSet("beta", "", "", "", 0)});
    EXPECT_EQ(Status3(*page), "Delete OK!");
    EXPECT_EQ(Rules(*page), Texts{"alpha 192.168.0.20 000000000000 10 5"});
}

TEST_F(TrafficPageTest, ADeviceWithShortSsidAndWdsTablesLeavesTheMissingRowsUnavailable) {
    ASSERT_TRUE(Started());
    RestartSimWithout({"dot11MssIndividualState", "dot11RemoteApMacAddressList"},
                      {"--fixture", kFixtures + "/traffic_short.txt"});
    OpenedPage<TFM_TrafficCtrl> page(FM_TrafficCtrl);
    Open(page);
    for (int row = 0; row < TrafficInterface::Count; ++row) {
        // Rows 0 to 3 and WDS 1 and 2 are usable, matching three SSID states and two peers read
        // from the short fixture.
        const bool listed = row < kMultiSsid1 + 2 || (row >= kWds1 && row < kWds1 + 2);
        EXPECT_EQ(page->DownlinkBoxes[row]->Enabled(), listed) << row;
        EXPECT_EQ(page->UplinkBoxes[row]->Enabled(), listed) << row;
    }
}

TEST_F(TrafficPageTest, ClosingWithTheRuleListsReadOutstandingIsSafe) {
    ASSERT_TRUE(Started());
    UseFixture();
    {
        OpenedPage<TFM_TrafficCtrl> page(FM_TrafficCtrl);
        Open(page);
        TypeRule(*page, "late", "192.168.0.50", "1", "");
        // Answers are delayed by 300, which RunFor(400) below outlasts, so the list read after the
        // add is still outstanding when the page closes.
        Control("delay 300");
        page->Bt_TrafficAdd->Click();  // the add is taken; the list is read again
        EXPECT_TRUE(page->TrafficRuleListRequest->busy);
    }
    // Destroying the page clears FM_TrafficCtrl.
    EXPECT_EQ(FM_TrafficCtrl, nullptr);
    RunFor(400);  // the late answer arrives to nothing
    // Later tests get undelayed answers again.
    Control("delay 0");
}

}  // namespace
