// The Wireless page's rules without a form: the device's authentication as
// Security Mode and WPA Mode and back, the lists each operating mode offers,
// and the writes a Save plans for each mode and security mode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/basic/wireless_page_rules.h"
#include "pages/basic/wireless_page_texts.h"
#include "pages/basic/wireless_page_vars.h"
#include "shell/mib_tables.h"

namespace {

using M = WirelessMode;

// The device authentication strings the round-trip test walks. A mode that cannot show one gets
// null from SecurityViewOf, and the test skips it.
const char* const kAuthentications[] = {"opensystem", "sharedkey",     "wpa-psk",       "wpa-eap",  "wpa2-psk",
                                        "wpa2-eap",   "wpa2-auto-psk", "wpa2-auto-eap", "dot1x(10)"};

// For each of the four modes the page understands, every authentication that SecurityViewOf can
// show must come back unchanged through AuthenticationOf. This proves the view and its inverse
// agree. M::Unknown is left out of this loop.
TEST(WirelessRules, EveryAuthenticationAModeShowsMapsBackToItself) {
    for (M mode : {M::AccessPoint, M::WdsWithAp, M::Wds, M::WirelessClient}) {
        int shown = 0;
        for (const char* authentication : kAuthentications) {
            const SecurityView* view = SecurityViewOf(mode, authentication);
            // Null means this mode has no Security Mode for the authentication. For example,
            // WdsWithAp gives null for "wpa2-eap" in the lists test.
            if (view == nullptr) continue;
            ++shown;
            SCOPED_TRACE(std::string(authentication) + " in mode " + std::to_string(static_cast<int>(mode)));
            // A view whose Security Mode takes no WPA Mode has a null wpa. It is passed as an
            // empty string because AuthenticationOf takes a string here.
            const std::string wpa = view->wpa != nullptr ? view->wpa : "";
            // The ASSERT ends the test at the first authentication that has no way back, before
            // its result is compared as a string.
            ASSERT_NE(AuthenticationOf(mode, view->security, wpa), nullptr);
            EXPECT_STREQ(AuthenticationOf(mode, view->security, wpa), authentication);
        }
        // Requiring more than one shown authentication per mode keeps the round trip from passing
        // on an empty set.
        EXPECT_GT(shown, 1);
    }
}

// Each row: the mode, the Security Mode and WPA Mode chosen, the
// authentication written (null: none, the device's stays).
struct ChoiceCase {
    M mode;
    const char* security;
    const char* wpa;
    // Null means AuthenticationOf must return null for the row, so nothing is written.
    const char* authentication;
};

// Checks AuthenticationOf both on choices a mode offers and on choices it does not. The null rows
// match the lists test below.
TEST(WirelessRules, AChoiceTheModeDoesNotOfferGivesNoAuthentication) {
    // WdsWithAp with WPA Only gives null because its WPA list holds only WPA Auto and WPA2 Only.
    // Wds with WPA Auto gives null because Wds lists only WPA2 Only. The client with
    // WPA-Enterprise gives null because the client lists only Open System and WPA-Personal. An
    // unknown mode or an unknown Security Mode string also gives null.
    const ChoiceCase cases[] = {
        {M::AccessPoint, kOpenSystem, kWpaOnly, "opensystem"},   // the WPA Mode does not count for Open System
        {M::WirelessClient, kOpenSystem, kWpa2Only, "opensystem"},
        {M::AccessPoint, kDot1x, "", "dot1x(10)"},
        {M::AccessPoint, kWpaEnterprise, kWpaAuto, "wpa2-auto-eap"},
        {M::WdsWithAp, kWpaPersonal, kWpaOnly, nullptr},         // WPA alone only with WPA2 in WDS with AP
        {M::WdsWithAp, kSharedKey, kWpaAuto, nullptr},
        {M::Wds, kWpaPersonal, kWpaAuto, nullptr},
        {M::Wds, kWpaPersonal, kWpa2Only, "wpa2-psk"},
        {M::WirelessClient, kWpaEnterprise, kWpa2Only, nullptr},
        {M::WirelessClient, kWpaPersonal, kWpaOnly, "wpa-psk"},
        {M::Unknown, kOpenSystem, kWpaAuto, nullptr},
        {M::AccessPoint, "Something", kWpaAuto, nullptr},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(std::string(c.security) + " / " + c.wpa);
        const char* authentication = AuthenticationOf(c.mode, c.security, c.wpa);
        // The null branch compares pointers and streams the result, so a failure shows the string
        // that was returned.
        if (c.authentication == nullptr)
            EXPECT_EQ(authentication, nullptr) << authentication;
        else
            EXPECT_STREQ(authentication, c.authentication);
    }
}

// Vector equality also checks order, so these lists pin the order the page shows as well as the
// contents.
TEST(WirelessRules, TheListsFollowTheModeMultiSsidAnd11nOnly) {
    using List = std::vector<std::string>;
    // With both flags off, the access point offers all five Security Modes.
    EXPECT_EQ(SecurityModesOf(M::AccessPoint, false, false),
              (List{kOpenSystem, kSharedKey, kWpaPersonal, kWpaEnterprise, kDot1x}));
    // Setting the second flag drops Shared Key.
    EXPECT_EQ(SecurityModesOf(M::AccessPoint, true, false), (List{kOpenSystem, kWpaPersonal, kWpaEnterprise, kDot1x}));
    // Setting both flags also drops 802.1X.
    EXPECT_EQ(SecurityModesOf(M::AccessPoint, true, true), (List{kOpenSystem, kWpaPersonal, kWpaEnterprise}));
    // The other three modes offer only Open System and WPA-Personal, checked with both flags off.
    for (M mode : {M::WdsWithAp, M::Wds, M::WirelessClient})
        EXPECT_EQ(SecurityModesOf(mode, false, false), (List{kOpenSystem, kWpaPersonal}));
    // WdsWithAp offers no WPA Only, which is why a WPA Only choice there gives no authentication.
    EXPECT_EQ(WpaModesOf(M::WdsWithAp), (List{kWpaAuto, kWpa2Only}));
    EXPECT_EQ(WpaModesOf(M::Wds), (List{kWpa2Only}));
    EXPECT_EQ(WpaModesOf(M::WirelessClient), (List{kWpaAuto, kWpa2Only, kWpaOnly}));
    EXPECT_EQ(SecurityViewOf(M::WdsWithAp, "wpa2-eap"), nullptr);
    // For the client, "wpa-psk" falls back to WPA Auto, while "wpa2-eap" has no fallback. The
    // access point with Shared Key has none either, even with the flag set.
    EXPECT_STREQ(FallbackWpaMode(M::WirelessClient, "wpa-psk", false), kWpaAuto);
    EXPECT_EQ(FallbackWpaMode(M::WirelessClient, "wpa2-eap", false), nullptr);
    EXPECT_EQ(FallbackWpaMode(M::AccessPoint, "sharedkey", true), nullptr);
}

// The second argument moves Open System from the Open block to the WEP block. Shared Key goes to
// the WEP block even when the second argument is false. An empty Security Mode maps to None.
TEST(WirelessRules, TheSecurityBlockFollowsTheSecurityModeAndEncryption) {
    EXPECT_EQ(SecurityBlockOf(kOpenSystem, false), SecurityBlock::Open);
    EXPECT_EQ(SecurityBlockOf(kOpenSystem, true), SecurityBlock::Wep);
    EXPECT_EQ(SecurityBlockOf(kSharedKey, false), SecurityBlock::Wep);
    EXPECT_EQ(SecurityBlockOf(kWpaPersonal, true), SecurityBlock::WpaPersonal);
    EXPECT_EQ(SecurityBlockOf(kWpaEnterprise, false), SecurityBlock::WpaEnterprise);
    EXPECT_EQ(SecurityBlockOf(kDot1x, false), SecurityBlock::Dot1x);
    EXPECT_EQ(SecurityBlockOf("", false), SecurityBlock::None);
}

// ---- the write plan ---------------------------------------------------------

using G = WirelessGroup;
using Plan = std::vector<GroupWrite>;
using Rows = std::vector<int>;

namespace B = WirelessBasicRow;
namespace W = WirelessWpaPskRow;
namespace R = WirelessRadiusRow;
namespace S = WirelessSecurityRow;

// The access point's basic rows. Channel appears only because Input sets channelPicked.
const Rows kApBasic = {B::Ssid, B::SsidBroadcast, B::Channel, B::AutoChannelScan, B::ApMode, B::ChannelWidth};
// Wds writes the access point's rows without AutoChannelScan.
const Rows kWdsBasic = {B::Ssid, B::SsidBroadcast, B::Channel, B::ApMode, B::ChannelWidth};
// The client writes only SSID, AP mode and channel width.
const Rows kClientBasic = {B::Ssid, B::ApMode, B::ChannelWidth};
// Shorthand for a group written through its single Value row.
GroupWrite ValueOf(G group) { return {group, {SingleRow::Value}}; }

// The base input for every plan case. The cases then change fields on top of it.
WirelessSaveInput Input(M mode, SecurityBlock security) {
    WirelessSaveInput in;
    in.mode = mode;
    in.security = security;
    in.channelPicked = true;
    return in;
}

struct PlanCase {
    const char* name;
    WirelessSaveInput input;
    Plan plan;
};

// Each block changes one input step by step. push_back copies the input as it stands, so later
// cases keep earlier changes; for example, "WEP, no key selected" still has wepKeyUnchanged set.
std::vector<PlanCase> PlanCases() {
    std::vector<PlanCase> cases;
    // With SecurityBlock::None only the Basic group is written, so the device's authentication
    // stays.
    cases.push_back({"access point, security kept", Input(M::AccessPoint, SecurityBlock::None),
                     {{G::Basic, kApBasic}}});
    {
        // A channel the user did not pick is not written.
        WirelessSaveInput in = Input(M::AccessPoint, SecurityBlock::None);
        in.channelPicked = false;
        cases.push_back({"access point, no channel picked", in,
                         {{G::Basic, {B::Ssid, B::SsidBroadcast, B::AutoChannelScan, B::ApMode, B::ChannelWidth}}}});
        // channelPicked is still false here. Wds adds the remote AP delete-all write, then an
        // empty partner list because partnerRows is empty, then the AP array status.
        in.mode = M::Wds;
        cases.push_back({"WDS, no channel picked", in,
                         {{G::Basic, {B::Ssid, B::SsidBroadcast, B::ApMode, B::ChannelWidth}},
                          ValueOf(G::RemoteApDeleteAll),
                          {G::RemoteApList, {}},
                          ValueOf(G::ApArrayStatus)}});
    }
    {
        WirelessSaveInput in = Input(M::AccessPoint, SecurityBlock::Open);
        // writeApplication puts the Application write before Basic.
        in.writeApplication = true;
        // bandChanged inserts B::Band between ApMode and ChannelWidth.
        in.bandChanged = true;
        cases.push_back({"Japan, band changed, open", in,
                         {ValueOf(G::Application),
                          {G::Basic, {B::Ssid, B::SsidBroadcast, B::Channel, B::AutoChannelScan, B::ApMode, B::Band,
                                       B::ChannelWidth}},
                          {G::Security, {S::Authentication, S::Encryption}}}});
    }
    {
        WirelessSaveInput in = Input(M::AccessPoint, SecurityBlock::Wep);
        // The key number counts from zero: wepKey 2 plans group WepKey3, which is the "key 3" in
        // the case names.
        in.wepKey = 2;
        cases.push_back({"WEP, key 3 typed", in,
                         {{G::Basic, kApBasic},
                          {G::WepKey3, {WepKeyRow::EntryMethod, WepKeyRow::Key}},
                          {G::Security, {S::Authentication, S::KeyIndex, S::Encryption}}}});
        // A kept key drops WepKeyRow::Key and still writes the entry method.
        in.wepKeyUnchanged = true;
        cases.push_back({"WEP, key 3 kept", in,
                         {{G::Basic, kApBasic},
                          {G::WepKey3, {WepKeyRow::EntryMethod}},
                          {G::Security, {S::Authentication, S::KeyIndex, S::Encryption}}}});
        // A negative key plans no WEP key group at all, so wepKeyUnchanged from the previous case
        // no longer matters.
        in.wepKey = -1;
        // The basic settings go all the same; the device keeps its key index.
        cases.push_back({"WEP, no key selected", in,
                         {{G::Basic, kApBasic}, {G::Security, {S::Authentication, S::KeyIndex, S::Encryption}}}});
    }
    {
        WirelessSaveInput in = Input(M::AccessPoint, SecurityBlock::WpaPersonal);
        // A typed pass phrase leads the WpaPsk rows. The WpaPsk group goes before the Security
        // group.
        cases.push_back({"WPA-Personal, pass phrase typed", in,
                         {{G::Basic, kApBasic},
                          {G::WpaPsk, {W::PassPhrase, W::CipherType, W::GroupKeyInterval, W::RekeyControl}},
                          {G::Security, {S::Authentication}}}});
        // Periodic re-key adds the week, time and interval rows after RekeyControl.
        in.periodicRekey = true;
        // A kept pass phrase drops W::PassPhrase.
        in.passPhraseUnchanged = true;
        cases.push_back({"WPA-Personal, periodic re-key", in,
                         {{G::Basic, kApBasic},
                          {G::WpaPsk, {W::CipherType, W::GroupKeyInterval, W::RekeyControl, W::RekeyStartWeek,
                                       W::RekeyStartTime, W::RekeyInterval}},
                          {G::Security, {S::Authentication}}}});
        // A kept re-key time drops only W::RekeyStartTime; the week and interval are still
        // written.
        in.rekeyTimeKept = true;
        cases.push_back({"WPA-Personal, periodic re-key from a time the lists cannot show", in,
                         {{G::Basic, kApBasic},
                          {G::WpaPsk, {W::CipherType, W::GroupKeyInterval, W::RekeyControl, W::RekeyStartWeek,
                                       W::RekeyInterval}},
                          {G::Security, {S::Authentication}}}});
    }
    {
        WirelessSaveInput in = Input(M::AccessPoint, SecurityBlock::WpaEnterprise);
        // For WPA-Enterprise, Radius is planned before WpaPsk. The kept secret leaves R::Secret
        // out, and WpaPsk writes only the cipher and the group key interval.
        in.radiusSecretUnchanged = true;
        cases.push_back({"WPA-Enterprise, secret kept", in,
                         {{G::Basic, kApBasic},
                          {G::Radius, {R::NetworkProtection, R::Server, R::Port, R::KeyUpdateInterval}},
                          {G::WpaPsk, {W::CipherType, W::GroupKeyInterval}},
                          {G::Security, {S::Authentication}}}});
        // 802.1X with a typed secret puts R::Secret between Port and KeyUpdateInterval, and WpaPsk
        // shrinks to the group key interval.
        in.security = SecurityBlock::Dot1x;
        in.radiusSecretUnchanged = false;
        cases.push_back({"802.1X, secret typed", in,
                         {{G::Basic, kApBasic},
                          {G::Radius, {R::NetworkProtection, R::Server, R::Port, R::Secret, R::KeyUpdateInterval}},
                          {G::WpaPsk, {W::GroupKeyInterval}},
                          {G::Security, {S::Authentication}}}});
    }
    {
        WirelessSaveInput in = Input(M::Wds, SecurityBlock::Open);
        // With multiSsidOn in Wds, the MultiSsidState write comes first, ahead of Basic.
        in.multiSsidOn = true;
        // The partner rows pass through unchanged as the RemoteApList rows, after the delete-all
        // write.
        in.partnerRows = {0, 3};
        cases.push_back({"WDS with multi-SSID on and two partners", in,
                         {ValueOf(G::MultiSsidState),
                          {G::Basic, kWdsBasic},
                          {G::Security, {S::Authentication, S::Encryption}},
                          ValueOf(G::RemoteApDeleteAll),
                          {G::RemoteApList, {0, 3}},
                          ValueOf(G::ApArrayStatus)}});
        // In WdsWithAp the same input plans no MultiSsidState write.
        in.mode = M::WdsWithAp;
        cases.push_back({"WDS with AP keeps multi-SSID", in,
                         {{G::Basic, kWdsBasic},
                          {G::Security, {S::Authentication, S::Encryption}},
                          ValueOf(G::RemoteApDeleteAll),
                          {G::RemoteApList, {0, 3}},
                          ValueOf(G::ApArrayStatus)}});
    }
    {
        WirelessSaveInput in = Input(M::WirelessClient, SecurityBlock::WpaPersonal);
        in.cloning = true;
        // Cloning with an empty address plans the MacCloneStatus and MacClone Source pair twice,
        // before Basic. The client's WpaPsk rows have no group key interval. WifiMode and
        // ApArrayStatus close the plan.
        in.cloneAddressEmpty = true;
        cases.push_back({"client cloning without an address, WPA-Personal", in,
                         {ValueOf(G::MacCloneStatus),
                          {G::MacClone, {MacCloneRow::Source}},
                          ValueOf(G::MacCloneStatus),
                          {G::MacClone, {MacCloneRow::Source}},
                          {G::Basic, kClientBasic},
                          {G::WpaPsk, {W::PassPhrase, W::CipherType, W::RekeyControl}},
                          {G::Security, {S::Authentication}},
                          ValueOf(G::WifiMode),
                          ValueOf(G::ApArrayStatus)}});
        // Without cloning, only one MacCloneStatus write remains and the MacClone group is gone.
        in.cloning = false;
        in.security = SecurityBlock::Open;
        cases.push_back({"client not cloning, open", in,
                         {ValueOf(G::MacCloneStatus),
                          {G::Basic, kClientBasic},
                          {G::Security, {S::Authentication, S::Encryption}},
                          ValueOf(G::WifiMode),
                          ValueOf(G::ApArrayStatus)}});
    }
    return cases;
}

// The modes' own writes (multi-SSID off, the AP array off, the partner
// list, the client's wireless mode) go only in a mode the page understands.
TEST(WirelessRules, AModeThePageDoesNotUnderstandHasNoModesRules) {
    // The groups that only a mode's own rules write.
    const WirelessGroup modesOwn[] = {G::MultiSsidState, G::MacCloneStatus, G::RemoteApDeleteAll,
                                      G::RemoteApList,   G::WifiMode,       G::ApArrayStatus};
    // Unknown is contrasted with the client, whose plan does contain these groups.
    for (const M mode : {M::Unknown, M::WirelessClient}) {
        WirelessSaveInput in = Input(mode, SecurityBlock::None);
        in.multiSsidOn = true;
        int found = 0;
        for (const GroupWrite& write : PlanWirelessWrites(in))
            for (const WirelessGroup group : modesOwn) found += write.group == group ? 1 : 0;
        if (mode == M::Unknown)
            EXPECT_EQ(found, 0);
        else
            EXPECT_GT(found, 2) << "the client's own writes are planned";
    }
}

TEST(WirelessRules, EachModeAndSecurityPlansItsWritesInOrder) {
    for (const PlanCase& c : PlanCases()) {
        SCOPED_TRACE(c.name);
        const Plan plan = PlanWirelessWrites(c.input);
        // The size is asserted first so the index loop stays within both plans.
        ASSERT_EQ(plan.size(), c.plan.size());
        for (size_t i = 0; i < plan.size(); ++i) {
            // The groups are cast to int so gtest can print the enum values when they differ.
            EXPECT_EQ(static_cast<int>(plan[i].group), static_cast<int>(c.plan[i].group)) << "write " << i;
            EXPECT_EQ(plan[i].rows, c.plan[i].rows) << "write " << i;
        }
    }
}

}  // namespace
