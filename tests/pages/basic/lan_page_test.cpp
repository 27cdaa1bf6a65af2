// The LAN page against the simulated access point: what it shows after
// opening, what each Save writes (from the simulator's PDU log) and says, and
// every input check.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/basic/lan_page.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/status_bar.h"
#include "pages/common/page_groups.h"
#include "tests/pages/page_test_support.h"

namespace {

using pagetest::OpenedPage;

// Paths of the device's address-mode, address, mask and gateway variables; pagetest::DeviceOid
// turns each into the name the simulator's PDU log and the SET lines below use.
constexpr char kMode[] = "E.2.1.1.1.1.1.1";
constexpr char kAddress[] = "E.2.1.1.1.1.2.1";
constexpr char kMask[] = "E.2.1.1.1.1.3.1";
constexpr char kGateway[] = "E.2.1.1.1.1.4.1";
// Item indexes of CB_IPFrom, not device values: the device holds the picked item plus one, so
// kStatic is written as integer 1 and kDhcp as integer 2.
constexpr int kStatic = 0;
constexpr int kDhcp = 1;

// The log line of a mode write; ModeSet(2), for example, gives the mode's name followed by
// "=integer:2".
std::string ModeSet(int value) { return pagetest::DeviceOid(kMode) + "=integer:" + std::to_string(value); }

// The three address writes travel in one SET, logged as one line in address, mask, gateway order
// with a blank between the varbinds, so a test compares the whole line.
std::string AddressSet(const std::string& address, const std::string& mask, const std::string& gateway) {
    return pagetest::DeviceOid(kAddress) + "=ipaddress:" + address + " " + pagetest::DeviceOid(kMask) +
           "=ipaddress:" + mask + " " + pagetest::DeviceOid(kGateway) + "=ipaddress:" + gateway;
}

// Fixture for tests against the simulated device; the helpers act as the user would and read back
// through the simulator.
class LanPageTest : public pagetest::PageTest {
protected:
    // What the user does: picks an entry of the mode list.
    static void Pick(TFM_LanCfg& page, int item) {
        // Setting the index from code is followed by a hand call to OnChange so the page's change
        // handler runs as it would after a user's pick.
        page.CB_IPFrom->SetItemIndex(item);
        page.CB_IPFrom->OnChange(page.CB_IPFrom);
    }
    static void Type(TFM_LanCfg& page, const std::string& address, const std::string& mask,
                     const std::string& gateway) {
        // Only the texts change; no handler runs, so the values are checked only when Save is
        // clicked.
        page.ED_IpAddr->SetText(address);
        page.ED_SubMask->SetText(mask);
        page.ED_DefGw->SetText(gateway);
    }
    static bool AddressFieldsShown(TFM_LanCfg& page) {
        // The six labels and edits of the static address; a mix of shown and hidden fails the
        // test, and true comes back only when all six are shown.
        ui::Control* const fields[] = {page.LA_IPAddress, page.ED_IpAddr, page.LA_SubnetMask,
                                       page.ED_SubMask,   page.LA_DefGW,  page.ED_DefGw};
        int shown = 0;
        for (ui::Control* field : fields) shown += field->Visible() ? 1 : 0;
        EXPECT_TRUE(shown == 0 || shown == 6) << "the six address fields are shown or hidden together";
        return shown == 6;
    }
    void Save(TFM_LanCfg& page) {
        // The simulator's log is cleared first, so Logged("SET") afterwards holds only what this
        // Save wrote.
        Control("clearlog");
        page.BT_LanCfgOk->Click();
    }
};

TEST_F(LanPageTest, OpensWithTheDevicesStaticAddressAtItsDesignedPlaces) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_LanCfg> page(FM_LanCfg);
    EXPECT_EQ(page->Caption(), "Home \\ LAN");
    EXPECT_EQ(page->ClientWidth(), 271);
    EXPECT_EQ(page->ClientHeight(), 212);
    EXPECT_EQ(page->CB_IPFrom->ItemCount(), 2);
    EXPECT_EQ(page->CB_IPFrom->ItemText(0), "Static IP(Manual)");
    EXPECT_EQ(page->CB_IPFrom->ItemText(1), "Dynamic IP(DHCP)");
    EXPECT_EQ(page->CB_IPFrom->ItemIndex(), kStatic);
    EXPECT_EQ(page->DeviceIpFrom, kStatic);
    EXPECT_EQ(page->ED_IpAddr->Text(), "192.168.0.50");
    EXPECT_EQ(page->ED_SubMask->Text(), "255.255.255.0");
    EXPECT_EQ(page->ED_DefGw->Text(), "192.168.0.1");
    EXPECT_TRUE(AddressFieldsShown(*page));
    for (ui::Edit* edit : {page->ED_IpAddr, page->ED_SubMask, page->ED_DefGw}) EXPECT_EQ(edit->MaxLength(), 15);
    // A width of -1 marks a label whose width is not checked; the loop below checks only widths
    // above zero.
    struct Place {
        ui::Control* control;
        int left, top, width;
    } const places[] = {{page->CB_IPFrom, 116, 24, 121},    {page->ED_IpAddr, 116, 53, 121},
                        {page->ED_SubMask, 116, 83, 121},   {page->ED_DefGw, 116, 112, 121},
                        {page->BT_LanCfgOk, 22, 163, 75},   {page->BT_LanCfgCancel, 170, 163, 75},
                        {page->LA_IPAddress, 24, 59, -1},   {page->LA_DefGW, 24, 118, -1}};
    for (const Place& p : places) {
        EXPECT_EQ(p.control->Left(), p.left) << p.control->Name();
        EXPECT_EQ(p.control->Top(), p.top) << p.control->Name();
        if (p.width > 0) {
            EXPECT_EQ(p.control->Width(), p.width) << p.control->Name();
        }
    }
    EXPECT_EQ(page->BT_LanCfgOk->Caption(), "Save");
    EXPECT_EQ(page->BT_LanCfgCancel->Caption(), "Cancel");
    // Keeps a picture of the opened page under the name "lan-page".
    SavePicture(*page, "lan-page");
}

