/*
 * Builds and drives the Schedule page: a rule editor and a rule list sit over hidden lists, edits
 * and combo boxes that SNMP groups bind to. Opening reads the AP mode, the SSID names, the
 * schedule status and the node states, and starts a walk of the rule list whose completion goes to
 * ScheduleListGetDone. The status combo box switches every editing control on or off. EditMode is
 * 0 while a new rule is typed and 1 once a listed rule is chosen, and only mode 1 makes Delete
 * usable. Clicking a listed rule loads it into the editors through LoadRule, which also keeps what
 * the device stores in loaded_.
 */
#include "pages/wireless/schedule_page.h"

#include "pages/common/control_helpers.h"
#include "pages/common/page_controls.h"
#include "platform/os/exception.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/page_control.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/status_bar.h"
#include "shell/mib_tables.h"

TFM_Scheduling* FM_Scheduling = nullptr;

namespace {

// The item of CBox_ScheduleStatus that StatusEnabled treats as on; any other item turns the
// editing controls off.
constexpr int kEnableItem = 1;  // of OptDot11ScheduleStatus
// Applied to the name edit in FormCreate.
constexpr int kNameLength = 32;
// Two characters per time edit, so a start of 9:05 is typed as "9" and "05".
constexpr int kTimeLength = 2;
// Compared with the hidden AP-mode combo box's text after the mode is read.
const char* const kWirelessClient = "Wireless Client";  // of OptDot11ApMode2
// Compared with the walked Overnight and NodeStatus cells.
const char* const kEnabled = "enable";                   // of OptDot11ScheduleListNodeStatus

// Only the height is fixed; callers choose the width to fit each caption.
ui::RadioButton* NewRadioButton(ui::Control* parent, const char* name, const char* caption, int left, int top,
                                int width) {
    auto* button = new ui::RadioButton(parent);
    button->SetName(name);
    button->SetCaption(caption);
    button->SetBounds(left, top, width, 17);
    return button;
}

}  // namespace

TFM_Scheduling::TFM_Scheduling(ui::Component* owner) : ui::Form(owner) {
    SetupPageForm(*this, "FM_Scheduling", "Advanced \\ Schedule", 560, 474);
    BuildControls();
    ConnectHandlers();
    // Set before the groups exist; FormCreate sets the index again once the SSID names are read.
    Cbox_SchIndex->SetItemIndex(0);
    Ed_ScheduleNodeStatus->SetText("0");
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
}

// ---- the form -------------------------------------------------------------------

void TFM_Scheduling::BuildControls() {
    PageControl1 = new ui::PageControl(this);
    PageControl1->SetName("PageControl1");
    PageControl1->SetBounds(4, 4, 552, 410);
    TabSheet1 = new ui::TabSheet(PageControl1);
    TabSheet1->SetName("TabSheet1");
    TabSheet1->SetCaption("Wireless Schedule Setting");
    PlaceControls(TabSheet1, {
                                 {Lb_ScheduleStatus, "Lb_ScheduleStatus", "Wrieless Schedule", 12, 14},
                                 {CBox_ScheduleStatus, "CBox_ScheduleStatus", 130, 10, 100},
                             });
    BuildRuleControls();
    BuildListControls();
    PlaceControls(this, {{Btn_Apply, "Btn_Apply", "Save", 242, 420, 75}});
    StatusBar1 = NewStatusBar(this, "StatusBar1", 560);

    // Schedule_ListView holds the walked rules and LV_SSID the SSID names; both stay hidden and
    // only feed the visible controls.
    Schedule_ListView = NewListView(this, "Schedule_ListView", 0, 0, 10, 10);
    LV_SSID = NewListView(this, "LV_SSID", 0, 0, 10, 10);
    Ed_day = NewHiddenEdit(this, "Ed_day");
    Ed_StartTime = NewHiddenEdit(this, "Ed_StartTime");
    Ed_EndTime = NewHiddenEdit(this, "Ed_EndTime");
    Ed_DeleteName = NewHiddenEdit(this, "Ed_DeleteName");
    Ed_ScheduleSSIDIndex = NewHiddenEdit(this, "Ed_ScheduleSSIDIndex");
    Ed_ScheduleNodeStatus = NewHiddenEdit(this, "Ed_ScheduleNodeStatus");
    CB_ScheduleAction = NewHiddenComboBox(this, "CB_ScheduleAction");
    CB_APMode = NewHiddenComboBox(this, "CB_APMode");
    CB_Wireless = NewHiddenComboBox(this, "CB_Wireless", OptDot11ScheduleListWirelessStatus);
    // One hidden combo box per rule node, bound to the node-status group by the same position k.
    for (int k = 0; k < kScheduleNodeCount; ++k)
        CB_NoteStatus[k] = NewHiddenComboBox(this, "CB_NoteStatus" + std::to_string(k + 1));
    ShowControls({Schedule_ListView, LV_SSID}, false);
}

