// The Schedule page's writes: Add (a new rule, or a loaded rule changed by a
// delete and then an add), Delete, Save of the status and the rules' states,
// each one write action, and what the list read after them says.

#include <memory>
#include <utility>

#include "library/common/messages.h"
#include "pages/common/write_action.h"
#include "pages/wireless/schedule_page.h"
#include "platform/os/exception.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_view.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/status_bar.h"
#include "shell/input_validators.h"

namespace {

constexpr int kDeleteItem = 0;  // of OptDot11ScheduleAction
constexpr int kAddItem = 1;
constexpr int kEnableItem = 1;  // of OptDot11ScheduleListNodeStatus

const char* const kSaveOk = "Save OK!";
const char* const kSaveFail = "Save Fail!";
const char* const kDeleteOk = "Delete OK!";

// A delete names the rule as stored: its name, SSID index and overnight flag.
const std::vector<int> kDeleteRows = {ScheduleRuleRow::Name, ScheduleRuleRow::SsidIndex, ScheduleRuleRow::Overnight,
                                      ScheduleRuleRow::Action};

std::string RuleName(const std::string& name) { return "rule \"" + name + "\""; }

// What a changed rule cannot keep: the device adds every rule with its
// wireless on, and the rule scalars have no wireless status to write.
constexpr char kWirelessOn[] = "on";  // of OptDot11ScheduleListWirelessStatus
std::string WirelessNotKeptText(const std::string& rule, const std::string& wireless) {
    return "The " + RuleName(rule) + " has its wireless \"" + wireless +
           "\", which a changed rule cannot keep: the device adds a rule with its wireless on. "
           "Delete the rule and add it again to change it.";
}

}  // namespace

// ---- checks -------------------------------------------------------------------------

// The checks of the rule as typed, in the page's order: a changed rule's
// wireless status the rewrite can keep (before anything is deleted), one
// rule per SSID (a changed rule may keep its own), the name, the days, then
// the times unless the rule lasts all day. The rule object is never read: every field is the
// user's entry and every check runs.
std::vector<FieldCheck> TFM_Scheduling::RuleChecks() {
    const bool replacing = EditMode == 1 && !loaded_.index.empty();
    const bool taken = SsidIndexTaken(ListedRules(), Cbox_SchIndex->ItemIndex(), replacing ? loaded_.index : std::string());
    const auto name = [this] { return Ed_ScheduleName->Text(); };
    const char* const field = "Name";
    bool anyDay = false;
    for (const ui::CheckBox* box : DayBoxes()) anyDay = anyDay || box->Checked();
    const bool daysMissing = RB_Day->Checked() && !anyDay;
    // The times: only the empty-field check (which names no field) comes
    // before the zero fill.
    const ScheduleTimes typed = TypedTimes();
    const ScheduleTimes filled = ZeroFilled(typed);
    const TimeRefusal times = CheckScheduleTimes(typed, filled, chk_Over->Checked());
    const bool allDay = CheckBox_AllDay->Checked();
    ui::Edit* timeEdit = TimeEdit(times.field);
    const bool wirelessKept = !replacing || loaded_.wireless == kWirelessOn;
    return {
        {"Wireless", [wirelessKept] { return wirelessKept; }, WirelessNotKeptText(loaded_.name, loaded_.wireless),
         "Warning"},
        {"SSID", [taken] { return !taken; }, "The SSID has been exist already.", "Warning"},
        {field, [name] { return !name().empty(); }, "The Name field can not be blank.", "Warning", Ed_ScheduleName},
        {field, [name] { return name()[0] != ' '; }, "The first character can't be blank.", "Error", Ed_ScheduleName},
        {field, [name] { return IsAsciiText(name()); },
         "There are some invalid characters in the Name field.Please check it.", "Warning", Ed_ScheduleName},
        {"Day", [daysMissing] { return !daysMissing; }, "Please Select Day(s)", "Warning"},
        {"Time",
         [this, allDay, times, filled] {
             if (allDay) return true;
             if (times.field != TimeField::None || times.text.empty()) ShowTimes(filled);
             return times.text.empty();
         },
         times.text, "Warning", timeEdit, nullptr, -1, timeEdit != nullptr},
    };
}

// ---- Add and Delete -----------------------------------------------------------------

// What every write of a rule needs: the list it is chosen from read whole
// (the rule object itself is never read), and the action it writes.
void TFM_Scheduling::PlanRuleAction(WriteAction& action, const std::string& rule) {
    action.Needs({{RuleRequest, ListRequest}});
    action.Derive(*RuleRequest, ScheduleRuleRow::Action, rule);
}

