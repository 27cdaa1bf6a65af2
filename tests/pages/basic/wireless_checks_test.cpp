// The checks of the Wireless page's Save without a device: the page is
// constructed, never created (creating it would read the device); each case
// starts from input that passes every check, changes what it tests and runs
// the checks. Asserted: the result, the one message box (or none), the
// control holding the focus afterwards, the edits emptied or kept, and
// whether the WDS address edits were refreshed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "library/snmp_binding/request_to_edits.h"
#include "pages/basic/wireless_page.h"
#include "tests/pages/basic/wireless_test_texts.h"
#include "tests/pages/page_test_support.h"
#include "pages/basic/wireless_page_vars.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

using namespace wirelesstest;





// Each message text is compared whole with the box the check shows, so any change of wording on
// the page must be made here as well.
constexpr char kEdgeText[] = "The first character and last character can't be blank.";
constexpr char kConfirmText[] = "Please input the confirm new password correctly!";
constexpr char kIntervalText[] = "Please input a number between 300 and 9999999.";
constexpr char kPortText[] = "Please input a number between 1 and 65535.";
constexpr char kServerText[] = "The Radius server's IP is illegal.";
constexpr char kSecretEmptyText[] = "The shared secret of radius server can not be empty.";
constexpr char kSecretLongText[] = "The max length of secret of radius server is 64.";
constexpr char kRekeyText[] = "Invalid Time Interval range!";
constexpr char kInvalidMacText[] = "Invalid MAC Address.";
constexpr char kHexCharText[] = "The legal character are 0~9,A~F or a~f.";

// Addresses: a station address, a group address (second digit odd), none.
constexpr char kMac[] = "001122334455";
// Refused by both the clone check and the WDS partner check with kInvalidMacText.
constexpr char kGroupMac[] = "011122334455";
// An address of all zeros is refused by the clone and WDS checks with the same message as a group
// address.
constexpr char kZeroMac[] = "000000000000";

// Index n-1 maps key number n to its Default Key entry and to the ordinal in the length message;
// for example, key 3 selects "Third" and expects "3rd".
const char* const kKeyWords[] = {"First", "Second", "Third", "Fourth"};
const char* const kOrdinals[] = {"1st", "2nd", "3rd", "4th"};

// Selects the entry of that text; an empty text selects nothing.
bool IsWds(const std::string& mode) { return mode == kWdsAp || mode == kWds; }

// Public: the cases' setups act on the fixture.
class WirelessChecksTest : public uitest::UiTest {
public:
    // The lists are filled here because the creation step never runs. Cases select entries by
    // these exact texts, so the texts must match what the setups pass to Select.
    WirelessChecksTest() {
        // Showing the form would run its creation step, which reads the device.
        page.OnCreate = nullptr;
        // IsWds treats the second and third of these entries as the WDS modes.
        Fill(page.CB_APMode, {kAP, kWdsAp, kWds, kClient});
        Fill(page.CB_dot11Encryption, {"Disable", "Enable"});
        Fill(page.CB_DefaultKey, {"First", "Second", "Third", "Fourth"});
        // The four key types get the same two entries.
        for (ui::ComboBox* type : KeyTypes()) Fill(type, {"ASCII", "HEX"});
        // The trailing blank belongs to the entry text, and SetPeriodical selects the same text
        // with the blank.
        Fill(page.CB_AutoRekeyType, {"Manual", "Periodical Key Change "});
        Fill(page.Cbox_Status, {"Disable", "Enable"});
        Fill(page.Cbox_MacSource, {"Auto", "Manual"});
        // The controls a check may focus are shown, as the layout shows them
        // for their mode (the fifth to eighth WDS edits and the 802.1X
        // interval start hidden).
        page.ShowAllWdsMacEdits();
        page.Ed_Update2->SetVisible(true);
    }

    // Listed in key order, so index n-1 is key n. SetKey and Reset rely on that order.
    std::vector<ui::ComboBox*> KeyTypes() {
        return {page.CB_KeyType1, page.CB_KeyType2, page.CB_KeyType3, page.CB_KeyType4};
    }
    // The sizes follow the same order as the key types, so index n-1 is the size of key n.
    std::vector<ui::ComboBox*> KeySizes() {
        return {page.CB_WepEncryp1, page.CB_WepEncryp2, page.CB_WepEncryp3, page.CB_WepEncryp4};
    }
    // The key edits follow the same order, so index n-1 is the edit of key n.
    std::vector<ui::Edit*> Keys() { return {page.Ed_Key1, page.Ed_Key2, page.Ed_Key3, page.Ed_Key4}; }

