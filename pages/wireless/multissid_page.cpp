/*
 * Drives the Multi-SSID page: its visible controls, its hidden bound controls and lists, and the
 * SNMP request groups behind them. FormCreate reads the AP mode, band and switches, then walks the
 * SSID table into the hidden MulSSIDListView and the RADIUS table into LV_RadiusServer;
 * OnMssidTableGetDone copies the walked rows into the visible LV_MultiSSID_User. Choosing an index
 * or a listed row selects the matching hidden row, which fills the bound controls, and
 * CB_IndexChange then sets which controls are enabled. Save and Delete write through a WriteAction
 * and then walk again, carrying a write failure across that walk in WriteFailure; SelectingRow
 * keeps selection made by code from counting as a click.
 */
#include "pages/wireless/multissid_page.h"

#include <utility>

#include "library/common/messages.h"
#include "library/common/text.h"
#include "pages/common/completion_status.h"
#include "pages/common/control_helpers.h"
#include "pages/common/input_refusal.h"
#include "pages/common/page_controls.h"
#include "pages/common/write_action.h"
#include "pages/wireless/multissid_page_rules.h"
#include "pages/wireless/multissid_page_texts.h"
#include "pages/wireless/multissid_page_vars.h"
#include "platform/os/exception.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/panel.h"
#include "platform/ui/status_bar.h"
#include "shell/mib_tables.h"

// Starts null; nothing in this file assigns it.
TFM_MultiSSIDNewForm* FM_MultiSSIDNewForm = nullptr;
// A global, not a member: it is set when the switch read succeeds and when Multi-SSID is
// unchecked, and cleared after each check, so the WDS warning shows at most once per turn-on.
bool WarnApModeOnEnable = false;

namespace {

constexpr int kClientWidth = 471;
constexpr int kWindowFrame = 34;  // the form's outer height above its client height
// Outer height the form is designed at: the constructor passes 516 - 34 = 482 as the client
// height, and FormHeight adds the 34 back.
constexpr int kInitialFormHeight = 516;

// Cells of a walked SSID row: cell k is table row k (the caption row 0).
constexpr int kStateCell = MssidRow::IndividualState;
constexpr int kSsidCell = MssidRow::Ssid;
constexpr int kAuthenticationCell = MssidRow::Authentication;
constexpr int kEncryptionCell = MssidRow::Encryption;
constexpr int kRekeyCell = MssidRow::RekeyControl;

constexpr char kPrimaryCaption[] = "Primary SSID";
// Cell texts are compared exactly: a state cell other than kEnabled marks an SSID free, and an
// encryption cell that matches neither kEnabled nor kDisabled leaves the previous row's encryption
// text in place (FillMssidUserList).
constexpr char kEnabled[] = "Enabled";
constexpr char kDisabled[] = "Disabled";
// Item index of the disabled choice in CB_IdvState; Delete sets it before writing the state row.
constexpr int kDisabledState = 0;

// Every SSID has its row; only the enabled ones are in use. Every SSID has
// its RADIUS row.
bool SsidNotEnabled(const ui::ListItem& row) { return CellText(row, kStateCell) != kEnabled; }
bool NeverFree(const ui::ListItem&) { return false; }

}  // namespace

// Ssids counts a row as free when SsidNotEnabled holds and keys rows by MssidRow::Index;
// RadiusServers keys rows by MssidIndex, so both lists are looked up by the same SSID index
// string.
TFM_MultiSSIDNewForm::TFM_MultiSSIDNewForm(ui::Component* owner)
    : ui::Form(owner), Ssids(SsidNotEnabled, MssidRow::Index), RadiusServers(NeverFree, MultiSsidRadiusRow::MssidIndex) {
    SetupPageForm(*this, "FM_MultiSSIDNewForm", "Advanced \\ Multi-SSID", kClientWidth,
                  kInitialFormHeight - kWindowFrame);
    // Controls are built before OnCreate is set, so FormCreate finds them in place.
    BuildControls();
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
    OnClose = [this](ui::Component* sender, ui::CloseAction& action) { FormClose(sender, action); };
}

