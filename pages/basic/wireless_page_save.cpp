// The Wireless page's Save, one write action: what it requires, the groups
// of its write plan (wireless_page_rules.h), its checks
// (wireless_page_checks.cpp), then the controls are made ready for writing
// (the stored authentication, cipher and re-key start time, the commands and
// states the writes carry, the warnings), the values the page sets are
// declared by their rules, the groups are written one after another as the
// plan of the operating mode and security mode says, and the main window's
// ARP entry follows the mode. The status line says "Setting Success!" only
// when every write went through; the page is then read again.

#include <string>
#include <vector>

#include "library/snmp_binding/choice_items.h"
#include "pages/basic/wireless_page.h"
#include "pages/basic/wireless_page_texts.h"
#include "pages/basic/wireless_page_vars.h"
#include "pages/common/control_helpers.h"
#include "pages/common/disabled_while.h"
#include "pages/common/shown_value.h"
#include "pages/common/write_action.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/edit.h"
#include "platform/ui/main_menu.h"
#include "platform/ui/status_bar.h"
#include "shell/main_form.h"
#include "shell/mib_option_lists.h"

namespace {

constexpr char kSuccessText[] = "Setting Success!";
constexpr char kErrorText[] = "Setting error!";
constexpr char kNotReadAgainText[] = "The settings could not be read again.";
constexpr char kNewKeyText[] = "Please check the Log or E-mail for the new security key!";
constexpr char kWdsNotReadText[] = "The WDS partner list has not been read from the device yet: Save writes nothing.";
constexpr char kNotLoadedText[] = "The settings have not been read from the device: Save writes nothing.";
constexpr int kFirstWifiMode = 0;  // "Mixed 802.11n,802.11g and 802.11b", "Mixed 802.11n and 802.11a"
constexpr int kDeleteAll = 1;      // CB_RemoveMac: "deleteall"

bool Plans(const std::vector<GroupWrite>& plan, WirelessGroup group) {
    for (const GroupWrite& write : plan)
        if (write.group == group) return true;
    return false;
}

}  // namespace

// ---- what the writes depend on -----------------------------------------------------

// A mode the list shown cannot offer (an outdoor list without the device's
// WDS mode) shows no choice and stays the device's.
std::string TFM_Wirless::ModeToWrite() const {
    return CB_APMode->ItemIndex() >= 0 ? CB_APMode->Text() : AtLoad.At(CB_APMode);
}

WirelessSaveInput TFM_Wirless::SaveInput() const {
    WirelessSaveInput in;
    in.mode = WirelessModeOf(ModeToWrite());
    // A security mode the page cannot show stays as the device has it unless
    // the user picked one.
    const bool keepSecurity = !AuthenticationShown && !SecurityModePicked;
    in.security = keepSecurity ? SecurityBlock::None
                               : SecurityBlockOf(CB_SecurityMode->Text(), CB_dot11Encryption->Text() == kEnable);
    in.writeApplication = ApplicationToWrite();
    in.multiSsidOn = CB_MultEnable->ItemIndex() == kSecondItem;
    in.bandChanged = AtLoad.Changed({CB_Band});
    in.channelPicked = ChannelPicked && CB_Chanal->ItemIndex() >= 0;
    for (int row = 0; row < kWdsPartners; ++row) {
        const std::string address = Ed_ReMAddra[row]->Text();
        if (!address.empty() && address != kNoMacAddress) in.partnerRows.push_back(row);
    }
    in.cloning = Cbox_Status->ItemIndex() == kSecondItem;
    in.cloneAddressEmpty = Ed_CloneMac->Text().empty();
    in.wepKey = CB_DefaultKey->ItemIndex();
    const ui::Edit* const keys[] = {Ed_Key1, Ed_Key2, Ed_Key3, Ed_Key4};
    VkSNMPRequest2Edits* const keyGroups[] = {WepKey1Request, WepKey2Request, WepKey3Request, WepKey4Request};
    if (in.wepKey >= 0 && in.wepKey < 4 && keyGroups[in.wepKey] != nullptr)
        in.wepKeyUnchanged = SecretUnchanged(*keyGroups[in.wepKey], WepKeyRow::Key, keys[in.wepKey]);
    in.periodicRekey = CB_AutoRekeyType->ItemIndex() == kSecondItem && CB_AutoRekeyType->Visible();
    in.rekeyTimeKept = !RekeyTimePicked() && (CB_TimeHour->ItemIndex() < 0 || CB_TimeSec->ItemIndex() < 0);
    if (WpaPskRequest != nullptr)
        in.passPhraseUnchanged = SecretUnchanged(*WpaPskRequest, WirelessWpaPskRow::PassPhrase, Ed_Passphrase);
    if (RadiusRequest != nullptr)
        in.radiusSecretUnchanged = SecretUnchanged(*RadiusRequest, WirelessRadiusRow::Secret, Edt_RadiusSecret);
    return in;
}

