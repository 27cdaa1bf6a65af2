// The Wireless page's requests and its two loads: the opening load and
// Refresh. Every loader creates and binds its requests on the first load
// only (while RequestsCreated is false) and reads on every load.

#include <string>
#include <vector>

#include "library/common/option_list.h"
#include "library/snmp_binding/choice_items.h"
#include "pages/basic/wireless_page.h"
#include "pages/basic/wireless_page_texts.h"
#include "pages/common/disabled_while.h"
#include "pages/basic/wireless_page_vars.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/status_bar.h"
#include "shell/mib_option_lists.h"
#include "shell/mib_tables.h"

namespace {

// The wireless-mode entry without 802.11n: "Mixed 802.11g and 802.11b" on
// 2.4 GHz, "802.11a Only" on 5 GHz.
constexpr int kModeWithoutN = 1;

}  // namespace

// ---- loaders -------------------------------------------------------------------

void TFM_Wirless::LoadManagerIpStatus() {
    // Made only on the first load; every later load reuses the same request and its binding to
    // CB_LimitVidStatus.
    if (!RequestsCreated)
        Groups.Make(ManagerIpStatusRequest, {"manager address limiting", VarsManagerIpStatus, SVT_SV, 0, Seconds(100)})
            .BindComboBox(SingleRow::Value, CB_LimitVidStatus);
    // It decides the warning of the network access protection.
    if (!RequestsCreated) Groups.Serves(*ManagerIpStatusRequest, *CB_NetProtect);
    // Runs on every load, the first one included, whether or not the request was just made.
    Groups.Read(*ManagerIpStatusRequest);
}

// Follows the same pattern as LoadManagerIpStatus: create and bind once, then read on every load.
void TFM_Wirless::LoadVlanStatus() {
    if (!RequestsCreated)
        Groups.Make(VlanStatusRequest, {"VLAN state", VarsDot11VlanStatus, SVT_SV, 0, Seconds(100)})
            .BindComboBox(SingleRow::Value, CB_VlanStatus);
    Groups.Read(*VlanStatusRequest);
}

void TFM_Wirless::LoadWirelessBasic() {
    if (!RequestsCreated) {
        using namespace WirelessBasicRow;
        // One multi-row request carries eight rows of WirelessBasicRow, each bound to its own edit
        // or combo below.
        VkSNMPRequest2Edits& basic =
            Groups.Make(BasicRequest, {"basic settings", VarsWirelessBasic, MVT_SV, 0, Seconds(20)});
        // Every row is read; the channel list is never written.
        SetRowAccess(basic, {Ssid, SsidBroadcast, Channel, AutoChannelScan, ApMode, Band, ChannelWidth},
                     VkSNMPAccess::readwrite);
        // ChannelList is read-only here, and BasicRows in the rules file drops ChannelList from
        // the write plan in every mode, so the page only displays it.
        SetRowAccess(basic, {ChannelList}, VkSNMPAccess::readonly);
        basic.BindEdits(Ssid, "%s", Ed_SSID);
        basic.BindComboBox(SsidBroadcast, CB_SsidBroadcast);
        basic.BindEdits(Channel, "%s", Ed_Channel);
        basic.BindEdits(ChannelList, "%s", Ed_ChanListA);
        basic.BindComboBox(AutoChannelScan, CB_AuSc);
        basic.BindComboBox(ApMode, CB_APMode);
        basic.BindComboBox(Band, CB_Band);
        basic.BindComboBox(ChannelWidth, CB_ChannelWidth);
        // The request reports its status to field 0 of the page's status bar; the security, pass
        // phrase and RADIUS groups report to the same field.
        basic.SetStatusMemo(StatusBar, 0);
        Groups.Make(BaseChannelRequest, {"channel in use", VarsWirelessDataBaseChannel, MVT_SV, 0, Seconds(50)})
            .BindEdits(SingleRow::Value, "%s", Ed_BaseChannel);
    }
    // A read selects the mode by its place in the full list of modes; an
    // earlier load may have left the shorter outdoor list in the combo.
    ComboBoxItems modes(*CB_APMode);
    OptDot11ApMode2.FillComboBox(modes);
    // The combo is refilled before this read, so the mode index that arrives from the device lands
    // in the full list.
    Groups.Read(*BasicRequest);
    Groups.Read(*BaseChannelRequest);
    // Called after both reads, so the four combos already hold the values the device returned when
    // AtLoad takes them.
    AtLoad.Take({CB_APMode, CB_SsidBroadcast, CB_AuSc, CB_ChannelWidth});
    ChooseChannelList();
    // This must follow the basic read because LoadWifiMode picks its request by CB_Band's item
    // index, which that read has just set.
    LoadWifiMode();
    CB_BandChange(this);
    CB_ChanalChange(this);
    // Created after the basic group but still only on the first load, like the others.
    if (!RequestsCreated) {
        Groups.Make(MssidStateRequest, {"multi-SSID state", VarsMssidState, MVT_SV, 0, Seconds(10)})
            .BindComboBox(SingleRow::Value, CB_MultEnable);
    }
    // MultiSsidEnabled changes only when the read succeeds; after a failed read it keeps its
    // earlier value. Any text other than "Disable" counts as enabled.
    if (Groups.Read(*MssidStateRequest)) MultiSsidEnabled = CB_MultEnable->Text() != "Disable";
}