    // Input that passes every check: Access Point, Open System without
    // encryption, every other group filled with valid values.
    void Reset() {
        // Access Point is not a WDS mode, so the partner addresses are not checked by default.
        Select(page.CB_APMode, kAP);
        // It matches the selected mode, so the operating mode counts as unchanged unless a case
        // selects another one.
        page.AtLoad.Set(page.CB_APMode, kAP);  // the device's mode
        // Seven characters with no blank at either end, within the 32-character limit.
        page.Ed_SSID->SetText("vap7720");
        Select(page.Cbox_Status, "Disable");
        Select(page.Cbox_MacSource, "Auto");
        // An empty clone address passes here because the clone status is Disable, as the "clone
        // disabled" case also shows.
        page.Ed_CloneMac->SetText("");
        // One valid partner and seven empty ones: in a WDS mode this is the smallest input that
        // passes. Emptying the first edit gives "no partner at all".
        page.Ed_ReMAddra[0]->SetText(kMac);
        for (int i = 1; i < 8; ++i) page.Ed_ReMAddra[i]->SetText("");
        // The request is made once per fixture and reused. Its flags are reset on every call
        // because "partners not read" clears lastReadOk.
        if (!page.RemoteApTableRequest)
            page.Groups.Make(page.RemoteApTableRequest, {"WDS partners", VarsWirelessRemoteApTable, MVT_UMV, 2});
        // Reset after every case, so a cleared flag does not carry into the next one.
        page.RemoteApTableRequest->lastReadOk = true;
        page.RemoteApTableRequest->busy = false;
        // Open System with encryption disabled checks no key.
        SetSecurity(kOpen);
        // Together with SecurityModePicked false, this means the security input counts as shown,
        // so its checks run. The unshown cases flip these two flags.
        page.AuthenticationShown = true;
        page.SecurityModePicked = false;
        Select(page.CB_dot11Encryption, "Disable");
        Select(page.CB_DefaultKey, "First");
        // Every key gets 10 hex digits, the exact length for HEX 64Bits, so whichever key the
        // index selects passes.
        for (int k = 0; k < 4; ++k) {
            Select(KeyTypes()[k], "HEX");
            Select(KeySizes()[k], "64Bits");
            Keys()[k]->SetText("0123456789");
        }
        // Matches Key1, the key that "First" selects.
        page.Ed_ConfirmKey->SetText("0123456789");
        // 3600 lies inside 300 to 9999999.
        page.Ed_UpdateInterval->SetText("3600");
        // Manual re-keying with the list visible means the passphrase is checked, as the
        // periodical and hidden-list cases show.
        Select(page.CB_AutoRekeyType, "Manual");
        page.CB_AutoRekeyType->SetVisible(true);
        // 24 hours lies inside the 1 to 168 accepted by the periodical cases.
        page.Ed_TimeInterval->SetText("24");
        // Ten characters, inside 8 to 63, and set in both edits so the confirmation matches.
        SetPassphrase("passphrase");
        // A valid server, port 1812 inside 1 to 65535, and a non-blank secret of at most 64
        // characters, so both RADIUS modes pass.
        page.Edt_RadiusServer->SetText("192.168.1.20");
        page.Edt_RadiusPort->SetText("1812");
        page.Edt_RadiusSecret->SetText("radius secret");
        // The 802.1X interval edit gets a value inside 300 to 9999999 like the WPA one.
        page.Ed_Update2->SetText("3600");
    }

    // The full Security Mode list of Access Point without multi-SSID.
    void SetSecurity(const std::string& mode) {
        // The list is refilled on every call, so Reset undoes a case that replaced it with a
        // shorter one.
        Fill(page.CB_SecurityMode, {kOpen, kShared, kPersonal, kEnterprise, kDot1x});
        Select(page.CB_SecurityMode, mode);
    }
    void SetPassphrase(const std::string& text) {
        // Both edits are set, so the confirmation matches. A case that tests the confirmation
        // overwrites Ed_ConfirmPass afterwards.
        page.Ed_Passphrase->SetText(text);
        page.Ed_ConfirmPass->SetText(text);
    }
    // Key n (1 to 4) selected, of that type and size, with its confirmation.
    void SetKey(int n, const std::string& type, const std::string& size, const std::string& key) {
        // Selecting key n as the default key is what makes its length and confirmation be checked,
        // as WepKeyLengthOnlyForTheSelectedKey shows.
        Select(page.CB_DefaultKey, kKeyWords[n - 1]);
        Select(KeyTypes()[n - 1], type);
        Select(KeySizes()[n - 1], size);
        Keys()[n - 1]->SetText(key);
        // The confirmation always equals the key, so only cases that overwrite it afterwards fail
        // on it.
        page.Ed_ConfirmKey->SetText(key);
    }
    void SetClone(const std::string& status, const std::string& source, const std::string& address) {
        // The clone settings count only in Wireless Client, so this puts every clone case in that
        // mode unless it selects another mode afterwards.
        Select(page.CB_APMode, kClient);
        Select(page.Cbox_Status, status);
        Select(page.Cbox_MacSource, source);
        page.Ed_CloneMac->SetText(address);
    }
    void SetPeriodical(const std::string& hours) {
        // Only the selection and the hours change. The list stays visible as Reset left it, unless
        // a case hides it.
        Select(page.CB_AutoRekeyType, "Periodical Key Change ");
        page.Ed_TimeInterval->SetText(hours);
    }

    // Constructed with no owner and never created. Its controls exist, but nothing has been read
    // from the device.
    TFM_Wirless page{nullptr};
};

using Fixture = WirelessChecksTest;

// One row of the table that EveryCheckOfASave runs: a setup on top of Reset and the expected
// outcome.
struct CheckCase {
    std::string name;
    std::function<void(Fixture&)> setup;
    // The expected result of CheckSaveInput. It is independent of caption: "no partner at all"
    // passes but still shows a box.
    bool passes;
    std::string caption;   // empty: no message box
    // Compared whole with the box text.
    std::string text;
    std::string focus;     // the control focused afterwards; empty: the focus does not move
    // This edit must hold text before the check, and the test asserts that it does, so the
    // emptiness is never met trivially.
    std::string cleared;   // an edit emptied by the refusal
    std::string kept;      // an edit that keeps its text
    // Read from the first partner edit: its read-only state differing from what the test set
    // counts as a refresh.
    bool refreshed;        // the WDS address edits were refreshed
};

// For example, Repeat('s', 33) gives the 33-character SSID, one past its limit.
std::string Repeat(char c, int count) { return std::string(static_cast<size_t>(count), c); }

// A case that passes without a message.
CheckCase Pass(std::string name, std::function<void(Fixture&)> setup) {
    // Empty focus means the focus must stay on Bt_Refresh, and no edit is expected to be emptied
    // or kept.
    return {std::move(name), std::move(setup), true, "", "", "", "", "", false};
}

// A refusal with its box and focus.
CheckCase Refuse(std::string name, std::function<void(Fixture&)> setup, const char* caption, std::string text,
                 std::string focus, std::string cleared = "") {
    // kept and refreshed start empty and false. Kept, Refreshed and the groups' closing loops set
    // them.
    return {std::move(name), std::move(setup), false, caption, std::move(text), std::move(focus),
            std::move(cleared), "", false};
}