VkSNMPRequest2Edits* TFM_Wirless::GroupOf(WirelessGroup group) const {
    switch (group) {
        case WirelessGroup::Application: return ApplicationRequest;
        case WirelessGroup::MultiSsidState: return MssidStateRequest;
        case WirelessGroup::MacCloneStatus: return MacCloneStatusRequest;
        case WirelessGroup::MacClone: return MacCloneRequest;
        case WirelessGroup::Basic: return BasicRequest;
        case WirelessGroup::WepKey1: return WepKey1Request;
        case WirelessGroup::WepKey2: return WepKey2Request;
        case WirelessGroup::WepKey3: return WepKey3Request;
        case WirelessGroup::WepKey4: return WepKey4Request;
        case WirelessGroup::WpaPsk: return WpaPskRequest;
        case WirelessGroup::Radius: return RadiusRequest;
        case WirelessGroup::Security: return SecurityRequest;
        case WirelessGroup::RemoteApDeleteAll: return RemoteApDeleteAllRequest;
        case WirelessGroup::RemoteApList: return RemoteApListRequest;
        case WirelessGroup::WifiMode: return WifiModeRequest;
        case WirelessGroup::ApArrayStatus: return ApArrayStatusRequest;
    }
    return nullptr;
}

bool TFM_Wirless::ModeChanged() const { return ModeToWrite() != AtLoad.At(CB_APMode); }

// ---- writing ----------------------------------------------------------------------

namespace {

// Puts into the controls what the planned writes carry beyond what the user
// typed, and shows the warnings that go with them.
void PrepareWrites(TFM_Wirless& page, const WirelessSaveInput& in, const std::vector<GroupWrite>& plan) {
    if (Plans(plan, WirelessGroup::Application)) page.StoreApplication();
    if (Plans(plan, WirelessGroup::MultiSsidState)) SelectText(page.CB_MultEnable, kDisable);
    if (in.channelPicked) page.CopyComboText(page.CB_Chanal, page.Ed_Channel);
    switch (in.security) {
        case SecurityBlock::Wep:
            SelectText(page.CB_dot11Encryption, kEnable);
            page.WarnSharedWepKey();
            break;
        case SecurityBlock::WpaPersonal:
            if (in.periodicRekey) {
                // The time as read stays unless the user picked another.
                if (page.RekeyTimePicked()) page.SyncRekeyStartTime(true);
                // A new periodic key goes to the device's log and mail.
                if (page.AtLoad.Changed({page.CB_AutoRekeyType, page.CB_TimeWeek, page.CB_dot11Authentication,
                                         page.Ed_TimeStart, page.Ed_TimeInterval, page.CB_CipherType,
                                         page.Ed_UpdateInterval}))
                    ui::MessageBox(kNewKeyText, kWarningCaption, ui::Buttons::Ok);
            }
            page.StoreCipherType();
            break;
        case SecurityBlock::WpaEnterprise:
            page.StoreCipherType();
            break;
        default:
            break;
    }
    if (Plans(plan, WirelessGroup::RemoteApDeleteAll)) page.CB_RemoveMac->SetItemIndex(kDeleteAll);
    if (Plans(plan, WirelessGroup::WifiMode)) {
        // The mode the plan requires is written over any value the page did
        // not understand.
        ui::ComboBox* mode = page.WifiModeBand == kBand5Item ? page.CB_WMode2 : page.CB_WMode1;
        mode->SetItemIndex(kFirstWifiMode);
        page.WifiModeRequest->NotePicked(mode);
    }
    if (Plans(plan, WirelessGroup::ApArrayStatus)) {
        // The AP array is off in the mode, also over a value the page did
        // not understand (named in the end text: SaveNotes).
        SelectText(page.CB_APArryStatus, kDisable);
        page.ApArrayStatusRequest->NotePicked(page.CB_APArryStatus);
    }
}

// What a Save that went well says beyond its success: a value the mode's
// rule wrote over though the page did not understand it, and the re-key
// start time the lists cannot show, kept.
std::string SaveNotes(TFM_Wirless& page, const WirelessSaveInput& in, const std::vector<GroupWrite>& plan) {
    std::string notes;
    if (Plans(plan, WirelessGroup::ApArrayStatus) && page.ApArrayStatusRequest->KeepsDeviceValue(SingleRow::Value))
        notes += " The AP array is off in every mode but Access Point: its state was written Disable over " +
                 ShownValue(page.ApArrayStatusRequest->request.vars.Item(SingleRow::Value)->value) +
                 ", a value the page does not understand.";
    const std::string rekeyStart = page.UnshownRekeyStart();
    if (in.rekeyTimeKept && in.periodicRekey && in.security == SecurityBlock::WpaPersonal && !rekeyStart.empty())
        notes += " Kept as the device holds it: " + rekeyStart + ".";
    return notes;
}

// The device's mode is written by its text: the outdoor list the combo may
// show holds only two of the modes, while the binding writes a position of
// the full list. The shown list comes back afterwards.
void WriteBasic(TFM_Wirless& page, WriteAction& save, const std::vector<int>& rows) {
    const std::string mode = page.ModeToWrite();
    const std::string shownMode = page.CB_APMode->Text();
    std::vector<std::string> shown;
    for (int i = 0; i < page.CB_APMode->ItemCount(); ++i) shown.push_back(page.CB_APMode->ItemText(i));
    ComboBoxItems modes(*page.CB_APMode);
    OptDot11ApMode2.FillComboBox(modes);
    SelectText(page.CB_APMode, mode);
    save.Write(*page.BasicRequest, rows);
    page.CB_APMode->ClearItems();
    for (const std::string& item : shown) page.CB_APMode->AddItem(item);
    SelectText(page.CB_APMode, shownMode);
}

}  // namespace

