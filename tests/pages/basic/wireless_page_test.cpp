// The Wireless page against the simulated access point: what it shows after
// opening on each kind of device (operating mode, band, country, security,
// multi-SSID, channel lists), Refresh, a device that stops answering or
// lacks an object, and closing with the WDS walk outstanding.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "pages/basic/wireless_page.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/label.h"
#include "platform/ui/page_control.h"
#include "platform/ui/status_bar.h"
#include "shell/mib_root.h"
#include "shell/device_liveness.h"
#include "tests/pages/basic/wireless_test_texts.h"
#include "tests/pages/page_test_support.h"

namespace {

using namespace wirelesstest;

using pagetest::OpenedPage;


// Splits a space-separated list by stream extraction, so runs of spaces give no empty entries and
// an empty string gives an empty vector. For example, "36 40" gives {"36", "40"}. This puts the
// channel strings in the same form that Items returns for a combo box.
std::vector<std::string> Numbers(const std::string& list) {
    std::vector<std::string> numbers;
    std::istringstream in(list);
    for (std::string number; in >> number;) numbers.push_back(number);
    return numbers;
}

// Nineteen channels: 36 to 64 in steps of 4 (eight of them), then 100 to 140 in steps of 4
// (eleven). The outdoor list below is the same eleven-channel tail from 100.
const char* const kIndoorChannels = "36 40 44 48 52 56 60 64 100 104 108 112 116 120 124 128 132 136 140";
const char* const kOutdoorChannels = "100 104 108 112 116 120 124 128 132 136 140";

class WirelessPageTest : public pagetest::PageTest {
protected:
    // UseFixture restarts the simulator with the named fixture file. An empty name keeps the
    // simulator that is already running, so a "" row sees the simulator's own objects only while
    // no earlier row has restarted it. Both case tables put that row first for this reason.
    void UseFixture(const std::string& name) {
        if (!name.empty()) RestartSim({"--fixture", FixtureFile(name)});
    }
    // Fills the first WDS partner address and a passphrase with a matching confirmation, then
    // clicks Apply. The caller reads the status that the save leaves behind.
    static void TypeWdsSettingsAndSave(TFM_Wirless& page) {
        page.Ed_ReMAddra[0]->SetText("001122334455");
        page.Ed_Passphrase->SetText("wdsphrase1");
        page.Ed_ConfirmPass->SetText("wdsphrase1");
        page.Bt_Apply->Click();
    }
};

// Which groups a layout shows.
struct Groups {
    // One flag per group box, checked in the order GroupBox3, GroupBox4, GroupBox5, GroupBox6,
    // GroupBox7 by the opening test's loop.
    bool wds, survey, keys, passphrase, macClone;
};

// One device kind to open: its fixture and the texts that the mode, security and WPA combo boxes
// must show once the page has loaded.
struct OpenCase {
    const char* fixture;  // "" : the simulator's own objects
    const char* mode;
    const char* securityMode;
    const char* wpaMode;  // "" : not checked
    Groups groups;
};

TEST_F(WirelessPageTest, OpensEachKindOfDeviceInItsModeSecurityAndLayout) {
    ASSERT_TRUE(Started());
    // Open and WEP rows expect the keys group. WPA, enterprise and 802.1X rows expect the
    // passphrase group instead. Only the WDS kinds show the WDS group, and only the client shows
    // MAC clone.
    const OpenCase cases[] = {
        {"", "Access Point", "Open System", "", {false, false, true, false, false}},
        {"ap-wpa2-personal", "Access Point", "WPA-Personal", "WPA2 Only", {false, false, false, true, false}},
        {"ap-wep-shared", "Access Point", "Shared Key", "", {false, false, true, false, false}},
        {"ap-enterprise", "Access Point", "WPA-Enterprise", "WPA2 Only", {false, false, false, true, false}},
        {"ap-8021x", "Access Point", "802.1X", "", {false, false, false, true, false}},
        {"wds-with-ap", "WDS with AP", "Open System", "", {true, true, true, false, false}},
        {"wds", "WDS", "WPA-Personal", "WPA2 Only", {true, true, false, true, false}},
        {"client", "Wireless Client", "Open System", "", {false, true, true, false, true}},
    };
    for (const OpenCase& c : cases) {
        // The same assertions run for every row, so each failure is labelled with its fixture, or
        // "standard objects" for the empty row.
        SCOPED_TRACE(*c.fixture ? c.fixture : "standard objects");
        UseFixture(c.fixture);
        // The page is declared inside the loop body, so each row checks a page opened after that
        // row's fixture was loaded.
        OpenedPage<TFM_Wirless> page(FM_Wirless);
        EXPECT_EQ(page->CB_APMode->Text(), c.mode);
        EXPECT_EQ(page->CB_SecurityMode->Text(), c.securityMode);
        // An empty wpaMode skips the WPA check for modes that have no WPA choice.
        if (*c.wpaMode) {
            EXPECT_EQ(page->CB_WPAMode->Text(), c.wpaMode);
        }
        EXPECT_TRUE(page->AuthenticationShown);
        // An empty Unread list means every group of the load was read. The status text is printed
        // on failure to show which group was not.
        EXPECT_TRUE(page->Groups.Unread().empty()) << Status(*page);
        EXPECT_EQ(page->GroupBox3->Visible(), c.groups.wds);
        EXPECT_EQ(page->GroupBox4->Visible(), c.groups.survey);
        EXPECT_EQ(page->GroupBox5->Visible(), c.groups.keys);
        EXPECT_EQ(page->GroupBox6->Visible(), c.groups.passphrase);
        EXPECT_EQ(page->GroupBox7->Visible(), c.groups.macClone);
        // After loading, the confirmation must already equal the passphrase, in every mode,
        // including those where both fields show nothing.
        EXPECT_EQ(page->Ed_ConfirmPass->Text(), page->Ed_Passphrase->Text());
        // Each row waits until Settle succeeds before the page's scope ends and the next row
        // restarts the simulator.
        EXPECT_TRUE(Settle(*page));
    }
}

TEST_F(WirelessPageTest, ShowsTheDevicesValuesBehindEachSecurityMode) {
    ASSERT_TRUE(Started());
    {
        UseFixture("ap-wpa2-personal");
        OpenedPage<TFM_Wirless> page(FM_Wirless);
        EXPECT_EQ(page->Ed_Passphrase->Text(), "secretpass1");
        EXPECT_EQ(page->CB_CipherType->Text(), "AES");
        // The SSID is compared with whatever the simulator holds for that object, not with a
        // literal, so the check follows the fixture.
        EXPECT_EQ(page->Ed_SSID->Text(), Value("E.2.1.3.3.1.1.1.1.1"));
        EXPECT_EQ(page->GroupBox6->Caption(), "Passphrase Settings");
    }
    {
        UseFixture("ap-wep-shared");
        OpenedPage<TFM_Wirless> page(FM_Wirless);
        page->Show();  // showing the page shows the row of the key in use
        // These checks come after Show because, per the comment above, the key row in use is made
        // visible only then. Only Ed_Key2 is expected visible.
        EXPECT_EQ(page->CB_DefaultKey->Text(), "Second");
        EXPECT_EQ(page->CB_KeyType2->Text(), "HEX");
        EXPECT_EQ(page->Ed_Key2->Text(), "ABCDEF1234");
        EXPECT_EQ(page->Ed_ConfirmKey->Text(), "ABCDEF1234");
        EXPECT_EQ(page->CB_WepEncryp2->Text(), "64Bits");
        EXPECT_TRUE(page->Ed_Key2->Visible());
        EXPECT_FALSE(page->Ed_Key1->Visible());
        EXPECT_EQ(page->CB_dot11Encryption->Text(), "Enable");
        // Encryption reads Enable but is disabled, so it cannot be switched off while a WEP mode
        // is chosen.
        EXPECT_FALSE(page->CB_dot11Encryption->Enabled());
    }
    {
        UseFixture("ap-enterprise");
        OpenedPage<TFM_Wirless> page(FM_Wirless);
        EXPECT_EQ(page->GroupBox6->Caption(), "RADIUS Server Settings");
        EXPECT_EQ(page->Edt_RadiusServer->Text(), "192.168.0.10");
        EXPECT_EQ(page->Edt_RadiusPort->Text(), "1812");
        EXPECT_EQ(page->CB_NetProtect->Text(), "Enable");
        EXPECT_TRUE(page->GroupBox2->Visible());
    }
}

TEST_F(WirelessPageTest, ASecurityModeTheListCannotShowIsSaidSo) {
    ASSERT_TRUE(Started());
    UseFixture("wds-with-ap");
    SetValue("E.2.1.3.3.2.1.1.1.1", "7");  // wpa2-eap: WDS with AP offers no enterprise mode
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    // The combo still holds the raw value read from the device. Only AuthenticationShown and the
    // status report that the security list has no entry for it.
    EXPECT_EQ(page->CB_dot11Authentication->Text(), "wpa2-eap");
    EXPECT_FALSE(page->AuthenticationShown);
    EXPECT_EQ(Status(*page), WirelessAuthenticationUnshownText);
}

TEST_F(WirelessPageTest, WdsPartnersAppearWhenTheWalkHasCompleted) {
    ASSERT_TRUE(Started());
    UseFixture("wds-with-ap");
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    // The partner addresses come from the asynchronous partner walk (async in the groups table),
    // so they are checked only after Settle.
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(page->Ed_ReMAddra[0]->Text(), "00907A0A0C01");
    EXPECT_EQ(page->Ed_ReMAddra[1]->Text(), "00907A0A0C02");
    // Eight partner edits: the fixture fills the first two, and the remaining six must be empty
    // rather than keeping stale text.
    for (int i = 2; i < 8; ++i) EXPECT_EQ(page->Ed_ReMAddra[i]->Text(), "") << "free entries show empty";
    // In WDS with AP the partner addresses are editable, unlike the client case below, where the
    // first one is read-only.
    EXPECT_FALSE(page->Ed_ReMAddra[0]->ReadOnly());
    EXPECT_EQ(page->GroupBox3->Caption(), "WDS with AP");
}

TEST_F(WirelessPageTest, AClientShowsItsMacCloneSettings) {
    ASSERT_TRUE(Started());
    UseFixture("client");
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    EXPECT_EQ(page->Cbox_Status->Text(), "Enable");
    EXPECT_EQ(page->Cbox_MacSource->Text(), "Manual");
    EXPECT_EQ(page->Ed_CloneMac->Text(), "001122AABBCC");
    EXPECT_TRUE(page->Ed_CloneMac->Enabled());
    EXPECT_EQ(page->CB_SsidBroadcast->Text(), "Enable");
    EXPECT_FALSE(page->CB_SsidBroadcast->Enabled());
    // In the client layout, SSID broadcast and channel are disabled while their values still show.
    EXPECT_FALSE(page->CB_Chanal->Enabled());
    EXPECT_EQ(page->CB_ChannelWidth->Text(), "Auto 20/40 MHz");
    EXPECT_TRUE(page->Ed_ReMAddra[0]->ReadOnly());
    SavePicture(*page, "wireless-client");
}

// A clone source the page does not understand is no choice, not "Auto": the
// address stays as the device has it, editable, and the source is named.
TEST_F(WirelessPageTest, AMacCloneSourceNotUnderstoodShowsNoChoice) {
    ASSERT_TRUE(Started());
    UseFixture("client");
    // Writes 9 into the simulator's object before the page opens, so the very first read sees a
    // source value the page has no item for.
    SetValue("E.2.1.3.3.6.1.1.2.1", "9");
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    // ItemIndex -1 means no item is selected. Falling back to the first item would show Auto.
    EXPECT_EQ(page->Cbox_MacSource->ItemIndex(), -1);
    EXPECT_TRUE(page->Cbox_MacSource->Enabled());
    EXPECT_EQ(page->Ed_CloneMac->Text(), "001122AABBCC");
    EXPECT_TRUE(page->Ed_CloneMac->Enabled()) << "not disabled as if Auto were the source";
    // The status must name the field and the raw value together, as "Mac Source: 9".
    EXPECT_NE(Status(*page).find("Mac Source: 9"), std::string::npos) << Status(*page);
}

// Each row: the fixture; the channel list offered, the channel shown; whether
// the Application row is there.
struct ChannelCase {
    const char* fixture;
    // Held as a std::string so that rows can use either a literal list or one of the shared
    // channel constants.
    std::string channels;
    const char* channel;
    bool applicationRow;
};

TEST_F(WirelessPageTest, OffersTheChannelsOfTheBandCountryAndApplication) {
    ASSERT_TRUE(Started());
    // The standard objects offer eleven channels, and the empty-lists fixture thirteen. The US 5
    // GHz row drops the Application row. The Japan outdoor row keeps it, and its empty channel
    // skips the text check.
    const ChannelCase cases[] = {
        {"", "1 2 3 4 5 6 7 8 9 10 11", "6", true},
        {"empty-channel-lists", "1 2 3 4 5 6 7 8 9 10 11 12 13", "6", true},
        {"band5-us", kIndoorChannels, "36", false},
        {"band5-jp-outdoor", kOutdoorChannels, "", true},
    };
    for (const ChannelCase& c : cases) {
        SCOPED_TRACE(*c.fixture ? c.fixture : "standard objects");
        UseFixture(c.fixture);
        OpenedPage<TFM_Wirless> page(FM_Wirless);
        // The offered items must match exactly, in count and order, not just contain the channel
        // shown.
        EXPECT_EQ(Items(page->CB_Chanal), Numbers(c.channels));
        if (*c.channel) {
            EXPECT_EQ(page->CB_Chanal->Text(), c.channel);
        }
        EXPECT_EQ(page->CB_Applicaiton->Visible(), c.applicationRow);
        // The group is 25 pixels shorter without the Application row: 157 against 132.
        EXPECT_EQ(page->GroupBox1->Height(), c.applicationRow ? 157 : 132);
    }
}

TEST_F(WirelessPageTest, AnOutdoorClientInJapanStaysAClientAcrossRefresh) {
    ASSERT_TRUE(Started());
    UseFixture("band5-jp-outdoor");
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    const std::vector<std::string> modes = {"Access Point", "Wireless Client"};
    // Only two modes are offered here, and the loaded mode must still be selected among them.
    EXPECT_EQ(Items(page->CB_APMode), modes);
    EXPECT_EQ(page->CB_APMode->Text(), "Wireless Client");
    EXPECT_EQ(page->CB_Applicaiton->ItemIndex(), 1);
    SavePicture(*page, "wireless-client-japan");
    for (int refresh = 0; refresh < 2; ++refresh) {
        page->Bt_Refresh->Click();
        EXPECT_EQ(Items(page->CB_APMode), modes);
        EXPECT_EQ(page->CB_APMode->Text(), "Wireless Client") << "refresh " << refresh + 1;
        // AtLoad must record "Wireless Client" after each refresh too, matching what the combo
        // shows.
        EXPECT_EQ(page->AtLoad.At(page->CB_APMode), "Wireless Client");
    }
}

TEST_F(WirelessPageTest, RefreshReadsTheSameGroupsWithTheSameRequests) {
    ASSERT_TRUE(Started());
    UseFixture("ap-wpa2-personal");
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    // Captures the addresses of six request groups. The comparison after two refreshes shows that
    // Refresh reuses these objects and does not rebuild them.
    const VkSNMPRequest2Edits* const before[] = {page->BasicRequest, page->SecurityRequest,
                                                 page->WifiModeRequest, page->RadiusRequest,
                                                 page->SiteSurveyRequest, page->MacCloneRequest};
    std::vector<std::string> reads[2];
    for (auto& logged : reads) {
        // Clearing the log before each click makes each element of reads hold the GETs of exactly
        // one refresh.
        Control("clearlog");
        page->Bt_Refresh->Click();
        ASSERT_TRUE(Settle(*page));
        logged = Logged("GET");
        // After settling, Refresh is enabled again, ready for another click.
        EXPECT_TRUE(page->Bt_Refresh->Enabled());
    }
    EXPECT_FALSE(reads[0].empty());
    // Two refreshes of the same device must send identical GET PDUs in the same order; the first
    // must not be empty, so the equality is not trivially true.
    EXPECT_EQ(reads[0], reads[1]);
    const VkSNMPRequest2Edits* const after[] = {page->BasicRequest, page->SecurityRequest,
                                                page->WifiModeRequest, page->RadiusRequest,
                                                page->SiteSurveyRequest, page->MacCloneRequest};
    for (size_t i = 0; i < std::size(before); ++i) EXPECT_EQ(before[i], after[i]) << "request " << i;
    EXPECT_EQ(page->CB_SecurityMode->Text(), "WPA-Personal");
}

// The first object of each logged PDU, below the device root ("E...") or
// as it stands.
std::vector<std::string> FirstObjects(const std::vector<std::string>& pdus) {
    // The OID is the text before the first '=' or space; if neither occurs, substr keeps the whole
    // PDU. A leading MibDeviceRoot is replaced by "E", so root followed by ".2.1" becomes "E.2.1",
    // matching the table's notation.
    const std::string root = MibDeviceRoot;
    std::vector<std::string> objects;
    for (const std::string& pdu : pdus) {
        std::string oid = pdu.substr(0, pdu.find_first_of("= "));
        if (oid.rfind(root, 0) == 0) oid = "E" + oid.substr(root.size());
        objects.push_back(oid);
    }
    return objects;
}

// The groups every load reads, in their order, by the first object each
// read asks for.
const std::vector<std::string> kEveryLoadReads = {
    "E.2.1.3.3.1.1.1.38.1",   // operating mode state
    "E.4.10.1.1.0",           // manager address limiting
    "E.3.6.1.1.0",            // VLAN state
    "E.2.1.3.3.1.1.1.36.1",   // 5 GHz indoor WDS channels
    "E.2.1.3.3.1.1.1.37.1",   // 5 GHz indoor channels
    "E.2.1.3.3.1.1.1.41.1",   // 5 GHz outdoor channels
    "E.2.1.3.3.1.1.1.39.1",   // country code
    "E.2.1.3.3.1.1.1.40.1",   // application
    "E.2.1.3.3.1.1.1.1.1",    // basic settings
    "E.5.1.2.1.1.8.1",        // channel in use
    "E.2.1.3.3.1.1.1.16.1",   // wireless mode
    "E.3.3.1.1.1.1",          // multi-SSID state
    "E.2.1.3.3.2.1.1.1.1",    // security
    "E.2.1.3.3.2.2.1.2.1.1",  // WEP keys 1 to 4
    "E.2.1.3.3.2.2.1.2.1.2",
    "E.2.1.3.3.2.2.1.2.1.3",
    "E.2.1.3.3.2.2.1.2.1.4",
    "E.2.1.3.3.2.1.1.4.1",    // pass phrase settings
    "E.2.1.3.3.2.1.1.22.1",   // RADIUS settings
    "E.2.1.3.3.6.1.1.1.1",    // MAC clone state
    "E.2.1.3.3.6.1.1.4.1",    // MAC clone scan
    "E.2.1.3.3.6.1.1.2.1",    // MAC clone address
};

// True when any GETNEXT's first object starts with the given column, using the same starts-with
// test (rfind at position 0) as FirstObjects.
bool Walked(const std::vector<std::string>& getNexts, const std::string& column) {
    for (const std::string& object : FirstObjects(getNexts))
        if (object.rfind(column, 0) == 0) return true;
    return false;
}

TEST_F(WirelessPageTest, TheOpeningAndRefreshReadTheirGroupsInOrder) {
    ASSERT_TRUE(Started());
    // The log is cleared before the page opens, so the comparison below sees exactly the opening's
    // reads on the simulator's own objects.
    Control("clearlog");
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    std::vector<std::string> opening = kEveryLoadReads;
    opening.push_back("E.3.11.1.1.1.0");  // AP array state, only when the page opens
    // An exact comparison: an added, missing or reordered group makes this fail, not just a
    // missing one.
    EXPECT_EQ(FirstObjects(Logged("GET")), opening);
    // Both walks run on the opening, but only the partner walk repeats on Refresh, as the checks
    // after the click show.
    EXPECT_TRUE(Walked(Logged("GETNEXT"), "E.2.1.3.3.1.2.1.1.2")) << "the WDS partners";
    EXPECT_TRUE(Walked(Logged("GETNEXT"), "E.3.3.3.1.2")) << "the multi-SSID rules";

    Control("clearlog");
    page->Bt_Refresh->Click();
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(FirstObjects(Logged("GET")), kEveryLoadReads);
    EXPECT_TRUE(Walked(Logged("GETNEXT"), "E.2.1.3.3.1.2.1.1.2"));
    EXPECT_FALSE(Walked(Logged("GETNEXT"), "E.3.3.3.1.2")) << "the rules are read when the page opens";
    // The RADIUS group reads protection, the primary server and the key
    // update interval only.
    const std::string radius = Logged("GET").at(18);
    // Index 18 is the nineteenth GET of the refresh, the RADIUS group in kEveryLoadReads order
    // (after four WEP key reads at 13 to 16 and the pass phrase at 17). Each object must appear
    // somewhere in that PDU's text as a full device OID.
    for (const char* object : {"E.2.1.3.3.2.1.1.22.1", "E.2.1.3.3.2.1.1.8.1", "E.2.1.3.3.2.1.1.9.1",
                               "E.2.1.3.3.2.1.1.10.1", "E.2.1.3.3.2.1.1.24.1"})
        EXPECT_NE(radius.find(pagetest::DeviceOid(object)), std::string::npos) << object << " in " << radius;
    // The ".11.1" object must be absent from the same PDU, which a read of the whole RADIUS block
    // would include.
    EXPECT_EQ(radius.find(pagetest::DeviceOid("E.2.1.3.3.2.1.1.11.1")), std::string::npos) << "no backup server";
}

// Each row: the group, its time-out (hundredths of a second per try),
// whether it is asynchronous, its list kind and index columns.
struct GroupCase {
    const char* name;
    // A pointer to the request member of TFM_Wirless, so one table can check every group of the
    // same page.
    VkSNMPRequest2Edits* TFM_Wirless::*group;
    int timeout;
    bool async;
    VkSNMPVarListKind kind;
    int indexColumns;
};

TEST_F(WirelessPageTest, EachGroupHasItsTimeOutAndMode) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    using P = TFM_Wirless;
    // Timeouts are in hundredths of a second per try; for example, 2000 is twenty seconds. Only
    // the walks and site survey reads are asynchronous, and only the three state groups use
    // SVT_SV.
    const GroupCase cases[] = {
        {"basic", &P::BasicRequest, 2000, false, MVT_SV, 0},
        {"channel in use", &P::BaseChannelRequest, 5000, false, MVT_SV, 0},
        {"wireless mode", &P::WifiModeRequest, 10000, false, MVT_SV, 0},
        {"multi-SSID state", &P::MssidStateRequest, 1000, false, MVT_SV, 0},
        {"security", &P::SecurityRequest, 5000, false, MVT_SV, 0},
        {"WEP key 1", &P::WepKey1Request, 1000, false, MVT_SV, 0},
        {"WEP key 4", &P::WepKey4Request, 1000, false, MVT_SV, 0},
        {"pass phrase", &P::WpaPskRequest, 1000, false, MVT_SV, 0},
        {"RADIUS", &P::RadiusRequest, 1000, false, MVT_SV, 0},
        {"partner places", &P::RemoteApListRequest, 5000, false, MVT_SV, 0},
        {"partner walk", &P::RemoteApTableRequest, 5000, true, MVT_UMV, 2},
        {"delete-all", &P::RemoteApDeleteAllRequest, kLeastToldTimeout, false, MVT_SV, 0},
        {"multi-SSID rules", &P::WirelessMssidTableRequest, 1000, false, MVT_UMV, 2},
        {"survey refresh", &P::SiteSurveyRefreshRequest, 1000, true, MVT_SV, 0},
        {"survey", &P::SiteSurveyRequest, 1000, true, MVT_UMV, 1},
        {"WDS survey refresh", &P::WdsSiteSurveyRefreshRequest, 1000, true, MVT_SV, 0},
        {"WDS survey", &P::WdsSiteSurveyRequest, 1000, true, MVT_UMV, 1},
        {"manager address limiting", &P::ManagerIpStatusRequest, 10000, false, SVT_SV, 0},
        {"VLAN state", &P::VlanStatusRequest, 10000, false, SVT_SV, 0},
        {"AP array state", &P::ApArrayStatusRequest, 10000, false, SVT_SV, 0},
        {"operating mode state", &P::ApModeStatusRequest, 5000, false, MVT_SV, 0},
        {"country code", &P::CountryCodeRequest, 5000, false, MVT_SV, 0},
        {"application", &P::ApplicationRequest, 5000, false, MVT_SV, 0},
        {"5 GHz indoor WDS channels", &P::IndoorWdsChannelsRequest, 5000, false, MVT_SV, 0},
        {"5 GHz indoor channels", &P::IndoorChannelsRequest, 5000, false, MVT_SV, 0},
        {"5 GHz outdoor channels", &P::OutdoorChannelsRequest, 5000, false, MVT_SV, 0},
        {"MAC clone state", &P::MacCloneStatusRequest, 50000, false, MVT_SV, 0},
        {"MAC clone scan", &P::MacCloneRefreshRequest, 50000, false, MVT_SV, 0},
        {"MAC clone address", &P::MacCloneRequest, 50000, false, MVT_SV, 0},
        {"MAC clone list", &P::MacCloneListRequest, 10000, true, MVT_UMV, 1},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Reads the member through the pointer-to-member. A null group fails ASSERT_NE, which ends
        // the whole test, not just this row.
        const VkSNMPRequest2Edits* group = (*page).*c.group;
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->request.timeout, c.timeout);
        EXPECT_EQ(group->async, c.async);
        EXPECT_EQ(group->request.vars.kind, c.kind);
        // keyCount is compared with the index columns: 2 for the partner walk and the multi-SSID
        // rules, 1 for the survey and clone lists.
        EXPECT_EQ(group->request.vars.keyCount, c.indexColumns);
    }
}