// Takes the case by value and returns the changed copy. The test asserts the named edit is
// non-empty before the check and unchanged after it.
CheckCase Kept(CheckCase c, std::string edit) {
    c.kept = std::move(edit);
    return c;
}

// Marks the case so the test expects the WDS partner edits to be refreshed.
CheckCase Refreshed(CheckCase c) {
    c.refreshed = true;
    return c;
}

std::vector<CheckCase> SsidCases() {
    // Builds a setup that sets only the SSID, capturing the text by value.
    auto ssid = [](std::string text) { return [text](Fixture& f) { f.page.Ed_SSID->SetText(text); }; };
    std::vector<CheckCase> cases = {
        Refuse("SSID of 33", ssid(Repeat('s', 33)), kWarning, "The Max Length of SSID is 32.!", "Ed_SSID",
               "Ed_SSID"),
        Pass("SSID of 32", ssid(Repeat('s', 32))),
        Refuse("SSID empty", ssid(""), kWarning, "Please Input SSID.", "Ed_SSID"),
        Refuse("SSID leading blank", ssid(" vap"), kWarning, kEdgeText, "Ed_SSID", "Ed_SSID"),
        Refuse("SSID trailing blank", ssid("vap "), kWarning, kEdgeText, "Ed_SSID", "Ed_SSID"),
        Pass("SSID inner blank", ssid("v ap")),
        Refuse("SSID byte 0x80", ssid("vap\x80"), kWarning, "Don't support chinese character !", "Ed_SSID",
               "Ed_SSID"),
        // The SSID comes first: the refused security input shows nothing.
        Refuse("SSID before security",
               [](Fixture& f) {
                   // An empty SSID together with a too-short passphrase: only the SSID box is
                   // expected, so checking stops at the first refusal.
                   f.page.Ed_SSID->SetText("");
                   f.SetSecurity(kPersonal);
                   f.SetPassphrase("short");
               },
               kWarning, "Please Input SSID.", "Ed_SSID"),
    };
    // Every refusal but the length one refreshes the WDS edits.
    for (CheckCase& c : cases) c.refreshed = !c.passes && c.text != "The Max Length of SSID is 32.!";
    // Returned in table order: the length, empty, blank-edge and character checks, then the order
    // check.
    return cases;
}

std::vector<CheckCase> CloneCases() {
    // The setup captures its three strings by value, so it outlives the lambda's arguments.
    auto clone = [](std::string status, std::string source, std::string address) {
        return [=](Fixture& f) { f.SetClone(status, source, address); };
    };
    // Each clone case runs in Wireless Client through SetClone, so the clone checks apply.
    return {
        Refuse("clone of 11", clone("Enable", "Manual", "00112233445"), kErrorCaption, "The length is 12 in MAC Address.",
               "Ed_CloneMac"),
        // The main window's check comes first: it refuses an empty and an
        // all-zero address with its own message.
        Refuse("clone empty", clone("Enable", "Manual", ""), kWarning, kInvalidMacText, "Ed_CloneMac"),
        Refuse("clone zero", clone("Enable", "Manual", kZeroMac), kWarning, kInvalidMacText, "Ed_CloneMac"),
        Refuse("clone group address", clone("Enable", "Manual", kGroupMac), kWarning, kInvalidMacText,
               "Ed_CloneMac"),
        Pass("clone valid", clone("Enable", "Manual", kMac)),
        Pass("clone disabled", clone("Disable", "Manual", "")),
        Pass("clone source auto", clone("Enable", "Auto", "")),
        // The clone address is checked before the security input.
        Refuse("clone before security",
               [](Fixture& f) {
                   // A zero clone address together with a short passphrase: only the clone box is
                   // expected.
                   f.SetClone("Enable", "Manual", kZeroMac);
                   f.SetSecurity(kPersonal);
                   f.SetPassphrase("short");
               },
               kWarning, kInvalidMacText, "Ed_CloneMac"),
        Pass("clone outside client mode",
             [](Fixture& f) {
                 // SetClone selects Wireless Client, and the following line switches to Access
                 // Point, where an empty manual clone address is not checked.
                 f.SetClone("Enable", "Manual", "");
                 Select(f.page.CB_APMode, kAP);
             }),
    };
}