void TFM_MultiSSIDNewForm::BuildControls() {
    Panel1 = NewPanel(this, "Panel1", 0, 0, kClientWidth, 426);
    GroupBox1 = NewGroupBox(Panel1, "GroupBox1", "Multi-SSID Settings", 8, 6, 455, 126);
    // Receives each caption label in turn; the labels are placed and then left alone.
    ui::Label* unused = nullptr;
    PlaceControls(GroupBox1, {
        {IfEnabMuSSID, "IfEnabMuSSID", "Enable Multi-SSID ", 12, 18, 140},
        {Chk_MultiPri, "Chk_MultiPri", "Enable Priority", 170, 18, 120},
        {unused, "Label_Priority", "Priority", 300, 20},
        {Cbox_Priority, "Cbox_Priority", 350, 16, 60},
        {unused, "Label_Band", "Band:", 12, 46},
        {CB_Band, "CB_Band", 60, 42, 90},
        {unused, "Label_Index", "Index:", 170, 46},
        {CB_Index, "CB_Index", 230, 42, 110},
        {unused, "Label_SSID", "SSID:", 12, 72},
        {Ed_SSID, "Ed_SSID", 60, 68, 150},
        {unused, "Label_Visibility", "SSID Visibility:", 230, 72},
        {CB_SsidBroadcast, "CB_SsidBroadcast", 330, 68, 100},
        {unused, "Label_Security", "Security:", 12, 98},
        {CB_SSIDSecurityMode, "CB_SSIDSecurityMode", 70, 94, 140},
        {unused, "Label_WMM", "WMM(Wi-Fi Multimedia):", 230, 98},
        {CB_WMM, "CB_WMM", 370, 94, 70},
    });
    // The band is shown, not chosen here: it comes from BandRequest, and its text is copied into
    // every listed row.
    CB_Band->SetEnabled(false);
    // Item k stands for SSID position k; MssidEntryIndex(k) turns it into the table's index, with
    // 0 the primary SSID.
    for (const char* item : {"Primary SSID", "SSID 1", "SSID 2", "SSID 3", "SSID 4", "SSID 5", "SSID 6", "SSID 7"})
        CB_Index->AddItem(item);
    CB_Index->SetItemIndex(0);
    BuildSecurityControls();

    GroupBox4 = NewGroupBox(Panel1, "GroupBox4", "Mulit-SSID", 8, 263, 455, 155);
    PlaceControls(GroupBox4, {
        {AddButton, "AddButton", "Add", 12, 20, 75},
        {DelButton, "DelButton", "Delete", 12, 52, 75},
    });
    LV_MultiSSID_User = NewListView(GroupBox4, "LV_MultiSSID_User", 96, 16, 350, 130);
    // The designed widths (100, 150, 60, 120) do not fit the list's 350
    // pixels: the columns share them so that all four are in view.
    LV_MultiSSID_User->AddColumn("Index", 80);
    // 80 + 98 + 48 + 118 = 344 pixels, leaving 6 of the 350 for the frame.
    LV_MultiSSID_User->AddColumn("SSID", 98);
    LV_MultiSSID_User->AddColumn("Band", 48);
    LV_MultiSSID_User->AddColumn("Encryption", 118);
    LV_MultiSSID_User->SetGridLines(true);
    // Keeps the chosen row marked while focus is elsewhere, so the row that Delete acts on stays
    // in view.
    LV_MultiSSID_User->SetHideSelection(false);
    PlaceControls(this, {
        {ApplyBtn, "ApplyBtn", "Save", 290, 436, 75},
        {CancelBtn, "CancelBtn", "Cancel", 380, 436, 75},
    });
    StatusBar = NewStatusBar(this, "StatusBar", 0);

    // Hidden controls bound to table cells that the page never shows directly; they hold the
    // selected row's values for reading and writing.
    PlaceControls(this, {
        {Lb_Ifindex, "Lb_Ifindex", "", 0, 0},
        {Lb_Ssidindex, "Lb_Ssidindex", "", 0, 0},
        {CB_IdvState, "CB_IdvState", 0, 0, 10},
        {CB_dot11Authentication, "CB_dot11Authentication", 0, 0, 10},
        {CB_Clipher, "CB_Clipher", 0, 0, 10},
        {CB_ApMode, "CB_ApMode", 0, 0, 10},
        {Ed_TimeStart, "Ed_TimeStart", 0, 0, 10},
    });
    // Hidden lists that take the walked SSID and RADIUS tables; Ssids and RadiusServers look up
    // rows in them.
    MulSSIDListView = NewListView(this, "MulSSIDListView", 0, 0, 10, 10);
    LV_RadiusServer = NewListView(this, "LV_RadiusServer", 0, 0, 10, 10);
    BT_Test = NewButton(this, "BT_Test", "Test", 0, 0, 75);
    Ssids.Use(MulSSIDListView);
    RadiusServers.Use(LV_RadiusServer);
    DelButton->SetEnabled(false);  // until a listed SSID is chosen
    ShowControls({Lb_Ifindex, Lb_Ssidindex, CB_IdvState, CB_dot11Authentication, CB_Clipher, CB_ApMode, Ed_TimeStart,
                  MulSSIDListView, LV_RadiusServer, BT_Test},
                 false);

    CB_Index->OnChange = [this](ui::Component* sender) { CB_IndexChange(sender); };
    CB_Band->OnChange = [this](ui::Component* sender) { CB_SecurityModeChange(sender); };
    Cbox_Priority->OnChange = [this](ui::Component* sender) { CB_SecurityModeChange(sender); };
    // Selection events raised by code are dropped while SelectingRow is set, so filling the list
    // or moving the index does not re-enter LV_MultiSSID_UserClick.
    LV_MultiSSID_User->OnSelectItem = [this](ui::Component* sender, ui::ListItem*, bool) {
        if (!SelectingRow) LV_MultiSSID_UserClick(sender);
    };
    IfEnabMuSSID->OnClick = [this](ui::Component* sender) { IfEnabMuSSIDClick(sender); };
    Chk_MultiPri->OnClick = [this](ui::Component* sender) { Chk_MultiPriClick(sender); };
    ApplyBtn->OnClick = [this](ui::Component* sender) { ApplyBtnClick(sender); };
    DelButton->OnClick = [this](ui::Component* sender) { DelButtonClick(sender); };
    AddButton->OnClick = [this](ui::Component* sender) { AddButtonClick(sender); };
    CancelBtn->OnClick = [this](ui::Component* sender) { CancelBtnClick(sender); };
    BT_Test->OnClick = [this](ui::Component* sender) { BT_TestClick(sender); };
}

