// The Wireless MAC ACL page against the simulated access point: the list as
// the device's fixed rows give it, additions typed or picked from the
// stations, deletions, every refusal with its message, the close guard, the
// Wireless Client mode and Save.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "pages/common/page_groups.h"
#include "pages/wireless/mac_acl_page.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_view.h"
#include "platform/ui/status_bar.h"
#include "sim/line_tokens.h"
#include "tests/pages/page_test_support.h"
#include "tests/pages/wireless/wireless_test_pdus.h"

namespace {

using pagetest::OpenedPage;
using pagetest::Pick;
using ui::Answer;
using Pdus = std::vector<std::string>;

// Keys of the simulated device's objects. kApMode and kAccessMode are set before opening or read
// back. kAdd, kDelete and kAccessMode receive planted genErr answers. kZoneDefence is set to "1"
// to turn zone defence on.
constexpr char kApMode[] = "E.2.1.3.3.1.1.1.28.1";
constexpr char kAccessMode[] = "E.2.1.3.3.2.3.2.1.1.1";
constexpr char kAdd[] = "E.2.1.3.3.2.3.2.1.2.1";
constexpr char kDelete[] = "E.2.1.3.3.2.3.2.1.3.1";
constexpr char kZoneDefence[] = "E.2.1.3.3.7.1.1.1.1";
// The second station's address (the standard data has two stations).
constexpr char kStationMac2[] = "E.2.1.3.3.4.2.1.2.2";
// Key of the device's list row `row`, from 1 to 256 as FillList walks them; a row holding
// 000000000000 is free.
std::string Row(int row) { return "E.2.1.3.3.2.3.3.1.2." + std::to_string(row); }
// A distinct address for each number.
std::string Numbered(int n) {
    char mac[16];
    // Gives "0200" followed by n as eight upper-case hex digits; for example, 255 gives
    // "0200000000FF". The twelve digits fit the 16-byte buffer, and the first octet 02 has its
    // group bit clear, so the page takes it as a valid address.
    snprintf(mac, sizeof mac, "0200%08X", n);
    return mac;
}

// A MAC address as the simulator logs it: the six octets of a string.
std::string OnWire(const std::string& hex) {
    std::string octets;
    // Each pair of hex digits becomes one byte; for example, "0011223344AA" gives the bytes 00 11
    // 22 33 44 AA. A last unpaired digit is dropped by the i + 1 bound.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) octets += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return sim::QuoteToken(octets);
}
// A single SET of the add object carrying the address, in the form Sets() returns it.
std::string AddSet(const std::string& mac) { return "dot11MacAccessControlMacAddressAdd=" + OnWire(mac); }
std::string DeleteSet(const std::string& mac) { return "dot11MacAccessControlMacAddressDelete=" + OnWire(mac); }

// The standard data holds two entries with a free row between them.
const Pdus kStandardList{"00A0C5112233", "00A0C5445566"};

class MacAclPageTest : public pagetest::PageTest {
protected:
    bool ClientsShown(TFM_FilterMACACL& page) {
        // The stations are listed some time after the opening, so this waits through RunUntil for
        // at least one item; false means none came.
        return RunUntil([&] { return page.LV_ClientUser->ItemCount() > 0; });
    }
    // The listed rows as "ID MAC".
    static Pdus Listed(TFM_FilterMACACL& page) {
        Pdus rows;
        for (int row = 0; row < page.LV_UerMACAddress->ItemCount(); ++row) {
            const ui::ListItem* item = page.LV_UerMACAddress->Item(row);
            // The caption is the running ID the page gives, and the first sub-item is the address.
            rows.push_back(item->Caption() + " " + item->SubItem(0));
        }
        return rows;
    }
    static Pdus Macs(TFM_FilterMACACL& page) { return page.ListedMacs(); }
    static bool CanClose(TFM_FilterMACACL& page) {
        // canClose starts true, so a false result is the page's own refusal in FormCloseQuery.
        bool canClose = true;
        page.FormCloseQuery(nullptr, canClose);
        return canClose;
    }
    Pdus Sets() { return wirelesstest::Named(Logged("SET")); }
    static void SelectListed(TFM_FilterMACACL& page, const std::string& mac) {
        for (int row = 0; row < page.LV_UerMACAddress->ItemCount(); ++row)
            if (page.LV_UerMACAddress->Item(row)->SubItem(0) == mac)
                page.LV_UerMACAddress->SetSelected(page.LV_UerMACAddress->Item(row));
        // Fails the test when no listed row holds the address.
        ASSERT_NE(page.LV_UerMACAddress->Selected(), nullptr) << mac;
    }
    // Fills the device's list with entries 1..count (row k holds entry k).
    void FillList(int count) {
        // All 256 rows are written, so no standard entry survives. Rows up to count get
        // Numbered(row) and the rest are made free; for example, FillList(255) leaves row 256 as
        // the only free one.
        for (int row = 1; row <= 256; ++row) SetValue(Row(row), row <= count ? Numbered(row) : "000000000000");
    }
    // Adds a typed address and waits for the list read that follows.
    void AddTyped(TFM_FilterMACACL& page, const std::string& mac) {
        page.Ed_MacAdd->SetText(mac);
        // The log is cleared after typing and before the click, so Sets() then holds only the add
        // and whatever it caused.
        Control("clearlog");
        page.Btn_Add->Click();
        ASSERT_TRUE(Settle(page));
    }
};

TEST_F(MacAclPageTest, OpensWithTheListedEntriesNumberedAndTheStations) {
    ASSERT_TRUE(Started());
    // A third entry goes in row 7, after the free rows, and the second station is cleared, so the
    // listings below show both kinds of skip.
    SetValue(Row(7), "00A0C5778899");
    SetValue(kStationMac2, "000000000000");
    OpenedPage<TFM_FilterMACACL> page(FM_FilterMACACL);
    EXPECT_EQ(page->Caption(), "Advanced \\ Wireless MAC ACL");
    // The page cannot be closed before its first list walk has ended.
    EXPECT_FALSE(page->ListReady);
    // Before Settle the walk is still running: ListReady is false, closing is refused and Apply is
    // disabled.
    EXPECT_FALSE(CanClose(*page));
    EXPECT_FALSE(page->Bt_Apply->Enabled());
    ASSERT_TRUE(Settle(*page));
    EXPECT_TRUE(CanClose(*page));
    // Free rows (2, 4 to 6) are skipped; the IDs run without gaps.
    EXPECT_EQ(Listed(*page), (Pdus{"1 00A0C5112233", "2 00A0C5445566", "3 00A0C5778899"}));
    // LV_GetMAC keeps all 256 rows, free ones included, while LV_UerMACAddress lists occupied rows
    // only.
    EXPECT_EQ(page->LV_GetMAC->ItemCount(), 256) << "the hidden list holds every row";
    EXPECT_EQ(page->CB_AccessControl->Text(), "Reject");
    EXPECT_EQ(page->CB_Band->Text(), "2.4GHz");
    EXPECT_FALSE(page->CB_Band->Enabled());
    EXPECT_TRUE(page->Bt_Apply->Enabled());
    EXPECT_TRUE(page->Bt_Del->Enabled());
    // The opening's only write is the station refresh.
    EXPECT_EQ(Sets(), Pdus{"dot11ClientInformationRefresh=1"});

    ASSERT_TRUE(ClientsShown(*page));
    ASSERT_EQ(page->LV_ClientUser->ItemCount(), 1) << "the free station row is not listed";
    const ui::ListItem* station = page->LV_ClientUser->Item(0);
    EXPECT_EQ(station->Caption(), "001122334455");
    EXPECT_EQ((Pdus{station->SubItem(0), station->SubItem(1), station->SubItem(2), station->SubItem(3)}),
              (Pdus{"1", "G", "OPEN", "-48"}));
    EXPECT_FALSE(page->Bt_Add->Enabled()) << "no station chosen yet";
}

// The list's walk holds the list shown until the walk ends: every row comes
// in held, and once the page has settled no list is held any more.
TEST_F(MacAclPageTest, TheListIsWalkedUnderAHoldThatEndsWithTheWalk) {
    ASSERT_TRUE(Started());
    SetValue(Row(7), "00A0C5778899");
    OpenedPage<TFM_FilterMACACL> page(FM_FilterMACACL);
    int listed = 0;
    int listedHeld = 0;
    // Counts each change of the visible list and how many of those changes came while the list was
    // held.
    page->LV_UerMACAddress->OnChange = [&](ui::Component*, ui::ListItem*) {
        ++listed;
        if (page->LV_UerMACAddress->Held()) ++listedHeld;
    };
    ASSERT_TRUE(Settle(*page));
    EXPECT_GT(listed, 0);
    EXPECT_EQ(listedHeld, listed);
    EXPECT_EQ(Listed(*page).size(), 3u);
    // After settling, none of the page's four lists is left held.
    for (ui::ListView* list : {page->LV_UerMACAddress, page->LV_GetMAC, page->LV_ClientUser, page->LV_ClientTable})
        EXPECT_FALSE(list->Held()) << list->Name();
}

// A device that does not answer stops the opening at its first read: no
// station refresh and no list walk go out, the status says why, and the page
// can be closed.
TEST_F(MacAclPageTest, ASilentDeviceStopsTheOpeningAndThePageCanClose) {
    ASSERT_TRUE(Started());
    // Timeouts are shortened so that the unanswered first read fails quickly; the device comes
    // back up only after the page has opened.
    ShortenTimeouts();
    Control("down");
    OpenedPage<TFM_FilterMACACL> page(FM_FilterMACACL);
    Control("up");
    EXPECT_EQ(Status(*page), DeviceSilentFrom("Access Control"));
    EXPECT_EQ(page->LV_UerMACAddress->ItemCount(), 0);
    EXPECT_EQ(page->LV_ClientUser->ItemCount(), 0);
    // ListReady is true although no walk ran, so the close guard lets the page go.
    EXPECT_TRUE(page->ListReady);
    EXPECT_TRUE(CanClose(*page));
}

// The opening's client detection the device refuses is named a refusal; one
// it leaves unanswered a time-out. Either way no station is listed and the
// list of entries is still read.
TEST_F(MacAclPageTest, ADetectionTheDeviceRefusesIsNotCalledATimeOut) {
    ASSERT_TRUE(Started());
    // The detection's object, on which each case plants either a genErr answer or lost requests.
    const std::string trigger = "E.2.1.3.3.4.1.1.1.1";
    const struct {
        const char* plan;
        const char* text;
    } cases[] = {
        {"genErr", "Detect refused by the device!"},
        {"lose", "Detect timed out!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plan);
        // genErr makes the simulator refuse the write, while "lose" leaves it unanswered instead.
        Control(std::string(c.plan) == "lose" ? "lose " + trigger + " 2" : "error " + trigger + " " + c.plan);
        OpenedPage<TFM_FilterMACACL> page(FM_FilterMACACL);
        ASSERT_TRUE(Settle(*page));
        Control("lose " + trigger + " 0");
        const std::string status = Status(*page);
        EXPECT_EQ(status.rfind(c.text, 0), 0u) << status;
        // The status must not carry the other case's word: "timed out" after a refusal, or
        // "refused" after a time-out.
        EXPECT_EQ(status.find(std::string(c.text) == "Detect timed out!" ? "refused" : "timed out"), std::string::npos) << status;
        EXPECT_EQ(page->LV_ClientUser->ItemCount(), 0);
        EXPECT_EQ(Listed(*page).size(), kStandardList.size()) << "the entries were read";
    }
}

TEST_F(MacAclPageTest, ATypedAddressGoesIntoTheFirstFreeRowAndTheListIsReadAgain) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_FilterMACACL> page(FM_FilterMACACL);
    ASSERT_TRUE(Settle(*page));
    // The typed address goes into row 2, the free row between the two standard entries. The list
    // read afterwards shows it second, with the IDs renumbered.
    AddTyped(*page, "0011223344AA");
    EXPECT_EQ(Sets(), Pdus{AddSet("0011223344AA")});
    EXPECT_EQ(Value(Row(2)), "0011223344AA");
    EXPECT_EQ(Listed(*page), (Pdus{"1 00A0C5112233", "2 0011223344AA", "3 00A0C5445566"}));
    // The status comes from the list read after the add, and the edit is cleared.
    EXPECT_EQ(Status(*page), "Get OK!");
    EXPECT_EQ(page->Ed_MacAdd->Text(), "");
    EXPECT_TRUE(page->Bt_Apply->Enabled());
}

TEST_F(MacAclPageTest, TypedAddressesAreRefusedWithTheirMessages) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_FilterMACACL> page(FM_FilterMACACL);
    ASSERT_TRUE(Settle(*page));
    struct Case {
        const char* mac;
        const char* caption;
        const char* text;
    };
    // Lengths 0 and 11 give the same error. Twelve zeros, the free-row value, is refused as no
    // address. A first octet of 01 has the group bit set. An address already listed is refused
    // whatever its letter case.
    const Case cases[] = {
        {"", "Error", "The length is 12 in MAC Address."},
        {"0011223344A", "Error", "The length is 12 in MAC Address."},
        {"000000000000", "Warning", "Please input a valid MAC Address."},
        {"0111223344AA", "Warning", "Invalid MAC Address."},  // a group address
        {"00A0C5445566", "Warning", "Reject: The MAC already exists "},
        {"00a0c5445566", "Warning", "Reject: The MAC already exists "},
    };
    // One clearlog serves all cases, since no SET may go out for any of them.
    Control("clearlog");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mac);
        page->Ed_MacAdd->SetText(c.mac);
        Dialogs().ExpectBox(c.caption, c.text, Answer::Ok);
        page->Btn_Add->Click();
        // A refusal leaves the page ready, with no list walk started.
        EXPECT_TRUE(page->ListReady);
    }
    EXPECT_TRUE(Logged("SET").empty());
}