std::vector<CheckCase> WdsCases() {
    // Selects the WDS mode first and then applies the case's own changes.
    auto wds = [](std::string mode, std::function<void(Fixture&)> more) {
        return [=](Fixture& f) {
            Select(f.page.CB_APMode, mode);
            more(f);
        };
    };
    // Builds a setup that sets only partner edit i.
    auto address = [](int i, std::string text) { return [=](Fixture& f) { f.page.Ed_ReMAddra[i]->SetText(text); }; };
    std::vector<CheckCase> cases = {
        // Whether the partner list was read is the Save's condition, not a
        // check (WirelessSaveTest.AWdsSaveWaitsForThePartnerList).
        Pass("partners not read", wds(kWdsAp, [](Fixture& f) { f.page.RemoteApTableRequest->lastReadOk = false; })),
        Pass("partner valid", wds(kWds, [](Fixture&) {})),
        Pass("partners of both cases differ", wds(kWdsAp, [](Fixture& f) {
                 // The two addresses differ only in their last digit, so they are not duplicates.
                 f.page.Ed_ReMAddra[0]->SetText("00aabbccddee");
                 f.page.Ed_ReMAddra[1]->SetText("00aabbccddef");
             })),
        Refuse("same partner twice", wds(kWdsAp, [](Fixture& f) {
                   // Lower- and upper-case spellings of one address count as the same. The focus
                   // goes to the later edit, index 3.
                   f.page.Ed_ReMAddra[0]->SetText("00aabbccddee");
                   f.page.Ed_ReMAddra[3]->SetText("00AABBCCDDEE");
               }),
               kWarning, "Exist same MAC address.", "Ed_ReMAddra3"),
        // The duplicates are looked for before the lengths.
        Refuse("duplicates before lengths", wds(kWds, [](Fixture& f) {
                   // The first edit has only 11 digits, yet the duplicate pair in edits 5 and 6 is
                   // reported, with the focus on the second of the pair.
                   f.page.Ed_ReMAddra[0]->SetText("00112233445");
                   f.page.Ed_ReMAddra[5]->SetText(kMac);
                   f.page.Ed_ReMAddra[6]->SetText(kMac);
               }),
               kWarning, "Exist same MAC address.", "Ed_ReMAddra6"),
        Refuse("first partner of 11", wds(kWdsAp, address(0, "00112233445")), kErrorCaption,
               "The length is 12 in IEEE802.11g MAC address.", "", "Ed_ReMAddra0"),
        Kept(Refuse("fourth partner of 11", wds(kWds, address(3, "00112233445")), kErrorCaption,
                    "The length is 12 MAC address.", ""),
             "Ed_ReMAddra3"),
        Kept(Refuse("sixth partner of 13", wds(kWdsAp, address(5, "0011223344556")), kErrorCaption,
                    "The length is 12 MAC address.", ""),
             "Ed_ReMAddra5"),
        Refuse("group address partner", wds(kWds, address(2, kGroupMac)), kWarning, kInvalidMacText, "Ed_ReMAddra2",
               "Ed_ReMAddra2"),
        Refuse("zero partner", wds(kWds, address(7, kZeroMac)), kWarning, kInvalidMacText, "Ed_ReMAddra7",
               "Ed_ReMAddra7"),
        {"no partner at all", wds(kWds, address(0, "")), true, kWarning, "Please input MAC Address.", "", "", "",
         false},
        Refuse("partners before security", wds(kWds, [](Fixture& f) {
                   // Partner 1 repeats the kMac that Reset put in partner 0, which gives a
                   // duplicate ahead of a refused passphrase.
                   f.page.Ed_ReMAddra[1]->SetText(kMac);
                   f.SetSecurity(kPersonal);
                   f.SetPassphrase("short");
               }),
               kWarning, "Exist same MAC address.", "Ed_ReMAddra1"),
        // The security checks follow the partners' ones.
        Refuse("partners then security", wds(kWds, [](Fixture& f) {
                   // The partners are valid, so checking reaches the WPA interval, and 299 is one
                   // below its range.
                   f.SetSecurity(kPersonal);
                   f.page.Ed_UpdateInterval->SetText("299");
               }),
               kErrorCaption, kIntervalText, "Ed_UpdateInterval", "Ed_UpdateInterval"),
    };
    // A refusal of the duplicate or address check refreshes the edits.
    for (CheckCase& c : cases)
        c.refreshed = !c.passes && c.text != kIntervalText;
    // Returned in table order.
    return cases;
}

// Every key, type and size: one character short is refused with the key's
// ordinal and the length of its kind; the exact length passes.
std::vector<CheckCase> WepLengthCases() {
    // Each type and size pair with its required length and the unit word of its message; for
    // example, HEX 128Bits needs 26.
    struct Kind {
        const char* type;
        const char* size;
        int length;
        const char* unit;
    } const kinds[] = {{"HEX", "64Bits", 10, "hexadecimal"},
                       {"HEX", "128Bits", 26, "hexadecimal"},
                       {"ASCII", "64Bits", 5, "ASCII"},
                       {"ASCII", "128Bits", 13, "ASCII"}};
    // 4 keys, 4 kinds and 2 cases each give 32 cases.
    std::vector<CheckCase> cases;
    for (int n = 1; n <= 4; ++n) {
        for (const Kind& kind : kinds) {
            // The label names the key, type and size, for example "key 2 HEX 128Bits", so the
            // scoped trace shows which row failed.
            const std::string label = std::string("key ") + std::to_string(n) + " " + kind.type + " " + kind.size;
            // One character short, for example 9 for HEX 64Bits. The letter 'a' is valid both as
            // hex and as ASCII, so only the length fails.
            const std::string shortKey = Repeat('a', kind.length - 1);
            // Exactly the required length, built from 'b', which is also valid in both types.
            const std::string goodKey = Repeat('b', kind.length);
            // Copied into strings the setups capture by value.
            const std::string type = kind.type;
            const std::string size = kind.size;
            // For example, key 2 with HEX 128Bits expects "The Length of the 2nd key must be 26
            // hexadecimal number!" with the focus on Ed_Key2.
            cases.push_back(Refuse(label + " short",
                                   [=](Fixture& f) {
                                       // Encryption stays disabled as Reset left it, yet Shared
                                       // Key still checks the key, as the last WEP case shows.
                                       f.SetSecurity(kShared);
                                       f.SetKey(n, type, size, shortKey);
                                   },
                                   kWarning,
                                   std::string("The Length of the ") + kOrdinals[n - 1] + " key must be " +
                                       std::to_string(kind.length) + " " + kind.unit + " number!",
                                   "Ed_Key" + std::to_string(n)));
            // The exact-length key passes with no box.
            cases.push_back(Pass(label + " exact", [=](Fixture& f) {
                f.SetSecurity(kShared);
                f.SetKey(n, type, size, goodKey);
            }));
        }
    }
    return cases;
}

