/*
 * Keeps each taken control's value as text in a map keyed by the control's address. Take and Set
 * fill the map, At, Changed and Restore read it, and ValueOf is the one place that turns a control
 * into that text.
 */
#include "pages/common/control_snapshot.h"

#include "pages/common/control_helpers.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/radio_button.h"

void ControlSnapshot::Take(std::initializer_list<const ui::Control*> controls) {
    // Taking a control again overwrites its earlier value.
    for (const ui::Control* control : controls) values_[control] = ValueOf(control);
}

void ControlSnapshot::Set(const ui::Control* control, const std::string& value) { values_[control] = value; }

std::string ControlSnapshot::At(const ui::Control* control) const {
    auto found = values_.find(control);
    return found != values_.end() ? found->second : std::string();
}

bool ControlSnapshot::Changed(std::initializer_list<const ui::Control*> controls) const {
    for (const ui::Control* control : controls) {
        auto found = values_.find(control);
        // A control missing from the map is skipped, so it can never make the result true.
        if (found != values_.end() && found->second != ValueOf(control)) return true;
    }
    return false;
}

void ControlSnapshot::Restore(ui::Control* control) const {
    auto found = values_.find(control);
    if (found == values_.end()) return;
    // A combo box goes back by finding the entry whose text matches. An edit takes the text, and a
    // check box is checked for "1".
    if (auto* combo = dynamic_cast<ui::ComboBox*>(control)) {
        combo->SetItemIndex(IndexOfText(combo, found->second));
    } else if (auto* edit = dynamic_cast<ui::Edit*>(control)) {
        edit->SetText(found->second);
    } else if (auto* check = dynamic_cast<ui::CheckBox*>(control)) {
        check->SetChecked(found->second == "1");
    }
}

std::string ControlSnapshot::ValueOf(const ui::Control* control) {
    if (auto* combo = dynamic_cast<const ui::ComboBox*>(control)) return combo->Text();
    if (auto* edit = dynamic_cast<const ui::Edit*>(control)) return edit->Text();
    if (auto* check = dynamic_cast<const ui::CheckBox*>(control)) return check->Checked() ? "1" : "0";
    if (auto* radio = dynamic_cast<const ui::RadioButton*>(control)) return radio->Checked() ? "1" : "0";
    // Any other kind of control reads as "", so two values of such a control always compare equal.
    return std::string();
}