TEST_F(MacAclPageTest, TheListTakesAtMost256Entries) {
    ASSERT_TRUE(Started());
    // 255 entries leave exactly one free row, row 256.
    FillList(255);
    OpenedPage<TFM_FilterMACACL> page(FM_FilterMACACL);
    ASSERT_TRUE(Settle(*page));
    ASSERT_EQ(page->LV_UerMACAddress->ItemCount(), 255);
    AddTyped(*page, "0011223344AA");
    EXPECT_EQ(Sets(), Pdus{AddSet("0011223344AA")});
    ASSERT_EQ(page->LV_UerMACAddress->ItemCount(), 256);
    // The new entry lands in the last row and gets ID 256.
    EXPECT_EQ(Listed(*page).back(), "256 0011223344AA");

    Control("clearlog");
    page->Ed_MacAdd->SetText("0011223344BB");
    // With 256 listed, a typed address is refused with the limit message and the edit is cleared.
    Dialogs().ExpectBox("Warning", "Maximum number of MAC Address List is 256 !", Answer::Ok);
    page->Btn_Add->Click();
    EXPECT_EQ(page->Ed_MacAdd->Text(), "");
    ASSERT_TRUE(ClientsShown(*page));
    page->LV_ClientUser->SetSelected(page->LV_ClientUser->Item(0));
    // A station picked from the list is refused in the same way.
    Dialogs().ExpectBox("Warning", "Maximum number of MAC Address List is 256 !", Answer::Ok);
    page->Bt_Add->Click();
    EXPECT_TRUE(Logged("SET").empty());
}