void TFM_Scheduling::BuildRuleControls() {
    GroupBox_AddRule = NewGroupBox(TabSheet1, "GroupBox_AddRule", "Add Schedule Rule", 8, 40, 532, 172);
    PlaceControls(GroupBox_AddRule, {
                                        {Lb_ScheduleName, "Lb_ScheduleName", "Name", 12, 24},
                                        {Ed_ScheduleName, "Ed_ScheduleName", 90, 20, 150},
                                        {Lb_SchIndex, "Lb_SchIndex", "SSID Index", 256, 24},
                                        {Cbox_SchIndex, "Cbox_SchIndex", 320, 20, 100},
                                        {Ed_SchSsid, "Ed_SchSsid", 426, 20, 96},
                                        {Lb_Day, "Lb_Day", "Day(s)", 12, 54},
                                        {Lb_Time, "Lb_Time", "Time of Day", 12, 110},
                                        {CheckBox_AllDay, "CheckBox_AllDay", "All Day(s) - 24hrs", 90, 108, 140},
                                        {chk_Over, "chk_Over", "Overnight", 250, 108, 90},
                                        {Lb_Start, "Lb_Start", "Start Time", 12, 140},
                                        {Ed_StartHour, "Ed_StartHour", 90, 136, 28},
                                        {Lb_StartColon, "Lb_StartColon", ":", 121, 140},
                                        {Ed_StartMinute, "Ed_StartMinute", 128, 136, 28},
                                        {Lb_End, "Lb_End", "End Time", 172, 140},
                                        {Ed_EndHour, "Ed_EndHour", 230, 136, 28},
                                        {Lb_EndColon, "Lb_EndColon", ":", 261, 140},
                                        {Ed_EndMinute, "Ed_EndMinute", 268, 136, 28},
                                        {Lb_TimeFormat, "Lb_TimeFormat", "(hour:minute, 24 hour time) ", 304, 140},
                                        {Btn_Add, "Btn_Add", "Add", 446, 52, 76},
                                        {Btn_Clear, "Btn_Clear", "Clear", 446, 84, 76},
                                    });
    // Select Day(s) is the default, so the day boxes start enabled and unticked.
    RB_Week = NewRadioButton(GroupBox_AddRule, "RB_Week", "All Week ", 90, 52, 90);
    RB_Day = NewRadioButton(GroupBox_AddRule, "RB_Day", "Select Day(s)", 190, 52, 120);
    RB_Day->SetChecked(true);
    ui::CheckBox** boxes[] = {&CheckBox_Sun, &CheckBox_Mon, &CheckBox_Tue, &CheckBox_Wed,
                              &CheckBox_Thu, &CheckBox_Fri, &CheckBox_Sat};
    // ScheduleDayNames must follow the Sunday-first order of boxes, since it names both the
    // control and its caption; the boxes sit 50 pixels apart, Sunday at 90 and Saturday at 390.
    for (int day = 0; day < kWeekDays; ++day) {
        const std::string name = ScheduleDayNames[day];
        *boxes[day] = NewCheckBox(GroupBox_AddRule, "CheckBox_" + name, name, 90 + day * 50, 78, 48);
    }
    for (ui::Edit* edit : {Ed_StartHour, Ed_StartMinute, Ed_EndHour, Ed_EndMinute}) edit->SetMaxLength(kTimeLength);
    // Shows the name of the SSID the index combo box picks and is never typed into.
    MakeDisplayOnly(*Ed_SchSsid);
}

