/*
 * Builds and drives the Intrusion page: visible controls sit over hidden holders that the SNMP
 * groups bind to, so reading or writing a group moves values between the device and those holders.
 * Opening makes the groups and starts a survey walk, and the walk's completion handler copies the
 * hidden survey list into the visible one under the type filter. Detect, the four "Set as ..."
 * buttons and Save all run through one WriteAction and end in StartScan, which writes the refresh
 * object and walks the survey again. EndScan is the shared exit: it drops the wait notice,
 * re-enables the controls and lets the page close.
 */
#include "pages/wireless/rogue_ap_page.h"

#include "library/common/messages.h"
#include "pages/common/control_helpers.h"
#include "pages/common/page_controls.h"
#include "pages/common/write_action.h"
#include "pages/wireless/rogue_ap_page_rules.h"
#include "pages/wireless/rogue_ap_page_vars.h"
#include "platform/os/exception.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/page_control.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/status_bar.h"

// Starts null; this file never assigns it.
TFM_RogueAP* FM_RogueAP = nullptr;

const char* const RogueNoEntryText = "No entry click!";
const char* const RogueScanningText = "The device is scanning.";
const char* const RogueSavingText = "The settings are saving now.";

namespace {

constexpr int kFormWidth = 610;
constexpr int kFormHeight = 430;
// Selected in CB_Refresh right before the refresh command is sent, so the value row bound to that
// combo box carries this item.
constexpr int kRefreshItem = 1;  // "refresh"
constexpr char kGetOk[] = "Get OK!";
constexpr char kRefreshing[] = "Refresh...";
constexpr char kRefreshSent[] = "Refresh...!";
constexpr char kPleaseWait[] = "Please wait...";
// Compared with a visible row's caption, which FillSurveyList fills from the survey's Type cell;
// only an exact, lower-case match counts as a new access point.
constexpr char kNewType[] = "new";

// The visible list's columns; the survey index sits in the last, zero wide.
struct Column {
    const char* caption;
    int width;
};
// Eight columns for the caption plus the seven sub-items FillSurveyList adds, in the same order.
// The zero width keeps the index cell in the row but out of sight.
constexpr Column kColumns[] = {{"Type", 100}, {"Band ", 42},      {"CH", 32},      {"SSID", 100},
                               {"BSSID", 100}, {"Last Seen ", 122}, {"Status ", 46}, {"Index", 0}};

// Every radio button gets a fixed 420 by 17 size, wide enough for the long "Mark All New ..."
// captions; callers only choose the position.
ui::RadioButton* NewRadioButton(ui::Control* parent, const std::string& name, const std::string& caption,
                                int left, int top) {
    auto* button = new ui::RadioButton(parent);
    button->SetName(name);
    button->SetCaption(caption);
    button->SetBounds(left, top, 420, 17);
    return button;
}


}  // namespace