TEST_F(MacAclPageTest, AStationIsAddedAfterTheModeTurnsToReject) {
    ASSERT_TRUE(Started());
    // Mode "1" reads as Accept on this page.
    SetValue(kAccessMode, "1");
    OpenedPage<TFM_FilterMACACL> page(FM_FilterMACACL);
    ASSERT_TRUE(Settle(*page));
    ASSERT_TRUE(ClientsShown(*page));
    EXPECT_EQ(page->CB_AccessControl->Text(), "Accept");
    page->LV_ClientUser->SetSelected(page->LV_ClientUser->Item(0));
    ASSERT_TRUE(page->Bt_Add->Enabled());
    // Picking the station copies its address into Ed_MacAdd2.
    EXPECT_EQ(page->Ed_MacAdd2->Text(), "001122334455");
    Control("clearlog");
    // Adding a station while in Accept first writes the mode as 2, then the add; the combo shows
    // Reject once the list is read.
    page->Bt_Add->Click();
    EXPECT_FALSE(page->Enabled()) << "the whole page waits for the list";
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(Sets(), (Pdus{"dot11MacAccessControl=2", AddSet("001122334455")}));
    EXPECT_EQ(Macs(*page), (Pdus{"00A0C5112233", "001122334455", "00A0C5445566"}));
    EXPECT_EQ(page->CB_AccessControl->Text(), "Reject");
    EXPECT_TRUE(page->Enabled());
    // Bt_Add is disabled after the add until a station is picked again.
    EXPECT_FALSE(page->Bt_Add->Enabled());

    // The same station again: refused by its own message, in any case.
    page->LV_ClientUser->SetSelected(nullptr);
    page->LV_ClientUser->SetSelected(page->LV_ClientUser->Item(0));
    Control("clearlog");
    // This refusal's message has no "Reject: " in front, unlike the message for a typed duplicate.
    Dialogs().ExpectBox("Warning", "The MAC already exists ", Answer::Ok);
    page->Bt_Add->Click();
    EXPECT_TRUE(Logged("SET").empty());
}

