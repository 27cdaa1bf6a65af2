// The Multi-SSID page's "Add" and "Delete": the chosen SSID written with
// its state "Enabled" (for the primary SSID only its priority) or
// "Disabled", each press one write action. Every check runs before the
// first write; a refused press sends nothing, not even the AP mode. Secrets
// are written only when retyped; the RADIUS row of an Enterprise or 802.1x
// SSID is written first, and a failure there stops the SSID's write.

#include "library/common/text.h"
#include "pages/common/control_helpers.h"
#include "pages/common/disabled_while.h"
#include "pages/common/painting_pause.h"
#include "pages/common/wireless_limits.h"
#include "pages/common/write_action.h"
#include "pages/wireless/multissid_page.h"
#include "pages/wireless/multissid_page_rules.h"
#include "pages/wireless/multissid_page_texts.h"
#include "pages/wireless/multissid_page_vars.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_view.h"
#include "platform/ui/status_bar.h"
#include "shell/input_validators.h"
#include "shell/mib_tables.h"

namespace {

constexpr int kPriorityPause = 500;  // ms the page pauses (painting) after the primary SSID's write
constexpr int kEnabledState = 1;
constexpr int kHexKey = 1;
constexpr int kStateCell = 2;
constexpr int kSsidCell = 3;
constexpr int kEncryptionCell = 6;
constexpr int kKeyIndexCell = 7;
constexpr int kKeyCell = 8;

bool OnlyAsterisks(const std::string& text) { return text.find_first_not_of('*') == std::string::npos; }

int NumberIn(const ui::Edit* edit) {
    int value = 0;
    return TryStrToInt(edit->Text(), value) ? value : 0;
}

bool NumberBetween(const ui::Edit* edit, int least, int most) {
    const int value = NumberIn(edit);
    return !edit->Text().empty() && value >= least && value <= most;
}

void Append(std::vector<FieldCheck>& checks, const std::vector<FieldCheck>& more) {
    checks.insert(checks.end(), more.begin(), more.end());
}

}  // namespace

void TFM_MultiSSIDNewForm::AddButtonClick(ui::Component*) {
    if (MssidTableRequest == nullptr) {
        StatusBar->ShowMessage(kSaveFailText);
        return;
    }
    DisabledWhile busy(this);
    if (CB_Index->ItemIndex() == 0)
        AddPrimary();
    else
        AddSsid();
}

void TFM_MultiSSIDNewForm::AddPrimary() {
    if (!Chk_MultiPri->Checked()) {
        ui::MessageBox(kNotChangedText, "Warning");
        return;
    }
    WriteAction add(Groups, "Add");
    PlanSsidTarget(add);
    PlanAccessPointSwitch(add);
    SsidWrite written;
    if (add.Begin()) {
        StatusBar->ShowMessage(kSaveSsidText);
        if (SwitchToAccessPoint(add)) WriteSsidRow(add, {MssidRow::Priority}, 1, written);
    }
    EndSsidWrite(add, written, kSaveSsidText);
    PausePainting(kPriorityPause);
}

// The write goes to the row of the SSID the Index combo shows, or nowhere:
// not while the walk has not listed it.
void TFM_MultiSSIDNewForm::PlanSsidTarget(WriteAction& action) {
    action.Requires(TargetSsidRow() != nullptr, kSaveFailText);
    action.Needs({MssidTableRequest});
}

// ---- checks ----------------------------------------------------------------------

// The checks of the chosen SSID in the page's order: its name (while
// Multi-SSID is on), no other enabled SSID with it, then those of its
// security, unless the security is kept as stored. Each field's check is
// bound to its row: a field still as read is not checked.
std::vector<FieldCheck> TFM_MultiSSIDNewForm::SsidChecks(bool securityKept) {
    VkSNMPRequest2Edits* table = MssidTableRequest;
    const auto name = [this] {
        return IfEnabMuSSID->Checked() ? Ed_SSID->Text() : std::string("-");  // unnamed while Multi-SSID is off
    };
    const std::string duplicate = DuplicateSsidText();
    std::vector<FieldCheck> checks = {
        // An SSID is enabled with a name, the one it holds too.
        {"SSID", [name] { return !name().empty(); }, kNoSsidText, "Warning", Ed_SSID},
        {"SSID", [name] { return name().front() != ' ' && name().back() != ' '; }, kBlankEdgeSsidText, "Warning",
         Ed_SSID, table, MssidRow::Ssid},
        {"SSID", [name] { return name().size() <= wireless_limits::kMostSsidChars; }, kSsidLengthText, "Warning",
         Ed_SSID, table, MssidRow::Ssid},
        {"SSID", [name] { return IsAsciiText(name()); }, kSsidCharactersText, "Warning", Ed_SSID, table,
         MssidRow::Ssid},
        {"SSID", [duplicate] { return duplicate.empty(); }, duplicate, "Warning", Ed_SSID},
    };
    if (securityKept) return checks;
    const int s = SecurityMode();
    if (s == MssidSecurity::OpenSystem && CB_MssidEncryption->ItemIndex() == 1) Append(checks, WepKeyChecks());
    checks.push_back({"Cipher Type", [this] { return CipherChosen(); }, kCipherChoiceText, "Warning", CB_CipherType});
    if (s == MssidSecurity::WpaPersonal) Append(checks, PassPhraseChecks());
    if (s >= MssidSecurity::WpaEnterprise) Append(checks, RadiusChecks());
    return checks;
}

