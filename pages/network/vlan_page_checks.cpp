// The VLAN page's checks as the write road runs them: a VLAN entry's six
// (vlan_page_rules.h) and the PVIDs', each PVID bound to its port's row so
// that a PVID the user left as the device holds it is not checked.

#include "pages/network/vlan_page.h"
#include "pages/network/vlan_page_vars.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_view.h"

using namespace vlan;

// An edited VLAN's name is checked where the user changed it; a new VLAN's
// entry is all the user's, so every check runs.
std::vector<FieldCheck> TFM_VlanSetting::EntryChecks(const ui::ListItem* target) {
    const bool editing = Editing;
    auto input = [this, target, editing] {
        return VlanEntryInput{editing, LV_VlanListUser->ItemCount(), target != nullptr, Ed_VlanID->Text(),
                              Ed_VlanName->Text(), OtherVids(target)};
    };
    const VkSNMPRequest2Edits* bound = editing ? VlanListRequest : nullptr;
    std::vector<FieldCheck> checks;
    for (const VlanCheck& check : VlanEntryChecks()) {
        auto fails = check.fails;
        FieldCheck field{"", [fails, input] { return !fails(input()); }, check.message, check.caption};
        if (check.field == VlanField::Vid) field = {"VLAN ID (VID)", field.passes, check.message, check.caption,
                                                   Ed_VlanID, bound, VlanGroupRow::Vid};
        if (check.field == VlanField::Name) field = {"VLAN Name", field.passes, check.message, check.caption,
                                                    Ed_VlanName, bound, VlanGroupRow::Name};
        checks.push_back(field);
    }
    return checks;
}

// In the order the page checks the ports (kPvidCheckOrder).
std::vector<FieldCheck> TFM_VlanSetting::PvidChecks() {
    std::vector<FieldCheck> checks;
    for (int port : kPvidCheckOrder) {
        ui::Edit* edit = Ed_Pvid[port];
        checks.push_back({PvidFieldName(port), [edit] { return IdValue(edit->Text()) >= 0; }, kPvidRangeText, "Warning",
                          edit, PvidRequest, port});
    }
    return checks;
}
