/*
 * Builds the AP Array form and runs its first load. The constructor creates every control, lays
 * the synchronized-parameter switches out over five tabs and hides the combo boxes and list that
 * only hold device values. OnCreate then runs FormCreate, which makes the SNMP groups, binds them
 * to those controls and reads them in a fixed order before starting the two list walks. The hidden
 * role combo and the visible radio group are kept in step by RoleToRadio and RadioToRole, and the
 * flags ArrayOffByApMode, ShownRole, ClearedAll and NameShownOtherwise carry what each read found
 * over to Save.
 */
#include "pages/wireless/ap_array_page.h"

#include "library/common/text.h"
#include "pages/common/control_helpers.h"
#include "pages/common/page_controls.h"
#include "pages/common/shown_value.h"
#include "pages/wireless/ap_array_page_rules.h"
#include "platform/os/exception.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/page_control.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/status_bar.h"
#include "shell/mib_tables.h"
#include "shell/new_req2edit.h"

TFM_APArray* FM_APArray = nullptr;

namespace {

constexpr int kFormWidth = 620;
constexpr int kFormHeight = 590;
constexpr int kAccessPoint = 0;   // the AP mode list's first item
constexpr int kScanEnabled = 1;  // "enable"
// The most characters the name and password edits accept; it is set when they are built and set
// again after binding.
constexpr int kNameLength = 32;

// Where a switch's box is: its name, caption, tab and whether it is shown.
struct SyncBox {
    const char* name;
    const char* caption;
    // An index into kTabs and the page's Tabs array, 0 to 4.
    int tab;
    // A hidden box is still created and bound, so its switch is read, cleared and written like the
    // others, but it takes no layout slot.
    bool shown;
};

// By the switches' rows (E.3.11.3.1.1.2.1 to .34.1).
constexpr SyncBox kSyncBoxes[kApArraySyncSwitches] = {
    {"CheckBox1", "Network Name (SSID) ", 0, true},
    {"CheckBox4", "SSID Visibility ", 0, true},
    {"CheckBox2", "Auto Channel Selection ", 0, true},
    {"CheckBox5", "Channel width ", 0, true},
    {"CheckBox3", "Security ", 0, true},
    {"CheckBox6", "Data Rate ", 1, true},
    {"CheckBox12", "Beacon Interval ", 1, true},
    {"CheckBox7", "DTIM Interval ", 1, true},
    {"CheckBox13", "Transmit Power ", 1, true},
    {"CheckBox8", "WMM (Wi-Fi Multimedia)", 1, true},
    {"CheckBox14", "Ack Time Out ", 1, true},
    {"CheckBox9", "Short GI", 1, true},
    {"CheckBox15", "IGMP Snooping ", 1, true},
    {"CheckBox16", "Connection Limit ", 1, true},
    {"CheckBox10", "Link Integrity ", 1, true},
    {"CheckBox17", "SSID ", 2, true},
    {"CheckBox20", "SSID Visibility ", 2, true},
    {"CheckBox18", "Security ", 2, true},
    {"CheckBox21", "WMM ", 2, true},
    {"CheckBox25", "QoS Settings ", 3, true},
    {"CheckBox19", "VLAN ", 2, true},
    {"CheckBox22", "Schedule Settings ", 3, true},
    {"CheckBox24", "Time and Date Settings ", 3, true},
    {"CheckBox26", "Log Settings ", 3, true},
    {"CheckBox27", "Limit Administrator ", 4, false},
    {"CheckBox30", "System Name Settings ", 4, true},
    {"CheckBox31", "Console Settings ", 4, true},
    {"CheckBox29", "SNMP Settings ", 4, true},
    {"CheckBox32", "Ping Control Setting ", 4, false},
    {"CheckBox23", "DHCP server Settings ", 3, true},
    {"CheckBox28", "Login Settings ", 4, true},
    {"CheckBox11", "Wireless ACL ", 1, true},
    {"chk_Band", "Band", 0, false},
};

// The tabs; "&&" shows one ampersand.
struct Tab {
    const char* name;
    const char* caption;
};
// The order here is the index that SyncBox::tab refers to.
constexpr Tab kTabs[kApArrayTabs] = {
    {"TabSheet1", "Wireless Basic "},
    {"TabSheet2", "Wireless Advanced "},
    {"TabSheet3", "Multiple SSID && VLAN  "},
    {"TabSheet4", "Advanced Functions  "},
    {"TabSheet5", "Administration"},
};

// The shown boxes of a tab run down three columns of four.
constexpr int kBoxRows = 4;
// The spacing in pixels between columns and rows: slot 5 lands in column 1, row 1, at x = 12 + 190
// = 202 and y = 6 + 21 = 27.
constexpr int kBoxColumnStep = 190;
constexpr int kBoxRowStep = 21;

// Each caption becomes one column sized to fit its caption, added in the order given.
void AddColumns(ui::ListView* view, std::initializer_list<const char*> captions) {
    for (const char* caption : captions) view->AddColumn(caption, ui::kColumnFitCaption);
}

}  // namespace