// Another enabled SSID (the primary one included) already has the name: the
// text saying which; "" when none has. The check weighs the name the user
// typed: an entry the device holds enabled under the name it shows still is
// not checked (two entries the device holds with one name must not block a
// change of another field); an entry this save enables is.
std::string TFM_MultiSSIDNewForm::DuplicateSsidText() const {
    const int own = CB_Index->ItemIndex();
    const bool nameAsHeld = MssidTableRequest != nullptr && MssidTableRequest->ShowsLastShownValue(MssidRow::Ssid);
    for (int i = 0; nameAsHeld && i < MulSSIDListView->ItemCount(); ++i) {
        const ui::ListItem& row = *MulSSIDListView->Item(i);
        if (MssidEntryPosition(Ssids.IndexOf(row)) == own && CellText(row, kStateCell) == "Enabled" &&
            CellText(row, kSsidCell) == Ed_SSID->Text())
            return std::string();
    }
    for (int i = 0; i < MulSSIDListView->ItemCount(); ++i) {
        const ui::ListItem& row = *MulSSIDListView->Item(i);
        const int other = MssidEntryPosition(Ssids.IndexOf(row));
        if (other == own || CellText(row, kStateCell) != "Enabled" || CellText(row, kSsidCell) != Ed_SSID->Text())
            continue;
        const std::string start = "The 11g SSID " + std::to_string(own);
        return other == 0 ? start + "'s SSID is same as Primary SSID"
                          : start + "'s SSID is same as SSID " + std::to_string(other);
    }
    return std::string();
}

std::vector<FieldCheck> TFM_MultiSSIDNewForm::WepKeyChecks() {
    VkSNMPRequest2Edits* table = MssidTableRequest;
    const int row = MssidRow::WepKey;
    const auto key = [this] { return Ed_Key->Text(); };
    const std::string length = MssidKeyLengthMessage(CB_KeyType->ItemIndex(), CB_WepEncryp->ItemIndex(), key().size());
    const bool hex = CB_KeyType->ItemIndex() == kHexKey;
    return {
        {"Network Key", [key] { return key().empty() || (key().front() != ' ' && key().back() != ' '); },
         kBlankEdgeText, "Warning", Ed_Key, table, row},
        {"Network Key", [length] { return length.empty(); }, length, "Warning", Ed_Key, table, row},
        // A wrong digit empties both edits for typing the key anew.
        {"Network Key",
         [this, key, hex] {
             if (!hex || SecretUnchanged(*MssidTableRequest, MssidRow::WepKey, Ed_Key) || IsHexKey(key())) return true;
             Ed_ConfirmKey->SetText("");
             return false;
         },
         kHexCharactersText, "Warning", Ed_Key, table, row, true},
        {"Confirm Key", [this, key] { return Ed_ConfirmKey->Text() == key(); }, kConfirmText, "Warning",
         Ed_ConfirmKey},
    };
}

// A key interval of the device's range; one out of it is emptied. `focus`:
// whether the focus goes to the edit.
FieldCheck TFM_MultiSSIDNewForm::IntervalCheck(ui::Edit* edit, bool focus, VkSNMPRequest2Edits* group, int row) {
    return {"Group Key Update Interval",
            [edit] {
                if (edit->Text().empty()) return false;
                if (NumberBetween(edit, wireless_limits::kLeastKeyInterval, wireless_limits::kMostKeyInterval))
                    return true;
                edit->SetText("");
                return false;
            },
            kIntervalText, "Warning", focus ? edit : nullptr, group, row};
}

