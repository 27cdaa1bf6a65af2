/*
 * Gives each control's shown state as a text whose prefix names the control class. Classes are
 * tried in order: edit, label, check box, combo box, radio group. Any other control gives an empty
 * text, so two such controls always compare equal.
 */
#include "library/snmp_binding/control_state.h"

#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/radio_group.h"

std::string ControlState(const ui::Control* control) {
    if (auto* edit = dynamic_cast<const ui::Edit*>(control)) return "edit:" + edit->Text();
    if (auto* label = dynamic_cast<const ui::Label*>(control)) return "label:" + label->Caption();
    if (auto* box = dynamic_cast<const ui::CheckBox*>(control))
        return box->NoValue() ? "no value" : box->Checked() ? "checked" : "unchecked";
    if (auto* combo = dynamic_cast<const ui::ComboBox*>(control))
        return "item:" + std::to_string(combo->ItemIndex()) + ":" + combo->Text();
    if (auto* group = dynamic_cast<const ui::RadioGroup*>(control)) return "item:" + std::to_string(group->ItemIndex());
    return std::string();
}
