// The ARP Spoofing Prevention page against the simulated access point: what
// it lists (used rows only, by their walked index), every write of Add,
// rewrite, Delete, Delete all and Save as the device receives it, the
// limits and duplicate checks by value, and every input check.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/common/messages.h"
#include "pages/common/write_action.h"
#include "pages/common/walked_rows.h"
#include "pages/common/write_journal.h"
#include "pages/network/arp_spoofing_page.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/list_view.h"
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

constexpr char kApMode[] = "E.2.1.3.3.1.1.1.28.1";
// The prevention status scalar: it is read into CB_APPstatus, where "1" shows Enable, and written
// as an integer by Save.
constexpr char kStatus[] = "E.3.15.1.1.0";
// Holds arp_seven.txt, with seven gateways and row 4 free, and arp_gap.txt, with gateways in rows
// 1 and 3 and row 2 free, as the tests' expectations show.
const std::string kFixtures = VAP_NETWORK_FIXTURES;

// Per-row column objects are the table's column prefix followed by the walked index, e.g.
// ListIp(3) is "E.3.15.2.4.1.2.3"; that index is what the list's Index column shows.
std::string ListIp(int row) { return "E.3.15.2.4.1.2." + std::to_string(row); }
std::string ListMac(int row) { return "E.3.15.2.4.1.3." + std::to_string(row); }

// A MAC address as the simulator logs it: the six octets of a string.
std::string MacOnWire(const std::string& hex) {
    std::string octets;
    // Each pair of hex digits becomes one byte: "00907A" gives the bytes 0x00, 0x90 and 0x7A. An
    // odd last digit is dropped, since the loop needs two digits left.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) octets += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return "string:" + sim::QuoteToken(octets);
}

// The SET of the entry scalars with their action.
std::string EntrySet(const std::string& ip, const std::string& mac, int action) {
    // An add or delete goes out as one SET of the IP, MAC and action scalars in that order; the
    // tests expect action 1 for Add and 0 for Delete.
    return DeviceOid("E.3.15.2.1.0") + "=ipaddress:" + ip + " " + DeviceOid("E.3.15.2.2.0") + "=" + MacOnWire(mac) + " " +
           DeviceOid("E.3.15.2.3.0") + "=integer:" + std::to_string(action);
}

// A rewrite of a selected gateway goes to that row's own columns and carries no action.
std::string RowSet(int row, const std::string& ip, const std::string& mac) {
    return DeviceOid(ListIp(row)) + "=ipaddress:" + ip + " " + DeviceOid(ListMac(row)) + "=" + MacOnWire(mac);
}

class ArpPageTest : public pagetest::PageTest {
protected:
    // Waits until no write or read of the page is outstanding.
    // The page opened and its list read.
    void Open(OpenedPage<TFM_ARPSpoofing>& page) { ASSERT_TRUE(Settle(*page)); }

    static Texts Listed(const TFM_ARPSpoofing& page) {
        Texts rows;
        for (int i = 0; i < page.LV_ListViewUser->ItemCount(); ++i) {
            const ui::ListItem& row = *page.LV_ListViewUser->Item(i);
            rows.push_back(row.Caption() + " " + row.SubItem(0) + " " + row.SubItem(1));
        }
        return rows;
    }
    static void Select(TFM_ARPSpoofing& page, int position) {
        // OnClick is called by hand after the selection so that the page's click handler runs as
        // it would for a user's click.
        page.LV_ListViewUser->Item(position)->SetSelected(true);
        page.LV_ListViewUser->OnClick(page.LV_ListViewUser);
    }
    static void Type(TFM_ARPSpoofing& page, const std::string& ip, const std::string& mac) {
        page.Ed_IpAddress->SetText(ip);
        page.Ed_MacAddress->SetText(mac);
    }
    void Act(TFM_ARPSpoofing& page, ui::Button* button) {
        // Clearing the log first leaves only this action's writes in Logged, and Settle waits for
        // those writes and for any read that follows them.
        Control("clearlog");
        button->Click();
        EXPECT_TRUE(Settle(page));
    }
};