std::vector<FieldCheck> TFM_MultiSSIDNewForm::PassPhraseChecks() {
    VkSNMPRequest2Edits* table = MssidTableRequest;
    std::vector<FieldCheck> checks = {IntervalCheck(Ed_UpdateInterval, true, table, MssidRow::GroupKeyInterval)};
    if (CB_AutoRekeyType->Visible() && CB_AutoRekeyType->ItemIndex() == 1) {
        checks.push_back({"Time Interval",
                          [this] {
                              return NumberBetween(Ed_TimeInterval, wireless_limits::kLeastRekeyHours,
                                                   wireless_limits::kMostRekeyHours);
                          },
                          kTimeIntervalText, "Warning", Ed_TimeInterval, table, MssidRow::RekeyInterval});
        return checks;
    }
    const auto phrase = [this] { return Ed_Passphrase->Text(); };
    const int row = MssidRow::PassPhrase;
    Append(checks, {
        {"Passphrase", [phrase] { return phrase().size() >= wireless_limits::kLeastPassPhrase; },
         kPassPhraseShortText, "Warning", Ed_Passphrase, table, row},
        {"Passphrase", [phrase] { return phrase().size() <= wireless_limits::kMostPassPhrase; }, kPassPhraseLongText,
         "Warning", Ed_Passphrase, table, row},
        {"Passphrase", [phrase] { return HasNoEdgeBlank(phrase()); }, kBlankEdgeText, "Warning",
         Ed_Passphrase, table, row},
        {"Confirm PassPhrase", [this, phrase] { return Ed_ConfirmPass->Text() == phrase(); }, kConfirmText, "Warning",
         Ed_ConfirmPass},
    });
    return checks;
}

std::vector<FieldCheck> TFM_MultiSSIDNewForm::RadiusChecks() {
    VkSNMPRequest2Edits* radius = RadiusRequest;
    const bool dot1x = SecurityMode() == MssidSecurity::Dot1x;
    const std::string secret = Edt_RadiusSecret->Text();
    return {
        dot1x ? IntervalCheck(Ed_KeyUpdate, false, radius, MultiSsidRadiusRow::KeyUpdateInterval)
              : IntervalCheck(Ed_UpdateInterval, false, MssidTableRequest, MssidRow::GroupKeyInterval),
        {"RADIUS Server", [this] { return IsValidHostAddress(Edt_RadiusServer->Text()); },
         kRadiusServerText, "Error", Edt_RadiusServer, radius, MultiSsidRadiusRow::Server},
        {"RADIUS Port",
         [this] { return NumberBetween(Edt_RadiusPort, wireless_limits::kLeastPort, wireless_limits::kMostPort); },
         kRadiusPortText, "Warning", Edt_RadiusPort, radius, MultiSsidRadiusRow::Port},
        {"RADIUS Secret", [this] { return Edt_RadiusSecret->Text().find_first_not_of(' ') != std::string::npos; },
         kRadiusSecretEmptyText, "Error", Edt_RadiusSecret, radius, MultiSsidRadiusRow::Secret},
        {"RADIUS Secret", [this] { return Edt_RadiusSecret->Text().size() <= wireless_limits::kMostRadiusSecret; },
         kRadiusSecretLongText, "Warning", Edt_RadiusSecret, radius, MultiSsidRadiusRow::Secret},
    };
}

// A WPA security the user chose anew needs a cipher of the list: the stored
// one the list lacks is kept only while the security stays as shown.
bool TFM_MultiSSIDNewForm::CipherChosen() const {
    const int s = SecurityMode();
    if (s != MssidSecurity::WpaPersonal && s != MssidSecurity::WpaEnterprise) return true;
    return CB_CipherType->ItemIndex() >= 0 || (!ShownSecurity.empty() && ShownSecurity[0] == s);
}

// ---- the write ---------------------------------------------------------------------

void TFM_MultiSSIDNewForm::AddSsid() {
    const bool securityKept = !SecurityShowable && SecurityChoices() == ShownSecurity;
    const int s = SecurityMode();
    const bool radius = !securityKept && s >= MssidSecurity::WpaEnterprise;
    const bool dot1x = !securityKept && s == MssidSecurity::Dot1x;
    WriteAction add(Groups, "Add");
    PlanSsidTarget(add);
    PlanAccessPointSwitch(add);
    if (radius) {
        add.Requires(RadiusRequest != nullptr && TargetRadiusRow() != nullptr, kRadiusNotSavedText);
        if (RadiusRequest != nullptr) add.Needs({RadiusRequest});
    }
    // 802.1x writes the switches after the SSID: they must hold what was read.
    if (dot1x) PlanSwitches(add);
    add.Checks(SsidChecks(securityKept));
    PlanSsidValues(add, securityKept);
    SsidWrite written;
    if (add.Begin()) WriteSsid(add, securityKept, written);
    EndSsidWrite(add, written, kSaveSsidText);
}