void TFM_MultiSSIDNewForm::MakeGroups() {
    // AP mode lands in the hidden CB_ApMode, and ApMode() reads it back as the item index, so the
    // combo's item order must follow the MssidApMode values.
    Groups.Make(ApModeRequest, {"AP mode", VarsDot11ApMode, MVT_SV, 0, Seconds(100)})
        .BindComboBox(SingleRow::Value, CB_ApMode);
    ApModeRequest->SetStatusBar(StatusBar);
    Groups.NameField(*ApModeRequest, SingleRow::Value, "AP mode");   // a value the page shows nowhere
    Groups.Serves(*ApModeRequest, *CB_SSIDSecurityMode);  // the mode decides the security offered
    Groups.Make(BandRequest, {"band", VarsDot11Band2, MVT_SV, 0, Seconds(100)}).BindComboBox(SingleRow::Value, CB_Band);
    // Both switches share MssidStateRequest, so one write can carry either or both of them
    // (SwitchRows).
    VkSNMPRequest2Edits& state = Groups.Make(MssidStateRequest, {"Multi-SSID", VarsMultiSsidState, MVT_SV, 0, Seconds(100)});
    state.BindCheckBox(MultiSsidStateRow::State, IfEnabMuSSID);
    state.BindCheckBox(MultiSsidStateRow::PriorityState, Chk_MultiPri);
    state.SetStatusBar(StatusBar);
}