// The wireless mode of the band in use: the 2.4 GHz and the 5 GHz radio have
// lists of their own. The request is made again only when the band differs
// from the one it was made for.
void TFM_Wirless::LoadWifiMode() {
    // Index 0 is taken as the 2.4 GHz radio and 1 as the 5 GHz radio.
    const int band = CB_Band->ItemIndex();
    // Any other index, such as -1 with nothing selected, leaves the request, WifiModeBand and
    // WifiModeHasN as they were.
    if (band != 0 && band != 1) return;
    ui::ComboBox* mode = band == 0 ? CB_WMode1 : CB_WMode2;
    // This is not guarded by RequestsCreated. For example, the first load sees band 0 and binds
    // the 2.4 GHz table to CB_WMode1; a Refresh that sees band 1 makes the request again with the
    // 5 GHz table bound to CB_WMode2.
    if (!WifiModeRequest || WifiModeBand != band) {
        Groups.Make(WifiModeRequest, {"wireless mode", band == 0 ? VarsWifiMode24 : VarsWifiMode5, MVT_SV, 0,
                                      Seconds(100)})
            .BindComboBox(SingleRow::Value, mode);
        WifiModeBand = band;
    }
    Groups.Read(*WifiModeRequest);
    // Any index other than kModeWithoutN, including -1 after a failed read, counts as having
    // 802.11n. Index 1 gives false.
    WifiModeHasN = mode->ItemIndex() != kModeWithoutN;
}

void TFM_Wirless::LoadKeySettings() {
    if (!RequestsCreated) {
        using namespace WirelessSecurityRow;
        VkSNMPRequest2Edits& security =
            Groups.Make(SecurityRequest, {"security", VarsWirelessSecurity, MVT_SV, 0, Seconds(50)});
        security.BindComboBox(Authentication, CB_dot11Authentication);
        security.BindComboBox(KeyIndex, CB_DefaultKey);
        security.BindComboBox(Encryption, CB_dot11Encryption);
        security.SetStatusMemo(StatusBar, 0);
    }
    Groups.Read(*SecurityRequest);
    // Runs after the security read because it works from the authentication just loaded.
    ShowAuthentication();
    AtLoad.Take({CB_dot11Authentication, CB_SecurityMode, CB_dot11Encryption, CB_WPAMode});
    // Cleared on every load, so a choice from before this load does not carry over.
    SecurityModePicked = false;

    // Each entry pairs one WEP key's request slot and table with the combo and edit it binds. The
    // loop below handles all four keys the same way.
    struct Key {
        VkSNMPRequest2Edits** request;
        const VkSNMPVarEntry* table;
        ui::ComboBox* type;
        ui::Edit* key;
        const char* name;
    } const keys[] = {{&WepKey1Request, VarsWirelessWepKey1, CB_KeyType1, Ed_Key1, "WEP key 1"},
                      {&WepKey2Request, VarsWirelessWepKey2, CB_KeyType2, Ed_Key2, "WEP key 2"},
                      {&WepKey3Request, VarsWirelessWepKey3, CB_KeyType3, Ed_Key3, "WEP key 3"},
                      {&WepKey4Request, VarsWirelessWepKey4, CB_KeyType4, Ed_Key4, "WEP key 4"}};
    for (const Key& k : keys) {
        if (!RequestsCreated) {
            // The request is stored through the pointer-to-member slot, so WepKey1Request through
            // WepKey4Request are each set here.
            VkSNMPRequest2Edits& request = Groups.Make(*k.request, {k.name, k.table, MVT_SV, 0, Seconds(10)});
            request.BindComboBox(WepKeyRow::EntryMethod, k.type);
            request.BindEdits(WepKeyRow::Key, "%s", k.key);
            // Only the key row is marked secret; the entry method is not.
            Groups.MarkSecret(request, WepKeyRow::Key);
        }
        Groups.Read(**k.request);
    }
    // Needs both the security read, which sets CB_DefaultKey, and the four key reads. The index
    // may be -1 when no default key was read.
    CopyKeyToConfirm(CB_DefaultKey->ItemIndex());
    DeriveWepKeySizes();
}