// A group only the opening reads (the AP array state) that could not be
// read then is read by Refresh, so that a Save can write it.
TEST_F(WirelessPageTest, RefreshReadsAgainWhatAnEarlierLoadCouldNotRead) {
    ASSERT_TRUE(Started());
    UseFixture("wds");
    ShortenTimeouts();
    Control("drop 2");  // the first read and its retry: the opening stops
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_EQ(Status(*page), DeviceSilentFrom("Wireless Network Settings"));
    RestoreDeviceTimeouts();  // the device answers again, each exchange in its whole time
    Control("clearlog");
    page->Bt_Refresh->Click();
    ASSERT_TRUE(Settle(*page));
    const std::vector<std::string> reads = FirstObjects(Logged("GET"));
    // The AP array state must be the last GET, after every group that each load reads.
    EXPECT_EQ(reads.back(), "E.3.11.1.1.1.0") << "the AP array state, after the groups of every load";
    EXPECT_TRUE(Walked(Logged("GETNEXT"), "E.3.3.3.1.2")) << "the multi-SSID rules";
    EXPECT_TRUE(page->Groups.Unread().empty()) << Status(*page);
    // The save happens only after the refresh has read every group, and it must report success and
    // store 0 in the AP array state.
    TypeWdsSettingsAndSave(*page);
    EXPECT_EQ(Status(*page), "Setting Success!");
    EXPECT_EQ(Value("E.3.11.1.1.1.0"), "0") << "the AP array is off in WDS";
}

