// The DHCP Server page against the simulated access point: the opening load,
// the dynamic pool's Save and Disable, static entries added, rewritten and
// deleted by their row's index (free rows in the middle, a full table,
// duplicates by value, failed writes), the lease lists and closing while
// answers are still on their way.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "library/snmp_binding/global_session.h"
#include "library/snmp/netsnmp_engine.h"
#include "pages/common/write_action.h"
#include "pages/common/page_groups.h"
#include "shell/device_liveness.h"
#include "pages/network/dhcp_page.h"
#include "pages/network/dhcp_page_texts.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_view.h"
#include "platform/ui/page_control.h"
#include "platform/ui/status_bar.h"
#include "shell/new_req2edit.h"
#include "tests/pages/page_test_support.h"

namespace {

using pagetest::DeviceOid;
using pagetest::OpenedPage;
using Texts = std::vector<std::string>;
// How long a test waits for the page's reads and writes to end: the
// condition ends the wait, the bound only a page that hangs (a busy machine
// may take many seconds for a long walk).

constexpr char kApMode[] = "E.2.1.3.3.1.1.1.28.1";
// The server switch: the page writes it as integer 1 or 0 before any pool write.
constexpr char kServer[] = "E.3.1.1.0";
// The static server switch; UseGapFixture sets it to 1 so the static tab opens enabled.
constexpr char kStaticControl[] = "E.3.1.3.1.0";
// Domain-name status, the dn the enable rules take; 1 and 2 decide which tab writes a domain name.
constexpr char kNameStatus[] = "E.3.1.2.3.0";
// The pool's end address; the page writes the end, not the count the user types.
constexpr char kPoolEnd[] = "E.3.1.2.2.1.4.1";
constexpr char kPoolDomain[] = "E.3.1.2.2.1.10.1";
constexpr char kDelete[] = "E.3.1.3.3.0";
// Directory holding the dhcp_gap.txt and dhcp_full.txt fixtures.
const std::string kFixtures = VAP_NETWORK_FIXTURES;

// Names one cell of the static table by column and 1-based row, which is the index Lb_Index shows:
// StaticCell(4, 2) is "E.3.1.3.2.1.4.2".
std::string StaticCell(int column, int row) {
    return "E.3.1.3.2.1." + std::to_string(column) + "." + std::to_string(row);
}
constexpr int kHostColumn = 3;
constexpr int kIpColumn = 4;

class DhcpPageTest : public pagetest::PageTest {
protected:
    // Waits until no request of the page is outstanding.
    void Open(OpenedPage<TFM_DHCP>& page) { ASSERT_TRUE(Settle(*page)); }
    // Setting the index alone is not taken as a tab change, so OnChange is called as a user's
    // switch would trigger it. The wait then covers the reads that tab starts.
    void ChooseTab(TFM_DHCP& page, int tab) {
        page.PageControl1->SetActivePageIndex(tab);
        page.PageControl1->OnChange(page.PageControl1);
        EXPECT_TRUE(Settle(page));
    }
    // Clearing the log first leaves Logged with only what this click sent.
    void Act(TFM_DHCP& page, ui::Button* button) {
        Control("clearlog");
        button->Click();
        EXPECT_TRUE(Settle(page));
    }
    static Texts Rows(const ui::ListView& view) { return pagetest::ListRows(view, " "); }
    // Selecting alone does not load the editor; the OnClick call makes the page fill Lb_Index and
    // the fields from the chosen row.
    static void Choose(TFM_DHCP& page, int entry) {
        page.User_ListView->Item(entry)->SetSelected(true);
        page.User_ListView->OnClick(page.User_ListView);
    }
    // Gateway, WINS, DNS and domain name are left as they are; the mask is set so check 7 passes.
    static void TypeEntry(TFM_DHCP& page, const std::string& host, const std::string& ip, const std::string& mac) {
        page.ED_StaticHostName->SetText(host);
        page.ED_StaticAssignIP->SetText(ip);
        page.ED_StaticAssignMAC->SetText(mac);
        page.ED_StaticSubMask->SetText("255.255.255.0");
    }
    // The static tab reports on StatusBar2; Status() is the pool tab's bar.
    static std::string StaticStatus(const TFM_DHCP& page) { return page.StatusBar2->SimpleText(); }
    // The static tab opened with the gap fixture and its server switch on.
    void OpenStaticTab(OpenedPage<TFM_DHCP>& page) {
        Open(page);
        ChooseTab(*page, 1);
        // The static switch reads Enable only after UseGapFixture set it, so this guards that the
        // editor is open.
        ASSERT_EQ(page->CB_Fuction2->Text(), "Enable");
    }
    // In the gap fixture, rows 1 and 3 hold entries and row 2 is free, which the row tests below
    // rely on.
    void UseGapFixture() {
        RestartSim({"--fixture", kFixtures + "/dhcp_gap.txt"});
        SetValue(kStaticControl, "1");
    }
};

TEST_F(DhcpPageTest, OpensWithThePoolAsARangeAndTheLeasesListedOnce) {
    ASSERT_TRUE(Started());
    UseGapFixture();
    OpenedPage<TFM_DHCP> page(FM_DHCP);
    Open(page);
    EXPECT_EQ(page->Caption(), "Advanced \\ DHCP Server");
    EXPECT_EQ(page->PageControl1->ActivePageIndex(), 0);
    EXPECT_EQ(page->Ed_IPAF->Text(), "192.168.0.100");
    // Start .100 with end .199 is shown as 199-100+1 = 100 addresses.
    EXPECT_EQ(page->Ed_PoolRan->Text(), "100") << ".100 to .199";
    EXPECT_EQ(page->Ed_Gateway->Text(), "") << "0.0.0.0 is shown empty";
    EXPECT_EQ(page->Ed_DNS->Text(), "192.168.0.1");
    EXPECT_EQ(page->Ed_Lease->Text(), "86400");
    EXPECT_EQ(page->CB_Fuction1->Text(), "Disable");
    EXPECT_FALSE(page->Ed_IPAF->Enabled());
    EXPECT_TRUE(page->Bt_Cancel->Enabled()) << "the page can always be closed";
    EXPECT_EQ(Status(*page), "Get OK!");
    EXPECT_EQ(page->StatusBar4->SimpleText(), "Get OK");
    ASSERT_EQ(page->LV_DynPool->ItemCount(), 2);
    EXPECT_EQ(page->LV_DynPool->Item(0)->Caption(), "laptop");
    EXPECT_EQ(page->LV_DynPool->Item(0)->SubItem(0), "00907A000101");
    EXPECT_EQ(page->LV_DynPool->Item(0)->SubItem(1), "192.168.0.100");
    // A lease time of 0 is shown as TimeOut rather than a number.
    EXPECT_EQ(page->LV_DynPool->Item(1)->SubItem(2), "TimeOut") << "a lease of 0";
    // The lease list is matched to the gap fixture's two static entries.
    EXPECT_EQ(Rows(*page->LV_StaticPool), (Texts{"printer 00907A000020 192.168.0.20", "camera 00907A000030 192.168.0.30"}))
        << "the row with the 0.0.0.0 address is not listed";
    SavePicture(*page, "dhcp-page-dynamic");

    // Each refresh writes both refresh objects and walks each table once.
    Control("clearlog");
    page->Bt_RefreshStaticPool->Click();
    // Read before Settle, so this catches the text shown while both writes are still unanswered.
    EXPECT_EQ(page->StatusBar4->SimpleText(), "Refresh...") << "nothing has answered yet";
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(Logged("SET"), (Texts{DeviceOid("E.3.1.4.1.0") + "=integer:1", DeviceOid("E.3.1.4.3.0") + "=integer:1"}));
    EXPECT_EQ(page->LV_DynPool->ItemCount(), 2);
    EXPECT_EQ(page->LV_StaticPool->ItemCount(), 2);
    EXPECT_EQ(page->StatusBar4->SimpleText(), "Get OK");
    page->PageControl1->SetActivePageIndex(2);
    SavePicture(*page, "dhcp-page-leases");
}

TEST_F(DhcpPageTest, AFailedLeaseRefreshSaysSoAndNotGetOk) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_DHCP> page(FM_DHCP);
    Open(page);
    // The error is placed on the second refresh object, so the first succeeds and only part of the
    // refresh fails.
    Control("error " + DeviceOid("E.3.1.4.3.0") + " genErr");
    page->Bt_RefreshStaticPool->Click();
    ASSERT_TRUE(Settle(*page));
    EXPECT_NE(page->StatusBar4->SimpleText().find("Setting error!"), std::string::npos)
        << page->StatusBar4->SimpleText();
}