// What Add sets itself, and the secrets it writes only when retyped.
void TFM_MultiSSIDNewForm::PlanSsidValues(WriteAction& add, bool securityKept) {
    VkSNMPRequest2Edits& table = *MssidTableRequest;
    add.Derive(table, MssidRow::IndividualState, "Add writes the SSID enabled");
    add.Derive(table, MssidRow::Authentication, "the security and WPA mode give the authentication", !securityKept);
    // The hidden cipher follows the visible list, the start time the hour
    // and minute lists.
    add.Mirror(table, MssidRow::CipherType, SecurityChoices() != ShownSecurity);
    add.Mirror(table, MssidRow::RekeyStartTime, RekeyStartTimePicked());
    add.Secret(table, MssidRow::WepKey, Ed_Key).Secret(table, MssidRow::PassPhrase, Ed_Passphrase);
    if (RadiusRequest != nullptr) add.Secret(*RadiusRequest, MultiSsidRadiusRow::Secret, Edt_RadiusSecret);
}

void TFM_MultiSSIDNewForm::WriteSsid(WriteAction& add, bool securityKept, SsidWrite& written) {
    const int shownMode = ApMode();
    if (!SwitchToAccessPoint(add)) return;
    std::vector<int> rows = {MssidRow::IndividualState, MssidRow::Ssid, MssidRow::Suppress, MssidRow::Wmm};
    if (Chk_MultiPri->Checked()) rows.push_back(MssidRow::Priority);
    bool twice = false;
    if (!securityKept) {
        const int wpa = MssidWpaPositionIn(shownMode, CB_WPAMode->ItemIndex(), ApMode());
        const int authentication = MssidAuthenticationOf(ApMode(), SecurityMode(), wpa);
        if (authentication >= 0) CB_dot11Authentication->SetItemIndex(authentication);
        rows.push_back(MssidRow::Authentication);
        bool radius = false;
        for (int row : SecurityRows(twice, radius)) rows.push_back(row);
        if (radius && !SaveMssidRadius(add)) {
            written.radiusRefused = true;
            return;
        }
    }
    CB_IdvState->SetItemIndex(kEnabledState);
    StatusBar->ShowMessage(kSaveSsidText);
    WriteSsidRow(add, rows, twice ? 2 : 1, written);
    if (SecurityMode() == MssidSecurity::Dot1x && !securityKept && add.Write(*MssidStateRequest, SwitchRows()))
        TakePriority();
}

// The rows the security mode adds to the common ones; whether the table is
// written twice and whether the RADIUS row goes first.
std::vector<int> TFM_MultiSSIDNewForm::SecurityRows(bool& twice, bool& radius) {
    const int s = SecurityMode();
    twice = s != MssidSecurity::WpaPersonal;
    radius = s >= MssidSecurity::WpaEnterprise;
    if (s == MssidSecurity::OpenSystem) {
        if (CB_MssidEncryption->ItemIndex() != 1) return {MssidRow::Encryption};
        WarnSharedKey();
        std::vector<int> rows = {MssidRow::Encryption, MssidRow::WepKeyIndex, MssidRow::KeyType};
        if (!OnlyAsterisks(Ed_Key->Text()) && !SecretUnchanged(*MssidTableRequest, MssidRow::WepKey, Ed_Key))
            rows.push_back(MssidRow::WepKey);
        return rows;
    }
    if (s == MssidSecurity::Dot1x) return {};
    // A cipher the list cannot show stays as stored until the user picks one.
    std::vector<int> rows;
    const int cipher = MssidCipherTypeOf(CB_CipherType->Text());
    if (CB_CipherType->ItemIndex() >= 0 && cipher >= 0) {
        CB_Clipher->SetItemIndex(cipher);
        rows.push_back(MssidRow::CipherType);
    }
    rows.push_back(MssidRow::GroupKeyInterval);
    if (s == MssidSecurity::WpaEnterprise) return rows;
    rows.push_back(MssidRow::RekeyControl);
    if (CB_AutoRekeyType->Visible() && CB_AutoRekeyType->ItemIndex() == 1) {
        // A start time the lists cannot show stays as stored until both are picked.
        rows.push_back(MssidRow::RekeyStartWeek);
        if (RekeyStartTimePicked()) {
            MssidRekeyStartTime(true);
            rows.push_back(MssidRow::RekeyStartTime);
        }
        rows.push_back(MssidRow::RekeyInterval);
    } else if (!SecretUnchanged(*MssidTableRequest, MssidRow::PassPhrase, Ed_Passphrase)) {
        rows.push_back(MssidRow::PassPhrase);
    }
    return rows;
}

