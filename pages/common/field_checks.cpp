/*
 * Decides which field checks apply and runs them in table order. The first failing check stops the
 * run and shows its refusal, clearing an edit first when the check asks for that.
 */
#include "pages/common/field_checks.h"

#include "library/snmp_binding/request_to_edits.h"
#include "pages/common/input_refusal.h"
#include "pages/common/page_groups.h"
#include "platform/ui/edit.h"

bool CheckApplies(const PageGroups& groups, const FieldCheck& check) {
    if (check.group == nullptr) return true;
    // A bound field is checked only when its group was read, its row is not kept at the device's
    // value, and it no longer shows the value last shown.
    return groups.WasRead(*check.group) && !check.group->KeepsDeviceValue(check.row) &&
           !check.group->ShowsLastShownValue(check.row);
}

bool RunChecks(const PageGroups& groups, const std::vector<FieldCheck>& checks) {
    for (const FieldCheck& check : checks) {
        if (!CheckApplies(groups, check) || check.passes()) continue;
        auto* edit = dynamic_cast<ui::Edit*>(check.focus);
        if (check.clear && edit != nullptr) return RefuseAndClear(check.message, check.caption, edit);
        return Refuse(check.message, check.caption, check.focus);
    }
    return true;
}
