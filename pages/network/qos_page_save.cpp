// The QoS page's Save: QoS off writes the status alone (nothing while the
// Wireless Client mode locks it); QoS on writes the listed rules' enable
// states (to the rules' own indexes), then the status and the classifiers,
// and reads the rules again unless a rule is loaded in the editor.

#include <numeric>

#include "pages/common/disabled_while.h"
#include "pages/common/page_controls.h"
#include "pages/common/waiting_steps.h"
#include "pages/common/write_action.h"
#include "pages/network/qos_page.h"
#include "pages/network/qos_page_rules.h"
#include "pages/network/qos_page_states.h"
#include "pages/network/qos_page_texts.h"
#include "pages/network/qos_page_vars.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/status_bar.h"
#include "shell/mib_tables.h"

using namespace qos;

namespace {

const char* const kNothingClassifiedText =
    "All traffic will be treated as priority of 'Best Effort'\nbecause of priority classifier specified and empty "
    "rule table.";

}  // namespace

bool TFM_QosSetting::NoRuleEnabled() const {
    for (int i = 0; i < LV_QosRulesUser->ItemCount(); ++i)
        if (LV_QosRulesUser->Item(i)->Checked()) return false;
    return true;
}

// Makes the state group of the listed rules, one hidden combo per rule, and
// reads it: what the device answers for them is what Save compares with.
bool TFM_QosSetting::ReadRuleStates() {
    const std::vector<std::string>& indexes = RuleRows.Indexes();
    const QosRuleStateTable table(indexes);
    Groups.Make(RuleStateRequest, {kStatesGroupName, table.Rows(), MVT_SV, 0, kTimeout});
    while (RuleStateSlots.size() < indexes.size()) RuleStateSlots.push_back(NewHiddenComboBox(this, ""));
    for (int rule = 0; rule < static_cast<int>(indexes.size()); ++rule) {
        RuleStateRequest->BindComboBox(rule, RuleStateSlots[rule]);
        Groups.NameField(*RuleStateRequest, rule, RuleFieldName(rule));
    }
    Groups.BeginLoad();
    return Groups.Read(*RuleStateRequest);
}

// A rule whose check box the user changed since the walk takes the box's
// state, as the user's pick; every other goes out as the device holds it
// (a state the box cannot show is left out and named).
void TFM_QosSetting::PutRuleStates(WriteAction& save) {
    for (int rule = 0; rule < static_cast<int>(ListedStates.size()); ++rule) {
        const bool checked = LV_QosRulesUser->Item(rule)->Checked();
        const bool changed = checked != ListedStates[rule];
        save.Mirror(*RuleStateRequest, rule, changed);
        if (!changed) continue;
        RuleStateSlots[rule]->SetItemIndex(checked ? kEnableItem : kDisableItem);
        RuleStateRequest->NotePicked(RuleStateSlots[rule]);
    }
}

// Under the wait notice: the rule states, the status, the classifiers.
void TFM_QosSetting::WriteQosOn(WriteAction& save, bool withStates) {
    WaitNotice notice(this, kNoticeTitle, kNoticeText);
    if (withStates) {
        std::vector<int> rules(ListedStates.size());
        std::iota(rules.begin(), rules.end(), 0);
        save.Write(*RuleStateRequest, rules);
    }
    save.Write(*QosStatusRequest, {SingleRow::Value});
    save.Write(*ClassifierRequest, {QosClassifierRow::Http, QosClassifierRow::Automatic});
}

void TFM_QosSetting::Btn_ApplyClick(ui::Component*) {
    if (QosRulesRequest == nullptr || QosRulesRequest->busy) return;
    bool readRules = false;
    {
        DisabledWhile page(this);
        DisabledWhile apply(Btn_Apply);
        const bool qosOn = QosEnabled();
        const bool withStates = qosOn && !RuleRows.Indexes().empty();
        WriteAction save(Groups, "Save");
        save.Needs({QosStatusRequest});
        if (ModeLocksQos()) save.NothingToWriteText(kModeLocksText);
        if (qosOn) save.Needs({ClassifierRequest, QosRulesRequest});
        if (withStates) {
            ReadRuleStates();
            save.Needs({RuleStateRequest});
            PutRuleStates(save);
        }
        if (save.Begin()) {
            if (!CheckBox_Automatic->Checked() && !CheckBox_Http->Checked() && NoRuleEnabled())
                ui::MessageBox(kNothingClassifiedText, "Warning", ui::Buttons::Ok);
            if (qosOn)
                WriteQosOn(save, withStates);
            else if (!ModeLocksQos())
                save.Write(*QosStatusRequest, {SingleRow::Value});
        }
        save.ShowEnd(*StatusBar, kSetOk, kSetError);
        if (qosOn && save.Begin()) {
            if (EditMode == QosEditMode::RuleSelected)
                KeptStateIndex = LB_Index->Caption();  // its next Add leaves the state Save wrote
            else
                readRules = true;
        }
        Groups.Remove(RuleStateRequest);
        RuleStateRequest = nullptr;
    }
    if (readRules) StartRuleRead();
}