TEST_F(MacAclPageTest, AStationIsNotAddedWhenTheDeviceRefusesReject) {
    ASSERT_TRUE(Started());
    SetValue(kAccessMode, "1");
    OpenedPage<TFM_FilterMACACL> page(FM_FilterMACACL);
    ASSERT_TRUE(Settle(*page));
    ASSERT_TRUE(ClientsShown(*page));
    page->LV_ClientUser->SetSelected(page->LV_ClientUser->Item(0));
    // The simulator refuses the mode write, so the add that would follow it is not sent.
    Control(std::string("error ") + pagetest::DeviceOid(kAccessMode) + " genErr");
    Control("clearlog");
    page->Bt_Add->Click();
    EXPECT_EQ(Sets(), Pdus{"dot11MacAccessControl=2"}) << "the refused write only";
    // The device and the combo both keep Accept, the page is released, and the status carries
    // "Save Fail!".
    EXPECT_EQ(Value(kAccessMode), "1");
    EXPECT_EQ(page->CB_AccessControl->Text(), "Accept");
    EXPECT_TRUE(page->ListReady);
    EXPECT_TRUE(page->Enabled());
    EXPECT_NE(Status(*page).find("Save Fail!"), std::string::npos) << Status(*page);
}

TEST_F(MacAclPageTest, DeletingAfterConfirmationAndTheLastEntryAfterDisable) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_FilterMACACL> page(FM_FilterMACACL);
    ASSERT_TRUE(Settle(*page));

    // Cancelled: nothing.
    SelectListed(*page, "00A0C5112233");
    Control("clearlog");
    Dialogs().ExpectBox("Warning", "Are you sure that you want to delete this mac address?", Answer::Cancel);
    page->Bt_Del->Click();
    EXPECT_TRUE(Logged("SET").empty());

    Dialogs().ExpectBox("Warning", "Are you sure that you want to delete this mac address?", Answer::Ok);
    page->Bt_Del->Click();
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(Sets(), Pdus{DeleteSet("00A0C5112233")});
    // The deleted row is made free on the device, and the remaining entry is listed with ID 1.
    EXPECT_EQ(Value(Row(1)), "000000000000");
    EXPECT_EQ(Listed(*page), Pdus{"1 00A0C5445566"});

    // The last entry: the mode goes to "Disable" first.
    SelectListed(*page, "00A0C5445566");
    Control("clearlog");
    Dialogs().ExpectBox("Warning", "Are you sure that you want to delete this mac address?", Answer::Ok);
    page->Bt_Del->Click();
    ASSERT_TRUE(Settle(*page));
    // Deleting the only entry writes mode 3 first, then the delete; the combo then reads Disable
    // and the add edit is disabled.
    EXPECT_EQ(Sets(), (Pdus{"dot11MacAccessControl=3", DeleteSet("00A0C5445566")}));
    EXPECT_TRUE(Listed(*page).empty());
    EXPECT_EQ(page->CB_AccessControl->Text(), "Disable");
    EXPECT_FALSE(page->Ed_MacAdd->Enabled());
}