std::vector<CheckCase> WepCases() {
    // Unlike the length cases, this setup also enables encryption before setting key n.
    auto key = [](std::string security, int n, std::string type, std::string size, std::string text) {
        return [=](Fixture& f) {
            f.SetSecurity(security);
            Select(f.page.CB_dot11Encryption, "Enable");
            f.SetKey(n, type, size, text);
        };
    };
    return {
        Refuse("hex key with G", key(kShared, 1, "HEX", "64Bits", "012345678G"), kWarning, kHexCharText, "Ed_Key1"),
        Refuse("hex key leading blank", key(kShared, 2, "HEX", "64Bits", " 123456789"), kWarning, kEdgeText,
               "Ed_Key2"),
        Pass("hex key small letters", key(kShared, 3, "HEX", "128Bits", "0123456789abcdefABCDEF0123")),
        Pass("hex key masked", key(kShared, 1, "HEX", "64Bits", "**********")),
        Pass("hex key without size", [](Fixture& f) {
            // With no size selected, a 4-digit HEX key passes, so no length is demanded.
            f.SetSecurity(kShared);
            f.SetKey(4, "HEX", "", "0123");
        }),
        Refuse("hex key without size checks characters",
               [](Fixture& f) {
                   // Even without a size, the characters of a HEX key are still checked: 'x' is
                   // refused.
                   f.SetSecurity(kShared);
                   f.SetKey(4, "HEX", "", "01x3");
               },
               kWarning, kHexCharText, "Ed_Key4"),
        Refuse("ascii key leading blank", key(kShared, 1, "ASCII", "128Bits", " abcdefghijkl"), kWarning, kEdgeText,
               "Ed_Key1"),
        Refuse("ascii key trailing blank", key(kShared, 3, "ASCII", "64Bits", "abcd "), kWarning, kEdgeText,
               "Ed_Key3"),
        Pass("ascii key inner blank", key(kShared, 2, "ASCII", "64Bits", "ab cd")),
        Pass("ascii key masked", key(kShared, 2, "ASCII", "64Bits", "*****")),
        Refuse("key not confirmed",
               [](Fixture& f) {
                   // The key is valid, and the confirmation differs from it only in its last
                   // digit.
                   f.SetSecurity(kShared);
                   f.SetKey(2, "HEX", "64Bits", "0123456789");
                   f.page.Ed_ConfirmKey->SetText("0123456788");
               },
               kWarning, kConfirmText, "Ed_ConfirmKey"),
        // The key the index selects is checked, not the others.
        Pass("other keys not checked",
             [](Fixture& f) {
                 // Key 3 is selected with a valid 5-character ASCII key, so the invalid key 1 and
                 // the empty key 4 are ignored.
                 f.SetSecurity(kShared);
                 f.SetKey(3, "ASCII", "64Bits", "abcde");
                 f.page.Ed_Key1->SetText("bad");
                 f.page.Ed_Key4->SetText("");
             }),
        Pass("no key selected",
             [](Fixture& f) {
                 // With no key selected, neither the keys nor the confirmation are checked.
                 f.SetSecurity(kShared);
                 Select(f.page.CB_DefaultKey, "");
                 f.page.Ed_Key1->SetText("bad");
                 f.page.Ed_ConfirmKey->SetText("other");
             }),
        Refuse("open system with encryption", key(kOpen, 1, "HEX", "64Bits", "01234"), kWarning,
               "The Length of the 1st key must be 10 hexadecimal number!", "Ed_Key1"),
        Pass("open system without encryption",
             [](Fixture& f) {
                 // Open System with encryption disabled (from Reset) checks neither the short key
                 // nor the mismatched confirmation.
                 f.SetKey(1, "HEX", "64Bits", "01234");
                 f.page.Ed_ConfirmKey->SetText("other");
             }),
        // Shared Key means WEP whatever the encryption list shows.
        Refuse("shared key with encryption off",
               [](Fixture& f) {
                   // Encryption stays disabled, yet the 5-digit key is refused with the HEX 64Bits
                   // length.
                   f.SetSecurity(kShared);
                   f.SetKey(1, "HEX", "64Bits", "01234");
               },
               kWarning, "The Length of the 1st key must be 10 hexadecimal number!", "Ed_Key1"),
    };
}