TEST_F(DhcpPageTest, SaveWritesTheServerAndThePoolWithItsEndAddressThenShowsTheRange) {
    ASSERT_TRUE(Started());
    SetValue(kServer, "1");
    OpenedPage<TFM_DHCP> page(FM_DHCP);
    Open(page);
    ASSERT_TRUE(page->Ed_IPAF->Enabled());
    // 155 from .100 ends at .254, the highest range check 5 allows.
    page->Ed_PoolRan->SetText("155");
    page->Ed_DNS->SetText("");
    Act(*page, page->Bt_Apply);
    const Texts sets = Logged("SET");
    // Two requests: the server switch alone, then all pool objects together in one.
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0], DeviceOid(kServer) + "=integer:1");
    EXPECT_NE(sets[1].find(DeviceOid(kPoolEnd) + "=ipaddress:192.168.0.254"), std::string::npos) << sets[1];
    // An empty DNS is written as 0.0.0.0.
    EXPECT_NE(sets[1].find(DeviceOid("E.3.1.2.2.1.9.1") + "=ipaddress:0.0.0.0"), std::string::npos) << sets[1];
    EXPECT_NE(sets[1].find(DeviceOid(kPoolDomain)), std::string::npos);
    EXPECT_EQ(Value(kPoolEnd), "192.168.0.254");
    // After the write the page reads the pool again and shows the count, not the end address.
    EXPECT_EQ(page->Ed_PoolRan->Text(), "155");
    EXPECT_EQ(page->Ed_DNS->Text(), "");
    EXPECT_EQ(Status(*page), "Setting Success!");

    // 156 would end past .254: refused, nothing written.
    page->Ed_PoolRan->SetText("156");
    Dialogs().ExpectBox("Warning", "Invaild IP range!", ui::Answer::Ok);
    Act(*page, page->Bt_Apply);
    EXPECT_TRUE(Logged("SET").empty());
    // Check 5 refuses with clear true, so the range field is emptied.
    EXPECT_EQ(page->Ed_PoolRan->Text(), "");
}