TEST_F(ArpPageTest, OpensWithTheDevicesStatusAndGatewaysAtItsPlaces) {
    ASSERT_TRUE(Started());
    SetValue(kStatus, "1");
    OpenedPage<TFM_ARPSpoofing> page(FM_ARPSpoofing);
    // Checked before Open: the page keeps Add disabled until its list has been read.
    EXPECT_FALSE(page->Btn_Add->Enabled()) << "Add waits for the list";
    Open(page);
    EXPECT_EQ(page->Caption(), "Advanced \\ARP Spoofing Prevention");
    EXPECT_EQ(pagetest::Items(page->CB_APPstatus), (Texts{"Disable", "Enable"}));
    EXPECT_EQ(page->CB_APPstatus->Text(), "Enable");
    EXPECT_EQ(Listed(*page), (Texts{"1 192.168.0.1 00907A000001", "2 192.168.0.254 00907A0000FE"}))
        << "the six free rows are not listed";
    EXPECT_EQ(page->LV_ListViewUser->ColumnCount(), 3);
    const Texts columns = {"Index", "Gateway IP Address", "Gateway MAC Address"};
    const int widths[] = {40, 150, 150};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(page->LV_ListViewUser->ColumnCaption(c), columns[c]);
        EXPECT_EQ(page->LV_ListViewUser->ColumnWidth(c), widths[c]);
    }
    EXPECT_TRUE(page->Btn_Add->Enabled());
    EXPECT_TRUE(page->Btn_Delall->Enabled());
    EXPECT_FALSE(page->Btn_Del->Enabled());
    EXPECT_EQ(page->Ed_MacAddress->MaxLength(), 12);
    // These three controls exist on the page but are never shown.
    for (ui::Control* hidden : {static_cast<ui::Control*>(page->CB_ApMode), static_cast<ui::Control*>(page->CB_Action),
                                static_cast<ui::Control*>(page->Ed_Index)})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name();
    EXPECT_EQ(Status(*page), "");
    SavePicture(*page, "arp-spoofing-page");
}

TEST_F(ArpPageTest, DisableLocksTheEditingGroupsButNotSave) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_ARPSpoofing> page(FM_ARPSpoofing);
    Open(page);
    // Without the status set, the page opens with Disable, which disables both groups and every
    // editing button, but not Save.
    ASSERT_EQ(page->CB_APPstatus->Text(), "Disable");
    for (ui::Control* c : std::initializer_list<ui::Control*>{page->GroupBox1, page->GroupBox2, page->Btn_Add,
                                                              page->Btn_Clear, page->Btn_Del, page->Btn_Delall})
        EXPECT_FALSE(c->Enabled()) << c->Name();
    EXPECT_TRUE(page->Btn_Save->Enabled());
    pagetest::Pick(page->CB_APPstatus, "Enable");
    for (ui::Control* c : std::initializer_list<ui::Control*>{page->GroupBox1, page->GroupBox2, page->Btn_Add,
                                                              page->Btn_Clear, page->Btn_Delall})
        EXPECT_TRUE(c->Enabled()) << c->Name();
    // Enable re-enables everything except Delete, which also needs a selected row.
    EXPECT_FALSE(page->Btn_Del->Enabled()) << "no row is selected";
}

