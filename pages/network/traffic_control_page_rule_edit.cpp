// Adding, editing and deleting traffic-manager rules. The device changes its
// rules only through the rule scalars and an action: add (1) or delete the
// rule of that name (0). An edit is one action of two writes: a delete of
// the old rule and then an add of the new values; the new values are
// checked first (their name against the other rules too), and the add is
// sent only once the device took the delete.

#include "pages/common/control_helpers.h"
#include "pages/common/walked_rows.h"
#include "pages/common/write_action.h"
#include "pages/network/traffic_control_page.h"
#include "pages/network/traffic_control_page_checks.h"
#include "pages/network/traffic_control_page_rules.h"
#include "pages/network/traffic_control_page_texts.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_view.h"
#include "platform/ui/status_bar.h"

using namespace traffic;

namespace {

// The rows an add writes: an empty client IP or MAC is left out.
std::vector<int> AddRows(const TFM_TrafficCtrl::RuleTexts& rule) {
    std::vector<int> rows = {TrafficRuleRow::Name, TrafficRuleRow::DownSpeed, TrafficRuleRow::UpSpeed,
                             TrafficRuleRow::Action};
    if (!rule.ip.empty()) rows.push_back(TrafficRuleRow::ClientIp);
    if (!rule.mac.empty()) rows.push_back(TrafficRuleRow::ClientMac);
    return rows;
}

// A delete names the rule; the device finds it by its name.
const std::vector<int> kDeleteRows = {TrafficRuleRow::Name, TrafficRuleRow::Action};

// How the end of a write names what it did.
std::string DeleteOf(const std::string& name) { return "delete of \"" + name + "\""; }
std::string AddOf(const std::string& name) { return "add of \"" + name + "\""; }

}  // namespace

// The checks of the rule typed, in the page's order, then its name against
// the other rules. The rule scalars are never read: what the editor holds is
// wholly the user's, so every check runs.
std::vector<FieldCheck> TFM_TrafficCtrl::RuleFieldChecks(const ui::ListItem* edited) {
    std::vector<CheckedField> fields;
    ui::Edit* const edits[] = {Ed_Name, Ed_ClientIP, Ed_ClientMAC, Ed_DLinkSp, Ed_ULinkSp};
    const int rows[] = {TrafficRuleRow::Name, TrafficRuleRow::ClientIp, TrafficRuleRow::ClientMac,
                        TrafficRuleRow::DownSpeed, TrafficRuleRow::UpSpeed};
    for (int field = RuleField::Name; field <= RuleField::UpSpeed; ++field)
        fields.push_back({Groups.FieldName(*TrafficRuleRequest, rows[field]), edits[field]});
    std::vector<FieldCheck> checks = AsFieldChecks<RuleInput>(
        RuleChecks(),
        [this] {
            const RuleTexts typed = TypedRule();
            return RuleInput{typed.name,     typed.ip,           typed.mac,         typed.downSpeed,
                             typed.upSpeed, Ed_DownLBand->Text(), Ed_UpLBand->Text()};
        },
        fields);
    checks.push_back({fields[RuleField::Name].label, [this, edited] { return !NameTaken(Ed_Name->Text(), edited); },
                      kNameTakenText, "Warning", Ed_Name});
    return checks;
}

// What every rule press needs: the rule list shown whole (a rule is checked
// against its names and found by its name), and the rule scalars.
void TFM_TrafficCtrl::PlanRuleAction(WriteAction& action) {
    action.Requires(!TrafficRuleListRequest->busy, WalkRunningText);
    action.Needs({{TrafficRuleRequest, TrafficRuleListRequest}});
}

void TFM_TrafficCtrl::Bt_TrafficAddClick(ui::Component*) {
    if (!RuleListRead) return;
    const ui::ListItem* edited = LV_TrafficManRuleUser->Selected();
    if (edited == nullptr)
        AddRule(TypedRule());
    else
        EditRule(TypedRule(), *edited);
}