// The SSID table: every row gets a column of the hidden list; a selected
// row fills the controls.
void TFM_MultiSSIDNewForm::StartTableWalk() {
    // The group is made only on the first walk; later calls just restart it. FormClose sets the
    // pointer to null, so a walk after that would make a fresh group.
    if (MssidTableRequest == nullptr) {
        VkSNMPRequest2Edits& table =
            Groups.Make(MssidTableRequest, {"SSID table", VarsMssidTable, MVT_UMV, 2, Seconds(500), true});
        // Each control bound below shows a cell of the selected hidden row, so CB_IndexChange
        // fills all of them by selecting a row.
        table.BindListView(MulSSIDListView, true);
        table.BindLabel(MssidRow::IfIndex, Lb_Ifindex);
        table.BindLabel(MssidRow::Index, Lb_Ssidindex);
        table.BindComboBox(MssidRow::IndividualState, CB_IdvState);
        table.BindEdits(MssidRow::Ssid, "%s", Ed_SSID);
        table.BindComboBox(MssidRow::Suppress, CB_SsidBroadcast);
        table.BindComboBox(MssidRow::Authentication, CB_dot11Authentication);
        table.BindComboBox(MssidRow::Encryption, CB_MssidEncryption);
        table.BindComboBox(MssidRow::WepKeyIndex, CB_DefaultKey);
        table.BindEdits(MssidRow::WepKey, "%s", Ed_Key);
        table.BindComboBox(MssidRow::CipherType, CB_Clipher);
        table.BindEdits(MssidRow::PassPhrase, "%s", Ed_Passphrase);
        table.BindComboBox(MssidRow::KeyType, CB_KeyType);
        table.BindComboBox(MssidRow::Wmm, CB_WMM);
        table.BindEdits(MssidRow::GroupKeyInterval, "%u", Ed_UpdateInterval);
        table.BindComboBox(MssidRow::Priority, Cbox_Priority);
        table.BindComboBox(MssidRow::RekeyControl, CB_AutoRekeyType);
        table.BindComboBox(MssidRow::RekeyStartWeek, CB_TimeWeek);
        table.BindEdits(MssidRow::RekeyStartTime, "%s", Ed_TimeStart);
        table.BindEdits(MssidRow::RekeyInterval, "%u", Ed_TimeInterval);
        table.BindEdits(MssidRow::RekeyPassPhrase, "%s", Ed_AutoRekeyPassphrase);
        // Hidden controls the page fills from the ones the user picks in.
        Groups.NameFieldFedBy(table, MssidRow::CipherType, *CB_CipherType);
        Groups.NameFieldFedBy(table, MssidRow::RekeyStartTime, *CB_TimeHour);
        Groups.NameFieldFedBy(table, MssidRow::Authentication, *CB_SSIDSecurityMode);
        Groups.MarkSecret(table, MssidRow::RekeyPassPhrase);
        table.SetStatusBar(StatusBar);
        // Runs at the end of every walk, whether it failed or not; the outcome is in result->code.
        table.OnGetDone = [this](VkSNMPRequest2Controls*, VkSNMPError* result) { OnMssidTableGetDone(result); };
    }
    // A walk started while one runs restarts it: the list is filled once.
    Groups.StartRead(*MssidTableRequest);
}

void TFM_MultiSSIDNewForm::FormCreate(ui::Component*) {
    // Starts a load round; the reads below are tallied so that Unread and LoadText can name any
    // group left unread.
    Groups.BeginLoad();
    try {
        MakeGroups();
        // AP mode is read before the walk so that ApMode() has a value when rows are shown;
        // OnMssidTableGetDone reads it again if the combo is still empty.
        Groups.Read(*ApModeRequest);
        Groups.Read(*BandRequest);
        // A successful switch read arms the WDS warning for the next time Multi-SSID is checked.
        if (Groups.Read(*MssidStateRequest)) WarnApModeOnEnable = true;
        // Priority takes the priority switch as read; SwitchRows writes PriorityState only once
        // Priority reports Written.
        TakePriority();
        // The new-key notice starts off, so the first walk shows no warning.
        NewKeyNoticePending = false;
        Ed_TimeInterval->SetMaxLength(3);
        StartTableWalk();
        EnableMssidControls(CB_Index->ItemIndex() != 0);
        // The RADIUS group is made here rather than in MakeGroups, after the walk has started; its
        // rows are matched to SSIDs by MultiSsidRadiusRow::MssidIndex.
        VkSNMPRequest2Edits& radius =
            Groups.Make(RadiusRequest, {"RADIUS servers", VarsMultiSsidRadius, MVT_UMV, 2, Seconds(100)});
        radius.BindListView(LV_RadiusServer, true);
        radius.BindEdits(MultiSsidRadiusRow::Server, "%s", Edt_RadiusServer);
        radius.BindEdits(MultiSsidRadiusRow::Port, "%s", Edt_RadiusPort);
        radius.BindEdits(MultiSsidRadiusRow::Secret, "%s", Edt_RadiusSecret);
        radius.BindEdits(MultiSsidRadiusRow::KeyUpdateInterval, "%u", Ed_KeyUpdate);
        Groups.Read(radius);
        // Names any groups that did not read; otherwise the status line is left to the end of the
        // walk.
        if (!Groups.Unread().empty()) StatusBar->ShowMessage(Groups.LoadText());
    } catch (const os::Exception& error) {
        // A group error skips the steps after it, but the enable lines below still run.
        StatusBar->ShowMessage(error.Message());
    }
    CB_Index->SetEnabled(IfEnabMuSSID->Checked());
    // Whatever happened above, the SSID controls start disabled until the end of the walk selects
    // a row; CB_Index follows the enable switch.
    EnableMssidControls(false);
}

void TFM_MultiSSIDNewForm::FormClose(ui::Component*, ui::CloseAction&) {
    // Answers still on their way reach nothing of the page.
    Groups.Remove(MssidTableRequest);
    // Cleared so that StartTableWalk makes the group again and the null checks in ApplyBtnClick
    // and DelButtonClick see no table.
    MssidTableRequest = nullptr;
}