TEST_F(DhcpPageTest, ADomainNameTheDeviceTakesFromTheStaticPoolIsNotWritten) {
    ASSERT_TRUE(Started());
    SetValue(kServer, "1");
    // Status 2 is the case where the enable rules turn the pool's domain name off.
    SetValue(kNameStatus, "2");
    OpenedPage<TFM_DHCP> page(FM_DHCP);
    Open(page);
    EXPECT_FALSE(page->Ed_DomNa->Enabled());
    Act(*page, page->Bt_Apply);
    ASSERT_EQ(Logged("SET").size(), 2u);
    // The second request carries the pool without its domain-name object.
    EXPECT_EQ(Logged("SET")[1].find(DeviceOid(kPoolDomain)), std::string::npos);
    EXPECT_EQ(Status(*page), "Setting Success!");
}

TEST_F(DhcpPageTest, DisableWritesOnlyTheServerControlWhateverThePoolHolds) {
    ASSERT_TRUE(Started());
    SetValue(kServer, "1");
    OpenedPage<TFM_DHCP> page(FM_DHCP);
    Open(page);
    pagetest::Pick(page->CB_Fuction1, "Disable");
    EXPECT_FALSE(page->Ed_IPAF->Enabled());
    // 999 would fail check 4, so writing only integer 0 shows that Disable skips the pool checks.
    page->Ed_PoolRan->SetText("999");
    Act(*page, page->Bt_Apply);
    EXPECT_EQ(Logged("SET"), Texts{DeviceOid(kServer) + "=integer:0"});
    EXPECT_EQ(Status(*page), "Setting Success!");
}

TEST_F(DhcpPageTest, AFailedPoolWriteSaysSoAndShowsTheRangeAgain) {
    ASSERT_TRUE(Started());
    SetValue(kServer, "1");
    OpenedPage<TFM_DHCP> page(FM_DHCP);
    Open(page);
    Control("error " + DeviceOid(kPoolEnd) + " genErr");
    Act(*page, page->Bt_Apply);
    const std::string failure = Status(*page);
    // rfind(..., 0) == 0 tests that the status begins with the text.
    EXPECT_EQ(failure.rfind("Setting error!", 0), 0u) << failure;
    // The failed write is followed by a read-back that shows the device's range and gateway again.
    EXPECT_EQ(page->Ed_PoolRan->Text(), "100");
    EXPECT_EQ(page->Ed_Gateway->Text(), "");

    // The leases tab refreshes its lists on its own: back on the first tab,
    // the failure still stands in front of the tab's reads.
    Control("clearlog");
    ChooseTab(*page, 2);
    ASSERT_FALSE(Logged("SET").empty()) << "the lease refresh was given";
    ChooseTab(*page, 0);
    // The reads on returning to the tab add to the status but must not push the failure off its
    // front.
    EXPECT_EQ(Status(*page).rfind(failure, 0), 0u) << Status(*page);
}