TEST_F(WirelessPageTest, TheLoadStopsAtTheFirstReadTheDeviceDoesNotAnswer) {
    ASSERT_TRUE(Started());
    ShortenTimeouts();
    // Against the simulator's own objects, losing the first read and its retry stops the opening
    // at once.
    Control("drop 2");  // the first read and its retry
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    EXPECT_TRUE(page->Groups.Silent());
    EXPECT_EQ(Status(*page), DeviceSilentFrom("Wireless Network Settings"));
    // No GET is logged at all, so the load did not move on to any later group after the silence.
    EXPECT_TRUE(Logged("GET").empty()) << "nothing read after the silence";
    EXPECT_FALSE(page->BasicRequest->lastReadOk);
    // The device answers again: Refresh reads everything.
    RestoreDeviceTimeouts();
    // No Settle follows the click: the checks below run as soon as Refresh returns.
    page->Bt_Refresh->Click();
    EXPECT_FALSE(page->Groups.Silent());
    EXPECT_TRUE(page->Groups.Unread().empty()) << Status(*page);
    EXPECT_TRUE(page->BasicRequest->lastReadOk);
    EXPECT_EQ(page->CB_APMode->Text(), "Access Point");
}

// A page whose mode was not read still shows one layout: its visible groups
// stand apart, and the form fits a 1366x768 screen.
void ExpectOneLayout(TFM_Wirless& page) {
    // The whole form must be at most 700 pixels high.
    EXPECT_LE(page.Height(), 700);
    // The groups on the page's tab; the clone group lies on the form below it.
    std::vector<ui::GroupBox*> shown;
    for (ui::GroupBox* box : {page.GroupBox1, page.GroupBox3, page.GroupBox4, page.GroupBox5, page.GroupBox6})
        if (box->Visible()) shown.push_back(box);
    // If the clone group is visible, it must start at or below the bottom edge of the page
    // control.
    EXPECT_TRUE(!page.GroupBox7->Visible() ||
                page.GroupBox7->Top() >= page.PC_Wirless->Top() + page.PC_Wirless->Height());
    for (size_t a = 0; a < shown.size(); ++a)
        for (size_t b = a + 1; b < shown.size(); ++b) {
            // Two boxes are apart when one ends above or left of where the other begins. Touching
            // edges count as apart: a box at top 10 with height 20 ends at 30, which is apart from
            // one at top 30.
            const bool apart = shown[a]->Top() + shown[a]->Height() <= shown[b]->Top() ||
                               shown[b]->Top() + shown[b]->Height() <= shown[a]->Top() ||
                               shown[a]->Left() + shown[a]->Width() <= shown[b]->Left() ||
                               shown[b]->Left() + shown[b]->Width() <= shown[a]->Left();
            EXPECT_TRUE(apart) << shown[a]->Caption() << " over " << shown[b]->Caption();
        }
}