// A changed rule is checked whole first, then its stored version deleted;
// the add goes only once the delete was taken, and a failed add names the
// rule that is now gone.
void TFM_Scheduling::Btn_AddClick(ui::Component* sender) {
    if (RuleRequest->busy) return;
    const bool replacing = EditMode == 1 && !loaded_.index.empty();
    WriteAction add(Groups, "Add");
    PlanRuleAction(add, replacing ? "a changed rule is deleted as stored, then added" : "Add writes the action add");
    add.Checks(RuleChecks());
    PlanNewRule(add, replacing);
    if (!add.Begin()) return add.ShowEnd(*StatusBar1, kSaveOk, kSaveFail);
    if (replacing && !DeleteLoadedRule(add)) return EndRuleWrite(add, kSaveOk);
    const std::string replaced = loaded_.name;
    if (!WriteNewRule(add, replacing) && replacing)
        ui::MessageBox("The rule \"" + replaced + "\" was deleted, but its changed settings could not be added: " +
                           RuleRequest->request.Failure().text,
                       "Error");
    EndRuleWrite(add, kSaveOk);
    Btn_ClearClick(sender);
}

// The new rule is the user's whole entry: the days and times the hidden
// edits take from the day and time controls, whether it runs all day; its
// state on, or for a changed rule the state the rule held.
void TFM_Scheduling::PlanNewRule(WriteAction& add, bool replacing) {
    for (int row : {ScheduleRuleRow::Name, ScheduleRuleRow::Days, ScheduleRuleRow::AllDay, ScheduleRuleRow::StartTime,
                    ScheduleRuleRow::EndTime, ScheduleRuleRow::SsidIndex})
        add.Mirror(*RuleRequest, row, true);
    add.Derive(*RuleRequest, ScheduleRuleRow::NodeStatus,
               replacing ? "a changed rule keeps the state it held" : "Add writes the rule on");
    add.Derive(*RuleRequest, ScheduleRuleRow::Overnight, "an all-day rule is not overnight",
               CheckBox_AllDay->Checked());
}

bool TFM_Scheduling::WriteNewRule(WriteAction& add, bool replacing) {
    ScheduleDays days{};
    const std::vector<ui::CheckBox*> boxes = DayBoxes();
    for (int day = 0; day < kWeekDays; ++day) days[static_cast<size_t>(day)] = boxes[static_cast<size_t>(day)]->Checked();
    Ed_day->SetText(std::to_string(ScheduleDayMask(RB_Week->Checked(), days)));
    std::vector<int> rows = {ScheduleRuleRow::Name,      ScheduleRuleRow::Days,       ScheduleRuleRow::AllDay,
                             ScheduleRuleRow::SsidIndex, ScheduleRuleRow::NodeStatus, ScheduleRuleRow::Overnight};
    if (CheckBox_AllDay->Checked()) {
        chk_Over->SetChecked(false);
    } else {
        Ed_StartTime->SetText(ScheduleTimeText(Ed_StartHour->Text(), Ed_StartMinute->Text()));
        Ed_EndTime->SetText(ScheduleTimeText(Ed_EndHour->Text(), Ed_EndMinute->Text()));
        rows.insert(rows.end(), {ScheduleRuleRow::StartTime, ScheduleRuleRow::EndTime});
    }
    Ed_ScheduleNodeStatus->SetText(!replacing || loaded_.enabled ? "1" : "0");
    CB_ScheduleAction->SetItemIndex(kAddItem);
    rows.push_back(ScheduleRuleRow::Action);
    const std::string what = replacing ? "the changed " + RuleName(loaded_.name) + ", deleted and not added again"
                                       : RuleName(Ed_ScheduleName->Text());
    return add.Write(*RuleRequest, rows, what);
}

// Deletes the loaded rule as the device stores it (its name and SSID index),
// waiting for the answer; the controls keep what the user typed.
bool TFM_Scheduling::DeleteLoadedRule(WriteAction& action) {
    const std::string typedName = Ed_ScheduleName->Text();
    const int typedIndex = Cbox_SchIndex->ItemIndex();
    const bool typedOvernight = chk_Over->Checked();
    const bool deleted = WriteDelete(action);
    Ed_ScheduleName->SetText(typedName);
    Cbox_SchIndex->SetItemIndex(typedIndex);
    chk_Over->SetChecked(typedOvernight);
    return deleted;
}

