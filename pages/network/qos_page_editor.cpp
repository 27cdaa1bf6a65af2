// The QoS page's rule editor: loading a listed rule, Clear (the first free
// row for a new rule), Add with its checks and the rows it writes under the
// wait notice, and Delete by the rule's own index.

#include <algorithm>
#include <cstdlib>

#include "pages/common/control_helpers.h"
#include "pages/common/same_value.h"
#include "pages/common/waiting_steps.h"
#include "pages/common/write_action.h"
#include "pages/network/qos_page.h"
#include "pages/network/qos_page_rules.h"
#include "pages/network/qos_page_texts.h"
#include "pages/network/qos_page_vars.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/status_bar.h"
#include "shell/mib_tables.h"

using namespace qos;

namespace {

constexpr char kAnyProtocolNumber[] = "256";
constexpr char kNoTarget[] = "No rule row to write: the rule table was not read or has no free row.";

}  // namespace

bool TFM_QosSetting::RuleTableFull() const { return RuleCount >= kMaxRules || RuleRows.FirstFree() == nullptr; }

// The row Add writes: the loaded rule's, or the free row Clear chose.
ui::ListItem* TFM_QosSetting::TargetRow() const { return RuleRows.SelectedIf(LB_Index->Caption()); }

// The device's 0 and 0.0.0.0 stand for an empty address or port.
void TFM_QosSetting::EmptyZeroEdits() {
    for (ui::Edit* edit : {Ed_IpFrom1, Ed_IpTo1, Ed_IpFrom2, Ed_IpTo2})
        if (SameAddress(edit->Text(), "0.0.0.0")) edit->SetText("");
    for (ui::Edit* edit : {Ed_PortFrom1, Ed_PortTo1, Ed_PortFrom2, Ed_PortTo2})
        if (edit->Text() == "0") edit->SetText("");
}

void TFM_QosSetting::LV_QosRulesUserClick(ui::Component*) {
    ui::ListItem* row = RuleRows.ChosenRow(*LV_QosRulesUser);
    if (row == nullptr || row->Caption() != KeptStateIndex) KeptStateIndex.clear();
    if (row != nullptr) {
        row->SetSelected(true);
        Ed_QosRuleDel->SetText(row->Caption());
        SetRuleEditMode(QosEditMode::RuleSelected);
    } else {
        SetRuleEditMode(RuleTableFull() ? QosEditMode::TableFull : QosEditMode::NewRule);
        LV_QosRules->SetSelected(RuleRows.FirstFree());
    }
    EmptyZeroEdits();
    CB_EnableQosChange(this);
    RuleShown = ControlSnapshot();
    if (row != nullptr)
        RuleShown.Take({CB_Protocol, Ed_ProtocolName, Ed_IpFrom1, Ed_IpTo1, Ed_PortFrom1, Ed_PortTo1, Ed_IpFrom2,
                        Ed_IpTo2, Ed_PortFrom2, Ed_PortTo2});
}

void TFM_QosSetting::Btn_ClearClick(ui::Component*) {
    RuleCount = LV_QosRulesUser->ItemCount();
    const bool full = RuleTableFull();
    KeptStateIndex.clear();
    RuleShown = ControlSnapshot();
    LV_QosRulesUser->SetSelected(nullptr);
    LV_QosRules->SetSelected(full ? nullptr : RuleRows.FirstFree());
    EditMode = full ? QosEditMode::TableFull : QosEditMode::NewRule;
    for (ui::Edit* edit : {Ed_QosName, Ed_IpFrom1, Ed_IpTo1, Ed_IpFrom2, Ed_IpTo2, Ed_PortFrom1, Ed_PortTo1,
                           Ed_PortFrom2, Ed_PortTo2, Ed_QosRuleDel})
        edit->SetText("");
    CB_Protocol->SetItemIndex(QosProtocolItem::Any);
    CB_Priority->SetItemIndex(0);
    Ed_ProtocolName->SetText(kAnyProtocolNumber);
    CB_EnableQosChange(this);  // the mode's buttons with QoS on, all off without
}

// The address and port edits the checks may fill in (an empty end, an
// existing rule's emptied range), shown as `e` holds them.
void TFM_QosSetting::ShowRangeEdits(const QosRuleInput& e) {
    const std::pair<ui::Edit*, const std::string&> texts[] = {
        {Ed_IpTo1, e.ipTo1},     {Ed_PortFrom1, e.portFrom1}, {Ed_PortTo1, e.portTo1}, {Ed_IpFrom2, e.ipFrom2},
        {Ed_IpTo2, e.ipTo2},     {Ed_PortFrom2, e.portFrom2}, {Ed_PortTo2, e.portTo2}};
    for (const auto& [edit, text] : texts) edit->SetText(text);
}