// ---- the lists ------------------------------------------------------------------

void TFM_MultiSSIDNewForm::OnMssidTableGetDone(VkSNMPError* result) {
    ApplyBtn->SetEnabled(true);  // also after a failed walk: Save does not wait for one that succeeds
    // A walk after a failed write keeps that failure in the status line.
    const std::string failure = std::exchange(WriteFailure, std::string());
    // A failed walk leaves the lists and the index as they were; if a write failure is pending,
    // both texts show together as "<save failure> <walk error>".
    if (result->code != VK_OK) {
        ShowCompletion(*MssidTableRequest, *result, "");
        if (!failure.empty()) StatusBar->ShowMessage(failure + " " + result->text);
        return;
    }
    // The mode is read once more if the combo is still empty, because the security checks below
    // and in CB_IndexChange use ApMode().
    if (CB_ApMode->ItemIndex() < 0 && ApModeRequest != nullptr) Groups.Read(*ApModeRequest);
    // Looks for a secondary SSID that is enabled, uses a "-psk" authentication and has a rekey
    // control other than Manual; the first such row decides, and the warning shows only while a
    // notice is pending, which it then clears.
    const std::string primary = MssidEntryIndex(0);
    for (int i = 0; i < MulSSIDListView->ItemCount(); ++i) {
        const ui::ListItem& row = *MulSSIDListView->Item(i);
        if (Ssids.IndexOf(row) == primary) continue;
        if (CellText(row, kAuthenticationCell).find("-psk") == std::string::npos) continue;
        if (CellText(row, kRekeyCell) == "Manual" || CellText(row, kStateCell) != kEnabled) continue;
        if (!NewKeyNoticePending) break;
        NewKeyNoticePending = false;
        ui::MessageBox(kNewKeyText, "Warning");
        break;
    }
    // CB_IndexChange is called directly after SetItemIndex so that the bound controls follow index
    // 0.
    CB_Index->SetItemIndex(0);
    CB_IndexChange(CB_Index);
    // The visible list is rebuilt after the selection, from the freshly walked rows.
    FillMssidUserList();
    // If the walk did not return the primary row, the stored primary authentication and rekey
    // texts keep their earlier values.
    if (const ui::ListItem* row = Ssids.RowOfIndex(primary)) {
        PrimaryAuthentication = CellText(*row, kAuthenticationCell);
        PrimaryRekeyControl = CellText(*row, kRekeyCell);
    }
    // A pending write failure takes the status line in place of the read-success text.
    if (!failure.empty()) {
        StatusBar->ShowMessage(failure);
        return;
    }
    StatusBar->ShowMessage(Groups.EndText(kGetOkText, UnshownNames()));
}

void TFM_MultiSSIDNewForm::FillMssidUserList() {
    // SelectingRow is saved and restored rather than cleared, so a refill inside
    // LV_MultiSSID_UserClick keeps the suppression until that handler ends.
    const bool selecting = SelectingRow;
    SelectingRow = true;  // emptying the list is no click on it
    // Declared outside the lambda: a row whose encryption cell is neither kEnabled nor kDisabled
    // shows the previous row's text, or an empty string if it is the first row.
    std::string encryption;
    const std::string band = CB_Band->Text();
    // Each walked row that Show offers becomes one visible row, captioned by its position: 0 gives
    // "Primary SSID" and 3 gives "Multi-SSID3".
    Ssids.Show(*LV_MultiSSID_User, [&](const ui::ListItem& walked, ui::ListItem& row) {
        const int position = MssidEntryPosition(Ssids.IndexOf(walked));
        const std::string state = CellText(walked, kEncryptionCell);
        if (state == kEnabled || state == kDisabled)
            encryption = MssidEncryptionText(state == kEnabled, CellText(walked, kAuthenticationCell));
        row.SetCaption(position == 0 ? kPrimaryCaption : "Multi-SSID" + std::to_string(position));
        row.AddSubItem(CellText(walked, kSsidCell));
        row.AddSubItem(band);
        row.AddSubItem(encryption);
    });
    SelectingRow = selecting;
    DelButton->SetEnabled(false);  // the new list has no chosen row
}

void TFM_MultiSSIDNewForm::MoveIndexTo(int position) {
    // If the row at that position is not already the selected hidden row, CB_IndexChange runs so
    // that the controls follow the new index.
    CB_Index->SetItemIndex(position);
    if (TargetSsidRow() == nullptr) CB_IndexChange(CB_Index);
}