// The groups the plan writes, and the security group, from which the page
// decided what to write: each must have been read before anything is sent.
std::vector<GroupNeed> TFM_Wirless::NeedsOf(const std::vector<GroupWrite>& plan) const {
    std::vector<GroupNeed> needs;
    if (SecurityRequest != nullptr) needs.emplace_back(SecurityRequest);
    for (const GroupWrite& write : plan) {
        VkSNMPRequest2Edits* group = GroupOf(write.group);
        if (group == nullptr) continue;
        // The partner places are filled by the partner walk.
        const bool partners =
            write.group == WirelessGroup::RemoteApDeleteAll || write.group == WirelessGroup::RemoteApList;
        needs.emplace_back(group, partners ? RemoteApTableRequest : nullptr);
    }
    return needs;
}

// What the Save must find before it sends anything: every group of the plan
// made (a client's wireless mode needs a band the page understands), and in
// the WDS modes the device's partner list read whole (a Save empties it).
void TFM_Wirless::SaveRequires(WriteAction& save, const WirelessSaveInput& in,
                               const std::vector<GroupWrite>& plan) const {
    const bool clientModeKnown = WifiModeRequest != nullptr && WifiModeBand == CB_Band->ItemIndex();
    save.Requires(!Plans(plan, WirelessGroup::WifiMode) || clientModeKnown, WirelessBandUnshownText);
    for (const GroupWrite& write : plan) save.Requires(GroupOf(write.group) != nullptr, kNotLoadedText);
    const VkSNMPRequest2Edits* partners = RemoteApTableRequest;
    save.Requires(!IsWdsMode(in.mode) || (partners != nullptr && Groups.WasRead(*partners) && !partners->busy),
                  kWdsNotReadText);
}

// The values the Save sets itself, each by its rule or as a mirror of the
// controls the user changed; the secrets the user did not retype stay out.
void TFM_Wirless::DeclareSaveRules(WriteAction& save, const WirelessSaveInput& in,
                                   const std::vector<GroupWrite>& plan) {
    const std::string widthRule = ChannelWidthLock();
    save.Derive(*BasicRequest, WirelessBasicRow::ChannelWidth, widthRule, !widthRule.empty());
    save.Mirror(*BasicRequest, WirelessBasicRow::Channel, in.channelPicked);
    // An SSID the page would refuse as typed stays the device's until the
    // user types another.
    save.Keep(*BasicRequest, WirelessBasicRow::Ssid,
              BasicRequest->ShowsLastShownValue(WirelessBasicRow::Ssid) && !SsidIsAscii(Ed_SSID->Text()));
    save.Mirror(*SecurityRequest, WirelessSecurityRow::Authentication,
                SecurityModePicked || ModeChanged() || AtLoad.Changed({CB_SecurityMode, CB_WPAMode}));
    save.Derive(*SecurityRequest, WirelessSecurityRow::Encryption, "WEP runs with encryption on",
                in.security == SecurityBlock::Wep);
    save.Mirror(*WpaPskRequest, WirelessWpaPskRow::CipherType, AtLoad.Changed({CB_CipherType}));
    save.Mirror(*WpaPskRequest, WirelessWpaPskRow::RekeyStartTime, RekeyTimePicked());
    save.Secret(*WpaPskRequest, WirelessWpaPskRow::PassPhrase, Ed_Passphrase);
    save.Secret(*RadiusRequest, WirelessRadiusRow::Secret, Edt_RadiusSecret);
    const ui::Edit* const keys[] = {Ed_Key1, Ed_Key2, Ed_Key3, Ed_Key4};
    for (int k = 0; k < 4; ++k) save.Secret(*WepKeyGroup(k), WepKeyRow::Key, keys[k]);
    if (ApplicationRequest != nullptr)
        save.Mirror(*ApplicationRequest, SingleRow::Value, AtLoad.Changed({CB_Applicaiton}));
    save.Derive(*MssidStateRequest, SingleRow::Value, "multi-SSID is off in WDS and Wireless Client mode",
                Plans(plan, WirelessGroup::MultiSsidState));
    if (WifiModeRequest != nullptr)
        save.Derive(*WifiModeRequest, SingleRow::Value, "a wireless client runs the mixed wireless mode of its band",
                    Plans(plan, WirelessGroup::WifiMode));
    save.Derive(*ApArrayStatusRequest, SingleRow::Value, "the AP array is off in every mode but Access Point",
                Plans(plan, WirelessGroup::ApArrayStatus));
}