// Rows by their index: entries in rows 2, 5 and 7 with free rows before and
// between them; Delete deletes the chosen address and no other. Each chosen
// row is a test case of its own, against a device of its own.
const std::string kSpacedMacs[] = {"0200000000A2", "0200000000A5", "0200000000A7"};

class MacAclDeleteTest : public MacAclPageTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(MacAclDeleteTest, DeleteDeletesTheChosenAddressBetweenFreeRows) {
    ASSERT_TRUE(Started());
    const std::string& chosen = GetParam();
    const auto& macs = kSpacedMacs;
    // Rows 1 and 3 hold the standard entries, so freeing them leaves only the three spaced ones.
    for (int row : {1, 3}) SetValue(Row(row), "000000000000");
    SetValue(Row(2), macs[0]);
    SetValue(Row(5), macs[1]);
    SetValue(Row(7), macs[2]);
    OpenedPage<TFM_FilterMACACL> page(FM_FilterMACACL);
    ASSERT_TRUE(Settle(*page));
    ASSERT_EQ(Macs(*page), (Pdus{macs[0], macs[1], macs[2]}));
    SelectListed(*page, chosen);
    Control("clearlog");
    Dialogs().ExpectBox("Warning", "Are you sure that you want to delete this mac address?", Answer::Ok);
    page->Bt_Del->Click();
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(Sets(), Pdus{DeleteSet(chosen)});
    Pdus left;
    for (const std::string& mac : macs)
        if (mac != chosen) left.push_back(mac);
    EXPECT_EQ(Macs(*page), left);
    const int rows[] = {2, 5, 7};
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Value(Row(rows[k])), macs[k] == chosen ? "000000000000" : macs[k]) << rows[k];
}