void TFM_Scheduling::BuildListControls() {
    GroupBox_RuleList = NewGroupBox(TabSheet1, "GroupBox_RuleList", "Schedule Rule List", 8, 218, 532, 160);
    User_ListView = NewListView(GroupBox_RuleList, "User_ListView", 10, 20, 428, 112);
    // A row's tick mirrors the rule's node status when the list is filled.
    User_ListView->SetCheckBoxes(true);
    // "Name" and "Time Frame" as designed; the others share what is left of
    // the list's width once a vertical scroll bar takes its part (with all
    // eight rules listed the list scrolls), so that every column is in view,
    // "SSID Index" shows "Primary SSID" whole and "Days" a choice of three
    // days ("Mon,Wed,Fri"); an SSID's name shows its start.
    const std::pair<const char*, int> columns[] = {{"Name", 100}, {"SSID Index", 66}, {"SSID ", 36},
                                                   {"Days", 62},  {"Time Frame", 100}, {"Wireless", 48}};
    // The widths add up to 412 of the list's 428 pixels, leaving 16 for the vertical scroll bar.
    for (const auto& [caption, width] : columns) User_ListView->AddColumn(caption, width);
    PlaceControls(GroupBox_RuleList,
                  {
                      {lbl_overshow, "lbl_overshow", "+: To the end time of the next day overnight. ", 10, 138},
                      {Btn_Del, "Btn_Del", "Delete", 446, 20, 76},
                  });
}

void TFM_Scheduling::ConnectHandlers() {
    CBox_ScheduleStatus->OnChange = [this](ui::Component* sender) { CBox_ScheduleStatusChange(sender); };
    Cbox_SchIndex->OnChange = [this](ui::Component* sender) { Cbox_SchIndexChange(sender); };
    LV_SSID->OnClick = [this](ui::Component* sender) { LV_SSIDClick(sender); };
    User_ListView->OnClick = [this](ui::Component* sender) { User_ListViewClick(sender); };
    RB_Week->OnClick = [this](ui::Component* sender) { RB_WeekClick(sender); };
    RB_Day->OnClick = [this](ui::Component* sender) { RB_DayClick(sender); };
    CheckBox_AllDay->OnClick = [this](ui::Component* sender) { CheckBox_AllDayClick(sender); };
    Btn_Add->OnClick = [this](ui::Component* sender) { Btn_AddClick(sender); };
    Btn_Del->OnClick = [this](ui::Component* sender) { Btn_DelClick(sender); };
    Btn_Clear->OnClick = [this](ui::Component* sender) { Btn_ClearClick(sender); };
    Btn_Apply->OnClick = [this](ui::Component* sender) { Btn_ApplyClick(sender); };
}

// Sunday first, matching the days array that ParseScheduleDays returns.
std::vector<ui::CheckBox*> TFM_Scheduling::DayBoxes() const {
    return {CheckBox_Sun, CheckBox_Mon, CheckBox_Tue, CheckBox_Wed, CheckBox_Thu, CheckBox_Fri, CheckBox_Sat};
}

// What the status switches on and off (Save stays usable either way).
std::vector<ui::Control*> TFM_Scheduling::EditingControls() const {
    std::vector<ui::Control*> controls = {Cbox_SchIndex, Ed_ScheduleName, RB_Week,      RB_Day,         CheckBox_AllDay,
                                          Ed_StartHour,  Ed_StartMinute,  Ed_EndHour,   Ed_EndMinute,   CB_Wireless,
                                          Btn_Add,       Btn_Clear,       Btn_Del,      User_ListView,  chk_Over};
    // The day boxes are added last, so turning the status on enables them as well.
    for (ui::CheckBox* box : DayBoxes()) controls.push_back(box);
    return controls;
}

// ---- opening ----------------------------------------------------------------------