void TFM_Wirless::LoadPassphraseSettings() {
    if (!RequestsCreated) {
        using namespace WirelessWpaPskRow;
        VkSNMPRequest2Edits& wpa =
            Groups.Make(WpaPskRequest, {"pass phrase settings", VarsWirelessWpaPsk, MVT_SV, 0, Seconds(10)});
        wpa.BindEdits(PassPhrase, "%s", Ed_Passphrase);
        wpa.BindComboBox(CipherType, CB_Clipher);
        // The cipher combo CB_CipherType is tied to the CipherType row, in addition to its direct
        // binding to CB_Clipher.
        Groups.NameFieldFedBy(wpa, CipherType, *CB_CipherType);
        wpa.BindEdits(GroupKeyInterval, "%u", Ed_UpdateInterval);
        wpa.BindComboBox(RekeyControl, CB_AutoRekeyType);
        wpa.BindComboBox(RekeyStartWeek, CB_TimeWeek);
        wpa.BindEdits(RekeyStartTime, "%s", Ed_TimeStart);
        // CB_TimeHour is tied in the same way to the re-key start time row bound to Ed_TimeStart.
        Groups.NameFieldFedBy(wpa, RekeyStartTime, *CB_TimeHour);
        wpa.BindEdits(RekeyInterval, "%u", Ed_TimeInterval);
        wpa.BindEdits(RekeyPassPhrase, "%s", Ed_AutoRekeyPassphrase);
        // Both pass phrases are secret; the cipher and the re-key schedule are not.
        for (int row : {PassPhrase, RekeyPassPhrase}) Groups.MarkSecret(wpa, row);
        wpa.SetStatusMemo(StatusBar, 0);
        // After the binding, which sets the edits' limits from their constraints.
        Ed_TimeInterval->SetMaxLength(3);
    }
    Groups.Read(*WpaPskRequest);
    // After every load the confirm edit holds the same text as the pass phrase just read.
    Ed_ConfirmPass->SetText(Ed_Passphrase->Text());
    // Runs after the read so it works on the start time the device returned.
    SyncRekeyStartTime(false);
    AtLoad.Take({Ed_UpdateInterval, CB_AutoRekeyType, CB_TimeWeek, Ed_TimeStart, Ed_TimeInterval, CB_TimeHour,
                 CB_TimeSec});
}

void TFM_Wirless::LoadRadiusSettings() {
    if (!RequestsCreated) {
        using namespace WirelessRadiusRow;
        VkSNMPRequest2Edits& radius =
            Groups.Make(RadiusRequest, {"RADIUS settings", VarsWirelessRadius, MVT_SV, 0, Seconds(10)});
        radius.BindComboBox(NetworkProtection, CB_NetProtect);
        radius.BindEdits(Server, "%s", Edt_RadiusServer);
        // The ports use "%u", while the accounting ports below are bound with "%s".
        radius.BindEdits(Port, "%u", Edt_RadiusPort);
        radius.BindEdits(Secret, "%s", Edt_RadiusSecret);
        radius.BindEdits(BackupServer, "%s", Edt_BackRadiusServer);
        radius.BindEdits(BackupPort, "%u", Edt_BackRadiusPort);
        radius.BindEdits(BackupSecret, "%s", Edt_BackRadiusSecret);
        radius.BindComboBox(AccountingStatus, CB_AccountMode);
        radius.BindEdits(AccountingServer, "%s", Edt_AccountServer);
        radius.BindEdits(AccountingPort, "%s", Edt_AccountPort);
        radius.BindEdits(AccountingSecret, "%s", Edt_AccountSecret);
        radius.BindEdits(BackupAccountingServer, "%s", Edt_BackAccountServer);
        radius.BindEdits(BackupAccountingPort, "%s", Edt_BackAccountPort);
        radius.BindEdits(BackupAccountingSecret, "%s", Edt_BackAccountSecret);
        // All four RADIUS secrets are marked secret, including the three whose rows are made
        // invalid just below.
        for (int row : {Secret, BackupSecret, AccountingSecret, BackupAccountingSecret}) Groups.MarkSecret(radius, row);
        radius.BindComboBox(Source, Cbox_RadiusSer);
        radius.BindEdits(KeyUpdateInterval, "%u", Ed_Update2);
        radius.SetStatusMemo(StatusBar, 0);
        // The page reads neither the backup server nor the accounting
        // servers nor the RADIUS source.
        SetRowAccess(radius,
                     {BackupServer, BackupPort, BackupSecret, AccountingStatus, AccountingServer, AccountingPort,
                      AccountingSecret, BackupAccountingServer, BackupAccountingPort, BackupAccountingSecret, Source},
                     VkSNMPAccess::invalid);
    }
    // Only the rows left valid, the primary server, its port and secret, network protection and
    // the key interval, carry values the page uses.
    Groups.Read(*RadiusRequest);
}