// Controls come before the handlers because ConnectHandlers dereferences them; the groups that
// bind to the hidden holders are only made later, in FormCreate.
TFM_RogueAP::TFM_RogueAP(ui::Component* owner) : ui::Form(owner) {
    SetupPageForm(*this, "FM_RogueAP", "Advanced \\ Intrusion", kFormWidth, kFormHeight);
    BuildControls();
    BuildHiddenHolders();
    ConnectHandlers();
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
    OnShow = [this](ui::Component* sender) { FormShow(sender); };
    OnCloseQuery = [this](ui::Component* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
}

void TFM_RogueAP::BuildControls() {
    PC_Performace = new ui::PageControl(this);
    PC_Performace->SetName("PC_Performace");
    PC_Performace->SetBounds(0, 0, kFormWidth, kFormHeight - 19);
    TabSheetA = new ui::TabSheet(PC_Performace);
    TabSheetA->SetName("TabSheetA");
    TabSheetA->SetCaption("Wireless Intrusion Protection");
    Btn_Detect = NewButton(TabSheetA, "Btn_Detect", "Detect", 8, 8, 75);
    GroupBox1 = NewGroupBox(TabSheetA, "GroupBox1", "AP List", 8, 40, 586, 252);
    CB_OperatorType = NewComboBox(GroupBox1, "CB_OperatorType", 12, 20, 130);
    // These texts are what SurveyFilterOf and MarkAllNewOffered receive when the selection
    // changes, so a renamed item changes the filter it selects.
    for (const char* type : {"All", "Valid", "Neighborhood", "Rogue", "New"}) CB_OperatorType->AddItem(type);
    CheckBox_SelectAll = NewCheckBox(GroupBox1, "CheckBox_SelectAll", "Select All", 160, 22, 100);
    // Stays disabled until a scan ends; EnableSurveyControls enables it only when the visible list
    // has rows.
    CheckBox_SelectAll->SetEnabled(false);
    AP_UserListView = NewListView(GroupBox1, "AP_UserListView", 12, 50, 562, 190);
    AP_UserListView->SetCheckBoxes(true);
    for (const Column& column : kColumns) AP_UserListView->AddColumn(column.caption, column.width);
    PlaceControls(TabSheetA, {
        {Btn_SetValid, "Btn_SetValid", "Set as Valid", 8, 300, 110},
        {Btn_SetNeigh, "Btn_SetNeigh", "Set as Neighborhood", 126, 300, 140},
        {Btn_SetRogue, "Btn_SetRogue", "Set as Rogue", 274, 300, 110},
        {Btn_SetNew, "Btn_SetNew", "Set as New", 392, 300, 110},
    });
    RB_MarkAllValid = NewRadioButton(TabSheetA, "RB_MarkAllValid",
                                     "Mark All New Access Points as Valid Access Points ", 8, 336);
    RB_MarkAllRogue = NewRadioButton(TabSheetA, "RB_MarkAllRogue",
                                     "Mark All New Access Points as Rogue Access Points ", 8, 358);
    // Valid is the default choice; the survey's completion, a change of filter and a Save with
    // nothing ticked all put it back.
    RB_MarkAllValid->SetChecked(true);
    Btn_Apply = NewButton(TabSheetA, "Btn_Apply", "Save", 519, 346, 75);
    StatusBar = NewStatusBar(this, "StatusBar", kFormWidth);
}

void TFM_RogueAP::BuildHiddenHolders() {
    // The survey group fills this hidden list, and Survey is pointed at it, so FillSurveyList and
    // Reclassify read the walked rows from it.
    AP_ListView = NewListView(TabSheetA, "AP_ListView", 0, 0, 10, 10);
    AP_ListView->SetVisible(false);
    Survey.Use(AP_ListView);
    CB_Refresh = NewHiddenComboBox(TabSheetA, "CB_Refresh");
    Ed_Valid = NewHiddenEdit(TabSheetA, "Ed_Valid");
    Ed_Neigh = NewHiddenEdit(TabSheetA, "Ed_Neigh");
    Ed_Rogue = NewHiddenEdit(TabSheetA, "Ed_Rogue");
    Ed_New = NewHiddenEdit(TabSheetA, "Ed_New");
    // Holders for the policy group's two check-box rows, kept hidden like the other holders.
    CheckBox_MarkAllValid = NewCheckBox(TabSheetA, "CheckBox_MarkAllValid", "", 0, 0, 10);
    CheckBox_MarkAllRogue = NewCheckBox(TabSheetA, "CheckBox_MarkAllRogue", "", 0, 0, 10);
    CheckBox_MarkAllValid->SetVisible(false);
    CheckBox_MarkAllRogue->SetVisible(false);
}

void TFM_RogueAP::ConnectHandlers() {
    CB_OperatorType->OnChange = [this](ui::Component* sender) { CB_OperatorTypeChange(sender); };
    Btn_Detect->OnClick = [this](ui::Component* sender) { Btn_DetectClick(sender); };
    Btn_SetValid->OnClick = [this](ui::Component* sender) { Btn_SetValidClick(sender); };
    Btn_SetNeigh->OnClick = [this](ui::Component* sender) { Btn_SetNeighClick(sender); };
    Btn_SetRogue->OnClick = [this](ui::Component* sender) { Btn_SetRogueClick(sender); };
    Btn_SetNew->OnClick = [this](ui::Component* sender) { Btn_SetNewClick(sender); };
    Btn_Apply->OnClick = [this](ui::Component* sender) { Btn_ApplyClick(sender); };
    CheckBox_SelectAll->OnClick = [this](ui::Component* sender) { CheckBox_SelectAllClick(sender); };
    RB_MarkAllValid->OnClick = [this](ui::Component* sender) { RB_MarkAllValidClick(sender); };
    RB_MarkAllRogue->OnClick = [this](ui::Component* sender) { RB_MarkAllRogueClick(sender); };
}

void TFM_RogueAP::MakeGroups() {
    // The refresh group binds only its value row, to the hidden combo box that StartScan sets
    // before each command.
    VkSNMPRequest2Edits& refresh =
        Groups.Make(RefreshRequest, {"survey refresh", VarsRogueApRefresh, SVT_SV, 0, Seconds(100), true});
    refresh.BindComboBox(SingleRow::Value, CB_Refresh);
    refresh.SetStatusMemo(StatusBar, 0);
    VkSNMPRequest2Edits& survey =
        Groups.Make(SurveyRequest, {"survey", VarsRogueApSurvey, MVT_UMV, 1, Seconds(100), true});
    survey.BindListView(AP_ListView, false);
    survey.SetStatusMemo(StatusBar, 0);
    // Routes the end of every survey walk to OnRogueSurveyDone, which is where a scan that got as
    // far as walking ends.
    survey.OnGetDone = [this](VkSNMPRequest2Controls*, VkSNMPError* result) { OnRogueSurveyDone(result); };
    // The four action groups differ only in name, table and edit, so one loop makes them; slot is
    // a reference, so Make fills the member pointer itself.
    struct AddTo {
        VkSNMPRequest2Edits*& slot;
        const char* name;
        const VkSNMPVarEntry* table;
        ui::Edit* edit;
    } const addTo[] = {
        {AddToValidRequest, "add to valid", VarsRogueApAddToValid, Ed_Valid},
        {AddToNeighborRequest, "add to neighborhood", VarsRogueApAddToNeighbor, Ed_Neigh},
        {AddToRogueRequest, "add to rogue", VarsRogueApAddToRogue, Ed_Rogue},
        {AddToNewRequest, "add to new", VarsRogueApAddToNew, Ed_New},
    };
    for (const AddTo& group : addTo) {
        Groups.Make(group.slot, {group.name, group.table, SVT_SV, 0, Seconds(100)})
            .BindEdits(SingleRow::Value, "%s", group.edit);
        group.slot->SetStatusMemo(StatusBar, 0);
    }
    VkSNMPRequest2Edits& policy = Groups.Make(PolicyRequest, {"policy", VarsRogueApPolicy, SVT_SV, 0, Seconds(100)});
    policy.BindCheckBox(RogueApPolicyRow::AllNewAsValid, CheckBox_MarkAllValid);
    policy.BindCheckBox(RogueApPolicyRow::UnknownAsRogue, CheckBox_MarkAllRogue);
}

// The survey is walked as the device holds it (no new scan); the action
// objects are read as well, though their values are never used.
void TFM_RogueAP::FormCreate(ui::Component*) {
    // The combo box and LastFilterText start equal, so the first real change of filter is seen as
    // a change.
    SelectText(CB_OperatorType, "All");
    LastFilterText = "All";
    try {
        MakeGroups();
        Groups.BeginLoad();
        StatusBar->ShowMessage(kRefreshing);
        Btn_Detect->SetEnabled(false);
        // When the walk does not start, no completion will come, so EndScan releases the close
        // guard at once.
        if (!Groups.StartRead(*SurveyRequest)) EndScan(Groups.LoadText());
        // The four action groups are read after the walk has started.
        for (VkSNMPRequest2Edits* group : {AddToValidRequest, AddToNeighborRequest, AddToRogueRequest, AddToNewRequest})
            Groups.Read(*group);
        // While the walk still runs its own status messages take over; only when it is idle does
        // the load text replace "Refresh...".
        if (!SurveyRequest->busy && !Groups.LoadText().empty()) StatusBar->ShowMessage(Groups.LoadText());
    } catch (const os::Exception& error) {
        // Any failure while opening still ends the scan, or the page could never close.
        EndScan(error.Message());
    }
}

void TFM_RogueAP::FormShow(ui::Component*) {
    // Detect is disabled while the opening walk runs, so focus goes to it only once it is usable.
    if (Btn_Detect->Enabled()) Btn_Detect->SetFocus();
}

// The page may close only after EndScan has run at least once.
void TFM_RogueAP::FormCloseQuery(ui::Component*, bool& canClose) { canClose = RogueSurveyDone; }

void TFM_RogueAP::FillSurveyList(const std::string& filter) {
    // The caption takes the Type cell, then seven sub-items follow in kColumns order, with the
    // survey index last in the zero-wide column.
    const auto fill = [](const ui::ListItem& walked, ui::ListItem& row) {
        row.SetCaption(CellText(walked, RogueSurveyRow::Type));
        for (int cell : {RogueSurveyRow::Mode, RogueSurveyRow::Channel, RogueSurveyRow::Ssid, RogueSurveyRow::Bssid,
                         RogueSurveyRow::LastSeen, RogueSurveyRow::Status, RogueSurveyRow::Index})
            row.AddSubItem(CellText(walked, cell));
    };
    // Only walked rows whose Type the filter accepts are shown; the filter is captured by
    // reference and used during this call only.
    Survey.Show(*AP_UserListView, fill, [&filter](const ui::ListItem& walked) {
        return SurveyRowListed(filter, CellText(walked, RogueSurveyRow::Type));
    });
}

// Returns a count rather than a flag; callers only compare it with zero.
int TFM_RogueAP::AnyEntryChecked() const {
    int ticked = 0;
    for (int i = 0; i < AP_UserListView->ItemCount(); ++i) ticked += AP_UserListView->Item(i)->Checked() ? 1 : 0;
    return ticked;
}

// Rebuilds the list, offers the mark-all choice only for filters that allow it, and resets that
// choice to Valid only when the text differs from the last one: picking "Rogue" after "All" resets
// it, picking "All" again keeps it.
void TFM_RogueAP::CB_OperatorTypeChange(ui::Component*) {
    const std::string text = CB_OperatorType->Text();
    FillSurveyList(SurveyFilterOf(text));
    EnableControls({RB_MarkAllValid, RB_MarkAllRogue}, MarkAllNewOffered(text));
    if (text != LastFilterText) RB_MarkAllValid->SetChecked(true);
    LastFilterText = text;
    // The rebuilt rows are unticked, so the select-all box is cleared to match.
    CheckBox_SelectAll->SetChecked(false);
}

// Only rows visible under the current filter are ticked or cleared.
void TFM_RogueAP::CheckBox_SelectAllClick(ui::Component*) {
    const bool ticked = CheckBox_SelectAll->Checked();
    for (int i = 0; i < AP_UserListView->ItemCount(); ++i) AP_UserListView->Item(i)->SetChecked(ticked);
}

// Ticks every new access point; other rows keep their ticks.
void TFM_RogueAP::RB_MarkAllValidClick(ui::Component*) {
    for (int i = 0; i < AP_UserListView->ItemCount(); ++i) {
        ui::ListItem* row = AP_UserListView->Item(i);
        if (row->Caption() == kNewType) row->SetChecked(true);
    }
}

// Both radio buttons tick the same rows; which one is checked only matters at Save, where it picks
// the rogue or the valid group.
void TFM_RogueAP::RB_MarkAllRogueClick(ui::Component* sender) { RB_MarkAllValidClick(sender); }

void TFM_RogueAP::Btn_DetectClick(ui::Component*) {
    SelectText(CB_OperatorType, "All");
    // This action carries only the refresh command; StartScan sends it and ends the press.
    WriteAction detect(Groups, "Detect");
    StartScan(detect, RogueScanningText);
}

// Each button passes its action group and the hidden edit bound to that group's value row.
void TFM_RogueAP::Btn_SetValidClick(ui::Component*) { Reclassify(AddToValidRequest, Ed_Valid, "Set as Valid"); }
void TFM_RogueAP::Btn_SetNeighClick(ui::Component*) {
    Reclassify(AddToNeighborRequest, Ed_Neigh, "Set as Neighborhood");
}
void TFM_RogueAP::Btn_SetRogueClick(ui::Component*) { Reclassify(AddToRogueRequest, Ed_Rogue, "Set as Rogue"); }
void TFM_RogueAP::Btn_SetNewClick(ui::Component*) { Reclassify(AddToNewRequest, Ed_New, "Set as New"); }

// Save: the ticked rows become rogue or valid by the "Mark All New ..."
// choice.
void TFM_RogueAP::Btn_ApplyClick(ui::Component*) {
    if (AnyEntryChecked() > 0) {
        // With neither radio button checked, ticked rows send nothing and the press ends here.
        if (RB_MarkAllRogue->Checked())
            Reclassify(AddToRogueRequest, Ed_Rogue, "Save");
        else if (RB_MarkAllValid->Checked())
            Reclassify(AddToValidRequest, Ed_Valid, "Save");
        return;
    }
    // With nothing ticked the page warns, then goes back to the "All" filter and the Valid choice.
    ui::MessageBox(RogueNoEntryText, "Warning", ui::Buttons::Ok);
    SelectText(CB_OperatorType, "All");
    // Called directly so the list is rebuilt under "All" and the select-all box is cleared.
    CB_OperatorTypeChange(this);
    RB_MarkAllValid->SetChecked(true);
}

// One command per ticked row, its survey index as the survey gave it, then
// the scan again within the same press: a refused row stays in front of
// what the scan says.
void TFM_RogueAP::Reclassify(VkSNMPRequest2Edits* group, ui::Edit* indexEdit, const std::string& press) {
    // Checked here as well because the four "Set as ..." buttons come straight to this method.
    if (AnyEntryChecked() == 0) {
        ui::MessageBox(RogueNoEntryText, "Warning", ui::Buttons::Ok);
        return;
    }
    // The group is null when opening failed before MakeGroups made it.
    if (group == nullptr) return;
    WriteAction mark(Groups, press);
    for (int i = 0; i < AP_UserListView->ItemCount(); ++i) {
        // The index is taken by visible position, so visible row i and walked index i must come
        // from the same FillSurveyList pass; rows without an index are skipped.
        const std::string index = Survey.IndexAt(i);
        if (!AP_UserListView->Item(i)->Checked() || index.empty()) continue;
        // The edit is overwritten for each ticked row, so its text must be set before each
        // command: three ticked rows mean three commands with three indexes.
        indexEdit->SetText(index);
        mark.Command(*group, {SingleRow::Value});
    }
    // Clears the walked survey so the rescan fills the hidden list from empty.
    AP_ListView->ClearItems();
    StartScan(mark, RogueSavingText);
    // Matches OnRogueSurveyDone, which fills the visible list under "all".
    SelectText(CB_OperatorType, "All");
}

// The refresh command, then the survey walk; the press ends with the
// command, and its failure stays in front of what the walk says.
void TFM_RogueAP::StartScan(WriteAction& action, const std::string& noticeText) {
    // Without a refresh group nothing is disabled, so nothing needs releasing.
    if (RefreshRequest == nullptr) return;
    EnableSurveyControls(false);
    Groups.BeginLoad();
    // Assigning a new notice destroys any one still held.
    Notice = std::make_unique<WaitNotice>(this, kPleaseWait, noticeText);
    CB_Refresh->SetItemIndex(kRefreshItem);
    const bool refreshed = action.Command(*RefreshRequest, {SingleRow::Value});
    const std::string end = action.EndText(kRefreshSent, "");
    // A refused refresh ends the scan with the action's text and no walk follows.
    if (!refreshed) return EndScan(end);
    StatusBar->ShowMessage(end);
    // A walk that does not start ends the scan with the load text, since no completion will
    // arrive.
    if (!Groups.StartRead(*SurveyRequest)) EndScan(Groups.LoadText());
}

void TFM_RogueAP::OnRogueSurveyDone(VkSNMPError* result) {
    if (result->code != VK_OK) {
        // A failed walk leaves the visible list as it was and ends the scan with the failure text.
        EndScan(Groups.FailureText(result->text));
        return;
    }
    FillSurveyList("all");
    RB_MarkAllValid->SetChecked(true);
    // EndScan re-enables the select-all box when rows exist; it is then cleared, since the rebuilt
    // rows are unticked.
    EndScan(Groups.EndText(kGetOk));
    CheckBox_SelectAll->SetChecked(false);
}

void TFM_RogueAP::EndScan(const std::string& status) {
    // Every exit releases the notice and the close guard before the controls come back.
    Notice.reset();
    RogueSurveyDone = true;
    EnableSurveyControls(true);
    StatusBar->ShowMessage(status);
}

// Detect waits for a survey walk still running: a second walk would only
// supersede it.
void TFM_RogueAP::EnableSurveyControls(bool enabled) {
    // Detect stays off while the survey group is busy, whatever `enabled` says.
    const bool walking = SurveyRequest != nullptr && SurveyRequest->busy;
    Btn_Detect->SetEnabled(enabled && !walking);
    EnableControls({Btn_SetValid, Btn_SetNeigh, Btn_SetNew, Btn_SetRogue, Btn_Apply, CB_OperatorType, AP_ListView,
                    RB_MarkAllValid, RB_MarkAllRogue},
                   enabled);
    // Select all is only offered when the visible list has rows to tick.
    CheckBox_SelectAll->SetEnabled(enabled && AP_UserListView->ItemCount() > 0);
}