void TFM_Scheduling::MakeGroups() {
    VkSNMPRequest2Edits& mode = Groups.Make(ModeRequest, {"AP mode", VarsWirelessBasic, MVT_SV, 0, Seconds(20)});
    // Only the AP-mode row stays readable and writable; the other basic rows are marked invalid.
    SetRowAccess(mode,
                 {WirelessBasicRow::Ssid, WirelessBasicRow::SsidBroadcast, WirelessBasicRow::Channel,
                  WirelessBasicRow::ChannelList, WirelessBasicRow::AutoChannelScan, WirelessBasicRow::Band,
                  WirelessBasicRow::ChannelWidth},
                 VkSNMPAccess::invalid);
    SetRowAccess(mode, {WirelessBasicRow::ApMode}, VkSNMPAccess::readwrite);
    // The mode lands in a hidden combo box that FormCreate compares with kWirelessClient.
    mode.BindComboBox(WirelessBasicRow::ApMode, CB_APMode);

    // The SSID names fill the hidden list; the page shows the chosen one.
    Groups.Make(SsidNameRequest, {"SSID names", VarsScheduleMssidSsid, MVT_UMV, 0, Seconds(100)})
        .BindListView(LV_SSID, false);
    // The status is read by a walk with a long time-out, as the device wants.
    Groups.Make(StatusRequest, {"schedule status", VarsScheduleStatus, MVT_UMV, 0, Seconds(500)})
        .BindComboBox(SingleRow::Value, CBox_ScheduleStatus);
    // What Save compares the switch with is the value the walk showed.
    StatusRequest->request.keepLastRowAtWalkEnd = true;

    // Binds each stored part of a rule to a control; the days, times, name, node status and action
    // go through hidden edits and combo boxes.
    VkSNMPRequest2Edits& rule = Groups.Make(RuleRequest, {"schedule rule", VarsScheduleRule, SVT_SV, 0, Seconds(500), true});
    rule.BindEdits(ScheduleRuleRow::Name, "%s", Ed_ScheduleName);
    rule.BindEdits(ScheduleRuleRow::Days, "%s", Ed_day);
    rule.BindCheckBox(ScheduleRuleRow::AllDay, CheckBox_AllDay);
    rule.BindEdits(ScheduleRuleRow::StartTime, "%s", Ed_StartTime);
    rule.BindEdits(ScheduleRuleRow::EndTime, "%s", Ed_EndTime);
    rule.BindComboBox(ScheduleRuleRow::SsidIndex, Cbox_SchIndex);
    rule.BindEdits(ScheduleRuleRow::NodeStatus, "%s", Ed_ScheduleNodeStatus);
    rule.BindCheckBox(ScheduleRuleRow::Overnight, chk_Over);
    rule.BindComboBox(ScheduleRuleRow::Action, CB_ScheduleAction);
    rule.SetStatusMemo(StatusBar1, 0);

    VkSNMPRequest2Edits& list = Groups.Make(ListRequest, {"schedule rules", VarsScheduleList, MVT_UMV, 1, Seconds(500), true});
    list.BindListView(Schedule_ListView, false);
    // Rules reads the walked rows from this group, for FillScheduleList and User_ListViewClick.
    Rules.Use(list);
    list.SetStatusMemo(StatusBar1, 0);
    // Routes the end of the rule walk to ScheduleListGetDone.
    list.OnGetDone = [this](VkSNMPRequest2Controls*, VkSNMPError* result) { ScheduleListGetDone(result); };

    VkSNMPRequest2Edits& nodes =
        Groups.Make(NodeStatusRequest, {"rule states", VarsScheduleNodeStatus, MVT_SV, 0, Seconds(100)});
    // Node k's state goes to CB_NoteStatus[k], so the two counts must agree.
    for (int k = 0; k < kScheduleNodeCount; ++k) nodes.BindComboBox(k, CB_NoteStatus[k]);
    for (VkSNMPRequest2Edits* group : {ModeRequest, SsidNameRequest, StatusRequest, NodeStatusRequest})
        group->SetStatusMemo(StatusBar1, 0);
    // The mode locks the schedule's status; the SSID names fill the index
    // list; the rules and their states fill the rule list.
    Groups.Serves(*ModeRequest, *CBox_ScheduleStatus);
    Groups.NameField(*ModeRequest, WirelessBasicRow::ApMode, "AP mode");  // a value the page shows nowhere
    Groups.Serves(*SsidNameRequest, *Cbox_SchIndex);
    for (VkSNMPRequest2Edits* group : {ListRequest, NodeStatusRequest}) Groups.Serves(*group, *GroupBox_RuleList);
}