ui::ListItem* TFM_MultiSSIDNewForm::TargetSsidRow() const {
    // Returns the hidden row for the combo's SSID only when that row is the selected one, and null
    // otherwise.
    return Ssids.SelectedIf(MssidEntryIndex(CB_Index->ItemIndex()));
}

ui::ListItem* TFM_MultiSSIDNewForm::TargetRadiusRow() const {
    return RadiusServers.SelectedIf(MssidEntryIndex(CB_Index->ItemIndex()));
}

// ---- the selected SSID ------------------------------------------------------------

void TFM_MultiSSIDNewForm::CB_IndexChange(ui::Component*) {
    // p is the combo position; MssidEntryIndex turns it into the index string used to find the
    // hidden row.
    const int p = CB_Index->ItemIndex();
    ui::ListItem* row = Ssids.RowOfIndex(MssidEntryIndex(p));
    if (row == nullptr) {
        // The walk has not delivered this SSID (yet): nothing is selected.
        EnableMssidControls(false);
        // Add stays off too until a later change finds a row.
        AddButton->SetEnabled(false);
        return;
    }
    // Selecting the hidden row loads its cells into the bound controls; the steps below read those
    // values, so this step comes first.
    MulSSIDListView->SetSelected(row);
    ShowMssidSecurity();
    ShowMssidKeySize();
    // The confirm fields take the loaded key and pass phrase, so an SSID the user has not edited
    // confirms itself.
    Ed_ConfirmKey->SetText(Ed_Key->Text());
    Ed_ConfirmPass->SetText(Ed_Passphrase->Text());
    SetMssidKeyMaxLength();
    SetMssidEditLimits();
    EnableMssidControls(p != 0);
    MssidRekeyStartTime(false);
    // Re-applies the enable switch. When Multi-SSID is off, this moves the index back to 0; the
    // nested CB_IndexChange stops there because the primary row is then selected.
    IfEnabMuSSIDClick(IfEnabMuSSID);
    if (ui::ListItem* radius = RadiusServers.RowOfIndex(MssidEntryIndex(p))) LV_RadiusServer->SetSelected(radius);
    ArrangeMssidSecurityPanels(p == 0);
    // The primary SSID's name, security mode, encryption and RADIUS choice stay read-only.
    if (p == 0) EnableControls({CB_MssidEncryption, Ed_SSID, CB_SSIDSecurityMode, Cbox_MultiRadser}, false);
    Cbox_MultiRadserChange(Cbox_MultiRadser);
    ShownSecurity = SecurityChoices();
    const int authentication = CB_dot11Authentication->ItemIndex();
    // WDS modes and above count as Access Point for the write check, matching the switch that Save
    // makes when Multi-SSID is on.
    const int writeMode = ApMode() >= MssidApMode::Wds ? MssidApMode::AccessPoint : ApMode();
    // The primary SSID is always showable; a secondary SSID depends on the mode pair and the
    // loaded authentication index.
    SecurityShowable = p == 0 || MssidSecurityShowable(ApMode(), writeMode, authentication);
    if (!SecurityShowable)
        StatusBar->ShowMessage(kSecurityNotShownText);
    else if (const std::string unshown = NotUnderstoodLists(UnshownNames()); !unshown.empty())
        StatusBar->ShowMessage(unshown);
}

void TFM_MultiSSIDNewForm::LV_MultiSSID_UserClick(ui::Component*) {
    // Held across the handler so that the index change below does not fire this handler again.
    SelectingRow = true;
    // Empty when no visible row is chosen.
    const std::string index = Ssids.ChosenIndex(*LV_MultiSSID_User);
    if (!index.empty()) {
        const int position = MssidEntryPosition(index);
        CB_Index->SetItemIndex(position);
        DelButton->SetEnabled(position > 0);  // the primary SSID is never deleted
        CB_IndexChange(CB_Index);
    } else {
        DelButton->SetEnabled(false);
    }
    SelectingRow = false;
    // Runs after SelectingRow is cleared, including when nothing is chosen.
    Cbox_MultiRadserChange(Cbox_MultiRadser);
}

