// The Wireless page's Save against the simulated access point: which objects
// each operating mode and security mode writes, in which order and which
// rows, read back from the simulator's PDU log; the status text and the
// re-read; a write the device rejects; the steps after the writes; a mode
// written by its text; a security mode the page cannot show; a group that was
// not read.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pages/basic/wireless_page.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/main_menu.h"
#include "platform/ui/status_bar.h"
#include "shell/main_form.h"
#include "tests/pages/basic/wireless_test_texts.h"
#include "pages/common/write_action.h"
#include "pages/common/write_journal.h"
#include "tests/pages/page_test_support.h"
#include "tests/support/case_name.h"

namespace {

using namespace wirelesstest;

using pagetest::OpenedPage;

// The objects the page writes, by the short names the cases use.
const std::map<std::string, std::string>& ObjectNames() {
    static const std::map<std::string, std::string> names = {
        {"E.2.1.3.3.1.1.1.40.1", "application"},
        {"E.3.3.1.1.1.1", "mssid"},
        {"E.2.1.3.3.6.1.1.1.1", "clone"},
        {"E.2.1.3.3.6.1.1.2.1", "cloneSource"},
        {"E.2.1.3.3.6.1.1.3.1", "cloneAddress"},
        {"E.2.1.3.3.1.1.1.1.1", "ssid"},
        {"E.2.1.3.3.1.1.1.2.1", "broadcast"},
        {"E.2.1.3.3.1.1.1.3.1", "channel"},
        {"E.2.1.3.3.1.1.1.4.1", "channelList"},
        {"E.2.1.3.3.1.1.1.24.1", "scan"},
        {"E.2.1.3.3.1.1.1.28.1", "mode"},
        {"E.2.1.3.3.1.1.1.34.1", "band"},
        {"E.2.1.3.3.1.1.1.29.1", "width"},
        {"E.2.1.3.3.2.1.1.1.1", "auth"},
        {"E.2.1.3.3.2.1.1.3.1", "keyIndex"},
        {"E.2.1.3.3.2.1.1.2.1", "encryption"},
        {"E.2.1.3.3.2.2.1.2.1.1", "keyType1"},
        {"E.2.1.3.3.2.2.1.3.1.1", "key1"},
        {"E.2.1.3.3.2.2.1.2.1.2", "keyType2"},
        {"E.2.1.3.3.2.2.1.3.1.2", "key2"},
        {"E.2.1.3.3.2.1.1.4.1", "passPhrase"},
        {"E.2.1.3.3.2.1.1.5.1", "cipher"},
        {"E.2.1.3.3.2.1.1.6.1", "groupKeyInterval"},
        {"E.2.1.3.3.2.1.1.29.1", "rekey"},
        {"E.2.1.3.3.2.1.1.30.1", "rekeyWeek"},
        {"E.2.1.3.3.2.1.1.31.1", "rekeyTime"},
        {"E.2.1.3.3.2.1.1.32.1", "rekeyHours"},
        {"E.2.1.3.3.2.1.1.22.1", "protection"},
        {"E.2.1.3.3.2.1.1.8.1", "radiusServer"},
        {"E.2.1.3.3.2.1.1.9.1", "radiusPort"},
        {"E.2.1.3.3.2.1.1.10.1", "radiusSecret"},
        {"E.2.1.3.3.2.1.1.24.1", "radiusKeyInterval"},
        {"E.2.1.3.3.1.2.2.1.3.1", "deleteAll"},
        {"E.2.1.3.3.1.2.1.1.2.1.1", "wds1"},
        {"E.2.1.3.3.1.2.1.1.2.1.2", "wds2"},
        {"E.2.1.3.3.1.1.1.16.1", "wifiMode"},
        {"E.3.11.1.1.1.0", "apArray"},
    };
    return names;
}

std::string NameOf(const std::string& oid) {
    for (const auto& [device, name] : ObjectNames())
        if (pagetest::DeviceOid(device) == oid) return name;
    return oid;
}

// One logged SET PDU: its varbinds as (short name, value) in PDU order.
using Varbinds = std::vector<std::pair<std::string, std::string>>;

Varbinds Parse(const std::string& pdu) {
    const std::string root = "1.3.6.1.";  // every varbind's OID begins so
    Varbinds varbinds;
    size_t at = pdu.find(root);
    while (at != std::string::npos) {
        size_t next = pdu.find(" " + root, at + 1);
        const std::string varbind = pdu.substr(at, next == std::string::npos ? std::string::npos : next - at);
        const size_t equals = varbind.find('=');
        varbinds.emplace_back(NameOf(varbind.substr(0, equals)),
                              equals == std::string::npos ? std::string() : varbind.substr(equals + 1));
        at = next == std::string::npos ? next : next + 1;
    }
    return varbinds;
}

// A PDU by its objects' names: "ssid mode width".
std::string Objects(const std::string& pdu) {
    std::string text;
    for (const auto& [name, value] : Parse(pdu)) text += (text.empty() ? "" : " ") + name;
    return text;
}


constexpr char kSuccess[] = "Setting Success!";
constexpr char kError[] = "Setting error!";

class WirelessSaveTest : public pagetest::PageTest {
protected:
    // Later fixtures override earlier ones.
    void UseFixtures(const std::vector<std::string>& names) {
        std::vector<std::string> arguments;
        for (const std::string& name : names) {
            arguments.push_back("--fixture");
            arguments.push_back(FixtureFile(name));
        }
        RestartSim(arguments);
    }
    // Saves and returns the SET PDUs it sent, by their objects' names.
    std::vector<std::string> SaveAndLogged(TFM_Wirless& page) {
        Control("clearlog");
        page.Bt_Apply->Click();
        std::vector<std::string> pdus;
        for (const std::string& pdu : Logged("SET")) pdus.push_back(Objects(pdu));
        return pdus;
    }
    // The value the last logged SET gave the object ("" when none did).
    std::string Written(const std::string& name) {
        std::string value;
        for (const std::string& pdu : Logged("SET"))
            for (const auto& [object, written] : Parse(pdu))
                if (object == name) value = written;
        return value;
    }
};

// As the user picks an entry: the selection, then the combo's change event.
void TypeKey(TFM_Wirless& page, ui::Edit* key, const std::string& text) {
    key->SetText(text);
    page.Ed_ConfirmKey->SetText(text);
}

void TypePassPhrase(TFM_Wirless& page, const std::string& text) {
    page.Ed_Passphrase->SetText(text);
    page.Ed_ConfirmPass->SetText(text);
}

// The device's country is Japan on 2.4 GHz unless a fixture says otherwise:
// its one application item cannot be chosen, so no Save writes it. A channel
// goes only when the user picked one.
const char* const kApBasic = "ssid broadcast scan mode width";
const char* const kWdsBasic = "ssid broadcast mode width";
const char* const kClientBasic = "ssid mode width";
const char* const kClone = "clone";
const char* const kCloneAddress = "cloneSource cloneAddress";

// Each row: the fixtures, what the user changes, the SET PDUs in order.
struct WriteCase {
    const char* name;
    std::vector<std::string> fixtures;
    std::function<void(TFM_Wirless&)> change;
    std::vector<std::string> sets;
};

void LeaveAsRead(TFM_Wirless&) {}
void TypePartner(TFM_Wirless& page) { page.Ed_ReMAddra[0]->SetText("00907A0A0C09"); }

std::vector<WriteCase> WriteCases() {
    return {
        {"access point, open", {}, LeaveAsRead, {kApBasic, "auth encryption"}},
        {"access point, open, band changed",
         {"band5-us"},
         [](TFM_Wirless& page) {
             page.CB_Band->SetEnabled(true);  // as a layout that lets the user pick the band
             Pick(page.CB_Band, "2.4GHz");
         },
         {"ssid broadcast scan mode band width", "auth encryption"}},
        {"access point, shared key, key kept",
         {"ap-wep-shared"},
         LeaveAsRead,
         {kApBasic, "keyType2", "auth keyIndex encryption"}},
        {"access point, shared key, key typed",
         {"ap-wep-shared"},
         [](TFM_Wirless& page) { TypeKey(page, page.Ed_Key2, "0123456789"); },
         {kApBasic, "keyType2 key2", "auth keyIndex encryption"}},
        {"access point, open with WEP",
         {"wep-key1"},
         LeaveAsRead,
         {kApBasic, "keyType1", "auth keyIndex encryption"}},
        {"access point, WPA-Personal, pass phrase kept",
         {"ap-wpa2-personal"},
         LeaveAsRead,
         {kApBasic, "cipher groupKeyInterval rekey", "auth"}},
        {"access point, WPA-Personal, pass phrase typed",
         {"ap-wpa2-personal"},
         [](TFM_Wirless& page) { TypePassPhrase(page, "another pass"); },
         {kApBasic, "passPhrase cipher groupKeyInterval rekey", "auth"}},
        {"access point, WPA-Enterprise, secret kept",
         {"ap-enterprise"},
         LeaveAsRead,
         {kApBasic, "protection radiusServer radiusPort radiusKeyInterval", "cipher groupKeyInterval",
          "auth"}},
        {"access point, WPA-Enterprise, secret typed",
         {"ap-enterprise"},
         [](TFM_Wirless& page) { page.Edt_RadiusSecret->SetText("newsecret"); },
         {kApBasic, "protection radiusServer radiusPort radiusSecret radiusKeyInterval",
          "cipher groupKeyInterval", "auth"}},
        {"access point, 802.1X",
         {"ap-8021x"},
         [](TFM_Wirless& page) {
             page.Edt_RadiusServer->SetText("192.168.0.20");
             page.Edt_RadiusSecret->SetText("dot1xsecret");
         },
         {kApBasic, "protection radiusServer radiusPort radiusSecret radiusKeyInterval", "groupKeyInterval",
          "auth"}},
        {"WDS with AP, open",
         {"wds-with-ap"},
         LeaveAsRead,
         {kWdsBasic, "auth encryption", "deleteAll", "wds1 wds2", "apArray"}},
        {"WDS with AP, WEP",
         {"wds-with-ap", "wep-key1"},
         LeaveAsRead,
         {kWdsBasic, "keyType1", "auth keyIndex encryption", "deleteAll", "wds1 wds2", "apArray"}},
        {"WDS with AP, WPA-Personal",
         {"ap-wpa2-personal", "wds-with-ap"},
         LeaveAsRead,
         {kWdsBasic, "cipher groupKeyInterval rekey", "auth", "deleteAll", "wds1 wds2", "apArray"}},
        {"WDS, open",
         {"wds"},
         [](TFM_Wirless& page) {
             Pick(page.CB_SecurityMode, "Open System");
             TypePartner(page);
         },
         {kWdsBasic, "auth encryption", "deleteAll", "wds1", "apArray"}},
        {"WDS, WEP",
         {"wds", "wep-key1"},
         TypePartner,
         {kWdsBasic, "keyType1", "auth keyIndex encryption", "deleteAll", "wds1", "apArray"}},
        {"WDS, WPA-Personal with a new pass phrase, multi-SSID on",
         {"ap-multissid", "wds"},
         [](TFM_Wirless& page) {
             TypePassPhrase(page, "wds pass phrase");
             TypePartner(page);
         },
         {"mssid", kWdsBasic, "passPhrase cipher groupKeyInterval rekey", "auth", "deleteAll", "wds1",
          "apArray"}},
        {"client, open",
         {"client"},
         LeaveAsRead,
         {kClone, kCloneAddress, kClientBasic, "auth encryption", "wifiMode", "apArray"}},
        {"client, WEP",
         {"client", "wep-key1"},
         LeaveAsRead,
         {kClone, kCloneAddress, kClientBasic, "keyType1", kClone, kCloneAddress, "auth keyIndex encryption",
          "wifiMode", "apArray"}},
        {"client, WPA-Personal, pass phrase kept",
         {"ap-wpa2-personal", "client"},
         LeaveAsRead,
         {kClone, kCloneAddress, kClone, kCloneAddress, kClientBasic, "cipher rekey", "auth", "wifiMode",
          "apArray"}},
        {"client, WPA-Personal, pass phrase typed, multi-SSID on",
         {"ap-wpa2-personal", "ap-multissid", "client"},
         [](TFM_Wirless& page) { TypePassPhrase(page, "client pass"); },
         {"mssid", kClone, kCloneAddress, kClone, kCloneAddress, kClientBasic, "passPhrase cipher rekey",
          "auth", "wifiMode", "apArray"}},
    };
}

void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

// Each row is a test case of its own: a row reopens the page against a
// simulator restarted with its fixtures, and the table as one case took
// minutes on a busy machine.
class WirelessWriteTest : public WirelessSaveTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(WirelessWriteTest, EachModeAndSecurityWritesItsGroupsInOrder) {
    ASSERT_TRUE(Started());
    const WriteCase& c = GetParam();
    UseFixtures(c.fixtures);
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    c.change(*page);
    EXPECT_EQ(SaveAndLogged(*page), c.sets);
    EXPECT_EQ(Status(*page), kSuccess);
    EXPECT_TRUE(page->Bt_Apply->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Rows, WirelessWriteTest, ::testing::ValuesIn(WriteCases()),
                         [](const ::testing::TestParamInfo<WriteCase>& info) {
                             return support::CaseName(info.param.name);
                         });


// Each row: the device before opening (fixtures, then objects set), what the
// user does, the objects the Save writes with their logged values ("": not
// written), and the warnings it shows.
struct UserChoiceCase {
    const char* name;
    std::vector<std::string> fixtures;
    std::vector<std::pair<std::string, std::string>> device;
    std::function<void(TFM_Wirless&)> change;
    std::vector<std::pair<std::string, std::string>> written;
    std::vector<std::string> warnings;
};

constexpr char kScan[] = "E.2.1.3.3.1.1.1.24.1";
constexpr char kChannel[] = "E.2.1.3.3.1.1.1.3.1";
constexpr char kNewKeyText[] = "Please check the Log or E-mail for the new security key!";
constexpr char kSharedKeyText[] = "Key value is used by SSID! \nTo change Key value affects other SSID settings.";

TEST_F(WirelessSaveTest, WhatTheUserChoseIsWrittenAndWhatThePageChoseIsNot) {
    ASSERT_TRUE(Started());
    // A WEP rule of the second multi-SSID entry, enabled, on key 1 with another key.
    const std::vector<std::pair<std::string, std::string>> wepRule = {
        {"E.3.3.1.1.1.1", "1"},   {"E.3.3.3.1.2.1.2", "1"}, {"E.3.3.3.1.5.1.2", "1"},
        {"E.3.3.3.1.6.1.2", "1"}, {"E.3.3.3.1.7.1.2", "1"}, {"E.3.3.3.1.8.1.2", "0987654321"}};
    const UserChoiceCase cases[] = {
        {"channel picked",
         {"ap-wpa2-personal"},
         {{kScan, "0"}},
         [](TFM_Wirless& page) { Pick(page.CB_Chanal, "11"); },
         {{"channel", "integer:11"}},
         {}},
        {"cipher picked",
         {"ap-wpa2-personal"},
         {},
         [](TFM_Wirless& page) { Pick(page.CB_CipherType, "TKIP"); },
         {{"cipher", "integer:3"}, {"width", "integer:1"}},
         {}},
        {"periodical key change from 07:30",
         {"ap-wpa2-personal"},
         {},
         [](TFM_Wirless& page) {
             Pick(page.CB_AutoRekeyType, "Periodical Key Change ");
             Pick(page.CB_TimeHour, "07");
             Pick(page.CB_TimeSec, "30");
         },
         {{"rekey", "integer:1"}, {"rekeyTime", "string:07:30"}, {"passPhrase", ""}},
         {kNewKeyText}},
        {"periodical key change left as read",
         {"ap-wpa2-personal"},
         {{"E.2.1.3.3.2.1.1.29.1", "1"}, {"E.2.1.3.3.2.1.1.31.1", "05:15"}, {"E.2.1.3.3.2.1.1.32.1", "24"}},
         [](TFM_Wirless&) {},
         {{"rekeyTime", "string:05:15"}, {"rekeyHours", "integer:24"}},
         {}},
        {"WEP key another multi-SSID rule uses", {"wep-key1"}, wepRule, [](TFM_Wirless&) {},
         {{"keyType1", "integer:2"}, {"key1", ""}}, {kSharedKeyText}},
        // The page's own choices: none of them is written.
        {"device channel not in the list",
         {},
         {{kScan, "0"}, {kChannel, "13"}},
         [](TFM_Wirless&) {},
         {{"channel", ""}},
         {}},
        {"channel in use shown while scanning",
         {},
         {{"E.5.1.2.1.1.8.1", "11"}},
         [](TFM_Wirless&) {},
         {{"channel", ""}, {"scan", "integer:1"}},
         {}},
        {"application of a 2.4 GHz device in Japan",
         {},
         {{"E.2.1.3.3.1.1.1.40.1", "2"}},
         [](TFM_Wirless&) {},
         {{"application", ""}},
         {}},
        {"scan and width after a mode round trip",
         {},
         {{"E.2.1.3.3.1.1.1.29.1", "1"}},
         [](TFM_Wirless& page) {
             for (const char* mode : {kClient, kWds, kAP}) Pick(page.CB_APMode, mode);
         },
         {{"scan", "integer:1"}, {"width", "integer:1"}, {"mode", "integer:1"}},
         {}},
    };
    for (const UserChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        UseFixtures(c.fixtures);
        for (const auto& [oid, value] : c.device) SetValue(oid, value);
        OpenedPage<TFM_Wirless> page(FM_Wirless);
        ASSERT_TRUE(Settle(*page));
        c.change(*page);
        for (const std::string& text : c.warnings) Dialogs().ExpectBox(kWarning, text, ui::Answer::Ok);
        SaveAndLogged(*page);
        EXPECT_EQ(Dialogs().PendingCount(), 0u);
        for (const auto& [object, value] : c.written) EXPECT_EQ(Written(object), value) << object;
        EXPECT_EQ(Status(*page), kSuccess);
    }
}

TEST_F(WirelessSaveTest, ASuccessfulSaveReadsThePageAgainAndSaysSo) {
    ASSERT_TRUE(Started());
    UseFixtures({"ap-wpa2-personal"});
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    page->Ed_SSID->SetText("NewName");
    TypePassPhrase(*page, "freshphrase1");
    Control("clearlog");
    page->Bt_Apply->Click();
    EXPECT_EQ(Status(*page), kSuccess);
    EXPECT_FALSE(Logged("GET").empty()) << "the page is read again";
    EXPECT_EQ(Value("E.2.1.3.3.1.1.1.1.1"), "NewName");
    EXPECT_EQ(Value("E.2.1.3.3.2.1.1.4.1"), "freshphrase1");
    EXPECT_EQ(page->Ed_SSID->Text(), "NewName");
    // The read-back pass phrase is the device's again: a second Save leaves it.
    EXPECT_EQ(SaveAndLogged(*page), (std::vector<std::string>{kApBasic, "cipher groupKeyInterval rekey", "auth"}));
}

TEST_F(WirelessSaveTest, ARejectedSecurityWriteSaysErrorKeepsTheEarlierWritesAndReadsNothing) {
    ASSERT_TRUE(Started());
    UseFixtures({"ap-wep-shared"});
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    TypeKey(*page, page->Ed_Key2, "0123456789");
    Control("error " + pagetest::DeviceOid("E.2.1.3.3.2.1.1.1.1") + " genErr");
    EXPECT_EQ(SaveAndLogged(*page), (std::vector<std::string>{kApBasic, "keyType2 key2", "auth keyIndex encryption"}));
    EXPECT_EQ(Status(*page).rfind(std::string(kError) + " ", 0), 0u) << Status(*page);
    EXPECT_NE(Status(*page).find("Not written: security."), std::string::npos) << Status(*page);
    EXPECT_TRUE(Logged("GET").empty()) << "nothing is read after an error";
    EXPECT_EQ(Value("E.2.1.3.3.2.2.1.3.1.2"), "0123456789") << "the key written before stays";
    EXPECT_EQ(page->Ed_Key2->Text(), "0123456789");
    EXPECT_TRUE(page->Bt_Apply->Enabled());
}

TEST_F(WirelessSaveTest, ASecretWhoseWriteFailedIsWrittenAgainByTheNextSave) {
    ASSERT_TRUE(Started());
    UseFixtures({"ap-wpa2-personal"});
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    TypePassPhrase(*page, "retryphrase1");
    Control("error " + pagetest::DeviceOid("E.2.1.3.3.2.1.1.4.1") + " genErr");
    const std::vector<std::string> sets = {kApBasic, "passPhrase cipher groupKeyInterval rekey", "auth"};
    EXPECT_EQ(SaveAndLogged(*page), sets);
    EXPECT_EQ(Status(*page).rfind(std::string(kError) + " ", 0), 0u) << Status(*page);
    EXPECT_NE(Status(*page).find("Not written: pass phrase settings."), std::string::npos) << Status(*page);
    EXPECT_EQ(Value("E.2.1.3.3.2.1.1.4.1"), "secretpass1");
    EXPECT_EQ(SaveAndLogged(*page), sets);
    EXPECT_EQ(Status(*page), kSuccess);
    EXPECT_EQ(Value("E.2.1.3.3.2.1.1.4.1"), "retryphrase1");
}

TEST_F(WirelessSaveTest, MaskedSecretsTheUserLeftAreNotWrittenBack) {
    ASSERT_TRUE(Started());
    RestartSim({"--fixture", FixtureFile("ap-enterprise"), "--fixture", FixtureFile("ap-wpa2-personal"),
                "--mask-secrets"});
    SetValue("E.2.1.3.3.2.1.1.1.1", "7");  // wpa2-eap
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_EQ(page->Edt_RadiusSecret->Text(), "*********");
    EXPECT_EQ(SaveAndLogged(*page),
              (std::vector<std::string>{kApBasic, "protection radiusServer radiusPort radiusKeyInterval",
                                        "cipher groupKeyInterval", "auth"}));
    EXPECT_EQ(Status(*page), kSuccess);
    SetValue("E.2.1.3.3.2.1.1.1.1", "6");  // wpa2-psk
    page->Bt_Refresh->Click();
    ASSERT_EQ(page->CB_SecurityMode->Text(), "WPA-Personal");
    EXPECT_EQ(SaveAndLogged(*page), (std::vector<std::string>{kApBasic, "cipher groupKeyInterval rekey", "auth"}));
}

// The rule by which the Save's write journal says it set the object ("" when
// the object went out as held or picked, or not at all).
std::string RuleOf(const std::string& object) {
    std::string rule;
    for (const SentValue& sent : SentValues())
        if (sent.object == object && sent.kind == SentKind::Derived) rule = sent.rule;
    return rule;
}

// One rule for the AP array: off in every mode but Access Point that the
// page understands, also over a state the page does not understand (named
// in the end text, never a bare success); in an operating mode the page
// does not understand, no mode's rule holds: the AP array and multi-SSID
// stay as the device has them.
// Where no rule locks the channel width, an untouched Save writes the width
// the device holds, whichever entry of the list it is: never the list's
// first in its place, in any operating or security mode that leaves the
// width free.
TEST_F(WirelessSaveTest, AnUntouchedSaveWritesTheChannelWidthTheDeviceHeld) {
    ASSERT_TRUE(Started());
    const std::vector<std::string> states[] = {{}, {"ap-wpa2-personal"}, {"ap-enterprise"}, {"wds-with-ap"}, {"n-only"}};
    for (const std::vector<std::string>& fixtures : states) {
        SCOPED_TRACE(fixtures.empty() ? "open access point" : fixtures.front());
        UseFixtures(fixtures);
        SetValue("E.2.1.3.3.1.1.1.29.1", "2");  // the second entry, Auto 20/40 MHz
        OpenedPage<TFM_Wirless> page(FM_Wirless);
        ASSERT_TRUE(Settle(*page));
        ASSERT_TRUE(page->CB_ChannelWidth->Enabled()) << "no rule locks the width in this state";
        EXPECT_EQ(page->CB_ChannelWidth->ItemIndex(), 1);
        SaveAndLogged(*page);
        EXPECT_EQ(Written("width"), "integer:2");
        EXPECT_EQ(Value("E.2.1.3.3.1.1.1.29.1"), "2");
    }
}

TEST_F(WirelessSaveTest, TheApArrayIsOffInEveryUnderstoodModeButAccessPoint) {
    ASSERT_TRUE(Started());
    UseFixtures({"client"});
    SetValue("E.3.11.1.1.1.0", "7");
    {
        OpenedPage<TFM_Wirless> page(FM_Wirless);
        ASSERT_TRUE(Settle(*page));
        Control("clearlog");
        ClearSentValues();
        page->Bt_Apply->Click();
        EXPECT_EQ(Written("apArray"), "integer:0");
        EXPECT_EQ(RuleOf("dot11APArrayStatus"), "the AP array is off in every mode but Access Point");
        EXPECT_EQ(Value("E.3.11.1.1.1.0"), "0");
        EXPECT_EQ(Status(*page).rfind(kSuccess, 0), 0u) << Status(*page);
        EXPECT_NE(Status(*page).find("written Disable over 7"), std::string::npos) << Status(*page);
    }
    SetValue("E.3.11.1.1.1.0", "1");
    SetValue("E.3.3.1.1.1.1", "1");  // multi-SSID on
    SetValue("E.2.1.3.3.1.1.1.28.1", "9");
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    ASSERT_EQ(page->CB_APMode->ItemIndex(), -1);
    Control("clearlog");
    page->Bt_Apply->Click();
    EXPECT_FALSE(Logged("SET").empty()) << "the Save wrote its settings";
    EXPECT_EQ(Written("apArray"), "");
    EXPECT_EQ(Written("mssid"), "");
    EXPECT_EQ(Written("mode"), "");
    EXPECT_EQ(Value("E.3.11.1.1.1.0"), "1");
    EXPECT_EQ(Value("E.2.1.3.3.1.1.1.28.1"), "9");
    EXPECT_EQ(Status(*page).rfind(kSuccess, 0), 0u) << Status(*page);
    EXPECT_NE(Status(*page).find(": 9"), std::string::npos) << "the mode kept is named: " << Status(*page);
}

TEST_F(WirelessSaveTest, AClientSetsItsWirelessModeAndDisablesTheApArray) {
    ASSERT_TRUE(Started());
    UseFixtures({"client"});
    SetValue("E.2.1.3.3.1.1.1.16.1", "3");  // "Mixed 802.11g and 802.11b"
    SetValue("E.3.11.1.1.1.0", "1");
    SetValue("E.3.3.1.1.1.1", "1");  // multi-SSID on
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    Control("clearlog");
    page->Bt_Apply->Click();
    EXPECT_EQ(Written("wifiMode"), "integer:6");
    EXPECT_EQ(Written("apArray"), "integer:0");
    EXPECT_EQ(Written("mssid"), "integer:0");
    // Each by its rule, none as a value the page set on its own.
    EXPECT_EQ(RuleOf("dot11WifiMode"), "a wireless client runs the mixed wireless mode of its band");
    EXPECT_EQ(RuleOf("dot11APArrayStatus"), "the AP array is off in every mode but Access Point");
    EXPECT_EQ(RuleOf("dot11MssidState"), "multi-SSID is off in WDS and Wireless Client mode");
    EXPECT_EQ(Value("E.2.1.3.3.1.1.1.16.1"), "6");
    EXPECT_EQ(Value("E.3.11.1.1.1.0"), "0");
    EXPECT_EQ(Status(*page), kSuccess);
}

// Each row: the fixture, whether the main window's ARP entry shows after a Save.
struct ArpCase {
    const char* fixture;
    bool entryShown;
};

TEST_F(WirelessSaveTest, TheMainWindowsArpEntryIsHiddenForAClientOnly) {
    ASSERT_TRUE(Started());
    MainForm = new TMainForm(nullptr);
    const ArpCase cases[] = {{"client", false}, {"wds-with-ap", true}, {"ap-wpa2-personal", true}};
    for (const ArpCase& c : cases) {
        SCOPED_TRACE(c.fixture);
        UseFixtures({c.fixture});
        MainForm->ARPSpoofingPreventionSettings1->SetVisible(!c.entryShown);
        OpenedPage<TFM_Wirless> page(FM_Wirless);
        ASSERT_TRUE(Settle(*page));
        page->Bt_Apply->Click();
        EXPECT_EQ(MainForm->ARPSpoofingPreventionSettings1->Visible(), c.entryShown);
    }
    delete MainForm;
    MainForm = nullptr;
}

TEST_F(WirelessSaveTest, AnOutdoorClientInJapanIsWrittenAsAClient) {
    ASSERT_TRUE(Started());
    UseFixtures({"band5-jp-outdoor"});
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_EQ(page->CB_APMode->ItemCount(), 2);
    Control("clearlog");
    page->Bt_Apply->Click();
    EXPECT_EQ(Written("mode"), "integer:4");
    EXPECT_EQ(Written("application"), "integer:2");
    EXPECT_EQ(Written("wifiMode"), "integer:9") << "a client at 5 GHz runs the mixed mode";
    EXPECT_EQ(Value("E.2.1.3.3.1.1.1.28.1"), "4");
    EXPECT_EQ(Status(*page), kSuccess);
    EXPECT_EQ(page->CB_APMode->ItemCount(), 2);
    EXPECT_EQ(page->CB_APMode->Text(), "Wireless Client");
}

TEST_F(WirelessSaveTest, ASecurityModeThePageCannotShowIsLeftAsItIs) {
    ASSERT_TRUE(Started());
    UseFixtures({"wds-with-ap"});
    SetValue("E.2.1.3.3.2.1.1.1.1", "7");  // wpa2-eap: not offered in WDS with AP
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_FALSE(page->AuthenticationShown);
    ASSERT_TRUE(Settle(*page));
    page->Ed_SSID->SetText("KeepSecurity");
    EXPECT_EQ(SaveAndLogged(*page), (std::vector<std::string>{kWdsBasic, "deleteAll", "wds1 wds2", "apArray"}));
    EXPECT_EQ(Value("E.2.1.3.3.2.1.1.1.1"), "7");
    EXPECT_EQ(Value("E.2.1.3.3.1.1.1.1.1"), "KeepSecurity");
    // Once the user picks a mode the page offers, it is written.
    ASSERT_TRUE(Settle(*page));
    Pick(page->CB_SecurityMode, "WPA-Personal");
    Pick(page->CB_WPAMode, "WPA2 Only");
    TypePassPhrase(*page, "wdspass99");
    EXPECT_EQ(SaveAndLogged(*page),
              (std::vector<std::string>{kWdsBasic, "passPhrase cipher groupKeyInterval rekey", "auth", "deleteAll",
                                        "wds1 wds2", "apArray"}));
    EXPECT_EQ(Value("E.2.1.3.3.2.1.1.1.1"), "6");  // wpa2-psk
}

// The device's security is kept only in the operating mode it was read in:
// in another mode the pair would be one no list offers.
TEST_F(WirelessSaveTest, AnotherOperatingModeAsksForASecurityModeItCanShow) {
    ASSERT_TRUE(Started());
    UseFixtures({"ap-enterprise"});
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(page->AuthenticationShown);
    ASSERT_TRUE(Settle(*page));
    Pick(page->CB_APMode, kWds);
    ASSERT_FALSE(page->AuthenticationShown);
    Dialogs().ExpectBox(kWarning, "Please input MAC Address.", ui::Answer::Ok);
    Dialogs().ExpectBox(kWarning,
                        "The device's security mode cannot be used in 'WDS' mode. Please choose an Authentication "
                        "of this mode.",
                        ui::Answer::Ok);
    EXPECT_TRUE(SaveAndLogged(*page).empty());
    EXPECT_EQ(Dialogs().PendingCount(), 0u);
    EXPECT_EQ(Value("E.2.1.3.3.1.1.1.28.1"), "1") << "still an access point";
    // Back in the device's mode the device's security is kept again.
    Pick(page->CB_APMode, kAP);
    ASSERT_TRUE(page->AuthenticationShown);
    EXPECT_FALSE(SaveAndLogged(*page).empty());
    EXPECT_EQ(Status(*page), kSuccess);
    EXPECT_EQ(Value("E.2.1.3.3.2.1.1.1.1"), "7");
}

// Picking the entry shown in place of a mode the page cannot show is a
// choice all the same: the security objects are written.
TEST_F(WirelessSaveTest, PickingTheShownEntryOfAnUnshownSecurityModeWritesIt) {
    ASSERT_TRUE(Started());
    UseFixtures({"wds-with-ap"});
    SetValue("E.2.1.3.3.2.1.1.1.1", "7");  // wpa2-eap: not offered in WDS with AP
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_FALSE(page->AuthenticationShown);
    ASSERT_EQ(page->CB_SecurityMode->Text(), "Open System");
    ASSERT_TRUE(Settle(*page));
    Pick(page->CB_SecurityMode, "Open System");
    EXPECT_EQ(SaveAndLogged(*page),
              (std::vector<std::string>{kWdsBasic, "auth encryption", "deleteAll", "wds1 wds2", "apArray"}));
    EXPECT_EQ(Status(*page), kSuccess);
    EXPECT_EQ(Value("E.2.1.3.3.2.1.1.1.1"), "1");  // opensystem
}

// What a Save marks for writing never changes what the next read fetches.
TEST_F(WirelessSaveTest, ASaveLeavesWhatRefreshReadsAsItWas) {
    ASSERT_TRUE(Started());
    UseFixtures({"ap-wpa2-personal"});
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    Control("clearlog");
    page->Bt_Refresh->Click();
    ASSERT_TRUE(Settle(*page));
    const std::vector<std::string> before = Logged("GET");
    for (const char* security : {"WPA-Personal", "Open System"}) {
        SCOPED_TRACE(security);
        Pick(page->CB_SecurityMode, security);
        TypePassPhrase(*page, "freshphrase1");
        SaveAndLogged(*page);
        ASSERT_EQ(Status(*page), kSuccess);
        Control("clearlog");
        page->Bt_Refresh->Click();
        ASSERT_TRUE(Settle(*page));
        EXPECT_EQ(Logged("GET").size(), before.size());
        for (size_t i = 0; i < before.size() && i < Logged("GET").size(); ++i)
            EXPECT_EQ(Objects(Logged("GET")[i]), Objects(before[i])) << "read " << i;
    }
}

// The security group decides what a Save writes: unread, it refuses the
// whole Save before anything is sent.
TEST_F(WirelessSaveTest, AGroupThatWasNotReadIsNotWrittenAndNamed) {
    ASSERT_TRUE(Started());
    // The device's objects without dot11Encryption: the security group cannot be read.
    RestartSimWithout("dot11Encryption");
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_FALSE(page->SecurityRequest->lastReadOk);
    page->Ed_SSID->SetText("NotWritten");
    EXPECT_TRUE(SaveAndLogged(*page).empty());
    // Nothing was sent: no error of the device's to name.
    EXPECT_EQ(Status(*page), std::string(NothingSentText) + " " + NotReadPrefix + "Key Index, Encryption");
    EXPECT_TRUE(Logged("GET").empty());
    EXPECT_EQ(Value("E.2.1.3.3.1.1.1.1.1"), "VAP7720");
}

}  // namespace

namespace {

// A Save refused by a check writes nothing at all: not the multi-SSID state,
// the application or the MAC clone settings that used to go out before the
// security and address checks.
TEST_F(WirelessSaveTest, ASaveACheckRefusesWritesNothing) {
    ASSERT_TRUE(Started());
    struct Case {
        const char* fixture;
        std::function<void(TFM_Wirless&)> edit;
        const char* caption;
        const char* text;
    } const cases[] = {
        {"wds",
         [](TFM_Wirless& page) { page.Ed_ReMAddra[0]->SetText("00907A0A0C0"); },
         "Error", "The length is 12 in IEEE802.11g MAC address."},
        {"client",
         [](TFM_Wirless& page) {
             Pick(page.CB_SecurityMode, "WPA-Personal");
             TypePassPhrase(page, "short");
         },
         "Error", "The Passphrase length is between 8 and 63."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        UseFixtures({c.fixture, "ap-multissid"});
        SetValue("E.2.1.3.3.1.1.1.28.1", std::string(c.fixture) == "wds" ? "3" : "4");
        OpenedPage<TFM_Wirless> page(FM_Wirless);
        ASSERT_TRUE(Settle(*page));
        c.edit(*page);
        Dialogs().ExpectBox(c.caption, c.text, ui::Answer::Ok);
        EXPECT_TRUE(SaveAndLogged(*page).empty());
        EXPECT_EQ(Value("E.3.3.1.1.1.1"), "1") << "multi-SSID stays on";
        EXPECT_TRUE(page->Bt_Apply->Enabled());
    }
}

TEST_F(WirelessSaveTest, AWdsSaveWaitsForThePartnerList) {
    ASSERT_TRUE(Started());
    UseFixtures({"wds-with-ap"});
    Control("delay 300");
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(page->RemoteApTableRequest->busy);
    EXPECT_TRUE(SaveAndLogged(*page).empty());
    EXPECT_EQ(Status(*page), "The WDS partner list has not been read from the device yet: Save writes nothing.");
    ASSERT_TRUE(Settle(*page));
    Control("delay 0");
    const std::vector<std::string> sets = SaveAndLogged(*page);
    EXPECT_NE(std::find(sets.begin(), sets.end(), "wds1 wds2"), sets.end()) << "once read, the partners are written back";
}

}  // namespace

namespace {

// ---- values the page cannot show, left as the device has them ---------------

constexpr char kCloneSourceOid[] = "E.2.1.3.3.6.1.1.2.1";
constexpr char kCloneAddressOid[] = "E.2.1.3.3.6.1.1.3.1";
constexpr char kSsidOid[] = "E.2.1.3.3.1.1.1.1.1";
constexpr char kCipherOid[] = "E.2.1.3.3.2.1.1.5.1";
constexpr char kAuthenticationOid[] = "E.2.1.3.3.2.1.1.1.1";
constexpr char kWifiModeOid[] = "E.2.1.3.3.1.1.1.16.1";
constexpr char kRekeyOid[] = "E.2.1.3.3.2.1.1.29.1";
constexpr char kRekeyWeekOid[] = "E.2.1.3.3.2.1.1.30.1";
constexpr char kRekeyTimeOid[] = "E.2.1.3.3.2.1.1.31.1";
constexpr char kRekeyHoursOid[] = "E.2.1.3.3.2.1.1.32.1";

// A clone taking its address automatically may hold the zero address, which
// the edit shows empty: no write sends an empty address for it.
TEST_F(WirelessSaveTest, AnAutomaticCloneWithoutAnAddressWritesNoAddress) {
    ASSERT_TRUE(Started());
    UseFixtures({"client"});
    SetValue(kCloneSourceOid, "1");  // Auto
    SetValue(kCloneAddressOid, "000000000000");
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    ASSERT_EQ(page->Ed_CloneMac->Text(), "");
    EXPECT_EQ(SaveAndLogged(*page),
              (std::vector<std::string>{kClone, "cloneSource", kClientBasic, "auth encryption", "wifiMode", "apArray"}));
    EXPECT_EQ(Written("cloneAddress"), "");
    EXPECT_EQ(Status(*page), kSuccess);
}

// Each row: the device's re-key start (time and week), what the user picks,
// what the lists show, the start time written ("": none) and whether the
// new-key box shows.
struct RekeyStartCase {
    const char* name;
    std::string time;
    std::string week;
    std::function<void(TFM_Wirless&)> change;
    std::string hour;
    std::string minute;
    std::string weekShown;
    std::string written;
    bool newKeyBox;
    // The lists cannot show the time: named at load, and kept named by a
    // Save that leaves it as the device holds it.
    bool named = false;
};

TEST_F(WirelessSaveTest, AReKeyStartTheListsCannotShowIsKeptUntilPicked) {
    ASSERT_TRUE(Started());
    auto none = [](TFM_Wirless&) {};
    const RekeyStartCase cases[] = {
        {"one-digit hour", "7:30", "1", none, "07", "30", "Mon", "string:7:30", false},
        {"hour and minute beyond the lists", "24:61", "1", none, "", "", "Mon", "", false, true},
        {"an hour of three digits", "123:45", "1", none, "", "", "Mon", "", false, true},
        {"no time", "\"\"", "1", none, "", "", "Mon", "", false},
        {"week beyond the list", "05:15", "9", none, "05", "15", "", "string:05:15", false},
        {"picked over a time beyond the lists", "24:61", "1",
         [](TFM_Wirless& page) {
             Pick(page.CB_TimeHour, "08");
             Pick(page.CB_TimeSec, "15");
         },
         "08", "15", "Mon", "string:08:15", true, true},
    };
    for (const RekeyStartCase& c : cases) {
        SCOPED_TRACE(c.name);
        UseFixtures({"ap-wpa2-personal"});
        SetValue(kRekeyOid, "1");
        SetValue(kRekeyHoursOid, "24");
        SetValue(kRekeyTimeOid, c.time);
        SetValue(kRekeyWeekOid, c.week);
        OpenedPage<TFM_Wirless> page(FM_Wirless);
        ASSERT_TRUE(Settle(*page));
        const std::string named = "Activated From: " + c.time;
        EXPECT_EQ(Status(*page).find(named) != std::string::npos, c.named) << Status(*page);
        c.change(*page);
        EXPECT_EQ(page->CB_TimeHour->Text(), c.hour);
        EXPECT_EQ(page->CB_TimeSec->Text(), c.minute);
        EXPECT_EQ(page->CB_TimeWeek->Text(), c.weekShown);
        if (c.newKeyBox) Dialogs().ExpectBox(kWarning, kNewKeyText, ui::Answer::Ok);
        SaveAndLogged(*page);
        EXPECT_EQ(Dialogs().PendingCount(), 0u);
        EXPECT_EQ(Written("rekeyTime"), c.written);
        if (c.week == "9") {
            EXPECT_EQ(Written("rekeyWeek"), "");
        }
        EXPECT_EQ(Status(*page).rfind(kSuccess, 0), 0u) << Status(*page);
        EXPECT_EQ(Status(*page).find("Kept as the device holds it: " + named) != std::string::npos,
                  c.named && c.written.empty())
            << Status(*page);
    }
}

TEST_F(WirelessSaveTest, AReKeyStartHalfPickedIsRefused) {
    ASSERT_TRUE(Started());
    UseFixtures({"ap-wpa2-personal"});
    SetValue(kRekeyOid, "1");
    SetValue(kRekeyHoursOid, "24");
    SetValue(kRekeyTimeOid, "24:61");
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    Pick(page->CB_TimeHour, "08");
    Dialogs().ExpectBox(kWarning, "Please choose the hour and the minute of the start time.", ui::Answer::Ok);
    EXPECT_TRUE(SaveAndLogged(*page).empty());
    EXPECT_EQ(Dialogs().PendingCount(), 0u);
}

// A cipher the mode's list lacks is kept while the modes are as read, and
// named; in another operating mode the user has to choose one.
TEST_F(WirelessSaveTest, ACipherTheListLacksIsKeptAndAnotherModeAsksForOne) {
    ASSERT_TRUE(Started());
    struct Case {
        const char* name;
        std::vector<std::string> fixtures;
        std::vector<std::pair<std::string, std::string>> device;
    } const cases[] = {
        {"TKIP with WDS with AP", {"ap-wpa2-personal", "wds-with-ap"}, {{kCipherOid, "3"}}},
        {"TKIP with 802.11n only", {"ap-wpa2-personal"}, {{kCipherOid, "3"}, {kWifiModeOid, "2"}}},
        {"Auto with WDS", {"ap-wpa2-personal", "wds"}, {{kCipherOid, "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseFixtures(c.fixtures);
        for (const auto& [oid, value] : c.device) SetValue(oid, value);
        OpenedPage<TFM_Wirless> page(FM_Wirless);
        ASSERT_TRUE(Settle(*page));
        ASSERT_EQ(page->CB_SecurityMode->Text(), kPersonal);
        EXPECT_EQ(page->CB_CipherType->ItemIndex(), -1);
        // Named by its label, with the value the device holds.
        std::string held = std::string(c.name).substr(0, std::string(c.name).find(' '));
        for (char& ch : held) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));  // as the device spells it
        EXPECT_EQ(Status(*page), std::string(NotUnderstoodPrefix) + "Cipher Type: " + held);
        if (std::string(c.name) == "Auto with WDS")
            Dialogs().ExpectBox(kWarning, "Please input MAC Address.", ui::Answer::Ok);
        SaveAndLogged(*page);
        EXPECT_EQ(Dialogs().PendingCount(), 0u);
        EXPECT_EQ(Status(*page).rfind(kSuccess, 0), 0u) << Status(*page);
        EXPECT_EQ(Value(kCipherOid), c.device.front().second);
    }
    // An access point running 802.11n only with TKIP becomes a WDS with AP.
    UseFixtures({"ap-wpa2-personal"});
    SetValue(kCipherOid, "3");
    SetValue(kWifiModeOid, "2");
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    Pick(page->CB_APMode, kWdsAp);
    ASSERT_EQ(page->CB_CipherType->ItemIndex(), -1);
    Dialogs().ExpectBox(kWarning, "Please input MAC Address.", ui::Answer::Ok);
    Dialogs().ExpectBox(kWarning,
                        "The device's cipher type cannot be used in 'WDS with AP' mode. Please choose a Cipher Type "
                        "of this mode.",
                        ui::Answer::Ok);
    EXPECT_TRUE(SaveAndLogged(*page).empty());
    EXPECT_EQ(Dialogs().PendingCount(), 0u);
    Pick(page->CB_CipherType, "AES");
    Dialogs().ExpectBox(kWarning, "Please input MAC Address.", ui::Answer::Ok);
    SaveAndLogged(*page);
    EXPECT_EQ(Written("cipher"), "integer:2");
    EXPECT_EQ(Value(kAuthenticationOid), "6");
}

// An SSID the edit cannot show exactly (a zero byte and bytes that are not
// text) passes the page's checks and stays out of an untouched Save.
TEST_F(WirelessSaveTest, AnSsidTheEditCannotShowIsKeptByAnUntouchedSave) {
    ASSERT_TRUE(Started());
    {
        const std::string held = "\"x\\x00\xE9\xFF\"";
        UseFixtures({});
        SetValue(kSsidOid, held);
        OpenedPage<TFM_Wirless> page(FM_Wirless);
        ASSERT_TRUE(Settle(*page));
        EXPECT_NE(Status(*page).find(NotUnderstoodPrefix), std::string::npos) << Status(*page);
        SaveAndLogged(*page);
        EXPECT_EQ(Written("ssid"), "");
        EXPECT_EQ(Status(*page).rfind(kSuccess, 0), 0u) << Status(*page);
        EXPECT_EQ(Value(kSsidOid), held);
    }
}

// A Save that went well and a read afterwards that did not: both are said.
TEST_F(WirelessSaveTest, AReadAfterASuccessfulSaveThatFailsIsNotCoveredBySuccess) {
    ASSERT_TRUE(Started());
    RestartSimWithout("managerIpAddressStatus");
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    ASSERT_EQ(page->Groups.Unread(), std::vector<std::string>{"manager address limiting"});
    page->Ed_SSID->SetText("Renamed");
    SaveAndLogged(*page);
    EXPECT_EQ(Value(kSsidOid), "Renamed");
    EXPECT_EQ(Status(*page), std::string(kSuccess) + " The settings could not be read again. " + NotReadPrefix +
                                 "Network Access Protection");
}

}  // namespace

namespace {

// ---- what a Save may send: only what the page understood or the user typed ----

constexpr char kKeyIndexOid[] = "E.2.1.3.3.2.1.1.3.1";
constexpr char kBandOid[] = "E.2.1.3.3.1.1.1.34.1";
constexpr char kPassPhraseOid[] = "E.2.1.3.3.2.1.1.4.1";
constexpr char kKeptPrefix[] = "Kept as the device holds them: ";

// A key index the page does not understand is kept as the device holds it
// and named; the rest of the Save (the SSID) is written. Turning WEP on over
// such an index needs one picked: the Save is refused before any write.
TEST_F(WirelessSaveTest, AKeyIndexNotUnderstoodIsKeptAndTheRestWritten) {
    ASSERT_TRUE(Started());
    for (const char* index : {"0", "9"}) {
        SCOPED_TRACE(index);
        UseFixtures({"wep-key1"});
        SetValue(kKeyIndexOid, index);
        OpenedPage<TFM_Wirless> page(FM_Wirless);
        ASSERT_TRUE(Settle(*page));
        ASSERT_EQ(page->CB_DefaultKey->ItemIndex(), -1);
        page->Ed_SSID->SetText("Renamed");
        const std::vector<std::string> sets = SaveAndLogged(*page);
        ASSERT_FALSE(sets.empty());
        EXPECT_EQ(sets.front(), kApBasic);
        EXPECT_EQ(Written("ssid"), "string:Renamed");
        EXPECT_EQ(Written("keyIndex"), "");
        EXPECT_EQ(Value(kSsidOid), "Renamed");
        EXPECT_EQ(Value(kKeyIndexOid), index);
        EXPECT_EQ(Status(*page).rfind(kSuccess, 0), 0u) << Status(*page);
        EXPECT_NE(Status(*page).find(std::string(kKeptPrefix) + "Key Index: " + index), std::string::npos)
            << Status(*page);
    }
    UseFixtures({});
    SetValue(kKeyIndexOid, "9");
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    Pick(page->CB_dot11Encryption, "Enable");
    Dialogs().ExpectBox(kWarning, "Please choose a Key Index.", ui::Answer::Ok);
    EXPECT_TRUE(SaveAndLogged(*page).empty());
    EXPECT_EQ(Dialogs().PendingCount(), 0u);
}

// A client's Save sets the wireless mode of its band: with a band the page
// does not understand it is refused before anything is sent, and says why.
TEST_F(WirelessSaveTest, AClientWithABandNotUnderstoodIsRefusedBeforeAnyWrite) {
    ASSERT_TRUE(Started());
    UseFixtures({"client"});
    SetValue(kBandOid, "3");
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    ASSERT_EQ(page->CB_Band->ItemIndex(), -1);
    EXPECT_TRUE(SaveAndLogged(*page).empty());
    EXPECT_EQ(Status(*page), WirelessBandUnshownText);
    EXPECT_EQ(Value(kBandOid), "3");
}

// A group not read refuses the Save by its name; the empty field it left is
// not checked as if the user had emptied it.
TEST_F(WirelessSaveTest, AGroupNotReadIsNamedNotAFieldCheckOnItsEmptyField) {
    ASSERT_TRUE(Started());
    RestartSimWithout("dot11Ssid");
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    ASSERT_EQ(page->Ed_SSID->Text(), "");
    EXPECT_TRUE(SaveAndLogged(*page).empty());
    EXPECT_EQ(Dialogs().Boxes().size(), 0u) << "no SSID check on a field never read";
    EXPECT_EQ(Status(*page), std::string(NothingSentText) + " " + NotReadPrefix +
                                 "SSID, SSID Visibility, Auto Channel Scan, Mode, Wireless Band, Channel Width");
}

// Values the device holds that the page could not take as typed are kept by
// an untouched Save (not checked, not written, named), and written once the
// user types new ones: a pass phrase longer than the edit holds, an SSID of
// bytes that are not text the page accepts.
TEST_F(WirelessSaveTest, DeviceValuesThePageWouldRefuseAreKeptUntilRetyped) {
    ASSERT_TRUE(Started());
    {
        const std::string longPhrase(64, 'p');
        UseFixtures({"ap-wpa2-personal"});
        SetValue(kPassPhraseOid, longPhrase);
        OpenedPage<TFM_Wirless> page(FM_Wirless);
        ASSERT_TRUE(Settle(*page));
        EXPECT_EQ(SaveAndLogged(*page), (std::vector<std::string>{kApBasic, "cipher groupKeyInterval rekey", "auth"}));
        EXPECT_EQ(Dialogs().Boxes().size(), 0u);
        EXPECT_EQ(Status(*page).rfind(kSuccess, 0), 0u) << Status(*page);
        EXPECT_EQ(Value(kPassPhraseOid), longPhrase);
    }
    for (const std::string held : {"caf\xE9", "\xE9\xFF"}) {
        SCOPED_TRACE(held);
        UseFixtures({});
        SetValue(kSsidOid, "\"" + held + "\"");
        OpenedPage<TFM_Wirless> page(FM_Wirless);
        ASSERT_TRUE(Settle(*page));
        const std::vector<std::string> sets = SaveAndLogged(*page);
        EXPECT_EQ(Dialogs().Boxes().size(), 0u);
        ASSERT_FALSE(sets.empty());
        EXPECT_EQ(Written("ssid"), "");
        EXPECT_EQ(Value(kSsidOid), held);
        EXPECT_EQ(Status(*page).rfind(kSuccess, 0), 0u) << Status(*page);
        EXPECT_NE(Status(*page).find(std::string(kKeptPrefix) + "SSID"), std::string::npos) << Status(*page);
        page->Ed_SSID->SetText("Typed");
        SaveAndLogged(*page);
        EXPECT_EQ(Value(kSsidOid), "Typed");
    }
}

// WDS on 5 GHz outdoors in Japan: the mode list offers neither WDS mode, so
// the device's mode shows as no choice, with a wireless mode the page does
// not understand either. An untouched Save keeps the mode and its security
// mode: nothing the user did not change is refused.
TEST_F(WirelessSaveTest, AWdsModeTheListCannotShowIsKeptWithItsSecurity) {
    ASSERT_TRUE(Started());
    UseFixtures({"band5-jp-outdoor", "wds"});
    SetValue(kWifiModeOid, "6");  // a 2.4 GHz mode
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    ASSERT_EQ(page->CB_APMode->ItemIndex(), -1);
    page->Ed_ReMAddra[0]->SetText("00907A0A0C09");
    const std::vector<std::string> sets = SaveAndLogged(*page);
    EXPECT_EQ(Dialogs().Boxes().size(), 0u);
    EXPECT_EQ(sets, (std::vector<std::string>{"application", kWdsBasic, "deleteAll", "wds1", "apArray"}));
    EXPECT_EQ(Written("application"), "integer:2") << "outdoors, as read";
    EXPECT_EQ(Written("mode"), "integer:3");
    EXPECT_EQ(Status(*page).rfind(kSuccess, 0), 0u) << Status(*page);
    EXPECT_EQ(Value(kAuthenticationOid), "6");
}

// Every one of the eight partner places in use: the page shows all eight,
// and an untouched Save empties the device's list and writes all eight back
// in their places, so the device holds the same partners afterwards.
TEST_F(WirelessSaveTest, AnUntouchedSaveKeepsAllEightWdsPartners) {
    ASSERT_TRUE(Started());
    UseFixtures({"wds-eight-partners"});
    const auto partnerOid = [](int place) { return "E.2.1.3.3.1.2.1.1.2.1." + std::to_string(place); };
    const auto partner = [](int place) { return "00907A0A0C0" + std::to_string(place); };
    OpenedPage<TFM_Wirless> page(FM_Wirless);
    ASSERT_TRUE(Settle(*page));
    for (int place = 1; place <= 8; ++place)
        EXPECT_EQ(page->Ed_ReMAddra[place - 1]->Text(), partner(place)) << "place " << place;
    const std::vector<std::string> sets = SaveAndLogged(*page);
    EXPECT_EQ(Status(*page), kSuccess);
    const auto deleteAll = std::find(sets.begin(), sets.end(), "deleteAll");
    ASSERT_NE(deleteAll, sets.end());
    ASSERT_NE(deleteAll + 1, sets.end());
    std::string partners = "wds1 wds2";
    for (int place = 3; place <= 8; ++place) partners += " " + pagetest::DeviceOid(partnerOid(place));
    EXPECT_EQ(*(deleteAll + 1), partners) << "the eight places in one write after the list was emptied";
    for (int place = 1; place <= 8; ++place) {
        EXPECT_EQ(Value(partnerOid(place)), partner(place)) << "place " << place;
    }
}

}  // namespace