TEST_F(ArpPageTest, SaveWritesTheStatusAndWirelessClientModeLocksItWithoutWritingIt) {
    ASSERT_TRUE(Started());
    {
        OpenedPage<TFM_ARPSpoofing> page(FM_ARPSpoofing);
        Open(page);
        pagetest::Pick(page->CB_APPstatus, "Enable");
        Act(*page, page->Btn_Save);
        EXPECT_EQ(Logged("SET"), Texts{DeviceOid(kStatus) + "=integer:1"});
        EXPECT_EQ(Status(*page), "Save OK!");
        // genErr on the status write makes Save fail; the message must begin with "Save Error! "
        // and name the status group.
        Control("error " + DeviceOid(kStatus) + " genErr");
        Act(*page, page->Btn_Save);
        EXPECT_EQ(Status(*page).rfind("Save Error! ", 0), 0u) << Status(*page);
        EXPECT_NE(Status(*page).find("(ARP spoofing prevention)"), std::string::npos) << "what failed is named";
    }
    // With kApMode at 4 the page shows Disable and locks it, and Save writes nothing, so the
    // device keeps its status of 1.
    SetValue(kApMode, "4");
    OpenedPage<TFM_ARPSpoofing> page(FM_ARPSpoofing);
    Open(page);
    EXPECT_EQ(page->CB_APPstatus->Text(), "Disable");
    EXPECT_FALSE(page->CB_APPstatus->Enabled());
    EXPECT_FALSE(page->GroupBox1->Enabled());
    // The Disable shown is the page's own: Save leaves the device's value.
    ASSERT_EQ(Value(kStatus), "1");
    Act(*page, page->Btn_Save);
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(Value(kStatus), "1");
    EXPECT_EQ(Status(*page),
              "Nothing was written: in Wireless Client mode ARP spoofing prevention stays as the device has it.");
}

TEST_F(ArpPageTest, AnUnreadStatusIsNotWrittenBack) {
    ASSERT_TRUE(Started());
    // The status object is left out of the simulator, so its read fails; picking a value
    // afterwards still writes nothing, and the message is the page's own, not a device error.
    RestartSimWithout("dot11ARPSpoofingPreventionStatus");
    OpenedPage<TFM_ARPSpoofing> page(FM_ARPSpoofing);
    Open(page);
    EXPECT_NE(Status(*page).find("Not read from the device: ARP Spoofing Prevention"), std::string::npos) << Status(*page);
    page->CB_APPstatus->SetItemIndex(1);
    Act(*page, page->Btn_Save);
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(Status(*page).rfind("Nothing was written.", 0), 0u) << "no error of the device's: " << Status(*page);
}

TEST_F(ArpPageTest, AddWritesTheEntryWithActionAddAndReadsTheListAgain) {
    ASSERT_TRUE(Started());
    SetValue(kStatus, "1");
    OpenedPage<TFM_ARPSpoofing> page(FM_ARPSpoofing);
    Open(page);
    // The MAC typed in lower case is sent and listed in upper case, and the new gateway takes
    // index 3 after the two listed. Both fields are cleared and the page stays in add mode.
    Type(*page, "10.1.1.1", "00aa00bb00cc");
    Act(*page, page->Btn_Add);
    EXPECT_EQ(Logged("SET"), Texts{EntrySet("10.1.1.1", "00AA00BB00CC", 1)});
    EXPECT_EQ(Listed(*page).back(), "3 10.1.1.1 00AA00BB00CC");
    EXPECT_EQ(Status(*page), MessageText(VK_OK));
    EXPECT_EQ(page->Ed_IpAddress->Text(), "");
    EXPECT_EQ(page->Ed_MacAddress->Text(), "");
    EXPECT_TRUE(page->AddMode);

    // The device refuses the action scalar. The failure names the gateway-entry group, and no GET
    // follows, so the list is not read again after a failed add.
    Control("error " + DeviceOid("E.3.15.2.3.0") + " genErr");
    Type(*page, "10.1.1.2", "00AA00BB00CD");
    Act(*page, page->Btn_Add);
    EXPECT_EQ(Status(*page).rfind("Set Error! ", 0), 0u) << Status(*page);
    EXPECT_NE(Status(*page).find("(gateway entry)"), std::string::npos) << "the failure names its group";
    EXPECT_EQ(Logged("GET").size(), 0u) << "a failed add reads nothing";
}