TEST_F(DhcpPageTest, APoolThatIsNoRangeOfItsStartIsShownAsSuchAndNotRewrittenSilently) {
    ASSERT_TRUE(Started());
    SetValue(kServer, "1");
    SetValue(kPoolEnd, "192.168.1.150");
    OpenedPage<TFM_DHCP> page(FM_DHCP);
    Open(page);
    // An end in another /24 cannot be a count, so the field stays empty and the status names the
    // end instead.
    EXPECT_EQ(page->Ed_PoolRan->Text(), "");
    EXPECT_NE(Status(*page).find("192.168.1.150"), std::string::npos) << Status(*page);
    Dialogs().ExpectBox("Warning", "Invalid IP range!", ui::Answer::Ok);
    // The empty range stops at check 3, so nothing is written, not even the switch.
    Act(*page, page->Bt_Apply);
    EXPECT_TRUE(Logged("SET").empty());
}

// An end the device answers as no address at all is not shown as the
// library's placeholder: the range stays empty and the end is named as a
// value the page does not understand.
TEST_F(DhcpPageTest, APoolEndThatIsNoAddressIsSaidToBeUnreadable) {
    ASSERT_TRUE(Started());
    // Changes the pool end's type to a string, so the read returns a value that is no address.
    RestartSimWithFixture("retype " + std::string(kPoolEnd) + " string \"1\"\n");
    SetValue(kServer, "1");
    OpenedPage<TFM_DHCP> page(FM_DHCP);
    Open(page);
    EXPECT_EQ(page->Ed_PoolRan->Text(), "");
    EXPECT_EQ(Status(*page).find("(NULL)"), std::string::npos) << Status(*page);
    // The status is the prefix for values not understood, followed by the range field's label.
    EXPECT_EQ(Status(*page), std::string(NotUnderstoodPrefix) + "The Range of Pool (1-254)");
}

TEST_F(DhcpPageTest, AnUnreadServerControlIsNotWrittenBack) {
    ASSERT_TRUE(Started());
    // Without the server control the page has no switch value, so Save must not invent one.
    RestartSimWithout("dhcpServerControl");
    OpenedPage<TFM_DHCP> page(FM_DHCP);
    Open(page);
    EXPECT_NE(Status(*page).find("Not read from the device: Function Enable/Disable"), std::string::npos) << Status(*page);
    Act(*page, page->Bt_Apply);
    EXPECT_TRUE(Logged("SET").empty());
}

TEST_F(DhcpPageTest, WirelessClientModeLocksBothSwitchesAndTheRefresh) {
    ASSERT_TRUE(Started());
    // Mode 4 is the wireless client mode this test names.
    SetValue(kApMode, "4");
    SetValue(kServer, "1");
    OpenedPage<TFM_DHCP> page(FM_DHCP);
    Open(page);
    EXPECT_EQ(page->CB_Fuction1->Text(), "Disable");
    EXPECT_EQ(page->CB_Fuction2->Text(), "Disable");
    EXPECT_FALSE(page->CB_Fuction1->Enabled());
    EXPECT_FALSE(page->CB_Fuction2->Enabled());
    EXPECT_FALSE(page->Bt_RefreshStaticPool->Enabled());
    // The enable rules turn WINS/DNS off in client mode even with the server on.
    EXPECT_FALSE(page->Ed_Wins->Enabled()) << "read as Enable, WINS and DNS stay off in client mode";
    // The switches show the page's own Disable, not the device's value: a
    // Save of either tab leaves them as the device has them, and says that
    // the mode leaves it nothing to write.
    Act(*page, page->Bt_Apply);
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(Status(*page), dhcp::kModeLocksText);
    ChooseTab(*page, 1);
    Act(*page, page->Btn_Add);
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(StaticStatus(*page), dhcp::kModeLocksText);
    // The device still has its own switch value after both Saves.
    EXPECT_EQ(Value(kServer), "1");
}