void TFM_Scheduling::FormCreate(ui::Component*) {
    try {
        MakeGroups();
        Groups.BeginLoad();
        // The mode is read first so its value is in CB_APMode when the Wireless Client check below
        // runs.
        Groups.Read(*ModeRequest);
        Groups.Read(*SsidNameRequest);
        // The SSID names have just been read, so index 0 now picks a real name.
        Cbox_SchIndex->SetItemIndex(0);
        Groups.Read(*StatusRequest);
        // Only starts the walk; the rule list is filled when it ends, not here.
        Groups.StartRead(*ListRequest);
        StatusBar1->ShowMessage(Groups.LoadText());
    } catch (const os::Exception& error) {
        StatusBar1->ShowMessage(error.Message());
    }
    // Runs even when the reads failed, so the editors are always left in a known state.
    CB_Wireless->SetItemIndex(0);
    Ed_ScheduleName->SetMaxLength(kNameLength);
    // Empties the editors whatever the reads bound to them.
    for (ui::Edit* edit : {Ed_ScheduleName, Ed_StartHour, Ed_StartMinute, Ed_EndHour, Ed_EndMinute}) edit->SetText("");
    // Applies the status that was read to every editing control, then shows the chosen SSID's
    // name.
    CBox_ScheduleStatusChange(this);
    Cbox_SchIndexChange(this);
    if (CB_APMode->Text() == kWirelessClient) {
        // The device keeps its schedule status in Wireless Client mode.
        CBox_ScheduleStatus->SetEnabled(false);
        // CBox_ScheduleStatus is not among EditingControls, so this call keeps it disabled while
        // it applies the read status to the editors.
        CBox_ScheduleStatusChange(this);
    }
}

// ---- the editing controls -----------------------------------------------------------

bool TFM_Scheduling::StatusEnabled() const { return CBox_ScheduleStatus->ItemIndex() == kEnableItem; }

// Turns every editing control on or off by the status; the SSID name stays display-only and Save
// stays usable.
void TFM_Scheduling::CBox_ScheduleStatusChange(ui::Component*) {
    const bool enabled = StatusEnabled();
    for (ui::Control* control : EditingControls()) control->SetEnabled(enabled);
    Ed_SchSsid->SetEnabled(false);
    Btn_Apply->SetEnabled(true);
    if (!enabled) return;
    // What the day and all-day choices hold disabled stays so.
    if (RB_Week->Checked()) RB_WeekClick(this);
    if (CheckBox_AllDay->Checked()) CheckBox_AllDayClick(this);
    // Back to adding: Delete stays off until a listed rule is clicked again.
    SetEditMode(0);
}

// Delete needs both the status on and a listed rule chosen (mode 1); Add and Clear only need the
// status on.
void TFM_Scheduling::SetEditMode(int mode) {
    EditMode = mode;
    const bool enabled = StatusEnabled();
    EnableControls({Btn_Add, Btn_Clear}, enabled);
    Btn_Apply->SetEnabled(true);
    Btn_Del->SetEnabled(enabled && mode == 1);
}

void TFM_Scheduling::Cbox_SchIndexChange(ui::Component* sender) {
    // Stores the combo box's position as text, so no selection becomes "-1".
    Ed_ScheduleSSIDIndex->SetText(std::to_string(Cbox_SchIndex->ItemIndex()));
    LV_SSIDClick(sender);
}

void TFM_Scheduling::LV_SSIDClick(ui::Component*) {
    const int position = Cbox_SchIndex->ItemIndex();
    // A position outside the names read (index 3 with two names) selects nothing and leaves the
    // name empty.
    ui::ListItem* row = position >= 0 && position < LV_SSID->ItemCount() ? LV_SSID->Item(position) : nullptr;
    if (row != nullptr) row->SetSelected(true);
    Ed_SchSsid->SetText(row != nullptr ? row->Caption() : std::string());
    Ed_SchSsid->SetEnabled(false);
}

// All Week ticks every day box and locks it; unchecked, nothing changes.
void TFM_Scheduling::RB_WeekClick(ui::Component*) {
    if (!RB_Week->Checked()) return;
    for (ui::CheckBox* box : DayBoxes()) {
        box->SetChecked(true);
        box->SetEnabled(false);
    }
}