// Each case is named from its address, for example "Mac0200000000A5".
INSTANTIATE_TEST_SUITE_P(Chosen, MacAclDeleteTest, ::testing::ValuesIn(kSpacedMacs),
                         [](const auto& info) { return "Mac" + info.param; });

TEST_F(MacAclPageTest, TheLastEntryStaysWhenDisableIsRefused) {
    ASSERT_TRUE(Started());
    // Freeing row 3 leaves row 1 as the only entry, with the mode read as Accept.
    SetValue(Row(3), "000000000000");
    SetValue(kAccessMode, "1");
    OpenedPage<TFM_FilterMACACL> page(FM_FilterMACACL);
    ASSERT_TRUE(Settle(*page));
    SelectListed(*page, "00A0C5112233");
    Control(std::string("error ") + pagetest::DeviceOid(kAccessMode) + " genErr");
    Control("clearlog");
    Dialogs().ExpectBox("Warning", "Are you sure that you want to delete this mac address?", Answer::Ok);
    // Deleting the last entry writes mode 3 first. That write is refused, so no delete follows,
    // row 1 keeps its entry and Bt_Del stays usable.
    page->Bt_Del->Click();
    EXPECT_EQ(Sets(), Pdus{"dot11MacAccessControl=3"});
    EXPECT_EQ(Value(Row(1)), "00A0C5112233");
    EXPECT_EQ(page->CB_AccessControl->Text(), "Accept");
    EXPECT_TRUE(page->ListReady);
    EXPECT_TRUE(page->Bt_Del->Enabled());
}

// A refused add or delete gives the page back: its buttons, the close box
// and the error in the status line.
TEST_F(MacAclPageTest, ARefusedAddOrDeleteReleasesThePage) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_FilterMACACL> page(FM_FilterMACACL);
    ASSERT_TRUE(Settle(*page));
    // The add write is refused. The status shows an error rather than the list read's "Get OK!",
    // and the list and the close guard are as before.
    Control(std::string("error ") + pagetest::DeviceOid(kAdd) + " genErr");
    AddTyped(*page, "0011223344AA");
    EXPECT_EQ(Sets(), Pdus{AddSet("0011223344AA")});
    EXPECT_NE(Status(*page), "");
    EXPECT_NE(Status(*page), "Get OK!");
    EXPECT_TRUE(CanClose(*page));
    EXPECT_TRUE(page->Bt_Apply->Enabled());
    EXPECT_TRUE(page->Bt_Del->Enabled());
    EXPECT_EQ(Macs(*page), kStandardList);

    // Then the delete write is refused in the same way; row 1 keeps its entry and the page can
    // still close.
    Control(std::string("error ") + pagetest::DeviceOid(kDelete) + " genErr");
    SelectListed(*page, "00A0C5112233");
    Dialogs().ExpectBox("Warning", "Are you sure that you want to delete this mac address?", Answer::Ok);
    page->Bt_Del->Click();
    ASSERT_TRUE(Settle(*page));
    EXPECT_TRUE(CanClose(*page));
    EXPECT_EQ(Value(Row(1)), "00A0C5112233");
}