TEST_F(LanPageTest, ADhcpDeviceHidesTheAddressFieldsUntilStaticIsPicked) {
    ASSERT_TRUE(Started());
    SetValue(kMode, "2");
    SetValue(kGateway, "0.0.0.0");
    OpenedPage<TFM_LanCfg> page(FM_LanCfg);
    EXPECT_EQ(page->CB_IPFrom->ItemIndex(), kDhcp);
    EXPECT_EQ(page->DeviceIpFrom, kDhcp);
    EXPECT_FALSE(AddressFieldsShown(*page));
    EXPECT_EQ(page->ED_DefGw->Text(), "") << "a device without gateway shows an empty gateway";
    // Picking static through the handler is what brings the six address fields back.
    Pick(*page, kStatic);
    EXPECT_TRUE(AddressFieldsShown(*page));
}

// Each row: what the device holds, what the user picks; what Save writes,
// what the page then takes the device to hold, and the status text.
struct SaveCase {
    // Label shown by SCOPED_TRACE when a row fails.
    const char* name;
    int deviceMode;  // hGetIPFrom on the device
    // Item index of CB_IPFrom, kStatic or kDhcp.
    int picked;
    // Expected SET lines in order; each element is one PDU.
    std::vector<std::string> sets;
    // What the page records as the device's mode after Save, as an item index.
    int deviceIpFromAfter;
    // Expected text of the status bar's first panel; empty when nothing was written.
    const char* status;
};

// A change of mode and the addresses go out as separate SETs, mode first; a DHCP pick never sends
// addresses, and a pick that matches the device's mode sends no mode, so DHCP to DHCP writes
// nothing and leaves the status empty.
TEST_F(LanPageTest, SaveWritesOnlyWhatDiffersFromTheDevicesMode) {
    ASSERT_TRUE(Started());
    const std::string addresses = AddressSet("192.168.0.60", "255.255.255.0", "192.168.0.254");
    const SaveCase cases[] = {
        {"static to static", 1, kStatic, {addresses}, kStatic, "Set OK!"},
        {"DHCP to static", 2, kStatic, {ModeSet(1), addresses}, kStatic, "Set OK!"},
        {"static to DHCP", 1, kDhcp, {ModeSet(2)}, kDhcp, "Set OK!"},
        {"DHCP to DHCP", 2, kDhcp, {}, kDhcp, ""},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetValue(kMode, std::to_string(c.deviceMode));
        OpenedPage<TFM_LanCfg> page(FM_LanCfg);
        Pick(*page, c.picked);
        Type(*page, "192.168.0.60", "255.255.255.0", "192.168.0.254");
        Save(*page);
        EXPECT_EQ(Logged("SET"), c.sets);
        EXPECT_EQ(page->DeviceIpFrom, c.deviceIpFromAfter);
        EXPECT_EQ(Status(*page), c.status);
        // Whether written or already held, the device ends on the picked mode: kDhcp (1) must read
        // back as "2".
        EXPECT_EQ(Value(kMode), std::to_string(c.picked + 1));
    }
}