TEST_F(ArpPageTest, AddBeforeTheListIsReadWritesNothing) {
    ASSERT_TRUE(Started());
    SetValue(kStatus, "1");
    OpenedPage<TFM_ARPSpoofing> page(FM_ARPSpoofing);
    Control("clearlog");
    Type(*page, "10.1.1.1", "00AA00BB00CC");
    // The handler is called directly because the button is still disabled before the list is read;
    // the guard inside the handler must stop the write.
    page->Btn_AddClick(page->Btn_Add);  // as if the button were usable
    ASSERT_TRUE(Settle(*page));
    EXPECT_TRUE(Logged("SET").empty());
}

TEST_F(ArpPageTest, TheLimitCountsGatewaysAndAFreeRowBetweenThemTakesTheEighth) {
    ASSERT_TRUE(Started());
    RestartSim({"--fixture", kFixtures + "/arp_seven.txt"});
    SetValue(kStatus, "1");
    OpenedPage<TFM_ARPSpoofing> page(FM_ARPSpoofing);
    Open(page);
    // Seven gateways: one Add fills row 4, the first free row between them, which makes eight; the
    // next Add hits the limit, gets the warning box, and writes nothing.
    ASSERT_EQ(page->GatewayCount(), 7);
    Type(*page, "10.0.0.4", "00907A000004");
    Act(*page, page->Btn_Add);
    EXPECT_EQ(Value(ListIp(4)), "10.0.0.4") << "the device's first free row";
    ASSERT_EQ(page->GatewayCount(), 8);
    Type(*page, "10.0.0.9", "00907A000009");
    Dialogs().ExpectBox("Warning", "The Max number is 8,is full now!", ui::Answer::Ok);
    Act(*page, page->Btn_Add);
    EXPECT_TRUE(Logged("SET").empty());
}

TEST_F(ArpPageTest, ARewriteGoesToTheSelectedRowByItsIndex) {
    ASSERT_TRUE(Started());
    RestartSim({"--fixture", kFixtures + "/arp_gap.txt"});
    SetValue(kStatus, "1");
    OpenedPage<TFM_ARPSpoofing> page(FM_ARPSpoofing);
    Open(page);
    ASSERT_EQ(Listed(*page), (Texts{"1 192.168.0.1 00907A000001", "3 10.0.0.3 00907A000003"}));
    // In the gap fixture, list position 1 is index 3, so the rewrite goes to row 3's columns and
    // row 2 stays at 0.0.0.0.
    Select(*page, 1);
    EXPECT_FALSE(page->AddMode);
    EXPECT_TRUE(page->Btn_Del->Enabled());
    EXPECT_EQ(page->Ed_IpAddress->Text(), "10.0.0.3");
    page->Ed_IpAddress->SetText("10.0.0.33");
    Act(*page, page->Btn_Add);
    EXPECT_EQ(Logged("SET"), Texts{RowSet(3, "10.0.0.33", "00907A000003")});
    EXPECT_EQ(Listed(*page), (Texts{"1 192.168.0.1 00907A000001", "3 10.0.0.33 00907A000003"}));
    EXPECT_EQ(Value(ListIp(2)), "0.0.0.0");
    EXPECT_EQ(Status(*page), "Set OK!");

    // Unchanged, the row passes its own duplicate check.
    Select(*page, 0);
    Act(*page, page->Btn_Add);
    EXPECT_EQ(Logged("SET"), Texts{RowSet(1, "192.168.0.1", "00907A000001")});

    Select(*page, 0);
    // With the row's IP column refused, the status carries an error rather than "Set OK!".
    Control("error " + DeviceOid(ListIp(1)) + " genErr");
    Act(*page, page->Btn_Add);
    EXPECT_NE(Status(*page), "Set OK!");
    EXPECT_FALSE(Status(*page).empty());
}