// A mode and an authentication that were not read show no choice, in one
// layout: against a silent device and against an agent without the radio's
// objects.
TEST_F(WirelessPageTest, ModeAndAuthenticationNotReadShowNoChoice) {
    ASSERT_TRUE(Started());
    ShortenTimeouts();
    // The first block faces a silent device. The second faces an answering agent that lacks the
    // mode and authentication objects.
    Control("drop 2");  // the first read and its retry: the opening stops
    {
        OpenedPage<TFM_Wirless> page(FM_Wirless);
        ASSERT_EQ(Status(*page), DeviceSilentFrom("Wireless Network Settings"));
        EXPECT_EQ(page->CB_APMode->ItemIndex(), -1) << page->CB_APMode->Text();
        EXPECT_EQ(page->CB_SecurityMode->ItemIndex(), -1) << page->CB_SecurityMode->Text();
        ExpectOneLayout(*page);
        SavePicture(*page, "wireless-silent");
    }
    RestoreDeviceTimeouts();  // the next agent answers
    // Restarts the simulator without the two named objects, so the basic group's read fails while
    // the device still answers.
    RestartSimWithout(std::vector<std::string>{"dot11ApMode", "dot11Authentication"}, {});
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    // The basic group must have failed, or the checks below would test a page that had read its
    // mode.
    ASSERT_FALSE(page->BasicRequest->lastReadOk);
    EXPECT_EQ(page->CB_APMode->ItemIndex(), -1) << page->CB_APMode->Text();
    EXPECT_EQ(page->CB_SecurityMode->ItemIndex(), -1) << page->CB_SecurityMode->Text();
    ExpectOneLayout(*page);
    SavePicture(*page, "wireless-mode-not-read");
}