TEST_F(LanPageTest, ASecondDhcpSaveWritesNothingAndLeavesTheStatus) {
    ASSERT_TRUE(Started());
    // The default device is static, so the first Save sends the mode and the page then takes the
    // device to hold DHCP.
    OpenedPage<TFM_LanCfg> page(FM_LanCfg);
    Pick(*page, kDhcp);
    Save(*page);
    ASSERT_EQ(Logged("SET"), std::vector<std::string>{ModeSet(2)});
    // A text set by the test shows that a Save with nothing to write leaves the status alone.
    page->StatusBar->SetPanelText(0, "before");
    Save(*page);
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(Status(*page), "before");
}

TEST_F(LanPageTest, AFailedModeWriteIsReportedAndRepeatedByTheNextSave) {
    ASSERT_TRUE(Started());
    SetValue(kMode, "2");
    OpenedPage<TFM_LanCfg> page(FM_LanCfg);
    Pick(*page, kStatic);
    Type(*page, "192.168.0.60", "255.255.255.0", "192.168.0.254");
    // The simulator is told to answer the mode's write with genErr.
    Control("error " + pagetest::DeviceOid(kMode) + " genErr");
    Save(*page);
    const std::vector<std::string> both = {ModeSet(1), AddressSet("192.168.0.60", "255.255.255.0", "192.168.0.254")};
    EXPECT_EQ(Logged("SET"), both) << "the addresses are sent although the mode failed";
    // rfind at position 0 is a starts-with test on the status text.
    EXPECT_EQ(Status(*page).rfind("Set Error! ", 0), 0u) << Status(*page);
    EXPECT_NE(Status(*page).find("Not written: address mode."), std::string::npos)
        << "the failure names what was not written: " << Status(*page);
    // The failed write leaves the page's idea of the device at DHCP, which is why the next Save
    // sends the mode again.
    EXPECT_EQ(page->DeviceIpFrom, kDhcp);
    Save(*page);
    EXPECT_EQ(Logged("SET"), both);
    // The second Save reports success, so the injected error held for the first write only.
    EXPECT_EQ(Status(*page), "Set OK!");
    EXPECT_EQ(page->DeviceIpFrom, kStatic);
}

TEST_F(LanPageTest, AnEmptyGatewayIsWrittenAsNoGatewayAndShownEmptyAgain) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_LanCfg> page(FM_LanCfg);
    Type(*page, "10.1.2.3", "255.0.0.0", "");
    Save(*page);
    EXPECT_EQ(Logged("SET"), std::vector<std::string>{AddressSet("10.1.2.3", "255.0.0.0", "0.0.0.0")});
    EXPECT_EQ(page->ED_DefGw->Text(), "");
    EXPECT_EQ(Value(kGateway), "0.0.0.0");
}

// A gateway the page cannot show (the device holds a text where an address
// belongs, which it refuses to take back as an address) is kept through
// every Save: the empty edit is the page's way of showing it, not the
// user's "no gateway". Each Save changes the mask and the device takes it;
// the taken write makes what it sent understood (address and mask), never
// the gateway it left out, so the second Save keeps the gateway again
// instead of sending it as an address the device refuses.
TEST_F(LanPageTest, AGatewayThePageCannotShowIsKeptThroughEverySave) {
    ASSERT_TRUE(Started());
    // The simulator restarts with the gateway variable retyped as a string holding "1", which the
    // page's address read cannot show.
    RestartSimWithFixture("retype " + std::string(kGateway) + " string \"1\"\n");
    OpenedPage<TFM_LanCfg> page(FM_LanCfg);
    ASSERT_EQ(page->ED_DefGw->Text(), "");
    const std::string gatewayKept = "Set OK! Kept as the device holds them: Default Gateway.";
    for (const char* mask : {"255.255.0.0", "255.0.0.0"}) {
        SCOPED_TRACE(mask);
        page->ED_SubMask->SetText(mask);
        Save(*page);
        // Each SET carries two varbinds, address and mask; the gateway is left out although its
        // edit is empty.
        EXPECT_EQ(Logged("SET"), std::vector<std::string>{pagetest::DeviceOid(kAddress) + "=ipaddress:192.168.0.50 " +
                                                          pagetest::DeviceOid(kMask) + "=ipaddress:" + mask});
        EXPECT_EQ(Status(*page), gatewayKept);
        EXPECT_EQ(Value(kMask), mask);
        EXPECT_EQ(Value(kGateway), "1");
        EXPECT_EQ(page->ED_DefGw->Text(), "");
    }
}