TEST_F(MacAclPageTest, WirelessClientModeShowsDisableAndSaveLeavesTheModeAlone) {
    ASSERT_TRUE(Started());
    // AP mode "4" makes the page show Disable and turn off the access-control and add controls.
    SetValue(kApMode, "4");
    OpenedPage<TFM_FilterMACACL> page(FM_FilterMACACL);
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(page->CB_AccessControl->Text(), "Disable");
    for (ui::Control* control : std::vector<ui::Control*>{page->CB_AccessControl, page->Ed_MacAdd, page->Btn_Add,
                                                          page->Bt_Add, page->CB_Band})
        EXPECT_FALSE(control->Enabled()) << control->Name();
    Control("clearlog");
    page->Bt_Apply->Click();
    // Save writes only the AP mode it read, and the device's access mode stays "2", the value of
    // the standard data.
    EXPECT_EQ(Sets(), Pdus{"dot11ApMode=4"}) << "the page's own Disable is not written";
    EXPECT_EQ(Value(kAccessMode), "2");
    EXPECT_EQ(Status(*page), "Save OK!");
}

TEST_F(MacAclPageTest, SaveWritesTheApModeReadAndTheChosenMode) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_FilterMACACL> page(FM_FilterMACACL);
    ASSERT_TRUE(Settle(*page));
    // With the standard data, Save writes dot11ApMode=1 as read and the chosen Accept as 1.
    Pick(page->CB_AccessControl, "Accept");
    Control("clearlog");
    page->Bt_Apply->Click();
    EXPECT_EQ(Sets(), (Pdus{"dot11ApMode=1", "dot11MacAccessControl=1"}));
    EXPECT_EQ(Status(*page), "Save OK!");

    // A refused mode write makes the status start with "Save Fail!".
    Control(std::string("error ") + pagetest::DeviceOid(kAccessMode) + " genErr");
    page->Bt_Apply->Click();
    EXPECT_EQ(Status(*page).rfind("Save Fail!", 0), 0u) << Status(*page);
}

TEST_F(MacAclPageTest, AModeNeverReadIsNotWrittenBack) {
    ASSERT_TRUE(Started());
    // The device lacks dot11MacAccessControl, so the mode read fails while the list walk still
    // settles.
    RestartSimWithout("dot11MacAccessControl");
    OpenedPage<TFM_FilterMACACL> page(FM_FilterMACACL);
    ASSERT_TRUE(Settle(*page));
    // The list's walk ends the opening: its success does not cover the mode.
    EXPECT_EQ(Status(*page).rfind(NotReadPrefix, 0), 0u) << Status(*page);
    EXPECT_NE(Status(*page).find("Access Control"), std::string::npos) << Status(*page);
    Control("clearlog");
    page->Bt_Apply->Click();
    EXPECT_TRUE(Logged("SET").empty()) << "a Save that needs a group not read writes nothing";
    // Save needs the unread mode, so it sends nothing and says why instead of reporting a device
    // error.
    EXPECT_EQ(Status(*page).rfind("Nothing was written.", 0), 0u) << "no error of the device's: " << Status(*page);
    EXPECT_NE(Status(*page).find("Access Control"), std::string::npos) << Status(*page);
}

TEST_F(MacAclPageTest, LeavingRejectWarnsWhileZoneDefenceIsOn) {
    ASSERT_TRUE(Started());
    // With zone defence on, moving away from Reject, to Accept or to Disable, shows the warning;
    // moving back to Reject shows none.
    SetValue(kZoneDefence, "1");
    OpenedPage<TFM_FilterMACACL> page(FM_FilterMACACL);
    ASSERT_TRUE(Settle(*page));
    Control("clearlog");
    Dialogs().ExpectBox("Warning", "Zone defence would be disable!", Answer::Ok);
    Pick(page->CB_AccessControl, "Accept");
    Pick(page->CB_AccessControl, "Reject");
    Dialogs().ExpectBox("Warning", "Zone defence would be disable!", Answer::Ok);
    Pick(page->CB_AccessControl, "Disable");
    EXPECT_FALSE(page->Ed_MacAdd->Enabled());
    EXPECT_TRUE(Logged("SET").empty()) << "nothing is written";
}

}  // namespace