void TFM_MultiSSIDNewForm::EnableMssidControls(bool enable) {
    // The first set follows enable; the rekey and RADIUS edits are only ever disabled here, and on
    // enable their own handlers decide their state.
    EnableControls({Ed_SSID, CB_SsidBroadcast, CB_SSIDSecurityMode, CB_WMM, Cbox_MultiRadser, CB_MssidEncryption,
                    CB_KeyType, CB_WepEncryp, CB_DefaultKey, Ed_Key, Ed_ConfirmKey, CB_WPAMode, CB_CipherType,
                    Ed_UpdateInterval, Ed_Passphrase, Ed_ConfirmPass, Ed_KeyUpdate},
                   enable);
    if (enable) {
        CB_Index->SetEnabled(true);
        // WPA mode stays off in AP modes that MssidWpaModeChoosable refuses, even while the other
        // controls are enabled.
        if (!MssidWpaModeChoosable(ApMode())) CB_WPAMode->SetEnabled(false);
        CB_AutoRekeyTypeChange(CB_AutoRekeyType);
        Cbox_MultiRadserChange(Cbox_MultiRadser);
        return;
    }
    EnableControls({CB_AutoRekeyType, CB_TimeWeek, CB_TimeHour, CB_TimeSec, Ed_TimeInterval, Ed_AutoRekeyPassphrase,
                    Edt_RadiusServer, Edt_RadiusPort, Edt_RadiusSecret},
                   false);
}

void TFM_MultiSSIDNewForm::IfEnabMuSSIDClick(ui::Component*) {
    if (IfEnabMuSSID->Checked()) {
        Chk_MultiPri->SetEnabled(true);
        Chk_MultiPriClick(Chk_MultiPri);
        EnableControls({CB_Index, AddButton}, true);
        // The list refills unless a row click is already under way.
        if (!SelectingRow) FillMssidUserList();
        // Save switches WDS modes to Access Point while Multi-SSID is on (PlanAccessPointSwitch),
        // so the user is warned once.
        if (WarnApModeOnEnable && ApMode() >= MssidApMode::Wds) ui::MessageBox(kApModeWarningText, "Warning");
        WarnApModeOnEnable = false;
        GroupBox4->SetEnabled(true);
    } else {
        // Unchecking forces priority off too, matching PlanSwitches, which writes priority off
        // along with Multi-SSID.
        Chk_MultiPri->SetChecked(false);
        Chk_MultiPri->SetEnabled(false);
        EnableControls({Cbox_Priority, Ed_SSID, CB_SsidBroadcast, CB_WMM, CB_SSIDSecurityMode, CB_Index, AddButton},
                       false);
        // Re-arms the WDS warning for the next time Multi-SSID is turned on.
        WarnApModeOnEnable = true;
        MoveIndexTo(0);
        EnableControls({CB_WepEncryp, CB_KeyType, CB_DefaultKey, Ed_Key, Ed_ConfirmKey, GroupBox4}, false);
    }
    // Runs after both branches; after unchecking, the index is always 0.
    ArrangeMssidSecurityPanels(CB_Index->ItemIndex() == 0);
}

void TFM_MultiSSIDNewForm::Chk_MultiPriClick(ui::Component*) { Cbox_Priority->SetEnabled(Chk_MultiPri->Checked()); }

void TFM_MultiSSIDNewForm::TakePriority() {
    Priority.Take(*MssidStateRequest, MultiSsidStateRow::PriorityState, Chk_MultiPri, {IfEnabMuSSID});
}

std::vector<int> TFM_MultiSSIDNewForm::SwitchRows() const {
    // Only State is written unless Priority reports Written; then both rows go in one write.
    if (!Priority.Written()) return {MultiSsidStateRow::State};
    return {MultiSsidStateRow::State, MultiSsidStateRow::PriorityState};
}

// ---- Save, Delete, Cancel -----------------------------------------------------------

bool TFM_MultiSSIDNewForm::AccessPointSwitchDue() const {
    // Every AP mode value from WDS upward counts, and the switch is due only while Multi-SSID is
    // checked.
    return IfEnabMuSSID->Checked() && ApMode() >= MssidApMode::Wds;
}

void TFM_MultiSSIDNewForm::PlanAccessPointSwitch(WriteAction& action) {
    if (!AccessPointSwitchDue() || ApModeRequest == nullptr) return;
    // Marks the AP mode as part of Save, with its value derived from the Multi-SSID State row
    // rather than typed.
    action.Needs({ApModeRequest});
    action.Derive(*ApModeRequest, SingleRow::Value, "Multi-SSID on switches a WDS mode to Access Point", true,
                  {{MssidStateRequest, MultiSsidStateRow::State}});
}