// Each row: the three texts typed, the message, the edit cleared and focused.
struct CheckCase {
    // Texts typed into the address, mask and gateway edits.
    const char* address;
    const char* mask;
    const char* gateway;
    // Expected text of the "Warning" box.
    const char* message;
    // Component name of the edit expected to be cleared and focused, found with FindComponent.
    const char* focused;
};

TEST_F(LanPageTest, EachCheckRefusesWithItsMessageClearsAndFocusesItsEdit) {
    ASSERT_TRUE(Started());
    const CheckCase cases[] = {
        {"", "255.255.255.0", "", "Please input valid IP Address.", "ED_IpAddr"},
        {"192.168.0.255", "255.255.255.0", "", "Please input valid IP Address.", "ED_IpAddr"},
        {"127.0.0.5", "255.0.0.0", "", "Please input valid IP Address.", "ED_IpAddr"},
        {"192.168.0.60", "255.255.0.255", "", "Please input valid Subnet Mask.", "ED_SubMask"},
        {"192.168.0.60", "128.0.0.0", "", "Please input valid Subnet Mask.", "ED_SubMask"},
        // The first octet must lie below the mask's: 192 is not below 192.
        {"192.168.1.10", "192.0.0.0", "", "Please input valid IP Address.", "ED_IpAddr"},
        // A host part of all zeros in its subnet.
        {"192.168.1.0", "255.255.255.0", "", "Please input valid IP Address.", "ED_IpAddr"},
        {"192.168.0.60", "255.255.255.0", "192.168.0.255", "Invalid gateway address !", "ED_DefGw"},
        {"192.168.0.60", "255.255.255.0", "gateway", "Invalid gateway address !", "ED_DefGw"},
    };
    OpenedPage<TFM_LanCfg> page(FM_LanCfg);
    // The page is shown and active before the checks, since each case expects the failing edit to
    // hold focus.
    ShowActive(*page);
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " / " + c.mask + " / " + c.gateway);
        Type(*page, c.address, c.mask, c.gateway);
        // The box is expected before Save so the warning it raises is answered Ok; a refused Save
        // writes nothing.
        Dialogs().ExpectBox("Warning", c.message, ui::Answer::Ok);
        Save(*page);
        auto* edit = dynamic_cast<ui::Edit*>(page->FindComponent(c.focused));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->Text(), "");
        EXPECT_TRUE(edit->Focused());
        EXPECT_TRUE(Logged("SET").empty());
    }
    // No expected box is left pending, so every case raised its warning.
    EXPECT_EQ(Dialogs().PendingCount(), 0u);
}

TEST_F(LanPageTest, AnUnknownDeviceModeIsReportedAndNothingIsWritten) {
    ASSERT_TRUE(Started());
    // Device value 3 matches neither item, so no item is selected and DeviceIpFrom is -1.
    SetValue(kMode, "3");
    OpenedPage<TFM_LanCfg> page(FM_LanCfg);
    EXPECT_EQ(page->CB_IPFrom->ItemIndex(), -1);
    EXPECT_EQ(page->DeviceIpFrom, -1);
    EXPECT_EQ(Status(*page), LanModeUnknownText);
    for (int picked : {kStatic, kDhcp}) {
        Pick(*page, picked);
        Type(*page, "192.168.0.60", "255.255.255.0", "192.168.0.254");
        // The status is blanked before each Save so the unknown-mode text seen after it must come
        // from that Save.
        page->StatusBar->SetPanelText(0, "");
        Save(*page);
        EXPECT_TRUE(Logged("SET").empty());
        EXPECT_EQ(Status(*page), LanModeUnknownText);
    }
}