// Each tab reads its switch again: the mode's lock holds after every such
// read, so neither switch shows the device's Enable, the static editor stays
// shut and no Save writes a switch or the pool.
TEST_F(DhcpPageTest, TheWirelessClientLockHoldsAfterTheTabsReadTheSwitchesAgain) {
    ASSERT_TRUE(Started());
    UseGapFixture();  // the static switch on
    // Both switches are on in the device, and the lock must override them on every tab read.
    SetValue(kApMode, "4");
    SetValue(kServer, "1");
    OpenedPage<TFM_DHCP> page(FM_DHCP);
    Open(page);
    ChooseTab(*page, 1);
    EXPECT_EQ(page->CB_Fuction2->Text(), "Disable");
    EXPECT_FALSE(page->CB_Fuction2->Enabled());
    EXPECT_FALSE(page->ED_StaticAssignIP->Enabled()) << "the static editor stays shut";
    Act(*page, page->Btn_Add);
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(StaticStatus(*page), dhcp::kModeLocksText);
    ChooseTab(*page, 0);
    EXPECT_EQ(page->CB_Fuction1->Text(), "Disable");
    EXPECT_FALSE(page->CB_Fuction1->Enabled());
    EXPECT_FALSE(page->Ed_IPAF->Enabled());
    EXPECT_FALSE(page->Bt_RefreshStaticPool->Enabled());
    Act(*page, page->Bt_Apply);
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(Status(*page), dhcp::kModeLocksText);
    EXPECT_EQ(Value(kServer), "1");
    // The static switch is unchanged by the refused Save on the static tab.
    EXPECT_EQ(Value(kStaticControl), "1");
}

// The pool was not read: a Save that switches the server on writes nothing,
// not even the switch, and names the pool.
TEST_F(DhcpPageTest, ASaveWithThePoolNotReadWritesNothing) {
    ASSERT_TRUE(Started());
    // With the pool's mask missing, the page treats the pool as not read.
    RestartSimWithout("dynamicMask");
    OpenedPage<TFM_DHCP> page(FM_DHCP);
    Open(page);
    pagetest::Pick(page->CB_Fuction1, "Enable");
    ASSERT_TRUE(page->Bt_Apply->Enabled());
    const std::pair<ui::Edit*, const char*> typed[] = {
        {page->Ed_IPAF, "192.168.0.100"}, {page->Ed_PoolRan, "50"}, {page->Ed_SubMask, "255.255.255.0"},
        {page->Ed_Gateway, ""},           {page->Ed_Wins, ""},      {page->Ed_DNS, ""},
        {page->Ed_DomNa, "lan"},          {page->Ed_Lease, "86400"}};
    // The fields are filled with values the checks would pass, so only the unread pool can stop
    // the write.
    for (const auto& [edit, text] : typed) edit->SetText(text);
    Act(*page, page->Bt_Apply);
    EXPECT_TRUE(Logged("SET").empty());
    // The switch stays off: switching on without a complete pool is not written half-way.
    EXPECT_EQ(Value(kServer), "0");
    EXPECT_NE(Status(*page).find("Not read from the device: IP Assigned From, The Range of Pool (1-254)"), std::string::npos)
        << Status(*page);
}

TEST_F(DhcpPageTest, TheStaticListShowsUsedRowsAndANewEntryGoesToTheFreeRowBetweenThem) {
    ASSERT_TRUE(Started());
    UseGapFixture();
    OpenedPage<TFM_DHCP> page(FM_DHCP);
    OpenStaticTab(page);
    EXPECT_EQ(Rows(*page->User_ListView),
              (Texts{"00907A000020 192.168.0.20 printer", "00907A000030 192.168.0.30 camera"}));
    // Row 2 is the lowest index with no entry.
    EXPECT_EQ(page->Lb_Index->Text(), "2") << "the first free row, between the entries";
    EXPECT_EQ(page->ED_StaticAssignIP->Text(), "");
    EXPECT_EQ(StaticStatus(*page), "Get OK!");
    SavePicture(*page, "dhcp-page-static");

    TypeEntry(*page, "nas", "192.168.0.40", "00907a000040");
    Act(*page, page->Btn_Add);
    EXPECT_EQ(Value(StaticCell(kIpColumn, 2)), "192.168.0.40");
    EXPECT_EQ(Value(StaticCell(kHostColumn, 2)), "nas");
    EXPECT_EQ(Value(StaticCell(kIpColumn, 4)), "0.0.0.0") << "no other row is written";
    EXPECT_EQ(Value(kStaticControl), "1");
    EXPECT_EQ(page->User_ListView->ItemCount(), 3);
    // Rows 1 to 3 are now used, so the next free index is 4.
    EXPECT_EQ(page->Lb_Index->Text(), "4") << "the next free row";
    EXPECT_EQ(StaticStatus(*page), "Get OK!");

    // The static server switched off locks the list and paints it as disabled.
    pagetest::Pick(page->CB_Fuction2, "Disable");
    EXPECT_FALSE(page->User_ListView->Enabled());
    // Disabling the switch also repaints the list with the button face colour; re-enabling
    // restores the window colour.
    EXPECT_EQ(page->User_ListView->BackgroundColor(), ui::kColorButtonFace);
    pagetest::Pick(page->CB_Fuction2, "Enable");
    EXPECT_TRUE(page->User_ListView->Enabled());
    EXPECT_EQ(page->User_ListView->BackgroundColor(), ui::kColorWindow);
}