// Unlocks the day boxes and clears every tick; LoadRule relies on this clearing before it ticks
// the parsed days. With the status off nothing changes.
void TFM_Scheduling::RB_DayClick(ui::Component*) {
    if (!RB_Day->Checked() || !StatusEnabled()) return;
    for (ui::CheckBox* box : DayBoxes()) {
        box->SetEnabled(true);
        box->SetChecked(false);
    }
}

// All day empties and locks the four time edits and the overnight box.
void TFM_Scheduling::CheckBox_AllDayClick(ui::Component*) {
    if (CheckBox_AllDay->Checked()) {
        for (ui::Edit* edit : {Ed_StartHour, Ed_StartMinute, Ed_EndHour, Ed_EndMinute}) {
            edit->SetText("");
            edit->SetEnabled(false);
        }
        chk_Over->SetEnabled(false);
        return;
    }
    // Unchecking re-enables the times only when the all-day box itself is enabled, so with the
    // status off they stay locked.
    if (!CheckBox_AllDay->Enabled()) return;
    EnableControls({Ed_StartHour, Ed_StartMinute, Ed_EndHour, Ed_EndMinute, chk_Over}, true);
}

void TFM_Scheduling::Btn_ClearClick(ui::Component* sender) {
    RB_Day->SetChecked(true);
    CheckBox_AllDay->SetChecked(false);
    Cbox_SchIndex->SetItemIndex(0);
    LV_SSIDClick(sender);
    for (ui::Edit* edit : {Ed_ScheduleName, Ed_StartHour, Ed_StartMinute, Ed_EndHour, Ed_EndMinute}) edit->SetText("");
    // RB_Day is checked now, so RB_WeekClick returns at once and RB_DayClick unlocks and clears
    // the day boxes.
    RB_WeekClick(sender);
    RB_DayClick(sender);
    User_ListView->SetSelected(nullptr);
    Schedule_ListView->SetSelected(nullptr);
    Ed_DeleteName->SetText("");
    // Forgets the loaded rule, so nothing stored is named any longer.
    loaded_ = LoadedRule{};
    Btn_Del->SetEnabled(false);
    // Set directly rather than through SetEditMode, so Add and Clear keep their state.
    EditMode = 0;
    chk_Over->SetChecked(false);
}

ScheduleTimes TFM_Scheduling::TypedTimes() const {
    // In ScheduleTimes order: start hour, start minute, end hour, end minute.
    return {Ed_StartHour->Text(), Ed_StartMinute->Text(), Ed_EndHour->Text(), Ed_EndMinute->Text()};
}

void TFM_Scheduling::ShowTimes(const ScheduleTimes& times) {
    Ed_StartHour->SetText(times.startHour);
    Ed_StartMinute->SetText(times.startMinute);
    Ed_EndHour->SetText(times.endHour);
    Ed_EndMinute->SetText(times.endMinute);
}

ui::Edit* TFM_Scheduling::TimeEdit(TimeField field) const {
    switch (field) {
    case TimeField::StartHour: return Ed_StartHour;
    case TimeField::StartMinute: return Ed_StartMinute;
    case TimeField::EndHour: return Ed_EndHour;
    case TimeField::EndMinute: return Ed_EndMinute;
    case TimeField::None: break;
    }
    // TimeField::None has no edit and gives null.
    return nullptr;
}

// ---- the list -------------------------------------------------------------------------

void TFM_Scheduling::FillScheduleList() {
    Rules.Show(*User_ListView, [](const ui::ListItem& walked, ui::ListItem& row) {
        // The caption and five sub-items fill the six columns in order.
        row.SetCaption(CellText(walked, ScheduleListRow::Name));
        // An index outside 0..7 leaves its cell empty; the other cells keep their columns.
        row.AddSubItem(ScheduleSsidIndexText(ScheduleNumber(CellText(walked, ScheduleListRow::SsidIndex), 0)));
        row.AddSubItem(CellText(walked, ScheduleListRow::Ssid));
        row.AddSubItem(CellText(walked, ScheduleListRow::Days));
        const bool overnight = CellText(walked, ScheduleListRow::Overnight) == kEnabled;
        // An overnight rule's time frame gets a trailing "+", the mark lbl_overshow explains.
        row.AddSubItem(CellText(walked, ScheduleListRow::TimeFrame) + (overnight ? "+" : ""));
        row.AddSubItem(CellText(walked, ScheduleListRow::WirelessStatus));
        // The tick shows whether the rule's node status is enabled.
        row.SetChecked(CellText(walked, ScheduleListRow::NodeStatus) == kEnabled);
    });
}