std::vector<CheckCase> WpaPersonalCases() {
    // Every setup in this group selects WPA-Personal before its own change.
    auto personal = [](std::function<void(Fixture&)> more) {
        return [=](Fixture& f) {
            f.SetSecurity(kPersonal);
            more(f);
        };
    };
    // Sets only the group key interval.
    auto interval = [=](std::string text) {
        return personal([=](Fixture& f) { f.page.Ed_UpdateInterval->SetText(text); });
    };
    // Sets the passphrase and its confirmation together.
    auto passphrase = [=](std::string text) { return personal([=](Fixture& f) { f.SetPassphrase(text); }); };
    // A 5-character passphrase, which the manual cases refuse, shows that periodical re-keying
    // skips the passphrase check.
    auto periodical = [=](std::string hours) {
        return personal([=](Fixture& f) {
            f.SetPeriodical(hours);
            f.SetPassphrase("short");  // not checked with periodical re-keying
        });
    };
    return {
        Refuse("interval 299", interval("299"), kErrorCaption, kIntervalText, "Ed_UpdateInterval", "Ed_UpdateInterval"),
        Pass("interval 300", interval("300")),
        Pass("interval 9999999", interval("9999999")),
        Refuse("interval 10000000", interval("10000000"), kErrorCaption, kIntervalText, "Ed_UpdateInterval",
               "Ed_UpdateInterval"),
        Refuse("interval empty", interval(""), kErrorCaption, kIntervalText, "Ed_UpdateInterval"),
        Refuse("interval no number", interval("3600s"), kErrorCaption, kIntervalText, "Ed_UpdateInterval",
               "Ed_UpdateInterval"),
        Refuse("interval in WDS with AP", [](Fixture& f) {
                   // The WDS mode with an Access Point checks the group key interval like Access
                   // Point does.
                   Select(f.page.CB_APMode, kWdsAp);
                   f.SetSecurity(kPersonal);
                   f.page.Ed_UpdateInterval->SetText("299");
               },
               kErrorCaption, kIntervalText, "Ed_UpdateInterval", "Ed_UpdateInterval"),
        Pass("client skips the interval", personal([](Fixture& f) {
                 // In Wireless Client, the group key interval is not checked, so even an empty one
                 // passes.
                 Select(f.page.CB_APMode, kClient);
                 f.page.Ed_UpdateInterval->SetText("");
             })),
        Refuse("client checks the pass phrase", personal([](Fixture& f) {
                   // The client skips the interval but still checks the passphrase: 7 characters
                   // are one below the minimum.
                   Select(f.page.CB_APMode, kClient);
                   f.page.Ed_UpdateInterval->SetText("");
                   f.SetPassphrase("1234567");
               }),
               kErrorCaption, "The Passphrase length is between 8 and 63.", "Ed_Passphrase"),
        Refuse("pass phrase of 7", passphrase(Repeat('p', 7)), kErrorCaption, "The Passphrase length is between 8 and 63.",
               "Ed_Passphrase"),
        Pass("pass phrase of 8", passphrase(Repeat('p', 8))),
        Pass("pass phrase of 63", passphrase(Repeat('p', 63))),
        Refuse("pass phrase of 64", passphrase(Repeat('p', 64)), kErrorCaption, "The max length of Passphrase is 63.",
               "Ed_Passphrase"),
        Refuse("pass phrase leading blank", passphrase(" passphrase"), kWarning, kEdgeText, "Ed_Passphrase"),
        Refuse("pass phrase trailing blank", passphrase("passphrase "), kWarning, kEdgeText, "Ed_Passphrase"),
        Refuse("pass phrase not confirmed", personal([](Fixture& f) { f.page.Ed_ConfirmPass->SetText("passphrasE"); }),
               kWarning, kConfirmText, "Ed_ConfirmPass"),
        Refuse("periodical 0", periodical("0"), kWarning, kRekeyText, "Ed_TimeInterval"),
        Pass("periodical 1", periodical("1")),
        Pass("periodical 168", periodical("168")),
        Refuse("periodical 169", periodical("169"), kWarning, kRekeyText, "Ed_TimeInterval"),
        Refuse("periodical empty", periodical(""), kWarning, kRekeyText, "Ed_TimeInterval"),
        // Hidden, the re-key list counts as manual key.
        Refuse("periodical hidden", personal([](Fixture& f) {
                   // A valid periodical interval, but with the list hidden the short passphrase is
                   // refused as in manual mode.
                   f.SetPeriodical("24");
                   f.page.CB_AutoRekeyType->SetVisible(false);
                   f.SetPassphrase("short");
               }),
               kErrorCaption, "The Passphrase length is between 8 and 63.", "Ed_Passphrase"),
        // A shorter list puts WPA-Personal at position 1: chosen by text, its
        // checks run, not the WEP ones.
        Refuse("short list", [](Fixture& f) {
                   // Only three entries, without Shared Key. The selection is made by text, and
                   // WPA-Personal's checks run.
                   Fill(f.page.CB_SecurityMode, {kOpen, kPersonal, kEnterprise});
                   Select(f.page.CB_SecurityMode, kPersonal);
                   f.SetPassphrase("short");
               },
               kErrorCaption, "The Passphrase length is between 8 and 63.", "Ed_Passphrase"),
    };
}

std::vector<CheckCase> RadiusCases() {
    // Both modes share the server checks; each has its own interval edit.
    std::vector<CheckCase> cases;
    // The same table is built for each mode, so both must show the same server, port and secret
    // messages.
    for (const char* mode : {kEnterprise, kDot1x}) {
        // Copied into a string so the setups own the mode text.
        const std::string security = mode;
        // Every setup in this group selects the mode before its own change.
        auto radius = [security](std::function<void(Fixture&)> more) {
            return [=](Fixture& f) {
                f.SetSecurity(security);
                more(f);
            };
        };
        // Builds a setup that sets only the server address.
        auto server = [=](std::string text) {
            return radius([=](Fixture& f) { f.page.Edt_RadiusServer->SetText(text); });
        };
        // Builds a setup that sets only the port.
        auto port = [=](std::string text) { return radius([=](Fixture& f) { f.page.Edt_RadiusPort->SetText(text); }); };
        // Builds a setup that sets only the shared secret.
        auto secret = [=](std::string text) {
            return radius([=](Fixture& f) { f.page.Edt_RadiusSecret->SetText(text); });
        };
        // For example, 802.1X uses Ed_Update2, and that name is both the expected focus and the
        // edit expected to be emptied.
        const std::string interval = security == kDot1x ? "Ed_Update2" : "Ed_UpdateInterval";
        // The edit is found by name when the setup runs. A failed ASSERT_NE returns only from this
        // setup, and the case still runs.
        auto setInterval = [=](std::string text) {
            return radius([=](Fixture& f) {
                auto* edit = dynamic_cast<ui::Edit*>(f.page.FindComponent(interval));
                ASSERT_NE(edit, nullptr);
                edit->SetText(text);
            });
        };
        // 20 cases per mode. Secrets made only of blanks, tabs or line breaks count as empty,
        // while blanks around text are accepted.
        const std::vector<CheckCase> own = {
            Refuse("interval 299", setInterval("299"), kErrorCaption, kIntervalText, interval, interval),
            Pass("interval 300", setInterval("300")),
            Pass("interval 9999999", setInterval("9999999")),
            Refuse("interval 10000000", setInterval("10000000"), kErrorCaption, kIntervalText, interval, interval),
            Refuse("interval empty", setInterval(""), kErrorCaption, kIntervalText, interval),
            Refuse("interval no number", setInterval("x"), kErrorCaption, kIntervalText, interval, interval),
            Refuse("server invalid", server("192.168.1"), kErrorCaption, kServerText, "Edt_RadiusServer"),
            Refuse("server empty", server(""), kErrorCaption, kServerText, "Edt_RadiusServer"),
            Refuse("port 0", port("0"), kErrorCaption, kPortText, "Edt_RadiusPort"),
            Pass("port 1", port("1")),
            Pass("port 65535", port("65535")),
            Refuse("port 65536", port("65536"), kErrorCaption, kPortText, "Edt_RadiusPort"),
            Refuse("port empty", port(""), kErrorCaption, kPortText, "Edt_RadiusPort"),
            Refuse("port no number", port("18x2"), kErrorCaption, kPortText, "Edt_RadiusPort"),
            Refuse("secret empty", secret(""), kErrorCaption, kSecretEmptyText, "Edt_RadiusSecret"),
            Refuse("secret three blanks", secret("   "), kErrorCaption, kSecretEmptyText, "Edt_RadiusSecret"),
            Refuse("secret of control characters", secret(" \t\r "), kErrorCaption, kSecretEmptyText, "Edt_RadiusSecret"),
            Pass("secret of 64", secret(Repeat('s', 64))),
            Refuse("secret of 65", secret(Repeat('s', 65)), kErrorCaption, kSecretLongText, "Edt_RadiusSecret"),
            Pass("secret with blanks around", secret(" secret ")),
        };
        // Each case is taken by copy and its name prefixed with the mode, so the 40 cases trace
        // apart.
        for (CheckCase c : own) {
            c.name = security + " " + c.name;
            cases.push_back(std::move(c));
        }
    }
    // Each mode reads its own interval edit only.
    cases.push_back(Pass("802.1X ignores the group key interval", [](Fixture& f) {
        // 802.1X passes with the WPA interval empty, so only Ed_Update2 is read.
        f.SetSecurity(kDot1x);
        f.page.Ed_UpdateInterval->SetText("");
    }));
    cases.push_back(Pass("WPA-Enterprise ignores the 802.1X interval", [](Fixture& f) {
        // WPA-Enterprise passes with the 802.1X interval empty.
        f.SetSecurity(kEnterprise);
        f.page.Ed_Update2->SetText("");
    }));
    // The two modes' tables are followed by the two cases that show each mode reads only its own
    // interval edit.
    return cases;
}