void TFM_TrafficCtrl::AddRule(const RuleTexts& typed) {
    WriteAction add(Groups, "Add");
    PlanRuleAction(add);
    add.Checks(RuleFieldChecks(nullptr));
    add.Derive(*TrafficRuleRequest, TrafficRuleRow::Action, "Add writes the action add");
    if (add.Begin()) {
        Cbox_RuleAction->SetItemIndex(kAddItem);
        add.Write(*TrafficRuleRequest, AddRows(typed), AddOf(typed.name));
    }
    add.ShowEnd(*StatusBar3, kAddOk, kAddFail);
    if (!add.AllWritten()) return;  // the editor keeps the rule for another try
    Bt_TrafficClearClick(this);
    ReadRuleList();
}

// The old rule goes first, by its own name; the editor then holds the new
// values again for the add. A failed delete changed nothing on the device;
// a failed add after it says that the old rule is gone.
void TFM_TrafficCtrl::EditRule(const RuleTexts& typed, const ui::ListItem& edited) {
    const std::string oldName = edited.Caption();
    WriteAction edit(Groups, "Add");
    PlanRuleAction(edit);
    edit.Checks(RuleFieldChecks(&edited));
    // The delete names the rule the user chose, the add the rule the editor
    // holds: the chosen rule's values, as the user left or changed them.
    for (int row : AddRows(typed)) edit.Mirror(*TrafficRuleRequest, row, true);
    edit.Derive(*TrafficRuleRequest, TrafficRuleRow::Action, "an edit deletes the old rule, then adds the new one");
    bool deleted = false;
    if (edit.Begin()) {
        Ed_Name->SetText(oldName);
        Cbox_RuleAction->SetItemIndex(kDeleteItem);
        deleted = edit.Write(*TrafficRuleRequest, kDeleteRows, DeleteOf(oldName));
        PutRule(typed);
        if (deleted) {
            Cbox_RuleAction->SetItemIndex(kAddItem);
            edit.Write(*TrafficRuleRequest, AddRows(typed), AddOf(typed.name));
        }
    }
    const std::string addFailed =
        std::string(kAddFail) + " The rule \"" + oldName + "\" was deleted, \"" + typed.name + "\" could not be added:";
    edit.ShowEnd(*StatusBar3, kAddOk, deleted ? addFailed : kAddFail);
    if (!deleted) return;
    if (edit.AllWritten())
        Bt_TrafficClearClick(this);
    else
        LV_TrafficManRuleUser->SetSelected(nullptr);  // the next Add adds the rule anew
    ReadRuleList();
}

// Empties the editor and lets go of the chosen rule: the next Add adds.
void TFM_TrafficCtrl::Bt_TrafficClearClick(ui::Component*) {
    PutRule({});
    LV_TrafficManRuleUser->SetSelected(nullptr);
    Bt_TrafficDel->SetEnabled(false);
}

// Deletes the chosen rule by its own name, whatever the editor holds; the
// editor is emptied in every case.
void TFM_TrafficCtrl::Bt_TrafficDelClick(ui::Component*) {
    const ui::ListItem* rule = LV_TrafficManRuleUser->Selected();
    if (rule == nullptr || !RuleListRead) return Bt_TrafficClearClick(this);
    const std::string name = rule->Caption();
    WriteAction del(Groups, "Delete");
    PlanRuleAction(del);
    del.Mirror(*TrafficRuleRequest, TrafficRuleRow::Name, true);  // the rule the user chose
    del.Derive(*TrafficRuleRequest, TrafficRuleRow::Action, "Delete writes the action delete");
    if (del.Begin() &&
        ui::MessageBox("Are you sure that you want to delete this entry?", "Warning", ui::Buttons::OkCancel) !=
            ui::Answer::Ok)
        return Bt_TrafficClearClick(this);
    if (!del.Refused()) {
        Ed_Name->SetText(name);
        Cbox_RuleAction->SetItemIndex(kDeleteItem);
        del.Write(*TrafficRuleRequest, kDeleteRows, DeleteOf(name));
    }
    Bt_TrafficClearClick(this);
    del.ShowEnd(*StatusBar3, kDeleteOk, kDeleteFail);
    if (del.AllWritten()) ReadRuleList();
}