TEST_F(ArpPageTest, DuplicatesAreFoundByValue) {
    ASSERT_TRUE(Started());
    SetValue(kStatus, "1");
    OpenedPage<TFM_ARPSpoofing> page(FM_ARPSpoofing);
    Open(page);
    ShowActive(*page);
    struct Case {
        const char* ip;
        const char* mac;
        int selected;  // -1: a new entry
        const char* message;
        ui::Edit* TFM_ARPSpoofing::*focus;
    } const cases[] = {
        {"192.168.000.001", "00AA00BB00CC", -1, "The IP Address has already been added in the list!",
         &TFM_ARPSpoofing::Ed_IpAddress},
        {"10.1.1.1", "00907a0000fe", -1, "The MAC Address has already been added in the list!",
         &TFM_ARPSpoofing::Ed_MacAddress},
        {"192.168.0.254", "00907A000001", 0, "The IP Address has already been added in the list!",
         &TFM_ARPSpoofing::Ed_IpAddress},
        {"192.168.0.1", "00907A0000fe", 0, "The MAC Address has already been added in the list!",
         &TFM_ARPSpoofing::Ed_MacAddress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ip) + " " + c.mac);
        if (c.selected >= 0)
            Select(*page, c.selected);
        else
            page->LV_ListViewUser->SetSelected(nullptr);
        Type(*page, c.ip, c.mac);
        Dialogs().ExpectBox("Warning", c.message, ui::Answer::Ok);
        Act(*page, page->Btn_Add);
        EXPECT_TRUE(Logged("SET").empty());
        EXPECT_TRUE(((*page).*(c.focus))->Focused());
    }
}

TEST_F(ArpPageTest, EachInputCheckRefusesWithItsMessageAndFocus) {
    ASSERT_TRUE(Started());
    SetValue(kStatus, "1");
    OpenedPage<TFM_ARPSpoofing> page(FM_ARPSpoofing);
    Open(page);
    ShowActive(*page);
    // `cleared` marks the checks that also empty the field: the malformed IP, the loopback IP and
    // both MACs of the wrong length. A blank IP and an invalid 12-digit MAC keep their text, and
    // the two length errors use the caption "Error" instead of "Warning".
    struct Case {
        const char* ip;
        const char* mac;
        const char* caption;
        const char* message;
        ui::Edit* TFM_ARPSpoofing::*focus;
        bool cleared;
    } const cases[] = {
        {"", "00AA00BB00CC", "Warning", "The IP Address can not be blank!", &TFM_ARPSpoofing::Ed_IpAddress, false},
        {"10.1.1", "00AA00BB00CC", "Warning", "Please input valid IP Address.", &TFM_ARPSpoofing::Ed_IpAddress, true},
        {"127.0.0.1", "00AA00BB00CC", "Warning", "Please input valid IP Address.", &TFM_ARPSpoofing::Ed_IpAddress,
         true},
        {"10.1.1.1", "00AA00BB00C", "Error", "The length is 12 MAC Address.", &TFM_ARPSpoofing::Ed_MacAddress, true},
        {"10.1.1.1", "", "Error", "The length is 12 MAC Address.", &TFM_ARPSpoofing::Ed_MacAddress, true},
        {"10.1.1.1", "000000000000", "Warning", "Invalid MAC Address.", &TFM_ARPSpoofing::Ed_MacAddress, false},
        {"10.1.1.1", "01AA00BB00CC", "Warning", "Invalid MAC Address.", &TFM_ARPSpoofing::Ed_MacAddress, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ip) + " " + c.mac);
        Type(*page, c.ip, c.mac);
        Dialogs().ExpectBox(c.caption, c.message, ui::Answer::Ok);
        Act(*page, page->Btn_Add);
        EXPECT_TRUE(Logged("SET").empty());
        ui::Edit* focus = (*page).*(c.focus);
        EXPECT_TRUE(focus->Focused());
        EXPECT_EQ(focus->Text(), c.cleared ? "" : (focus == page->Ed_IpAddress ? c.ip : c.mac));
    }
    // Every box the cases expected was shown; none is left waiting.
    EXPECT_EQ(Dialogs().PendingCount(), 0u);
}