// Multi-SSID on in a WDS mode: the AP mode written Access Point first; false
// when the device did not take it (the combo shows the mode as before).
bool TFM_MultiSSIDNewForm::SwitchToAccessPoint(WriteAction& action) {
    // Returns true when no switch is needed.
    if (!AccessPointSwitchDue() || ApModeRequest == nullptr) return true;
    const int shown = ApMode();
    // The combo is set first because the bound write sends the combo's value; if the write is
    // refused, the mode shown before (for example a WDS mode) is restored.
    CB_ApMode->SetItemIndex(MssidApMode::AccessPoint);
    if (action.Write(*ApModeRequest, {SingleRow::Value})) return true;
    CB_ApMode->SetItemIndex(shown);
    return false;
}

// The switches as a write carries them: "Enable Priority" goes off with
// Multi-SSID once the user turned that off (SwitchRows).
void TFM_MultiSSIDNewForm::PlanSwitches(WriteAction& action) {
    action.Needs({MssidStateRequest});
    // The derived flag is true only when Multi-SSID is unchecked, the case in which priority goes
    // off with it.
    action.Derive(*MssidStateRequest, MultiSsidStateRow::PriorityState, "Multi-SSID off turns priority off",
                  !IfEnabMuSSID->Checked(), {{MssidStateRequest, MultiSsidStateRow::State}});
}

void TFM_MultiSSIDNewForm::ApplyBtnClick(ui::Component*) {
    // Without the switch group or the AP mode group there is nothing to write: the failure text
    // shows and the button stays enabled.
    if (MssidStateRequest == nullptr || ApModeRequest == nullptr) {
        StatusBar->ShowMessage(kSaveFailText);
        return;
    }
    // Stays disabled until the follow-up walk ends in OnMssidTableGetDone, or until it turns out
    // that no walk was sent.
    ApplyBtn->SetEnabled(false);
    WriteAction save(Groups, "Save");
    PlanSwitches(save);
    PlanAccessPointSwitch(save);
    // Begin gates every write; when it fails, nothing is sent and EndText reports the failure.
    if (save.Begin()) {
        SwitchToAccessPoint(save);
        // TakePriority runs only after a successful switch write.
        if (save.Write(*MssidStateRequest, SwitchRows())) TakePriority();
    }
    const std::string text = save.EndText(kSaveOkText, kSaveFailText);
    StatusBar->ShowMessage(text);
    // Kept for the end of the walk, which would otherwise overwrite the status line with the read
    // text.
    WriteFailure = save.AllWritten() ? std::string() : text;
    NewKeyNoticePending = false;
    // With no table group there is no walk to wait for, so Save is enabled again at once.
    if (MssidTableRequest == nullptr) {
        ApplyBtn->SetEnabled(true);
        return;
    }
    StartTableWalk();
    if (!MssidTableRequest->busy) {  // nothing was sent: no walk will end
        WriteFailure.clear();
        ApplyBtn->SetEnabled(true);
    }
}

void TFM_MultiSSIDNewForm::DelButtonClick(ui::Component*) {
    // The target is the chosen row of the visible list, not the index combo.
    const std::string index = Ssids.ChosenIndex(*LV_MultiSSID_User);
    // The primary SSID is never deleted, and nothing happens without a table group.
    if (index.empty() || index == MssidEntryIndex(0) || MssidTableRequest == nullptr) return;
    if (ui::MessageBox(kDeleteQuestionText, "Warning", ui::Buttons::OkCancel) != ui::Answer::Ok) return;
    // The state goes to the chosen SSID's own row, nowhere else.
    if (Ssids.SelectedIf(index) == nullptr) return;
    // Delete removes no row: it writes the SSID's IndividualState as disabled, which
    // SsidNotEnabled then treats as free.
    WriteAction del(Groups, "Delete");
    del.Needs({MssidTableRequest});
    del.Derive(*MssidTableRequest, MssidRow::IndividualState, "Delete writes the SSID disabled");
    SsidWrite written;
    if (del.Begin()) {
        // The hidden state combo carries the value that WriteSsidRow sends for IndividualState.
        CB_IdvState->SetItemIndex(kDisabledState);
        StatusBar->ShowMessage(kDeletingText);
        WriteSsidRow(del, {MssidRow::IndividualState}, 1, written);
    }
    // Runs whether or not Begin succeeded, so the status line always reports the outcome.
    EndSsidWrite(del, written, kDeletingText, kDeleteFailText);
}

void TFM_MultiSSIDNewForm::CancelBtnClick(ui::Component*) { Close(); }

// ---- small helpers -------------------------------------------------------------------

int TFM_MultiSSIDNewForm::ApMode() const { return CB_ApMode->ItemIndex(); }

// Adds back the 34-pixel frame that the constructor subtracted: a client height of 482 gives 516.
int TFM_MultiSSIDNewForm::FormHeight() const { return ClientHeight() + kWindowFrame; }