// The controls must exist before OnCreate fires, because FormCreate binds the groups to them; the
// tabs come after BuildControls because they are parented in GroupBox1.
TFM_APArray::TFM_APArray(ui::Component* owner) : ui::Form(owner) {
    SetupPageForm(*this, "FM_APArray", "Advanced \\  AP Array", kFormWidth, kFormHeight);
    BuildControls();
    BuildSwitchTabs();
    BuildHiddenHolders();
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
}

void TFM_APArray::BuildControls() {
    GroupBox1 = NewGroupBox(this, "GroupBox1", "AP Array", 8, 6, 604, 532);
    Chk_APArray = NewCheckBox(GroupBox1, "Chk_APArray", "Enable AP Array ", 16, 24, 130);
    RadioGroup1 = new ui::RadioGroup(GroupBox1);
    RadioGroup1->SetName("RadioGroup1");
    // Three columns put the three roles side by side in one row.
    RadioGroup1->SetBounds(160, 18, 330, 36);  // inside the group's frame, beside the check box
    RadioGroup1->SetColumns(3);
    for (const char* role : {"Master", "Backup Master", "Slave"}) RadioGroup1->AddItem(role);
    PlaceControls(GroupBox1, {
        {Lb_APArrayName, "Lb_APArrayName", "AP Array name ", 16, 62},
        {Ed_APArrayName, "Ed_APArrayName", 140, 58, 160},
        {Lb_APArrayPW, "Lb_APArrayPW", "AP Array password ", 316, 62},
        {Ed_APArrayPW, "Ed_APArrayPW", 436, 58, 152},
        {Lb_Connection, "Lb_Connection", "Connection Status", 16, 92},
        {Lb_ConnectStatus, "Lb_ConnectStatus", "Connect", 140, 92},
        {Lb_Scan, "Lb_Scan", "Scan AP Array List ", 316, 92},
        {Bt_Scan, "Bt_Scan", "Scan", 436, 86, 75},
    });
    // Both edits take at most kNameLength characters; the password edit shows '*' for each one.
    Ed_APArrayName->SetMaxLength(kNameLength);
    Ed_APArrayPW->SetMaxLength(kNameLength);
    Ed_APArrayPW->SetPasswordChar('*');
    GroupBox2 = NewGroupBox(GroupBox1, "GroupBox2", "AP Array List ", 8, 118, 588, 122);
    LV_ApArrayListUser = NewListView(GroupBox2, "LV_ApArrayListUser", 8, 18, 572, 96);
    AddColumns(LV_ApArrayListUser,
               {"Array name ", "Master IP ", "MAC ", "Master", "Backup Master", "Slave ", "Total   "});
    GroupBox3 = NewGroupBox(GroupBox1, "GroupBox3", "Current Array Members ", 8, 246, 588, 122);
    LV_CurrentMem = NewListView(GroupBox3, "LV_CurrentMem", 8, 18, 572, 96);
    AddColumns(LV_CurrentMem, {"Index ", "Role", "IP address ", "MAC address ", "Location "});
    Lb_Sync = NewLabel(GroupBox1, "Lb_Sync", "Synchronized Parameters Setting ", 16, 382);
    Btn_Clearall = NewButton(GroupBox1, "Btn_Clearall", "Clear all", 220, 376, 75);
    Bt_ArraySave = NewButton(this, "Bt_ArraySave", "Save", 272, 544, 75);
    // The status bar spans the whole form width and receives the groups' load and write messages.
    StatusBar1 = NewStatusBar(this, "StatusBar1", kFormWidth);
    // Each handler only forwards to a member function, so those functions can also be called
    // directly, as ApplyApModeRule does with Chk_APArrayClick.
    Chk_APArray->OnClick = [this](ui::Component* sender) { Chk_APArrayClick(sender); };
    Bt_Scan->OnClick = [this](ui::Component* sender) { Bt_ScanClick(sender); };
    Btn_Clearall->OnClick = [this](ui::Component* sender) { Btn_ClearallClick(sender); };
    Bt_ArraySave->OnClick = [this](ui::Component* sender) { Bt_ArraySaveClick(sender); };
}

