// The checks of the Wireless page's Save, as the table the write road runs
// before the first write (pages/common/field_checks.h): the SSID, the MAC
// clone address, the WDS partners and the input of the chosen security
// mode, in this order. Each refusal shows its message box, moves the focus
// to the control at fault (emptying it first for the SSID, the key
// intervals and a bad WDS address) and stops the Save.
//
// A check of a field bound to a row (the SSID, a key, a pass phrase, an
// interval, a RADIUS field) runs only on what the user can have entered: it
// is passed by while its group was not read, while the field holds a value
// the page did not understand, and while it still shows the device's value
// as read. The checks that weigh several fields (the partners, the modes)
// always run.

#include <string>
#include <utility>

#include "library/common/text.h"
#include "pages/basic/wireless_page.h"
#include "pages/basic/wireless_page_texts.h"
#include "pages/basic/wireless_page_vars.h"
#include "pages/common/wireless_limits.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/edit.h"
#include "shell/input_validators.h"
#include "shell/input_validators.h"

namespace {

namespace limits = wireless_limits;

constexpr char kEdgeBlankText[] = "The first character and last character can't be blank.";
constexpr char kConfirmText[] = "Please input the confirm new password correctly!";
constexpr char kIntervalText[] = "Please input a number between 300 and 9999999.";
constexpr char kStartTimeText[] = "Please choose the hour and the minute of the start time.";
constexpr char kKeyIndexText[] = "Please choose a Key Index.";

using Checks = std::vector<FieldCheck>;

void Append(Checks& checks, Checks more) {
    for (FieldCheck& check : more) checks.push_back(std::move(check));
}

// An edit's number within low..high (low above 0). An empty text, or one
// that is no number, counts as 0 and so is refused.
bool NumberInRange(const ui::Edit* edit, int low, int high) {
    int value = 0;
    if (!TryStrToInt(edit->Text(), value)) value = 0;
    return value >= low && value <= high;
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

bool EdgeBlank(const std::string& text) { return !text.empty() && (text.front() == ' ' || text.back() == ' '); }

// A refusal of the check also puts the WDS address edits right again.
FieldCheck RefreshingPartners(TFM_Wirless& page, FieldCheck check) {
    check.passes = [&page, passes = std::move(check.passes)] {
        if (passes()) return true;
        page.PrepareWdsMacEdits();
        return false;
    };
    return check;
}

// A key interval edit bound to its row: a number from 300 to 9999999; the
// edit is emptied when it is refused.
FieldCheck KeyInterval(ui::Edit* edit, const VkSNMPRequest2Edits* group, int row) {
    return {"Key Update Interval",
            [edit] { return NumberInRange(edit, limits::kLeastKeyInterval, limits::kMostKeyInterval); },
            kIntervalText, kErrorCaption, edit, group, row, true};
}

// ---- the parts of a Save ----------------------------------------------------

Checks SsidChecks(TFM_Wirless& page) {
    ui::Edit* ssid = page.Ed_SSID;
    const VkSNMPRequest2Edits* basic = page.BasicRequest;
    const int row = WirelessBasicRow::Ssid;
    return {
        {"SSID", [ssid] { return ssid->Text().size() <= limits::kMostSsidChars; }, "The Max Length of SSID is 32.!",
         kWarningCaption, ssid, basic, row, true},
        RefreshingPartners(page, {"SSID", [ssid] { return !ssid->Text().empty(); }, "Please Input SSID.",
                                  kWarningCaption, ssid, basic, row, true}),
        RefreshingPartners(page, {"SSID", [ssid] { return !EdgeBlank(ssid->Text()); }, kEdgeBlankText,
                                  kWarningCaption, ssid, basic, row, true}),
        RefreshingPartners(page, {"SSID", [ssid] { return TFM_Wirless::SsidIsAscii(ssid->Text()); },
                                  "Don't support chinese character !", kWarningCaption, ssid, basic, row, true}),
    };
}

// Only a clone the user has switched on with a typed address is checked: a
// disabled clone or one taking the address automatically writes no address.
// The main window's rule comes first (an empty or all-zero address is not
// valid), then the length.
Checks CloneChecks(TFM_Wirless& page) {
    if (page.CB_APMode->Text() != kWirelessClient || page.Cbox_Status->ItemIndex() != kSecondItem ||
        page.Cbox_MacSource->ItemIndex() != kSecondItem)
        return {};
    ui::Edit* address = page.Ed_CloneMac;
    const VkSNMPRequest2Edits* clone = page.MacCloneRequest;
    const int row = MacCloneRow::Address;
    return {
        {"MAC Address", [address] { return IsUsableMacAddress(address->Text()); }, InvalidMacAddressMessage,
         kWarningCaption, address, clone, row},
        {"MAC Address", [address] { return address->Text().size() == kMacAddressLength; }, kCloneLengthText,
         kErrorCaption, address, clone, row},
        {"MAC Address", [address] { return address->Text() != kNoMacAddress; }, "Please input a valid MAC Address.",
         kWarningCaption, address, clone, row},
    };
}

bool PartnerSet(const std::string& address) { return !address.empty() && address != kNoMacAddress; }

// No partner address twice, from the last down, so that the focus goes to
// the later of a pair.
Checks DuplicatePartnerChecks(TFM_Wirless& page) {
    ui::Edit* const* edits = page.Ed_ReMAddra;
    Checks checks;
    for (int i = kWdsPartners - 1; i >= 1; --i) {
        auto unique = [edits, i] {
            const std::string address = edits[i]->Text();
            if (!PartnerSet(address)) return true;
            for (int j = 0; j < i; ++j)
                if (SameText(address, edits[j]->Text())) return false;
            return true;
        };
        checks.push_back(RefreshingPartners(
            page, {"WDS partner", unique, "Exist same MAC address.", kWarningCaption, edits[i]}));
    }
    return checks;
}

// Each partner address's length, then its validity; no address at all is
// allowed, after a hint.
Checks PartnerAddressChecks(TFM_Wirless& page) {
    ui::Edit* const* edits = page.Ed_ReMAddra;
    Checks checks;
    for (int i = 0; i < kWdsPartners; ++i) {
        ui::Edit* edit = edits[i];
        // The first edit is emptied of an address of the wrong length; the
        // others keep it for the user to mend.
        auto length = [edit, i] {
            const std::string address = edit->Text();
            if (address.empty() || address.size() == kMacAddressLength) return true;
            if (i == 0) edit->SetText("");
            return false;
        };
        const char* lengthText =
            i == 0 ? "The length is 12 in IEEE802.11g MAC address." : "The length is 12 MAC address.";
        checks.push_back(RefreshingPartners(page, {"WDS partner", length, lengthText, kErrorCaption, nullptr}));
        auto valid = [edit] { return edit->Text().empty() || IsUsableMacAddress(edit->Text()); };
        checks.push_back(RefreshingPartners(
            page, {"WDS partner", valid, InvalidMacAddressMessage, kWarningCaption, edit, nullptr, -1, true}));
    }
    // A hint, not a refusal.
    auto hint = [edits] {
        for (int i = 0; i < kWdsPartners; ++i)
            if (!edits[i]->Text().empty()) return true;
        ui::MessageBox("Please input MAC Address.", kWarningCaption, ui::Buttons::Ok);
        return true;
    };
    checks.push_back({"WDS partner", hint, ""});
    return checks;
}

// The WDS partners of the WDS modes.
Checks WdsChecks(TFM_Wirless& page) {
    if (!IsWdsMode(page.CB_APMode->Text())) return {};
    Checks checks = DuplicatePartnerChecks(page);
    Append(checks, PartnerAddressChecks(page));
    return checks;
}

// The cipher of the device, kept while the operating and security modes are
// as read; with another mode the user has to choose one the list offers.
FieldCheck CipherCheck(TFM_Wirless& page) {
    const std::string text = "The device's cipher type cannot be used in '" + page.ModeToWrite() +
                             "' mode. Please choose a Cipher Type of this mode.";
    auto chosen = [&page] {
        return page.CipherShown || page.CB_CipherType->ItemIndex() >= 0 ||
               !(page.ModeChanged() || page.AtLoad.Changed({page.CB_SecurityMode}));
    };
    return {"Cipher Type", chosen, text, kWarningCaption, page.CB_CipherType};
}

Checks WpaPersonalChecks(TFM_Wirless& page) {
    Checks checks = {CipherCheck(page)};
    const VkSNMPRequest2Edits* wpa = page.WpaPskRequest;
    // A client takes the group key interval from the access point it joins.
    if (page.CB_APMode->Text() != kWirelessClient)
        checks.push_back(KeyInterval(page.Ed_UpdateInterval, wpa, WirelessWpaPskRow::GroupKeyInterval));
    const bool periodical = page.CB_AutoRekeyType->ItemIndex() == kSecondItem && page.CB_AutoRekeyType->Visible();
    if (periodical) {
        // A start time the user began to pick needs both its hour and minute.
        for (ui::ComboBox* part : {page.CB_TimeHour, page.CB_TimeSec})
            checks.push_back({"Activated From", [&page, part] { return !page.RekeyTimePicked() || part->ItemIndex() >= 0; },
                              kStartTimeText, kWarningCaption, part});
        ui::Edit* hours = page.Ed_TimeInterval;
        checks.push_back({"Time Interval",
                          [hours] { return NumberInRange(hours, limits::kLeastRekeyHours, limits::kMostRekeyHours); },
                          "Invalid Time Interval range!", kWarningCaption, hours, wpa, WirelessWpaPskRow::RekeyInterval});
        return checks;
    }
    ui::Edit* phrase = page.Ed_Passphrase;
    ui::Edit* confirm = page.Ed_ConfirmPass;
    const int row = WirelessWpaPskRow::PassPhrase;
    Append(checks, {
        {"Passphrase", [phrase] { return phrase->Text().size() >= limits::kLeastPassPhrase; },
         "The Passphrase length is between 8 and 63.", kErrorCaption, phrase, wpa, row},
        {"Passphrase", [phrase] { return phrase->Text().size() <= limits::kMostPassPhrase; },
         "The max length of Passphrase is 63.", kErrorCaption, phrase, wpa, row},
        {"Passphrase", [phrase] { return HasNoEdgeBlank(phrase->Text()); }, kEdgeBlankText,
         kWarningCaption, phrase, wpa, row},
        {"Confirm Passphrase", [phrase, confirm] { return phrase->Text() == confirm->Text(); }, kConfirmText,
         kWarningCaption, confirm, wpa, row},
    });
    return checks;
}

// The primary RADIUS server of WPA-Enterprise and 802.1X.
Checks RadiusChecks(TFM_Wirless& page) {
    const VkSNMPRequest2Edits* radius = page.RadiusRequest;
    ui::Edit* server = page.Edt_RadiusServer;
    ui::Edit* port = page.Edt_RadiusPort;
    ui::Edit* secret = page.Edt_RadiusSecret;
    return {
        {"RADIUS Server", [server] { return IsValidHostAddress(server->Text()); },
         "The Radius server's IP is illegal.", kErrorCaption, server, radius, WirelessRadiusRow::Server},
        {"RADIUS Port", [port] { return NumberInRange(port, limits::kLeastPort, limits::kMostPort); },
         "Please input a number between 1 and 65535.", kErrorCaption, port, radius, WirelessRadiusRow::Port},
        {"Shared Secret", [secret] { return !Trim(secret->Text()).empty(); },
         "The shared secret of radius server can not be empty.", kErrorCaption, secret, radius,
         WirelessRadiusRow::Secret},
        {"Shared Secret", [secret] { return secret->Text().size() <= limits::kMostRadiusSecret; },
         "The max length of secret of radius server is 64.", kErrorCaption, secret, radius,
         WirelessRadiusRow::Secret},
    };
}

// The WEP key the key index selects and its confirmation. Without a key
// index the page understands, no key is written and the device keeps its
// index; a Save that turns WEP on needs one picked.
Checks WepChecks(TFM_Wirless& page) {
    const int selected = page.CB_DefaultKey->ItemIndex();
    if (selected < 0 || selected > 3) {
        const bool turnsWepOn = page.ModeChanged() || page.AtLoad.Changed({page.CB_SecurityMode, page.CB_dot11Encryption});
        return {{"Key Index", [turnsWepOn] { return !turnsWepOn; }, kKeyIndexText, kWarningCaption,
                 page.CB_DefaultKey}};
    }
    Checks checks = page.WepKeyChecks(selected + 1);
    ui::Edit* const keys[] = {page.Ed_Key1, page.Ed_Key2, page.Ed_Key3, page.Ed_Key4};
    ui::Edit* key = keys[selected];
    ui::Edit* confirm = page.Ed_ConfirmKey;
    checks.push_back({"Confirm Key", [key, confirm] { return confirm->Text() == key->Text(); }, kConfirmText,
                      kWarningCaption, confirm, page.WepKeyGroup(selected), WepKeyRow::Key});
    return checks;
}

// The security mode is told by its text: the lists differ in length between
// the operating modes, so a position means different modes.
Checks SecurityChecks(TFM_Wirless& page) {
    // A device mode the list could not show is left alone on the device as
    // long as the user has not picked another one: nothing of it is written.
    // That holds in the operating mode the device is in; in another one the
    // pair would be one no list offers, so the user has to choose.
    if (!page.AuthenticationShown && !page.SecurityModePicked) {
        if (!page.ModeChanged()) return {};
        const std::string text = "The device's security mode cannot be used in '" + page.ModeToWrite() +
                                 "' mode. Please choose an Authentication of this mode.";
        return {{"Authentication", [] { return false; }, text, kWarningCaption, page.CB_SecurityMode}};
    }
    const std::string security = page.CB_SecurityMode->Text();
    if (security == kOpenSystem)
        return page.CB_dot11Encryption->ItemIndex() == kSecondItem ? WepChecks(page) : Checks{};
    if (security == kSharedKey) return WepChecks(page);
    if (security == kWpaPersonal) return WpaPersonalChecks(page);
    Checks checks;
    if (security == kWpaEnterprise) {
        checks = {CipherCheck(page),
                  KeyInterval(page.Ed_UpdateInterval, page.WpaPskRequest, WirelessWpaPskRow::GroupKeyInterval)};
    } else if (security == kDot1x) {
        checks = {KeyInterval(page.Ed_Update2, page.RadiusRequest, WirelessRadiusRow::KeyUpdateInterval)};
    } else {
        return {};
    }
    Append(checks, RadiusChecks(page));
    return checks;
}

}  // namespace

std::vector<FieldCheck> TFM_Wirless::SaveChecks() {
    Checks checks = SsidChecks(*this);
    Append(checks, CloneChecks(*this));
    Append(checks, WdsChecks(*this));
    Append(checks, SecurityChecks(*this));
    return checks;
}

bool TFM_Wirless::CheckSaveInput() { return RunChecks(Groups, SaveChecks()); }

// ---- WEP keys ------------------------------------------------------------------

VkSNMPRequest2Edits* TFM_Wirless::WepKeyGroup(int index) const {
    VkSNMPRequest2Edits* const groups[] = {WepKey1Request, WepKey2Request, WepKey3Request, WepKey4Request};
    return index >= 0 && index < 4 ? groups[index] : nullptr;
}

// The length is checked only while the key index names this key (the Save
// checks the selected key), and only with a key size chosen; then the
// characters of its kind.
std::vector<FieldCheck> TFM_Wirless::WepKeyChecks(int keyNumber) {
    static const char* const kWords[] = {"First", "Second", "Third", "Fourth"};
    static const char* const kOrdinals[] = {"1st", "2nd", "3rd", "4th"};
    ui::ComboBox* const types[] = {CB_KeyType1, CB_KeyType2, CB_KeyType3, CB_KeyType4};
    ui::ComboBox* const sizes[] = {CB_WepEncryp1, CB_WepEncryp2, CB_WepEncryp3, CB_WepEncryp4};
    ui::Edit* const keys[] = {Ed_Key1, Ed_Key2, Ed_Key3, Ed_Key4};
    if (keyNumber < 1 || keyNumber > 4) return {};  // no such key: nothing to refuse
    const int k = keyNumber - 1;
    ui::Edit* key = keys[k];
    const bool hex = types[k]->ItemIndex() == kSecondItem;
    const int size = sizes[k]->ItemIndex();
    Checks checks;
    if (CB_DefaultKey->Text() == kWords[k] && (size == 0 || size == kSecondItem)) {
        const size_t length = hex ? (size == 0 ? limits::kWep64HexChars : limits::kWep128HexChars)
                                  : (size == 0 ? limits::kWep64TextChars : limits::kWep128TextChars);
        const std::string text = std::string("The Length of the ") + kOrdinals[k] + " key must be " +
                                 std::to_string(length) + (hex ? " hexadecimal number!" : " ASCII number!");
        checks.push_back({"Key", [key, length] { return key->Text().size() == length; }, text, kWarningCaption, key,
                          WepKeyGroup(k), WepKeyRow::Key});
    }
    if (hex)
        Append(checks, HexKeyChecks(key, WepKeyGroup(k)));
    else
        checks.push_back({"Key", [key] { return HasNoEdgeBlank(key->Text()); }, kEdgeBlankText,
                          kWarningCaption, key, WepKeyGroup(k), WepKeyRow::Key});
    return checks;
}

bool TFM_Wirless::ValidateWepKey(int keyNumber) { return RunChecks(Groups, WepKeyChecks(keyNumber)); }

// A key shown masked (asterisks only) is the device's key unchanged and is
// accepted as it is.
std::vector<FieldCheck> TFM_Wirless::HexKeyChecks(ui::Edit* keyEdit, const VkSNMPRequest2Edits* group) {
    auto masked = [keyEdit] { return keyEdit->Text().find_first_not_of('*') == std::string::npos; };
    auto hexDigits = [keyEdit] {
        for (char c : keyEdit->Text())
            if (!IsHexDigit(c)) return false;
        return true;
    };
    return {
        {"Key", [=] { return masked() || !EdgeBlank(keyEdit->Text()); }, kEdgeBlankText, kWarningCaption, keyEdit,
         group, WepKeyRow::Key},
        {"Key", [=] { return masked() || hexDigits(); }, "The legal character are 0~9,A~F or a~f.", kWarningCaption,
         keyEdit, group, WepKeyRow::Key},
    };
}

int TFM_Wirless::CheckHexKey(ui::Edit* keyEdit) {
    constexpr int kAccepted = 2;
    constexpr int kRefused = 1;
    return RunChecks(Groups, HexKeyChecks(keyEdit, nullptr)) ? kAccepted : kRefused;
}

// ---- WDS partners --------------------------------------------------------------

bool TFM_Wirless::CheckDuplicateWdsMacs() { return RunChecks(Groups, DuplicatePartnerChecks(*this)); }

bool TFM_Wirless::ValidateSsidAndWdsMacs() {
    return !IsWdsMode(CB_APMode->Text()) || RunChecks(Groups, PartnerAddressChecks(*this));
}
