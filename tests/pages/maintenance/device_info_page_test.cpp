// The Device Information page against the simulated access point: every
// group read once in the page's order and nothing written, the derived texts
// from what the device holds, a late device read whole, a silent device
// named in the status line, the values not understood named by the page's
// labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/maintenance/device_info_page.h"
#include "platform/os/clock.h"
#include "shell/device_liveness.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/label.h"
#include "platform/ui/status_bar.h"
#include "pages/common/page_groups.h"
#include "tests/pages/page_test_support.h"

namespace {

using pagetest::DeviceOid;
using pagetest::OpenedPage;

constexpr char kGateway[] = "E.5.1.2.1.1.4.1";
constexpr char kFirmware[] = "E.5.1.1.0";
constexpr char kBand[] = "E.2.1.3.3.1.1.1.34.1";
constexpr char kRole[] = "E.3.11.1.1.2.0";
constexpr char kAuthentication[] = "E.2.1.3.3.2.1.1.1.1";
constexpr char kEncryption[] = "E.2.1.3.3.2.1.1.2.1";
constexpr char kCipher[] = "E.2.1.3.3.2.1.1.5.1";
constexpr char kKeyType[] = "E.3.3.3.1.12.1.1";
constexpr char kKey[] = "E.3.3.3.1.8.1.1";

class DeviceInfoPageTest : public pagetest::PageTest {};

TEST_F(DeviceInfoPageTest, ShowsTheDeviceAndWritesNothing) {
    ASSERT_TRUE(Started());
    SetValue(kGateway, "192.168.0.254");
    SetValue(kFirmware, "2.10.7");
    SetValue(kRole, "2");
    Control("clearlog");
    OpenedPage<TFM_DevInfo> page(FM_DevInfo);
    EXPECT_EQ(page->Ed_Firmware->Text(), "2.10");
    EXPECT_EQ(page->Ed_Mac->Text(), "00907A1C2D3E");
    EXPECT_EQ(page->LAB_Primary->Caption(), "00907A1C2D40");
    EXPECT_EQ(page->Lab_Seccondary1->Caption(), "00907A1C2D41");
    EXPECT_EQ(page->Lab_Seccondary2->Caption(), "00907A1C2D47");
    EXPECT_EQ(page->Ed_IPaddr->Text(), "192.168.0.50");
    EXPECT_EQ(page->Ed_SubMask->Text(), "255.255.255.0");
    EXPECT_EQ(page->Ed_Gate->Text(), "192.168.0.254");
    EXPECT_EQ(page->Ed_SSID->Text(), "VAP7720");
    EXPECT_EQ(page->Ed_Channel->Text(), "6");
    EXPECT_EQ(page->Ed_DRate->Text(), "Auto");
    EXPECT_EQ(page->Ed_Sec->Text(), "None");
    EXPECT_EQ(page->GB_Wireless->Caption(), "Wireless(2.4GHz)");
    EXPECT_EQ(page->Ed_Array->Text(), "APArray");
    EXPECT_EQ(page->Ed_Role->Text(), "Backup Master");
    EXPECT_EQ(page->Ed_Location->Text(), "Lab rack 2");
    EXPECT_EQ(page->StatusBar->SimpleText(), "");
    EXPECT_TRUE(Logged("SET").empty());
    // One request per group, in the page's order; the radio table is walked.
    std::vector<std::string> firstObjects;
    for (const std::string& get : Logged("GET")) firstObjects.push_back(get.substr(0, get.find(' ')));
    EXPECT_EQ(firstObjects, (std::vector<std::string>{DeviceOid("E.5.1.2.1.1.2.1"), DeviceOid(kFirmware),
                                                      DeviceOid(kAuthentication), DeviceOid(kKeyType),
                                                      DeviceOid(kBand), DeviceOid("E.3.11.1.1.3.0")}));
    EXPECT_FALSE(Logged("GETNEXT").empty());
}

TEST_F(DeviceInfoPageTest, DerivedTextsFollowTheDevice) {
    ASSERT_TRUE(Started());
    SetValue(kGateway, "0.0.0.0");
    SetValue(kFirmware, "1.0");
    SetValue(kBand, "1");
    SetValue(kAuthentication, "1");
    SetValue(kEncryption, "1");
    SetValue(kCipher, "4");
    SetValue(kKeyType, "1");
    SetValue(kKey, "\"abcdefghijklm\"");
    OpenedPage<TFM_DevInfo> page(FM_DevInfo);
    EXPECT_EQ(page->Ed_Gate->Text(), "N/A");
    EXPECT_EQ(page->Ed_Firmware->Text(), "1.0");
    EXPECT_EQ(page->GB_Wireless->Caption(), "Wireless(5GHz)");
    EXPECT_EQ(page->Ed_Sec->Text(), "Open / 128bits");
    EXPECT_EQ(page->Ed_Sec->Text().find("abc"), std::string::npos);
}

// What the module knows of the device while the page reads: nothing (as
// the page tests run), or what the main window knows, whose probe judges a
// read left unanswered (device_liveness.h); the test plays the probe and
// counts how often it was asked.
enum class Follower { nobody, mainWindow };

class FollowedDeviceTest : public pagetest::PageTest {
protected:
    ~FollowedDeviceTest() override {
        SetProbeListener(nullptr);
        ForgetDeviceLiveness();
    }
    void Follow(Follower follower) {
        if (follower == Follower::nobody) return;
        FollowDevice();
        SetProbeListener([this] { ++probesAsked; });
    }
    int probesAsked = 0;
};

// Every value the page shows, with the device's values the tests set.
void ExpectEveryGroupShown(const TFM_DevInfo& page) {
    EXPECT_EQ(page.Ed_Firmware->Text(), "2.10");
    EXPECT_EQ(page.Ed_Mac->Text(), "00907A1C2D3E");
    EXPECT_EQ(page.Ed_IPaddr->Text(), "192.168.0.50");
    EXPECT_EQ(page.Ed_SSID->Text(), "VAP7720");
    EXPECT_EQ(page.Ed_Channel->Text(), "6");
    EXPECT_EQ(page.Ed_DRate->Text(), "Auto");
    EXPECT_EQ(page.Ed_Sec->Text(), "None");
    EXPECT_EQ(page.GB_Wireless->Caption(), "Wireless(2.4GHz)");
    EXPECT_EQ(page.Ed_Array->Text(), "APArray");
    EXPECT_EQ(page.Ed_Role->Text(), "Backup Master");
    EXPECT_EQ(page.Ed_Location->Text(), "Lab rack 2");
}

// A late device is a slow one, not a silent one: every read waits as long
// as a page's reads do (the firmware version's too), so answers that come
// 1.5 or 3 s late fill every group, with nobody following the device or
// with the main window's probe judging. The device's clock is left alone:
// the simulator's delay runs on the test's clock and is scaled back to real
// milliseconds, the reads keep their whole time-outs.
struct LateCase {
    int lateMs;
    Follower follower;
};

void PrintTo(const LateCase& c, std::ostream* out) {
    *out << c.lateMs << " ms late, " << (c.follower == Follower::nobody ? "nobody follows" : "main window follows");
}

class LateDeviceTest : public FollowedDeviceTest, public ::testing::WithParamInterface<LateCase> {};

TEST_P(LateDeviceTest, EveryGroupIsReadAndNoneCountsAsUnanswered) {
    const LateCase c = GetParam();
    ASSERT_TRUE(Started());
    SetValue(kFirmware, "2.10.7");
    SetValue(kRole, "2");
    Follow(c.follower);
    const std::string late = "delay " + std::to_string(static_cast<int>(c.lateMs / os::TimeScale()));
    ASSERT_TRUE(Sim().Control(late).ok) << late;  // not Control(): the device's clock stays whole
    const uint64_t began = os::TickCount();
    OpenedPage<TFM_DevInfo> page(FM_DevInfo);
    EXPECT_GE(os::TickCount() - began, static_cast<uint64_t>(c.lateMs)) << "the reads waited for the answers";
    ASSERT_TRUE(Sim().Control("delay 0").ok);
    EXPECT_EQ(page->StatusBar->SimpleText(), "");
    ExpectEveryGroupShown(*page);
    EXPECT_EQ(probesAsked, 0) << "no read went unanswered";
    EXPECT_FALSE(DeviceKnownSilent());
}

INSTANTIATE_TEST_SUITE_P(Table, LateDeviceTest,
                         ::testing::Values(LateCase{0, Follower::nobody}, LateCase{1500, Follower::nobody},
                                           LateCase{3000, Follower::nobody}, LateCase{0, Follower::mainWindow},
                                           LateCase{1500, Follower::mainWindow},
                                           LateCase{3000, Follower::mainWindow}));

// A device that answers nothing ends the load at its first read, which
// waits longer than the probe: the device is known silent, nobody following
// it or the main window's probe judging.
class SilentDeviceTest : public FollowedDeviceTest, public ::testing::WithParamInterface<Follower> {};

TEST_P(SilentDeviceTest, ASilentDeviceStopsTheLoadAndSaysSo) {
    ASSERT_TRUE(Started());
    Follow(GetParam());
    ShortenTimeouts();
    Control("down");
    OpenedPage<TFM_DevInfo> page(FM_DevInfo);
    Control("up");
    EXPECT_EQ(page->StatusBar->SimpleText(), DeviceSilentFrom("IP Address"));
    // Nothing was read: every value shows empty, the wireless box names no band.
    for (ui::Edit* edit : {page->Ed_Firmware, page->Ed_Mac, page->Ed_IPaddr, page->Ed_SubMask, page->Ed_Gate,
                           page->Ed_SSID, page->Ed_Channel, page->Ed_DRate, page->Ed_Sec, page->Ed_Array,
                           page->Ed_Role, page->Ed_Location})
        EXPECT_EQ(edit->Text(), "") << edit->Name();
    EXPECT_EQ(page->GB_Wireless->Caption(), "Wireless");
}

INSTANTIATE_TEST_SUITE_P(Table, SilentDeviceTest, ::testing::Values(Follower::nobody, Follower::mainWindow),
                         [](const ::testing::TestParamInfo<Follower>& info) {
                             return std::string(info.param == Follower::nobody ? "NobodyFollows" : "MainWindowFollows");
                         });

// The AP array's name and role, both not understood, are two fields, each
// named once by the label the page shows beside it (the role's hidden list
// is shown in the "Role" edit), never by the group's name. The name, of
// another type than a text, has no value to show. Neither can be changed on
// the page: both are kept as the device holds them.
TEST_F(DeviceInfoPageTest, TheApArrayFieldsNotUnderstoodAreNamedByTheirLabels) {
    ASSERT_TRUE(Started());
    RestartSim({"--fixture", std::string(VAP_MAINTENANCE_FIXTURES) + "/ap_array_not_understood.txt"});
    OpenedPage<TFM_DevInfo> page(FM_DevInfo);
    EXPECT_EQ(page->StatusBar->SimpleText(), std::string(NotUnderstoodHeldPrefix) + "Ap Array, Role: 7");
}

// A device without the band object (or one the page does not understand):
// the box's caption names no band, the rest is shown.
TEST_F(DeviceInfoPageTest, ABandNotReadNamesNoBand) {
    ASSERT_TRUE(Started());
    for (const bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "no band object" : "band 7");
        if (missing)
            RestartSimWithout("dot11Band");
        else
            SetValue(kBand, "7");
        OpenedPage<TFM_DevInfo> page(FM_DevInfo);
        EXPECT_EQ(page->GB_Wireless->Caption(), "Wireless");
        EXPECT_EQ(page->Ed_SSID->Text(), "VAP7720");
        RestartSim({});
    }
}

}  // namespace