void TFM_Wirless::LoadWdsMacs() {
    if (!RequestsCreated) {
        VkSNMPRequest2Edits& list =
            Groups.Make(RemoteApListRequest, {"WDS partners", VarsWirelessRemoteApList, MVT_SV, 0, Seconds(50)});
        // Row r of the list is bound to Ed_ReMAddra[r], for r from 0 up to kWdsPartners - 1, each
        // in "%h" format.
        for (int row = 0; row < kWdsPartners; ++row) list.BindEdits(row, "%h", Ed_ReMAddra[row]);
        VkSNMPRequest2Edits& table = Groups.Make(
            RemoteApTableRequest, {"WDS partners", VarsWirelessRemoteApTable, MVT_UMV, 2, Seconds(50), true});
        table.BindListView(Lv_RemoteMac, false);
        table.OnGetDone = [this](VkSNMPRequest2Controls* sender, VkSNMPError* result) {
            OnRemoteApTableDone(sender, result);
        };
        Groups.Make(RemoteApDeleteAllRequest, {"WDS partners", VarsWirelessRemoteApDeleteAll, MVT_SV})
            .BindComboBox(SingleRow::Value, CB_RemoveMac);
        // Both the table and the delete-all request are registered as serving GroupBox3.
        for (VkSNMPRequest2Edits* group : {RemoteApTableRequest, RemoteApDeleteAllRequest})
            Groups.Serves(*group, *GroupBox3);
    }
    // The address edits are filled when the walk has completed.
    Groups.StartRead(*RemoteApTableRequest);
}

// Has no RequestsCreated guard and is called only from FormCreate, so the survey requests are made
// once and not read here.
void TFM_Wirless::CreateSiteSurveyRequests() {
    struct Survey {
        VkSNMPRequest2Edits** refresh;
        const VkSNMPVarEntry* refreshTable;
        ui::ComboBox* refreshHolder;
        VkSNMPRequest2Edits** walk;
        const VkSNMPVarEntry* walkTable;
        ui::ListView* view;
        const char* name;
    } const surveys[] = {
        {&SiteSurveyRefreshRequest, VarsWirelessSurveyRefresh, CB_SiteScan, &SiteSurveyRequest,
         VarsWirelessSiteSurvey, LV_ClientSiteServey, "site survey"},
        {&WdsSiteSurveyRefreshRequest, VarsWirelessWdsSurveyRefresh, CB_WdsSiteScan, &WdsSiteSurveyRequest,
         VarsWirelessWdsSurvey, LV_WdsSiteServey, "WDS site survey"},
    };
    for (const Survey& s : surveys) {
        VkSNMPRequest2Edits& refresh =
            Groups.Make(*s.refresh, {s.name, s.refreshTable, MVT_SV, 0, Seconds(10), true});
        refresh.BindComboBox(SingleRow::Value, s.refreshHolder);
        VkSNMPRequest2Edits& walk = Groups.Make(*s.walk, {s.name, s.walkTable, MVT_UMV, 1, Seconds(10), true});
        walk.BindListView(s.view, false);
        walk.OnGetDone = [this](VkSNMPRequest2Controls* sender, VkSNMPError* result) {
            OnSurveyTableDone(sender, result);
        };
        // The first column of each survey view is given zero width whenever the view has any
        // columns.
        if (s.view->ColumnCount() > 0) s.view->SetColumnWidth(0, 0);
    }
}

// ---- the two loads ---------------------------------------------------------------