// The edits as the plan leaves them (an empty end takes its start, an
// emptied range of a loaded rule is unset), with the range sizes, for the
// write to send.
void TFM_QosSetting::ShowPlannedEdits(const QosRulePlan& plan) {
    ShowRangeEdits(plan.edits);
    const std::pair<ui::Edit*, const std::string&> sizes[] = {{Ed_HostOneIpRange, plan.hostOneIpRange},
                                                              {Ed_HostOnePortRange, plan.hostOnePortRange},
                                                              {Ed_HostTowIpRange, plan.hostTwoIpRange},
                                                              {Ed_HostTowPortRange, plan.hostTwoPortRange}};
    for (const auto& [edit, text] : sizes) edit->SetText(text);
}

// What the editor holds, for a rule that exists on the device or a new one.
QosRuleInput TFM_QosSetting::RuleInput(bool existing) const {
    return {Ed_QosName->Text(),   CB_Protocol->ItemIndex(), Ed_ProtocolName->Text(),
            Ed_IpFrom1->Text(),   Ed_IpTo1->Text(),         Ed_PortFrom1->Text(),
            Ed_PortTo1->Text(),   Ed_IpFrom2->Text(),       Ed_IpTo2->Text(),
            Ed_PortFrom2->Text(), Ed_PortTo2->Text(),       existing};
}

// The values Add sets itself, each by its rule: the state (enabled), the
// protocol's number, every range's size, an empty end from its start, and a
// loaded rule's emptied range as unset.
void TFM_QosSetting::DeriveRuleValues(WriteAction& add, const QosRuleInput& typed, bool stateWritten) {
    namespace Row = QosRuleRow;
    VkSNMPRequest2Edits& rules = *QosRulesRequest;
    add.Derive(rules, Row::State, "QoS Add writes the rule enabled", stateWritten);
    add.Derive(rules, Row::Protocol, "the protocol number follows from the protocol",
               typed.protocolItem != QosProtocolItem::Other);
    for (int size : {Row::HostOneIpRange, Row::HostOnePortRange, Row::HostTwoIpRange, Row::HostTwoPortRange})
        add.Derive(rules, size, "a range's size follows from its ends");
    const struct {
        const std::string& from;
        const std::string& to;
        int start;
        int end;
    } ranges[] = {{typed.ipFrom1, typed.ipTo1, Row::HostOneIpStart, Row::HostOneIpEnd},
                  {typed.portFrom1, typed.portTo1, Row::HostOnePortStart, Row::HostOnePortEnd},
                  {typed.portFrom2, typed.portTo2, Row::HostTwoPortStart, Row::HostTwoPortEnd},
                  {typed.ipFrom2, typed.ipTo2, Row::HostTwoIpStart, Row::HostTwoIpEnd}};
    for (const auto& range : ranges) {
        const bool unset = typed.existing && range.from.empty();
        add.Derive(rules, range.end, "an empty end takes its start", range.to.empty() && !range.from.empty());
        add.Derive(rules, range.start, "a range emptied in a loaded rule is written unset", unset);
        if (unset && range.to.empty())
            add.Derive(rules, range.end, "a range emptied in a loaded rule is written unset");
    }
}

// Checks first; then the status, and the rule into the target row (the
// loaded rule's, or the free row Clear chose), under the wait notice. A rule
// written is shown by the walk that follows; a write that did not go through
// leaves the edits as the user typed them.
void TFM_QosSetting::Btn_AddClick(ui::Component*) {
    if (QosRulesRequest == nullptr || QosRulesRequest->busy) return;
    const ui::ListItem* target = TargetRow();
    if (target == nullptr) {
        StatusBar->ShowMessage(kNoTarget);
        return;
    }
    const QosRuleInput typed = RuleInput(!RuleRows.IsFreeRow(*target));
    const std::vector<bool> untouched = UntouchedParts();
    WriteAction add(Groups, "Add");
    add.Needs({QosStatusRequest, QosRulesRequest}).Checks(RuleChecks(typed.existing));
    if (!add.Begin()) return add.ShowEnd(*StatusBar, kSetOk, kSetError);
    const QosRulePlan plan = PlanQosRuleWrite(typed);
    ShowPlannedEdits(plan);
    std::vector<int> rows = plan.rows;
    if (plan.edits.existing) KeepHeldParts(*target, untouched, rows);
    if (std::exchange(KeptStateIndex, {}) == target->Caption())
        rows.erase(std::remove(rows.begin(), rows.end(), QosRuleRow::State), rows.end());
    DeriveRuleValues(add, typed, std::find(rows.begin(), rows.end(), QosRuleRow::State) != rows.end());
    CB_QosRulesState->SetItemIndex(kEnableItem);
    {
        WaitNotice notice(this, kNoticeTitle, kNoticeText);
        if (add.Write(*QosStatusRequest, {SingleRow::Value})) {
            StatusBar->ShowMessage("Adding QOS!");
            add.Write(*QosRulesRequest, rows);
        }
    }
    add.ShowEnd(*StatusBar, "Adding QOS!", kSetError);
    if (!add.AllWritten()) return ShowRangeEdits(typed);
    StartRuleRead();
}