void TFM_APArray::BuildSwitchTabs() {
    // The page control sits inside GroupBox1, below the "Clear all" row.
    PC_ParameterSet = new ui::PageControl(GroupBox1);
    PC_ParameterSet->SetName("PC_ParameterSet");
    PC_ParameterSet->SetBounds(8, 406, 588, 118);
    for (int t = 0; t < kApArrayTabs; ++t) {
        Tabs[t] = new ui::TabSheet(PC_ParameterSet);
        Tabs[t]->SetName(kTabs[t].name);
        Tabs[t]->SetCaption(kTabs[t].caption);
    }
    // One counter per tab of the shown boxes placed there so far.
    int placed[kApArrayTabs] = {};
    for (int row = 0; row < kApArraySyncSwitches; ++row) {
        const SyncBox& box = kSyncBoxes[row];
        // A hidden box takes slot 0 without advancing its tab's counter, so the shown boxes keep
        // consecutive slots: on tab 4, hidden CheckBox27 leaves slot 0 to CheckBox30.
        const int slot = box.shown ? placed[box.tab]++ : 0;
        // The slot fills columns first: on tab 1, CheckBox11 gets slot 10, that is column 2, row
        // 2, at x = 12 + 380 = 392 and y = 6 + 42 = 48.
        SyncCheckBoxes[row] = NewCheckBox(Tabs[box.tab], box.name, box.caption, 12 + (slot / kBoxRows) * kBoxColumnStep,
                                          6 + (slot % kBoxRows) * kBoxRowStep, 180);
        SyncCheckBoxes[row]->SetVisible(box.shown);
    }
}

// These controls carry device values that the page shows elsewhere or not at all; they have
// placeholder size and stay invisible.
void TFM_APArray::BuildHiddenHolders() {
    Cbox_apmode = NewHiddenComboBox(this, "Cbox_apmode");
    Cbox_ArrayMode = NewHiddenComboBox(this, "Cbox_ArrayMode");
    CB_ScanStatus = NewHiddenComboBox(this, "CB_ScanStatus");
    Cbox_Scan = NewHiddenComboBox(this, "Cbox_Scan");
    Cbox_Role = NewHiddenComboBox(this, "Cbox_Role");
    // The scan-list group walks its rows into this list, and OnArrayScanListDone copies them into
    // LV_ApArrayListUser.
    LV_ApArrayList = NewListView(this, "LV_ApArrayList", 0, 0, 10, 10);
    LV_ApArrayList->SetVisible(false);
}