void TFM_Wirless::WritePlan(WriteAction& save, const std::vector<GroupWrite>& plan) {
    for (const GroupWrite& write : plan) {
        VkSNMPRequest2Edits* group = GroupOf(write.group);
        if (write.group == WirelessGroup::Basic)
            WriteBasic(*this, save, write.rows);
        else if (write.group == WirelessGroup::RemoteApDeleteAll)
            save.Command(*group, write.rows);  // empties the device's partner list
        else
            save.Write(*group, write.rows);
    }
}

// ---- the Save ----------------------------------------------------------------------

// After a Save that went well the page is read again; a read that fails then
// is said after the success, not covered by it.
void TFM_Wirless::Bt_ApplyClick(ui::Component*) {
    MultiSsidEapCheck = false;
    DisabledWhile busy(Bt_Apply);
    WriteAction save(Groups, "Save");
    std::string notes;
    if (BasicRequest == nullptr || SecurityRequest == nullptr) {
        save.Requires(false, kNotLoadedText);
    } else {
        const WirelessSaveInput in = SaveInput();
        const std::vector<GroupWrite> plan = PlanWirelessWrites(in);
        SaveRequires(save, in, plan);
        save.Needs(NeedsOf(plan));
        save.Checks(SaveChecks());
        if (save.Begin()) {
            StoreAuthentication(CB_dot11Authentication, CB_SecurityMode, CB_WPAMode);
            notes = SaveNotes(*this, in, plan);
            PrepareWrites(*this, in, plan);
            DeclareSaveRules(save, in, plan);
            WritePlan(save, plan);
            // The main window's global (the form class has a MainForm of its own).
            if (::MainForm != nullptr && ::MainForm->ARPSpoofingPreventionSettings1 != nullptr)
                ::MainForm->ARPSpoofingPreventionSettings1->SetVisible(in.mode != WirelessMode::WirelessClient);
        }
    }
    if (!save.AllWritten()) {
        save.ShowEnd(*StatusBar, kSuccessText, kErrorText);
        return;
    }
    Bt_RefreshClick(this);
    const bool readAgain = !Groups.Silent() && Groups.Unread().empty();
    const std::string endText = save.EndText(kSuccessText + notes, kErrorText);
    StatusBar->ShowMessage(readAgain ? endText : endText + " " + kNotReadAgainText + " " + Groups.LoadText());
}

// The device's authentication from the operating mode, the Security Mode and
// the WPA Mode (no WPA Mode chosen counts as the list's first entry). A
// combination the modes do not offer leaves the authentication as it is.
void TFM_Wirless::StoreAuthentication(ui::ComboBox* authentication, ui::ComboBox* securityMode,
                                      ui::ComboBox* wpaMode) {
    std::string wpa = wpaMode->Text();
    if (wpaMode->ItemIndex() < 0) wpa = wpaMode->ItemCount() > 0 ? wpaMode->ItemText(0) : std::string();
    const char* chosen = AuthenticationOf(WirelessModeOf(CB_APMode->Text()), securityMode->Text(), wpa);
    if (chosen != nullptr) SelectText(authentication, chosen);
    // What the user picked as security mode is the user's pick of the
    // authentication too, also over a value the page did not understand.
    if (SecurityModePicked && SecurityRequest != nullptr) SecurityRequest->NotePicked(authentication);
}