std::vector<CheckCase> UnshownSecurityCases() {
    return {
        // The device's mode could not be shown and the user left the list
        // alone: nothing of the security input is checked.
        Pass("unshown and unchanged",
             [](Fixture& f) {
                 // Encryption is enabled with an invalid key, yet the case passes: unshown and
                 // unpicked, the security input is skipped.
                 f.page.AuthenticationShown = false;
                 Select(f.page.CB_dot11Encryption, "Enable");
                 f.SetKey(1, "HEX", "64Bits", "bad");
             }),
        Pass("unshown and unchanged WPA-Personal",
             [](Fixture& f) {
                 // The same holds for WPA-Personal with a short passphrase.
                 f.page.AuthenticationShown = false;
                 f.SetSecurity(kPersonal);
                 f.SetPassphrase("short");
             }),
        Refuse("unshown but changed",
               [](Fixture& f) {
                   // Once SecurityModePicked is set, the passphrase check runs again despite the
                   // unshown mode.
                   f.page.AuthenticationShown = false;
                   f.SetSecurity(kPersonal);
                   f.page.SecurityModePicked = true;
                   f.SetPassphrase("short");
               },
               kErrorCaption, "The Passphrase length is between 8 and 63.", "Ed_Passphrase"),
        // In another operating mode than the device's the pair would be one
        // no list offers: a security mode of the new mode is asked for.
        Refuse("unshown after the operating mode changed",
               [](Fixture& f) {
                   // AtLoad still holds Access Point, so selecting Wireless Client counts as a
                   // change of operating mode, and the focus goes to the security list.
                   f.page.AuthenticationShown = false;
                   Select(f.page.CB_APMode, kClient);
               },
               kWarning,
               "The device's security mode cannot be used in 'Wireless Client' mode. Please choose an "
               "Authentication of this mode.",
               "CB_SecurityMode"),
        Pass("unshown after the operating mode changed, one picked",
             [](Fixture& f) {
                 // With a security mode picked, the changed operating mode is accepted.
                 f.page.AuthenticationShown = false;
                 f.page.SecurityModePicked = true;
                 Select(f.page.CB_APMode, kClient);
             }),
        // The other checks still run.
        Refreshed(Refuse("unshown still checks the SSID",
                         [](Fixture& f) {
                             // An empty SSID is still refused, and the partner edits are refreshed
                             // as in the SSID group.
                             f.page.AuthenticationShown = false;
                             f.page.Ed_SSID->SetText("");
                         },
                         kWarning, "Please Input SSID.", "Ed_SSID")),
    };
}

// Returns null when no component has that name or it is not a control. The test asserts on that.
ui::Control* ControlNamed(TFM_Wirless& page, const std::string& name) {
    return dynamic_cast<ui::Control*>(page.FindComponent(name));
}

// Returns null when the name is missing or the component is not an edit.
ui::Edit* EditNamed(TFM_Wirless& page, const std::string& name) {
    return dynamic_cast<ui::Edit*>(page.FindComponent(name));
}

}  // namespace