// Each Make call sets the named member pointer, which later calls depend on; Save and the scan
// handler return early while those pointers are still null.
void TFM_APArray::MakeGroups() {
    Groups.Make(ApModeRequest, {"AP mode", VarsDot11ApMode3, MVT_SV, 0, Seconds(100)})
        .BindComboBox(SingleRow::Value, Cbox_apmode);
    VkSNMPRequest2Edits& settings =
        Groups.Make(SettingsRequest, {"AP array settings", VarsApArraySettings, SVT_SV, 0, Seconds(100)});
    settings.BindCheckBox(ApArraySettingsRow::Status, Chk_APArray);
    settings.BindComboBox(ApArraySettingsRow::ModeSelect, Cbox_ArrayMode);
    settings.BindEdits(ApArraySettingsRow::Name, "%s", Ed_APArrayName);
    settings.BindEdits(ApArraySettingsRow::Password, "%s", Ed_APArrayPW);
    // Binding gives the edits the object's own length: they take what a
    // name may hold, so a longer stored one is kept as the device has it.
    Ed_APArrayName->SetMaxLength(kNameLength);
    Ed_APArrayPW->SetMaxLength(kNameLength);
    Groups.Make(ScanStatusRequest, {"scan status", VarsApArrayScanStatus, MVT_SV, 0, Seconds(100)})
        .BindComboBox(SingleRow::Value, CB_ScanStatus);
    VkSNMPRequest2Edits& scan = Groups.Make(ScanRequest, {"scan", VarsApArrayScan, MVT_SV, 0, Seconds(100), true});
    scan.BindComboBox(SingleRow::Value, Cbox_Scan);
    // This must come before the Serves call on ScanListRequest below, since it is what sets that
    // pointer.
    MakeListGroups();
    VkSNMPRequest2Edits& switches =
        Groups.Make(SwitchesRequest, {"synchronized parameters", VarsApArraySync, MVT_SV, 0, Seconds(100)});
    // Binding by row index makes switch row n and SyncCheckBoxes[n] the same switch, which Save
    // relies on when it compares rows with the boxes' visibility.
    for (int row = 0; row < kApArraySyncSwitches; ++row) switches.BindCheckBox(row, SyncCheckBoxes[row]);
    // The two list groups get their status bar in MakeListGroups.
    for (VkSNMPRequest2Edits* group : {ApModeRequest, SettingsRequest, ScanStatusRequest, ScanRequest, SwitchesRequest})
        group->SetStatusMemo(StatusBar1, 0);
    // The mode decides the array's switch; the scan serves its heading and
    // fills the list of arrays.
    Groups.Serves(*ApModeRequest, *Chk_APArray);
    Groups.NameField(*ApModeRequest, SingleRow::Value, "AP mode");  // a value the page shows nowhere
    for (VkSNMPRequest2Edits* group : {ScanStatusRequest, ScanRequest}) Groups.Serves(*group, *Lb_Scan);
    Groups.Serves(*ScanListRequest, *GroupBox2);
}

void TFM_APArray::MakeListGroups() {
    VkSNMPRequest2Edits& scanList =
        Groups.Make(ScanListRequest, {"AP array list", VarsApArrayScanList, MVT_UMV, 1, Seconds(100), true});
    scanList.BindListView(LV_ApArrayList, false);
    scanList.SetStatusMemo(StatusBar1, 0);
    scanList.OnGetDone = [this](VkSNMPRequest2Controls*, VkSNMPError* result) { OnArrayScanListDone(result); };
    // Free rows (role 0) are not listed; the listed ones are numbered.
    New_req2Edit& members =
        Groups.Make(MembersRequest, {"array members", VarsApArrayMembers, MVT_UMV, 1, Seconds(100), true});
    members.BindListView(LV_CurrentMem, false);
    members.SkipValue = "0";
    members.SkipColumn = ApArrayMemberRow::Role;
    members.SetStatusMemo(StatusBar1, 0);
    members.OnGetDone = [this](VkSNMPRequest2Controls*, VkSNMPError* result) { OnArrayMembersDone(result); };
}