TEST_F(DhcpPageTest, AChosenEntryAfterTheGapIsRewrittenInItsOwnRow) {
    ASSERT_TRUE(Started());
    UseGapFixture();
    OpenedPage<TFM_DHCP> page(FM_DHCP);
    OpenStaticTab(page);
    Choose(*page, 1);
    // The list's second item is the entry in row 3, after the gap.
    EXPECT_EQ(page->Lb_Index->Text(), "3");
    EXPECT_EQ(page->ED_StaticHostName->Text(), "camera");
    EXPECT_EQ(page->ED_StaticGateway->Text(), "");
    page->ED_StaticHostName->SetText("cam2");
    Act(*page, page->Btn_Add);  // its own IP and MAC are no duplicates
    EXPECT_EQ(Value(StaticCell(kHostColumn, 3)), "cam2");
    // Row 2 stays empty: a chosen entry is rewritten in place, not moved to the first free row.
    EXPECT_EQ(Value(StaticCell(kIpColumn, 2)), "0.0.0.0");
    EXPECT_EQ(Rows(*page->User_ListView).back(), "00907A000030 192.168.0.30 cam2");
}

TEST_F(DhcpPageTest, ChoosingNothingAfterAnEntryMakesSaveAddAndKeepsTheEntry) {
    ASSERT_TRUE(Started());
    UseGapFixture();
    OpenedPage<TFM_DHCP> page(FM_DHCP);
    OpenStaticTab(page);
    Choose(*page, 0);
    ASSERT_EQ(page->Lb_Index->Text(), "1");
    // Clearing the selection and firing OnClick mimics a click on empty space in the list.
    page->User_ListView->SetSelected(nullptr);
    page->User_ListView->OnClick(page->User_ListView);
    EXPECT_EQ(page->Lb_Index->Text(), "2") << "back to the first free row";
    EXPECT_EQ(page->ED_StaticAssignIP->Text(), "");
    EXPECT_FALSE(page->Btn_Del->Enabled());
    TypeEntry(*page, "nas", "192.168.0.40", "00907a000040");
    Act(*page, page->Btn_Add);
    EXPECT_EQ(Value(StaticCell(kHostColumn, 1)), "printer");
    EXPECT_EQ(Value(StaticCell(kHostColumn, 2)), "nas");
    // The list follows row order, so the new entry in row 2 sits between the old ones.
    EXPECT_EQ(Rows(*page->User_ListView),
              (Texts{"00907A000020 192.168.0.20 printer", "00907A000040 192.168.0.40 nas",
                     "00907A000030 192.168.0.30 camera"}));
}

TEST_F(DhcpPageTest, AStaticEntryWritesItsDomainNameUnlessTheDeviceTakesItDynamically) {
    ASSERT_TRUE(Started());
    const std::string domainCell = DeviceOid(StaticCell(10, 2));
    const struct {
        const char* status;
        bool written;
    } cases[] = {{"0", true}, {"1", false}, {"2", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("domain-name status ") + c.status);
        UseGapFixture();
        SetValue(kNameStatus, c.status);
        OpenedPage<TFM_DHCP> page(FM_DHCP);
        OpenStaticTab(page);
        TypeEntry(*page, "nas", "192.168.0.40", "00907a000040");
        page->ED_StaticDoname->SetText("lan");
        Act(*page, page->Btn_Add);
        const Texts sets = Logged("SET");
        // Each case restarts the fixture, so the switch is written again before the entry.
        ASSERT_EQ(sets.size(), 2u) << "the static switch, then the entry";
        EXPECT_NE(sets[1].find(DeviceOid(StaticCell(kHostColumn, 2)) + "=string:nas"), std::string::npos);
        EXPECT_EQ(sets[1].find(domainCell) != std::string::npos, c.written) << sets[1];
    }
}