TEST_F(ArpPageTest, DeleteWritesTheSelectedGatewayWithActionDelete) {
    ASSERT_TRUE(Started());
    SetValue(kStatus, "1");
    OpenedPage<TFM_ARPSpoofing> page(FM_ARPSpoofing);
    Open(page);
    // With no row selected, Delete writes nothing.
    Act(*page, page->Btn_Del);
    EXPECT_TRUE(Logged("SET").empty()) << "nothing is selected";
    Select(*page, 1);
    page->Ed_IpAddress->SetText("10.9.9.9");  // typed after the selection: the row is deleted all the same
    Act(*page, page->Btn_Del);
    // The delete carries the selected row's own IP and MAC with action 0, ignoring the typed IP;
    // afterwards no row is selected, so Delete is disabled again.
    EXPECT_EQ(Logged("SET"), Texts{EntrySet("192.168.0.254", "00907A0000FE", 0)});
    EXPECT_EQ(Listed(*page), Texts{"1 192.168.0.1 00907A000001"});
    EXPECT_FALSE(page->Btn_Del->Enabled());
}

TEST_F(ArpPageTest, DeleteAllAsksThenDeletesEveryGatewayAndReadsTheListOnce) {
    ASSERT_TRUE(Started());
    RestartSim({"--fixture", kFixtures + "/arp_gap.txt"});
    SetValue(kStatus, "1");
    OpenedPage<TFM_ARPSpoofing> page(FM_ARPSpoofing);
    Open(page);
    // Cancel at the question writes nothing and leaves both gateways.
    Dialogs().ExpectBox("Warning", "Are you sure delete all the rules?", ui::Answer::Cancel);
    Act(*page, page->Btn_Delall);
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(page->GatewayCount(), 2);

    Dialogs().ExpectBox("Warning", "Are you sure delete all the rules?", ui::Answer::Ok);
    // Cleared first so that SentValues holds only Delete all's records: two deletes of three
    // objects each make 6.
    ClearSentValues();
    Act(*page, page->Btn_Delall);
    EXPECT_EQ(Logged("SET"), (Texts{EntrySet("192.168.0.1", "00907A000001", 0), EntrySet("10.0.0.3", "00907A000003", 0)}));
    // Each delete went out as a write of the action: IP, MAC and action, each
    // by the action's rule where it differs from what was written before.
    ASSERT_EQ(SentValues().size(), 6u);
    for (const SentValue& sent : SentValues()) {
        EXPECT_EQ(sent.action, "Delete all") << sent.object;
        if (sent.object == "dot11ARPSpoofingPreventionAction" && sent.kind == SentKind::Held) continue;
        EXPECT_EQ(sent.kind, SentKind::Derived) << sent.object << " = " << sent.value;
        EXPECT_EQ(sent.rule, "Delete all deletes every listed gateway") << sent.object;
    }
    EXPECT_EQ(page->GatewayCount(), 0);
    EXPECT_EQ(Status(*page), "Set OK!");
    EXPECT_FALSE(page->Btn_Delall->Enabled());
    EXPECT_EQ(Value(ListIp(3)), "0.0.0.0");
}

TEST_F(ArpPageTest, DeleteAllIsRefusedWhileTheListIsBeingWalked) {
    ASSERT_TRUE(Started());
    SetValue(kStatus, "1");
    OpenedPage<TFM_ARPSpoofing> page(FM_ARPSpoofing);
    Open(page);
    ASSERT_TRUE(page->Btn_Delall->Enabled());
    // The delay lets the test catch the moment when Add's answer has started the walk (the list
    // request busy, the entry request done); Delete all then refuses at once, and the walk's end
    // leaves that refusal as the status.
    Control("delay 300");
    Type(*page, "10.1.1.1", "00aa00bb00cc");
    page->Btn_Add->Click();  // its answer starts a walk of the list
    ASSERT_TRUE(RunUntil([&] { return page->ArpListRequest->busy && !page->ArpEntryRequest->busy; }));
    Control("clearlog");
    page->Btn_Delall->Click();  // no question: nothing is deleted
    EXPECT_EQ(Status(*page), WalkRunningText);
    Control("delay 0");
    ASSERT_TRUE(Settle(*page));
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(Listed(*page).back(), "3 10.1.1.1 00AA00BB00CC");
    EXPECT_EQ(Status(*page), WalkRunningText) << "the walk's end does not cover the refusal";
}