TEST_F(WirelessPageTest, AGroupTheDeviceLacksIsNamedAndTheRestIsRead) {
    ASSERT_TRUE(Started());
    // The device's objects without the radio's operating-mode state.
    RestartSimWithout("dot11ApModeStatus");
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    // Only the group whose object is missing is listed; every other group still reads.
    EXPECT_EQ(page->Groups.Unread(), std::vector<std::string>{"operating mode state"});
    // The status is NotReadPrefix followed by the page's title, without naming the group.
    EXPECT_EQ(Status(*page), std::string(NotReadPrefix) + "Wireless Network Settings");
    EXPECT_FALSE(page->ApModeStatusRequest->lastReadOk);
    // The basic group, read after the missing one, still succeeds and shows the device's SSID.
    EXPECT_TRUE(page->BasicRequest->lastReadOk);
    EXPECT_EQ(page->Ed_SSID->Text(), Value("E.2.1.3.3.1.1.1.1.1"));
}

TEST_F(WirelessPageTest, ClosingWithTheWdsWalkOutstandingIsSafe) {
    ASSERT_TRUE(Started());
    UseFixture("wds-with-ap");
    // The simulator is told to delay its answers, so the partner walk is still outstanding when
    // the page's scope ends.
    Control("delay 200");
    {
        OpenedPage<TFM_Wirless> page(FM_Wirless);
        // busy shows the walk is under way at the moment the block closes.
        EXPECT_TRUE(page->RemoteApTableRequest->busy);
    }
    RunFor(500);  // the walk's answers arrive after the page has gone
    // The test passes when those late answers arrive without the page being there and the log
    // shows the walk was answered.
    EXPECT_FALSE(Logged("GETNEXT").empty()) << "the device answered the walk";
}

// Runs the same reads under each access setting given by the instantiation below.
class WirelessPageAccessTest : public WirelessPageTest, public ::testing::WithParamInterface<pagetest::Access> {};

TEST_P(WirelessPageAccessTest, ReadsTheRadioAndItsSecurity) {
    ASSERT_TRUE(Started());
    UseFixture("ap-wpa2-personal");
    // The access is set after the fixture restart and before the page opens, so the page reads
    // with that access.
    UseAccess(GetParam());
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    EXPECT_TRUE(page->Groups.Unread().empty()) << Status(*page);
    EXPECT_EQ(page->CB_SecurityMode->Text(), "WPA-Personal");
    EXPECT_EQ(page->Ed_Passphrase->Text(), "secretpass1");
}

// Instantiates with kV1 and kV3AuthPriv. The name generator gives "v1" for version 0 and "v3" for
// any other version.
INSTANTIATE_TEST_SUITE_P(Versions, WirelessPageAccessTest, ::testing::Values(pagetest::kV1, pagetest::kV3AuthPriv),
                         [](const auto& info) { return std::string(info.param.version == 0 ? "v1" : "v3"); });

}  // namespace