std::vector<ListedRule> TFM_Scheduling::ListedRules() const {
    std::vector<ListedRule> rules;
    for (int i = 0; i < Schedule_ListView->ItemCount(); ++i) {
        const ui::ListItem& walked = *Schedule_ListView->Item(i);
        // Each entry keeps the walked caption, the Name cell and the SSID index, read with 0 as
        // the fallback.
        rules.push_back({walked.Caption(), CellText(walked, ScheduleListRow::Name),
                         ScheduleNumber(CellText(walked, ScheduleListRow::SsidIndex), 0)});
    }
    return rules;
}

void TFM_Scheduling::User_ListViewClick(ui::Component* sender) {
    const ui::ListItem* walked = Rules.ChosenRow(*User_ListView);
    // No chosen row clears the hidden selection and the loaded rule and returns to adding.
    if (walked == nullptr) {
        Schedule_ListView->SetSelected(nullptr);
        loaded_ = LoadedRule{};
        SetEditMode(0);
        return;
    }
    LoadRule(*walked);
    // LoadRule sets the SSID name's text, so it is made display-only again.
    Ed_SchSsid->SetEnabled(false);
    // Run after LoadRule has set the all-day box, so the time edits are emptied and locked, or
    // unlocked, to match the rule.
    CheckBox_AllDayClick(sender);
    SetEditMode(1);
}

// Shows a walked rule in the editing controls and keeps what the device
// stores of it (a delete names the stored rule, whatever is edited since).
void TFM_Scheduling::LoadRule(const ui::ListItem& walked) {
    // SetSelected takes a non-const item; the walked row is selected in the hidden list.
    Schedule_ListView->SetSelected(const_cast<ui::ListItem*>(&walked));
    const std::string name = CellText(walked, ScheduleListRow::Name);
    const bool overnight = CellText(walked, ScheduleListRow::Overnight) == kEnabled;
    // What the device stores: walked caption, name, overnight, whether the node is enabled, and
    // the wireless status.
    loaded_ = {walked.Caption(), name, overnight, CellText(walked, ScheduleListRow::NodeStatus) == kEnabled,
               CellText(walked, ScheduleListRow::WirelessStatus)};
    Ed_ScheduleName->SetText(name);
    // The delete names the stored rule even if the name edit is changed afterwards.
    Ed_DeleteName->SetText(name);
    // A cell that does not read as a number gives -1, which leaves the index combo box with no
    // selection.
    SelectedSsidIndex = ScheduleNumber(CellText(walked, ScheduleListRow::SsidIndex), -1);
    Cbox_SchIndex->SetItemIndex(SelectedSsidIndex);
    Ed_SchSsid->SetText(CellText(walked, ScheduleListRow::Ssid));

    const ParsedScheduleDays days = ParseScheduleDays(CellText(walked, ScheduleListRow::Days));
    // A whole week checks All Week and locks every box; otherwise Select Day(s) clears the boxes
    // first and then ticks only the parsed days.
    if (days.allWeek) {
        RB_Week->SetChecked(true);
        RB_WeekClick(this);
    } else {
        RB_Day->SetChecked(true);
        RB_DayClick(this);
        const std::vector<ui::CheckBox*> boxes = DayBoxes();
        for (int day = 0; day < kWeekDays; ++day)
            if (days.days[static_cast<size_t>(day)]) boxes[static_cast<size_t>(day)]->SetChecked(true);
    }
    const ParsedTimeFrame frame = ParseScheduleTimeFrame(CellText(walked, ScheduleListRow::TimeFrame));
    CheckBox_AllDay->SetChecked(frame.allDay);
    // An all-day frame leaves the time edits as they are; User_ListViewClick then empties them
    // through CheckBox_AllDayClick.
    if (!frame.allDay) ShowTimes(frame.times);
    chk_Over->SetChecked(overnight);
}