TEST_F(ArpPageTest, AFailedDeleteInDeleteAllIsReported) {
    ASSERT_TRUE(Started());
    SetValue(kStatus, "1");
    OpenedPage<TFM_ARPSpoofing> page(FM_ARPSpoofing);
    Open(page);
    // The device refuses the second delete: the first gateway is gone then.
    SetValue(ListMac(2), "00907A0000FD");
    Dialogs().ExpectBox("Warning", "Are you sure delete all the rules?", ui::Answer::Ok);
    Act(*page, page->Btn_Delall);
    EXPECT_EQ(Logged("SET").size(), 2u);
    const std::string status = Status(*page);
    EXPECT_EQ(status.rfind("Set Error! ", 0), 0u) << status;
    EXPECT_NE(status.find("(gateway 192.168.0.254)"), std::string::npos) << "the refused delete is named: " << status;
    EXPECT_EQ(status.find("192.168.0.1)"), std::string::npos) << "the deleted one is not: " << status;
    EXPECT_EQ(Listed(*page), Texts{"2 192.168.0.254 00907A0000FD"});
}

// A delete left unanswered ends Delete all: the gateways after it are not
// sent, and the end names them.
TEST_F(ArpPageTest, ADeleteLeftUnansweredEndsDeleteAllAndNamesWhatWasNotDeleted) {
    ASSERT_TRUE(Started());
    RestartSim({"--fixture", kFixtures + "/arp_seven.txt"});
    SetValue(kStatus, "1");
    OpenedPage<TFM_ARPSpoofing> page(FM_ARPSpoofing);
    Open(page);
    const Texts before = Listed(*page);
    ASSERT_GE(before.size(), 3u);
    Control("sets lose after 1");  // the first delete is taken, the second never answered
    Dialogs().ExpectBox("Warning", "Are you sure delete all the rules?", ui::Answer::Ok);
    Act(*page, page->Btn_Delall);
    Control("sets answer");
    const std::string status = Status(*page);
    EXPECT_EQ(status.rfind("Set Error! ", 0), 0u) << status;
    // A listed row reads "index IP MAC".
    const auto ipOf = [&before](size_t n) {
        const size_t first = before[n].find(' ');
        return before[n].substr(first + 1, before[n].rfind(' ') - first - 1);
    };
    EXPECT_NE(status.find("(gateway " + ipOf(1) + ")"), std::string::npos) << "the unanswered one: " << status;
    const std::string notWritten = status.substr(status.find("Not written: "));
    for (size_t n = 2; n < before.size(); ++n)
        EXPECT_NE(notWritten.find("gateway " + ipOf(n)), std::string::npos) << "never sent: " << status;
    EXPECT_EQ(notWritten.find("gateway " + ipOf(0)), std::string::npos) << "the first was deleted: " << status;
    // No SET logged after the lost one may carry a later gateway's IP, which shows that the action
    // stopped sending.
    for (const std::string& set : Logged("SET"))
        for (size_t n = 2; n < before.size(); ++n)
            EXPECT_EQ(set.find(ipOf(n)), std::string::npos) << "sent after the action ended: " << set;
}

TEST_F(ArpPageTest, ClosingWithAnAnswerOutstandingLeavesNothingBehind) {
    ASSERT_TRUE(Started());
    SetValue(kStatus, "1");
    OpenedPage<TFM_ARPSpoofing> page(FM_ARPSpoofing);
    Open(page);
    // The delay keeps Add's answer outstanding while the page closes; RunFor gives that answer
    // time to arrive, and the page's global pointer must already be null.
    Control("delay 400");
    Type(*page, "10.1.1.1", "00AA00BB00CC");
    page->Btn_Add->Click();
    page.Close();
    RunFor(1000);
    EXPECT_EQ(FM_ARPSpoofing, nullptr);
}

}  // namespace