// The loaded rule's stored name, SSID index and overnight flag with the
// action delete.
bool TFM_Scheduling::WriteDelete(WriteAction& action) {
    Ed_ScheduleName->SetText(loaded_.name);
    Cbox_SchIndex->SetItemIndex(SelectedSsidIndex);
    chk_Over->SetChecked(loaded_.overnight);
    CB_ScheduleAction->SetItemIndex(kDeleteItem);
    return action.Write(*RuleRequest, kDeleteRows, "delete of " + RuleName(loaded_.name));
}

void TFM_Scheduling::Btn_DelClick(ui::Component* sender) {
    Ed_ScheduleSSIDIndex->SetText(std::to_string(Cbox_SchIndex->ItemIndex()));
    if (Ed_DeleteName->Text().empty() || loaded_.index.empty() || RuleRequest->busy) return;
    if (ui::MessageBox("Are you sure that you want to delete this entry?", "Warning", ui::Buttons::OkCancel) !=
        ui::Answer::Ok) {
        Btn_ClearClick(sender);
        return;
    }
    WriteAction del(Groups, "Delete");
    PlanRuleAction(del, "Delete writes the action delete");
    // The rule is the one the user chose in the list, as stored.
    for (int row : {ScheduleRuleRow::Name, ScheduleRuleRow::SsidIndex, ScheduleRuleRow::Overnight})
        del.Mirror(*RuleRequest, row, true);
    const std::string typedName = Ed_ScheduleName->Text();
    if (del.Begin()) WriteDelete(del);
    Ed_ScheduleName->SetText(typedName);
    EndRuleWrite(del, kDeleteOk);
    Btn_ClearClick(sender);
}

// After a rule write: the end said; once anything was sent, the list read
// again, which says the write's own end when it went well and keeps a
// failure in front.
void TFM_Scheduling::EndRuleWrite(WriteAction& action, const char* okText) {
    const std::string text = action.EndText(okText, kSaveFail);
    if (!text.empty()) StatusBar1->ShowMessage(text);
    if (action.Refused()) return;
    ReadList(text);
}

// ---- Save -----------------------------------------------------------------------------

void TFM_Scheduling::Btn_ApplyClick(ui::Component* sender) {
    const bool enabled = StatusEnabled();
    // With the schedule on, the rules' states go too: the list they come
    // from must have been read before anything is written.
    WriteAction save(Groups, "Save");
    save.Needs({StatusRequest});
    if (enabled) save.Needs({{NodeStatusRequest, ListRequest}});
    // Each rule's hidden state combo follows its tick in the list.
    for (int row = 0; row < kScheduleNodeCount; ++row) save.Mirror(*NodeStatusRequest, row, true);
    if (save.Begin()) {
        save.Write(*StatusRequest, {SingleRow::Value});
        if (enabled) {
            // Each listed rule's state goes to its own row's instance.
            std::vector<int> rows;
            for (int k = 0; k < User_ListView->ItemCount(); ++k) {
                const int instance = ScheduleNumber(Rules.IndexAt(k), 0);
                if (instance < 1 || instance > kScheduleNodeCount) continue;
                CB_NoteStatus[instance - 1]->SetItemIndex(User_ListView->Item(k)->Checked() ? kEnableItem : 0);
                rows.push_back(instance - 1);
            }
            if (!rows.empty()) save.Write(*NodeStatusRequest, rows);
        }
    }
    const std::string text = save.EndText(kSaveOk, kSaveFail);
    if (enabled && !save.Refused())
        ReadList(text);
    else
        StatusBar1->ShowMessage(text);
    Btn_ClearClick(sender);
}

// ---- answers --------------------------------------------------------------------------

void TFM_Scheduling::ReadList(const std::string& outcome) {
    afterRead_ = outcome;
    Groups.BeginLoad();
    if (!Groups.StartRead(*ListRequest)) {
        StatusBar1->ShowMessage(afterRead_.empty() ? "Get Fail!" : afterRead_);
        afterRead_.clear();
    }
}

void TFM_Scheduling::ScheduleListGetDone(VkSNMPError* result) {
    Ed_SchSsid->SetEnabled(false);
    const std::string outcome = std::exchange(afterRead_, std::string());
    if (result->code != VK_OK) {
        StatusBar1->ShowMessage(Groups.FailureText("Get Fail!"));
        return;
    }
    FillScheduleList();
    RowCount = User_ListView->ItemCount();
    loaded_ = LoadedRule{};
    SetEditMode(0);
    StatusBar1->ShowMessage(outcome.empty() ? Groups.EndText("Get OK!") : outcome);
}