TEST_F(DhcpPageTest, DuplicateAddressesAreFoundByValue) {
    ASSERT_TRUE(Started());
    UseGapFixture();
    OpenedPage<TFM_DHCP> page(FM_DHCP);
    OpenStaticTab(page);
    struct Case {
        const char* ip;
        const char* mac;
        const char* message;
    };
    const Case cases[] = {
        {"192.168.000.020", "00907A000041", "Reject: The IP Address has already existed in Static pool."},
        {"192.168.0.41", "00907a000030", "Reject: The MAC has already existed in Static pool."},
    };
    for (const Case& c : cases) {
        TypeEntry(*page, "dup", c.ip, c.mac);
        Dialogs().ExpectBox("Warning", c.message, ui::Answer::Ok);
        Act(*page, page->Btn_Add);
        EXPECT_TRUE(Logged("SET").empty()) << c.message;
    }
}

TEST_F(DhcpPageTest, AFullTableRefusesANewEntry) {
    ASSERT_TRUE(Started());
    RestartSim({"--fixture", kFixtures + "/dhcp_full.txt"});
    SetValue(kStaticControl, "1");
    OpenedPage<TFM_DHCP> page(FM_DHCP);
    OpenStaticTab(page);
    // The full fixture holds eight entries and no free row, so the add is refused before any
    // write.
    EXPECT_EQ(page->User_ListView->ItemCount(), 8);
    TypeEntry(*page, "nine", "192.168.0.99", "00907A000099");
    Dialogs().ExpectBox("Warning", "The static pool is full.", ui::Answer::Ok);
    Act(*page, page->Btn_Add);
    EXPECT_TRUE(Logged("SET").empty());
}

TEST_F(DhcpPageTest, AFailedEntryWriteShowsItsErrorInTheStaticTab) {
    ASSERT_TRUE(Started());
    UseGapFixture();
    OpenedPage<TFM_DHCP> page(FM_DHCP);
    OpenStaticTab(page);
    Control("error " + DeviceOid(StaticCell(kIpColumn, 2)) + " genErr");
    TypeEntry(*page, "nas", "192.168.0.40", "00907A000040");
    Act(*page, page->Btn_Add);
    EXPECT_EQ(StaticStatus(*page).rfind("Setting error!", 0), 0u) << StaticStatus(*page);
    // After the failure the tabs are usable again.
    EXPECT_TRUE(page->PageControl1->Enabled());
}

TEST_F(DhcpPageTest, DelEmptiesTheChosenRowByItsIndexAfterConfirmation) {
    ASSERT_TRUE(Started());
    UseGapFixture();
    OpenedPage<TFM_DHCP> page(FM_DHCP);
    OpenStaticTab(page);
    // With nothing chosen, Del writes nothing and shows no confirmation.
    Act(*page, page->Btn_Del);
    EXPECT_TRUE(Logged("SET").empty()) << "nothing chosen";
    Choose(*page, 1);
    Dialogs().ExpectBox("Warning", "Are you sure that you want to delete this entry?", ui::Answer::Cancel);
    // Cancel in the confirmation writes nothing.
    Act(*page, page->Btn_Del);
    EXPECT_TRUE(Logged("SET").empty());

    Control("error " + DeviceOid(kDelete) + " genErr");
    Dialogs().ExpectBox("Warning", "Are you sure that you want to delete this entry?", ui::Answer::Ok);
    Act(*page, page->Btn_Del);
    EXPECT_EQ(StaticStatus(*page).rfind("Delete error! ", 0), 0u) << StaticStatus(*page);
    // The failed delete leaves both entries listed.
    EXPECT_EQ(page->User_ListView->ItemCount(), 2);

    Choose(*page, 1);
    Dialogs().ExpectBox("Warning", "Are you sure that you want to delete this entry?", ui::Answer::Ok);
    Act(*page, page->Btn_Del);
    // The camera's row index 3 is written to the delete object, and the cell reads empty
    // afterwards.
    EXPECT_EQ(Logged("SET"), Texts{DeviceOid(kDelete) + "=integer:3"}) << StaticStatus(*page);
    EXPECT_EQ(Value(StaticCell(kIpColumn, 3)), "0.0.0.0");
    EXPECT_EQ(Rows(*page->User_ListView), Texts{"00907A000020 192.168.0.20 printer"});
}