// The settings are read before the AP mode, so that ApplyApModeRule's unchecking overrides the
// status just read; TakeSettings then records the role and name from that read.
void TFM_APArray::FormCreate(ui::Component*) {
    try {
        MakeGroups();
        Groups.BeginLoad();
        Groups.Read(*SettingsRequest);
        Groups.Read(*ScanStatusRequest);
        // The rule is applied only when the AP mode read succeeded; otherwise the array switch
        // keeps what the settings read gave it.
        if (Groups.Read(*ApModeRequest)) ApplyApModeRule();
        TakeSettings();
        Groups.Read(*SwitchesRequest);
        ReadScanCommand();
        // The load text is shown before the list walks start; their ends are reported later by the
        // callbacks.
        StatusBar1->ShowMessage(Groups.LoadText());
        StartListReads();
    } catch (const os::Exception& error) {
        StatusBar1->ShowMessage(error.Message());
    }
    // This runs even after an exception, so the enabled state matches the check box whatever was
    // loaded.
    EnableArrayControls(*this);
}

// The scan command is read once, synchronously, though its group writes
// without waiting.
void TFM_APArray::ReadScanCommand() {
    // While async is false, this Read completes before the function returns.
    ScanRequest->async = false;
    try {
        Groups.Read(*ScanRequest);
    } catch (...) {
        // async is restored before rethrowing, so later scans still write without waiting.
        ScanRequest->async = true;
        throw;
    }
    ScanRequest->async = true;
}

void TFM_APArray::ApplyApModeRule() {
    // Any index other than 0 turns the array off, including -1 when nothing was selected.
    ArrayOffByApMode = Cbox_apmode->ItemIndex() != kAccessPoint;
    if (!ArrayOffByApMode) return;
    Chk_APArray->SetEnabled(false);
    Chk_APArray->SetChecked(false);
    // Calling the click handler directly disables the array's controls along with the now
    // unchecked box.
    Chk_APArrayClick(this);
}

void TFM_APArray::RoleToRadio() {
    const int position = Cbox_ArrayMode->ItemIndex();
    // A position outside 0 to 2 leaves the radio group as it was.
    if (IsRolePosition(position)) RadioGroup1->SetItemIndex(position);
    // Save compares the radio group against this value to tell whether the user picked a different
    // role.
    ShownRole = RadioGroup1->ItemIndex();
}

// After a read of the settings: the role into the radio buttons, and a name
// whose bytes are no UTF-8 text named as kept.
void TFM_APArray::TakeSettings() {
    RoleToRadio();
    // A fresh read supersedes an earlier "Clear all".
    ClearedAll = false;
    const std::string name = SettingsRequest->request.vars.Item(ApArraySettingsRow::Name)->value;
    // The check applies only to a name the device actually returned; after a failed read the flag
    // stays false.
    NameShownOtherwise = Groups.WasRead(*SettingsRequest) && !IsUtf8(name);
    std::vector<PageGroups::UnshownCell> cells;
    if (NameShownOtherwise)
        cells.push_back({Groups.FieldName(*SettingsRequest, ApArraySettingsRow::Name), ShownValue(name)});
    Groups.NoteCellsNotUnderstood(*SettingsRequest, cells);
}

void TFM_APArray::RadioToRole() {
    const int position = RadioGroup1->ItemIndex();
    // With no radio button selected (-1), the hidden combo keeps the role that was read.
    if (IsRolePosition(position)) Cbox_ArrayMode->SetItemIndex(position);
}

void TFM_APArray::Chk_APArrayClick(ui::Component*) { EnableArrayControls(*this); }

void EnableArrayControls(TFM_APArray& page) {
    const bool on = page.Chk_APArray->Checked();
    EnableControls({page.Ed_APArrayName, page.Ed_APArrayPW, page.RadioGroup1, page.Btn_Clearall,
                    page.PC_ParameterSet},
                   on);
    // "Scan" also needs the scan status combo at "enable"; with the array on but scanning
    // disabled, it stays greyed.
    page.Bt_Scan->SetEnabled(on && page.CB_ScanStatus->ItemIndex() == kScanEnabled);
}

