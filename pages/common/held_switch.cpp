#include "pages/common/held_switch.h"

#include <utility>

#include "library/common/option_list.h"
#include "library/snmp_binding/request_to_edits.h"
#include "pages/common/control_snapshot.h"
#include "platform/ui/check_box.h"

void HeldSwitch::Take(const VkSNMPRequest2Edits& group, int item, const ui::CheckBox* box,
                      std::vector<const ui::Control*> deciders) {
    const VkSNMPVarItem& variable = *group.request.vars.Item(item);
    // A bound check box is on when the value stands above the list's first
    // entry ("Enable" after "Disable").
    deviceOn_ = variable.options != nullptr ? variable.options->IndexOfText(variable.value) > 0
                                            : variable.value == "true";
    box_ = box;
    deciders_ = std::move(deciders);
    decidersTaken_ = DecidersNow();
}

bool HeldSwitch::Written() const {
    return box_ == nullptr || box_->Checked() == deviceOn_ || box_->Enabled() || DecidersNow() != decidersTaken_;
}

std::vector<std::string> HeldSwitch::DecidersNow() const {
    std::vector<std::string> shown;
    for (const ui::Control* decider : deciders_) shown.push_back(ControlSnapshot::ValueOf(decider));
    return shown;
}