// The table is walked again after a refused delete, and the failure stays
// in front of what that walk and the next read of the tab say.
TEST_F(DhcpPageTest, ARefusedDeleteStaysAFailureOverTheReadsThatFollow) {
    ASSERT_TRUE(Started());
    UseGapFixture();
    OpenedPage<TFM_DHCP> page(FM_DHCP);
    OpenStaticTab(page);
    Choose(*page, 1);
    Control("error " + DeviceOid(kDelete) + " genErr");
    Dialogs().ExpectBox("Warning", "Are you sure that you want to delete this entry?", ui::Answer::Ok);
    Act(*page, page->Btn_Del);
    EXPECT_FALSE(Logged("GETNEXT").empty()) << "the table was walked again";
    EXPECT_EQ(page->User_ListView->ItemCount(), 2);
    const std::string failure = StaticStatus(*page);
    EXPECT_EQ(failure.rfind("Delete error! ", 0), 0u) << failure;
    // The failure names the object that was not written.
    EXPECT_NE(failure.find("static pool delete"), std::string::npos) << "what was not written: " << failure;
    ChooseTab(*page, 1);
    EXPECT_EQ(StaticStatus(*page).rfind(failure, 0), 0u) << StaticStatus(*page);
}

TEST_F(DhcpPageTest, ClosingWithWalksOutstandingIsSafe) {
    ASSERT_TRUE(Started());
    UseGapFixture();
    {
        OpenedPage<TFM_DHCP> page(FM_DHCP);
        Open(page);
        // The simulator's answers are held back, so the tab's reads and the refresh are still
        // outstanding when the page closes.
        Control("delay 400");
        page->PageControl1->SetActivePageIndex(1);
        page->PageControl1->OnChange(page->PageControl1);
        page->Bt_RefreshStaticPool->Click();
        EXPECT_TRUE(page->StaticPoolRequest->busy);
    }
    // The page's global pointer is cleared when the page is closed.
    EXPECT_EQ(FM_DHCP, nullptr);
    Control("delay 0");
    RunUntil([] { return false; }, 100);  // the late answers arrive to nothing
}

TEST_F(DhcpPageTest, ANewLeaseRefreshTakesTheRunningOnesPlaceWithoutWaitingForIt) {
    ASSERT_TRUE(Started());
    UseGapFixture();
    OpenedPage<TFM_DHCP> page(FM_DHCP);
    Open(page);
    Control("delay 400");
    page->Bt_RefreshStaticPool->Click();
    // LeaseWalksPending counts lease walks not yet answered; the delay keeps them pending.
    ASSERT_GT(page->LeaseWalksPending, 0);
    // The earlier refresh's exchanges stay outstanding through the second
    // click (their completions would have run had it waited for them).
    const int outstanding = snmpengine::OutstandingCount();
    page->Bt_RefreshStaticPool->Click();
    EXPECT_GE(snmpengine::OutstandingCount(), outstanding) << "the click waited for the earlier refresh's answers";
    Control("delay 0");
    // Once all answers arrive, neither refresh may have added the leases twice.
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(Rows(*page->LV_StaticPool), (Texts{"printer 00907A000020 192.168.0.20", "camera 00907A000030 192.168.0.30"}))
        << "each lease once";
    EXPECT_EQ(page->StatusBar4->SimpleText(), "Get OK");
}

// The AP mode is read with the library's time-out, but never with less than
// a page's told read waits: a device some seconds late is read.
TEST_F(DhcpPageTest, TheApModeIsReadWithTheLibrarysTimeOutOrWhatATellingReadWaits) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_DHCP> page(FM_DHCP);
    Open(page);
    // The AP-mode read uses the larger of the library's time-out and kLeastToldTimeout.
    EXPECT_EQ(page->DhcpApModeRequest->request.timeout, std::max(GlobalSNMPTimeout, kLeastToldTimeout));
    // The pool read's time-out is fixed at 10000, whatever the library's setting.
    EXPECT_EQ(page->DynamicPoolRequest->request.timeout, 10000);
}

}  // namespace