// The groups both loads read, in this order.
void TFM_Wirless::ReadSettingsGroups() {
    // BeginLoad comes before every loader, so each load starts from it.
    Groups.BeginLoad();
    LoadApModeStatus();
    // The manager IP request registers itself against CB_NetProtect before LoadRadiusSettings
    // binds that combo to the RADIUS group.
    LoadManagerIpStatus();
    LoadVlanStatus();
    Load5GHzChannelLists();
    LoadCountryCode();
    LoadApplication();
    // LoadKeySettings runs after the basic settings, which set the band, the mode and
    // MultiSsidEnabled.
    LoadWirelessBasic();
    LoadKeySettings();
    LoadPassphraseSettings();
    LoadRadiusSettings();
    // This is the only loader that starts a read instead of finishing one; its results arrive
    // through OnRemoteApTableDone.
    LoadWdsMacs();
}

void TFM_Wirless::FormCreate(ui::Component*) {
    // Set before the first load, so a band index other than 0 or 1, which makes LoadWifiMode
    // return early, leaves the page treating the mode as having 802.11n.
    WifiModeHasN = true;
    // RequestsCreated is not set here, so every loader creates and binds its requests during this
    // call.
    ReadSettingsGroups();
    CreateSiteSurveyRequests();
    LoadMacClone();
    ArrangeApplicationRow();
    ArrangePage();
    AtLoad.Take({CB_CipherType, CB_Band, CB_Applicaiton});
    Cbox_RadiusSerChange(this);
    Cbox_StatusChange(this);
    CB_AutoRekeyTypeChange(this);
    SetEditLimits();
    LoadMssidTable();
    ShowAllWdsMacEdits();
    // Made and read only in FormCreate; ReadSettingsGroups does not include it, so Refresh does
    // not read it directly.
    Groups.Make(ApArrayStatusRequest, {"AP array state", VarsApArrayStatus, SVT_SV, 0, Seconds(100)})
        .BindComboBox(SingleRow::Value, CB_APArryStatus);
    Groups.Serves(*ApArrayStatusRequest, *CB_APMode);  // the array is off in every mode but Access Point
    Groups.Read(*ApArrayStatusRequest);
    ShowLoadResult();
}

// Reads every group again, and what an earlier load could not read.
void TFM_Wirless::Bt_RefreshClick(ui::Component*) {
    DisabledWhile busy(Bt_Refresh);
    Groups.NoteRefreshPressed();
    // Must be set before ReadSettingsGroups; otherwise each loader would make its requests again.
    RequestsCreated = true;
    ReadSettingsGroups();
    LoadMacClone();
    ArrangePage();
    AtLoad.Take({CB_CipherType, CB_Band, CB_Applicaiton});
    SetEditLimits();
    // Where FormCreate calls Cbox_RadiusSerChange, Refresh calls CB_dot11EncryptionChange instead;
    // both call CB_AutoRekeyTypeChange and Cbox_StatusChange.
    CB_dot11EncryptionChange(this);
    CB_AutoRekeyTypeChange(this);
    Cbox_StatusChange(this);
    // Runs after all the loaders so that anything a read in this pass failed on is tried again.
    Groups.ReadFailedAgain();
    ShowLoadResult();
}

// What the load could not read or understand: the re-key start time the
// lists cannot show, and a stored cipher the mode's list lacks, each named
// with the value the device holds.
void TFM_Wirless::ShowLoadResult() {
    std::vector<ValueNotUnderstood> unshown;
    const std::string rekeyStart = UnshownRekeyStart();
    // The WpaPskRequest check covers the case where LoadPassphraseSettings never created the
    // request.
    if (!rekeyStart.empty() && WpaPskRequest != nullptr)
        unshown.push_back({rekeyStart, Groups.UserCanChange(*WpaPskRequest, WirelessWpaPskRow::RekeyStartTime)});
    // Adds the cipher text shown in CB_Clipher when CipherShown is false.
    if (!CipherShown && WpaPskRequest != nullptr)
        unshown.push_back(Groups.NotUnderstoodValue(*WpaPskRequest, WirelessWpaPskRow::CipherType, CB_Clipher->Text()));
    const std::string text = Groups.LoadText(unshown);
    // The load text takes priority; the authentication message appears only when LoadText returns
    // empty and the authentication was not shown.
    if (!text.empty())
        StatusBar->ShowMessage(text);
    else if (!AuthenticationShown)
        StatusBar->ShowMessage(WirelessAuthenticationUnshownText);
}