// The primary SSID shares its WEP key of that index: changing it here
// changes it there (a notice; the write goes on).
void TFM_MultiSSIDNewForm::WarnSharedKey() {
    if (LV_MultiSSID_User->ItemCount() == 0 || LV_MultiSSID_User->Item(0)->Caption() != "Primary SSID") return;
    const std::string shown = CellText(*LV_MultiSSID_User->Item(0), 3);
    if (shown != "OpenSystem" && shown != "SharedKey") return;
    const ui::ListItem* primaryRow = Ssids.RowOfIndex(MssidEntryIndex(0));
    if (primaryRow == nullptr) return;
    const ui::ListItem& primary = *primaryRow;
    const std::string key = CellText(primary, kKeyCell);
    if (CellText(primary, kStateCell) != "Enabled" || CellText(primary, kEncryptionCell) != "Enabled") return;
    if (CellText(primary, kKeyIndexCell) != CB_DefaultKey->Text() || key.empty() || key == Ed_Key->Text()) return;
    ui::MessageBox(kKeyShareText, "Warning");
}

bool TFM_MultiSSIDNewForm::SaveMssidRadius(WriteAction& add) {
    std::vector<int> rows = {MultiSsidRadiusRow::Server, MultiSsidRadiusRow::Port};
    if (!SecretUnchanged(*RadiusRequest, MultiSsidRadiusRow::Secret, Edt_RadiusSecret))
        rows.push_back(MultiSsidRadiusRow::Secret);
    if (SecurityMode() == MssidSecurity::Dot1x) rows.push_back(MultiSsidRadiusRow::KeyUpdateInterval);
    RadiusRows = rows;
    return add.Write(*RadiusRequest, rows);
}

// Writes the selected RADIUS row again with the rows the last RADIUS write
// sent (server and port before any), then reads the group back.
void TFM_MultiSSIDNewForm::BT_TestClick(ui::Component*) {
    if (RadiusRequest == nullptr || TargetRadiusRow() == nullptr) return;
    const std::vector<int> rows =
        RadiusRows.empty() ? std::vector<int>{MultiSsidRadiusRow::Server, MultiSsidRadiusRow::Port} : RadiusRows;
    WriteAction test(Groups, "Test");
    test.Needs({RadiusRequest});
    test.Secret(*RadiusRequest, MultiSsidRadiusRow::Secret, Edt_RadiusSecret);
    if (test.Begin()) test.Write(*RadiusRequest, rows);
    test.ShowEnd(*StatusBar, kSaveOkText, kRadiusNotSavedText);
    if (test.AllWritten()) Groups.Read(*RadiusRequest);
}

// Writes the rows of the selected SSID's table row, `times` times in a row,
// each write named; every other row of the group keeps its access for the
// reads.
void TFM_MultiSSIDNewForm::WriteSsidRow(WriteAction& action, const std::vector<int>& rows, int times,
                                        SsidWrite& written) {
    for (int i = 1; i <= times; ++i) {
        std::string what = CB_Index->Text();
        if (times > 1) what += " (write " + std::to_string(i) + " of " + std::to_string(times) + ")";
        written.sent = true;
        if (action.Write(*MssidTableRequest, rows, what)) written.taken = true;
    }
}

// After Add or Delete: the end said (a failure stays in front of the walk
// that follows), and once the table was written, the walk and the RADIUS
// servers read again.
void TFM_MultiSSIDNewForm::EndSsidWrite(WriteAction& action, const SsidWrite& written, const char* okText,
                                        const char* failText) {
    const std::string text = action.EndText(okText, written.radiusRefused ? kRadiusNotSavedText : failText);
    if (!text.empty()) StatusBar->ShowMessage(text);
    if (!written.sent) return;
    WriteFailure = action.AllWritten() ? std::string() : text;
    if (written.taken) NewKeyNoticePending = true;
    StartTableWalk();
    if (RadiusRequest != nullptr) Groups.Read(*RadiusRequest);
}