// A device that does not answer the mode read is not asked for its
// addresses: the page opens after one time-out, says why, shows no address
// and writes nothing.
TEST_F(LanPageTest, AnUnansweredModeReadStopsTheLoadAndNothingIsWritten) {
    ASSERT_TRUE(Started());
    ShortenTimeouts();
    // The simulator drops the next two requests.
    Control("drop 2");  // the mode read and its retry
    Control("clearlog");
    OpenedPage<TFM_LanCfg> page(FM_LanCfg);
    // None of the reads made while opening names the address variable.
    for (const std::string& read : Logged("GET"))
        EXPECT_EQ(read.find(pagetest::DeviceOid(kAddress)), std::string::npos) << "the addresses were asked for";
    // The page's group bookkeeping records that the address group was never read.
    EXPECT_FALSE(page->Groups.WasRead(*page->AddressRequest));
    for (ui::Edit* edit : {page->ED_IpAddr, page->ED_SubMask, page->ED_DefGw}) EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(Status(*page), DeviceSilentText);
    Pick(*page, kDhcp);
    Save(*page);
    EXPECT_TRUE(Logged("SET").empty());
    // Saving after the failed load replaces the silence text with the not-read text and sends
    // nothing.
    EXPECT_EQ(Status(*page), LanNotReadText);
}

// Each row: how the address read fails, the status after opening.
struct FailedReadCase {
    const char* name;
    // Tells how the device is made to fail for one row.
    bool silent;  // the device does not answer at all; else it lacks the mask
    const char* status;
};

// However the address read fails, the mode stays static and the fields stay shown but empty, and
// Save is refused with the not-read text.
TEST_F(LanPageTest, AFailedAddressReadShowsEveryFieldEmptyAndWritesNothing) {
    ASSERT_TRUE(Started());
    const FailedReadCase cases[] = {
        {"silent device", true, DeviceSilentText},
        {"no subnet mask", false, LanNotReadText},
    };
    for (const FailedReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.silent) {
            ShortenTimeouts();
            // The whole device stops answering before the page opens.
            Control("down");
        } else {
            // The simulator restarts without the hSubnetMask variable, so only the mask is missing
            // from the address read.
            RestartSimWithout("hSubnetMask");
        }
        OpenedPage<TFM_LanCfg> page(FM_LanCfg);
        // The device answers again, so the refused Save below is the page's own doing and not a
        // lost request.
        if (c.silent) Control("up");
        EXPECT_EQ(page->DeviceIpFrom, kStatic);
        EXPECT_TRUE(AddressFieldsShown(*page));
        for (ui::Edit* edit : {page->ED_IpAddr, page->ED_SubMask, page->ED_DefGw})
            EXPECT_EQ(edit->Text(), "") << edit->Name() << ": nothing read is shown";
        EXPECT_EQ(Status(*page), c.status);
        Pick(*page, kStatic);
        Type(*page, "192.168.0.60", "255.255.255.0", "192.168.0.254");
        Save(*page);
        EXPECT_TRUE(Logged("SET").empty());
        EXPECT_EQ(Status(*page), LanNotReadText);
    }
}

// Runs the same test once for each access setting given by the instantiation below.
class LanPageAccessTest : public LanPageTest, public ::testing::WithParamInterface<pagetest::Access> {};

TEST_P(LanPageAccessTest, ReadsAndWritesTheAddressGroup) {
    ASSERT_TRUE(Started());
    // The page reads and writes with the access under test from here on.
    UseAccess(GetParam());
    OpenedPage<TFM_LanCfg> page(FM_LanCfg);
    ASSERT_EQ(page->ED_IpAddr->Text(), "192.168.0.50");
    Type(*page, "192.168.0.61", "255.255.255.0", "192.168.0.1");
    Save(*page);
    EXPECT_EQ(Status(*page), "Set OK!");
    // The simulator holds the typed address, so the write reached the device.
    EXPECT_EQ(Value(kAddress), "192.168.0.61");
}

// Each instance is named "v1" when the parameter's version field is 0 and "v3" otherwise.
INSTANTIATE_TEST_SUITE_P(Versions, LanPageAccessTest, ::testing::Values(pagetest::kV1, pagetest::kV3AuthPriv),
                         [](const auto& info) { return std::string(info.param.version == 0 ? "v1" : "v3"); });

}  // namespace