namespace {

// Whether a device's cell and the text a control gives it stand for the same
// value: the same text, address or number.
bool SameCell(const std::string& cell, const std::string& text) {
    if (cell == text || SameAddress(cell, text)) return true;
    char* cellEnd = nullptr;
    char* textEnd = nullptr;
    const long a = std::strtol(cell.c_str(), &cellEnd, 10);
    const long b = std::strtol(text.c_str(), &textEnd, 10);
    return !cell.empty() && !text.empty() && *cellEnd == '\0' && *textEnd == '\0' && a == b;
}

}  // namespace

// The parts of a rule the editor shows: the controls the user may change
// and the rows written from each control.
std::vector<TFM_QosSetting::RulePart> TFM_QosSetting::RuleParts() const {
    using namespace QosRuleRow;
    return {
        {{CB_Protocol, Ed_ProtocolName}, {{Protocol, Ed_ProtocolName}, {ProtocolType, CB_Protocol}}},
        {{Ed_IpFrom1, Ed_IpTo1},
         {{HostOneIpStart, Ed_IpFrom1}, {HostOneIpEnd, Ed_IpTo1}, {HostOneIpRange, Ed_HostOneIpRange}}},
        {{Ed_PortFrom1, Ed_PortTo1},
         {{HostOnePortStart, Ed_PortFrom1}, {HostOnePortEnd, Ed_PortTo1}, {HostOnePortRange, Ed_HostOnePortRange}}},
        {{Ed_IpFrom2, Ed_IpTo2},
         {{HostTwoIpStart, Ed_IpFrom2}, {HostTwoIpEnd, Ed_IpTo2}, {HostTwoIpRange, Ed_HostTowIpRange}}},
        {{Ed_PortFrom2, Ed_PortTo2},
         {{HostTwoPortStart, Ed_PortFrom2}, {HostTwoPortEnd, Ed_PortTo2}, {HostTwoPortRange, Ed_HostTowPortRange}}},
    };
}

std::vector<bool> TFM_QosSetting::UntouchedParts() const {
    std::vector<bool> untouched;
    for (const RulePart& part : RuleParts())
        untouched.push_back(std::none_of(part.shown.begin(), part.shown.end(),
                                         [this](const ui::Control* control) { return RuleShown.Changed({control}); }));
    return untouched;
}

// A part of a loaded rule the user left as shown (its protocol, a host's
// addresses or ports) keeps the device's cells when the write would give
// them other values: the end and size the checks derive, or the number the
// protocol list puts in, do not follow from what the device holds (another
// manager may have stored them so). The part is then left out of the write.
void TFM_QosSetting::KeepHeldParts(const ui::ListItem& target, const std::vector<bool>& untouched,
                                   std::vector<int>& rows) const {
    const std::vector<RulePart> parts = RuleParts();
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!untouched[i]) continue;
        const bool differs = std::any_of(parts[i].cells.begin(), parts[i].cells.end(), [&](const auto& cell) {
            const bool written = std::find(rows.begin(), rows.end(), cell.first) != rows.end();
            const std::string held = QosRulesRequest->ListCell(target, cell.first);
            return written && !SameCell(held, ControlSnapshot::ValueOf(cell.second));
        });
        if (!differs) continue;
        for (const auto& cell : parts[i].cells)
            rows.erase(std::remove(rows.begin(), rows.end(), cell.first), rows.end());
    }
}

// After the user confirms: the rule's own index to the delete object, then
// the list read again.
void TFM_QosSetting::Btn_DelClick(ui::Component*) {
    const ui::ListItem* chosen = LV_QosRulesUser->Selected();
    const std::string index = RuleRows.ChosenIndex(*LV_QosRulesUser);
    if (chosen == nullptr || index.empty()) return;
    if (QosRulesRequest == nullptr || RuleDeleteRequest == nullptr || QosRulesRequest->busy) return;
    WriteAction del(Groups, "Delete");
    del.Needs({{RuleDeleteRequest, QosRulesRequest}});
    if (!del.Begin()) return del.ShowEnd(*StatusBar, "Delete OK!", "Delete Fail!");
    if (ui::MessageBox("Are you sure you want to delete " + chosen->Caption() + "?", "Warning",
                       ui::Buttons::OkCancel) != ui::Answer::Ok)
        return;
    Ed_QosRuleDel->SetText(index);
    del.Command(*RuleDeleteRequest, {SingleRow::Value});
    del.ShowEnd(*StatusBar, "Delete OK!", "Delete Fail!");
    if (del.AllWritten()) StartRuleRead();
}