// Runs every case against one page that is shown once. Reset before each case keeps a case's
// changes out of the next one.
TEST_F(WirelessChecksTest, EveryCheckOfASave) {
    std::vector<CheckCase> cases;
    // The groups run in this order. Their order matters only for reading the trace, since every
    // case resets the input.
    for (auto group : {SsidCases, CloneCases, WdsCases, WepLengthCases, WepCases, WpaPersonalCases, RadiusCases,
                       UnshownSecurityCases})
        for (CheckCase& c : group()) cases.push_back(std::move(c));

    // Shown as the active form so that focus moves can be observed. Its creation step is already
    // cleared.
    ShowActive(page);
    Reset();
    // The valid input passes on its own.
    ASSERT_TRUE(page.CheckSaveInput());

    // Each case is checked for its result, its box, the focus, the edits emptied or kept, and the
    // partner edits' refresh.
    for (const CheckCase& c : cases) {
        // Failures are reported with the case name.
        SCOPED_TRACE(c.name);
        // Restores the passing input before every setup.
        Reset();
        c.setup(*this);
        // Each case starts with the focus elsewhere and the WDS edits in the
        // state the refresh would change.
        page.Bt_Refresh->SetFocus();
        // Confirms the starting focus, so a focus left on Bt_Refresh afterwards means the check
        // did not move it.
        ASSERT_TRUE(page.Bt_Refresh->Focused());
        // Read after the setup, since many setups change the operating mode.
        const bool wds = IsWds(page.CB_APMode->Text());
        // The edits are read-only exactly in the WDS modes. The final assertion treats a change of
        // that state on the first edit as a refresh.
        for (ui::Edit* edit : page.Ed_ReMAddra) edit->SetReadOnly(wds);
        // Looked up before the check, so both edits can be compared afterwards.
        ui::Edit* cleared = c.cleared.empty() ? nullptr : EditNamed(page, c.cleared);
        ui::Edit* kept = c.kept.empty() ? nullptr : EditNamed(page, c.kept);
        // An edit expected to be emptied must hold text first, otherwise the emptiness check would
        // pass regardless.
        if (!c.cleared.empty()) {
            ASSERT_NE(cleared, nullptr);
            ASSERT_FALSE(cleared->Text().empty()) << "nothing to clear";
        }
        // The text is saved before the check for the comparison afterwards.
        const std::string keptText = kept != nullptr ? kept->Text() : "";
        // A kept edit must hold text, so a refusal that empties it cannot go unnoticed.
        if (!c.kept.empty()) {
            ASSERT_NE(kept, nullptr);
            ASSERT_FALSE(keptText.empty());
        }
        // A script of its own per case, so that a box one case misses does
        // not spill into the next.
        ui::ScriptedDialogs boxes([](const std::string& failure) { ADD_FAILURE() << failure; });
        // Cases without a caption expect no box, and any box they raise goes to the failure
        // callback.
        if (!c.caption.empty()) boxes.ExpectBox(c.caption, c.text, ui::Answer::Ok);

        // CheckSaveInput runs every check of a Save.
        EXPECT_EQ(page.CheckSaveInput(), c.passes);

        // Exactly one box or none.
        EXPECT_EQ(boxes.Boxes().size(), c.caption.empty() ? 0u : 1u);
        // The expected box was actually shown.
        EXPECT_EQ(boxes.PendingCount(), 0u);
        // Cases without a focus expect it to stay on Bt_Refresh.
        if (c.focus.empty()) {
            EXPECT_TRUE(page.Bt_Refresh->Focused()) << "the focus moved";
        } else {
            // The focused control is found by the name the case gives.
            ui::Control* focus = ControlNamed(page, c.focus);
            ASSERT_NE(focus, nullptr);
            EXPECT_TRUE(focus->Focused()) << c.focus << " has no focus";
        }
        // The edit the refusal should empty.
        if (cleared != nullptr) {
            EXPECT_EQ(cleared->Text(), "");
        }
        // A kept edit must hold exactly the text saved before the check.
        if (kept != nullptr) {
            EXPECT_EQ(kept->Text(), keptText);
        }
        // A passing case and a refusal not marked as refreshing both expect the read-only state
        // unchanged.
        EXPECT_EQ(page.Ed_ReMAddra[0]->ReadOnly() != wds, c.refreshed);
    }
}

// The three helpers called on their own, as the writing side calls them.
TEST_F(WirelessChecksTest, HexKeyCheckResults) {
    // In these rows, result 2 comes with no box and result 1 with one. Masked and empty keys
    // return 2, but an asterisk mixed with digits is refused.
    struct HexCase {
        const char* key;
        int result;
        const char* message;  // null: none
    } const cases[] = {
        {"", 2, nullptr},
        {"***", 2, nullptr},
        {"0123456789abcdefABCDEF", 2, nullptr},
        {"*1*", 1, kHexCharText},
        {"12 4", 1, kHexCharText},
        {"0g", 1, kHexCharText},
        {" 12", 1, kEdgeText},
        {"12 ", 1, kEdgeText},
    };
    // Only the key edit changes between rows. The rest keeps Reset's input.
    Reset();
    // Each row is traced by its key.
    for (const HexCase& c : cases) {
        SCOPED_TRACE(c.key);
        // Key 2 is checked directly, whatever key the index selects.
        page.Ed_Key2->SetText(c.key);
        // The expectation goes to the fixture's shared Dialogs() script, one row at a time.
        if (c.message != nullptr) Dialogs().ExpectBox(kWarning, c.message, ui::Answer::Ok);
        EXPECT_EQ(page.CheckHexKey(page.Ed_Key2), c.result);
        // Each row's box must be consumed before the next row adds one.
        EXPECT_EQ(Dialogs().PendingCount(), 0u);
    }
}

// The length is checked only while the key index names the key.
TEST_F(WirelessChecksTest, WepKeyLengthOnlyForTheSelectedKey) {
    Reset();
    // Key 2 gets 4 digits where HEX 128Bits needs 26.
    Select(page.CB_KeyType2, "HEX");
    Select(page.CB_WepEncryp2, "128Bits");
    page.Ed_Key2->SetText("0123");
    // With key 1 selected, key 2's length is not checked and no box is expected.
    Select(page.CB_DefaultKey, "First");
    EXPECT_TRUE(page.ValidateWepKey(2));
    // Selecting key 2 makes the same input fail with its ordinal and length.
    Select(page.CB_DefaultKey, "Second");
    Dialogs().ExpectBox(kWarning, "The Length of the 2nd key must be 26 hexadecimal number!", ui::Answer::Ok);
    EXPECT_FALSE(page.ValidateWepKey(2));
    // The expected box was shown.
    EXPECT_EQ(Dialogs().PendingCount(), 0u);
}

TEST_F(WirelessChecksTest, WdsAddressesCheckedOnlyInWdsModes) {
    Reset();
    // An address no check would accept.
    page.Ed_ReMAddra[0]->SetText("bad");
    // Neither non-WDS mode checks the partner addresses.
    for (const char* mode : {kAP, kClient}) {
        SCOPED_TRACE(mode);
        Select(page.CB_APMode, mode);
        // The check passes despite the invalid partner address.
        EXPECT_TRUE(page.ValidateSsidAndWdsMacs());
        // Passing leaves the edit as it was.
        EXPECT_EQ(page.Ed_ReMAddra[0]->Text(), "bad");
    }
    // Neither mode showed any box.
    EXPECT_TRUE(Dialogs().Boxes().empty());
}
