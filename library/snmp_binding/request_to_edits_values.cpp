// VkSNMPRequest2Edits: showing values in the bound controls and collecting
// them back, through the values' octet form.

#include <algorithm>

#include "library/common/edit_constraint_rule.h"
#include "library/common/messages.h"
#include "library/common/text.h"
#include "library/snmp_binding/choice_items.h"
#include "library/snmp_binding/multi_edit_layout.h"
#include "library/snmp_binding/request_to_edits.h"
#include "library/snmp/value_octets.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/radio_group.h"

namespace {

// The value as the device knows it: the display text mapped back through
// the variable's option list.
std::string DeviceText(const VkSNMPVarItem& variable) {
    // Both showing and collecting start from this raw form, so the octet form is always built from
    // the device's value and never from a list's display text.
    return variable.options != nullptr ? variable.options->TextToValue(variable.value) : variable.value;
}

// These are the only syntaxes a check box can show without an option list; ShowBinding and
// CollectPart read and write them as "true" or "false".
bool IsTruthSyntax(int syntax) {
    return syntax == VkSNMPSyntax::boolean || syntax == VkSNMPSyntax::bool8 || syntax == VkSNMPSyntax::bool16;
}

// A combo box or radio group can only select from a list, so a binding of either without one
// raises VK_ERR_NO_OPTION_LIST.
const VkOptionList& RequireList(const VkOptionList* list) {
    if (list == nullptr) RaiseError(VK_ERR_NO_OPTION_LIST);
    return *list;
}

// The text of the second control of a prefix combo box (an edit or a label).
std::string TextOf(ui::Control* control) {
    if (auto* edit = dynamic_cast<ui::Edit*>(control)) return edit->Text();
    if (auto* label = dynamic_cast<ui::Label*>(control)) return label->Caption();
    RaiseError(VK_ERR_BAD_CONTROL_TYPE);
}

void SetTextOf(ui::Control* control, const std::string& text) {
    if (auto* edit = dynamic_cast<ui::Edit*>(control))
        edit->SetText(text);
    else if (auto* label = dynamic_cast<ui::Label*>(control))
        label->SetCaption(text);
    else
        RaiseError(VK_ERR_BAD_CONTROL_TYPE);
}

// Whether the edit shows the text as it is, so that what the user sees is
// what a write would send: no character an edit line cannot show (a zero
// byte, a control character), nothing beyond what the edit takes, and the
// edit holding every byte it was given.
bool ShowsExactly(const ui::Edit& edit, const std::string& text) {
    // Bytes below 0x20 and 0x7F fail this test, so "a\tb" is not shown exactly; bytes from 0x80 up
    // pass, and for items marked by ShowAsUtf8 they are checked in ShowBinding instead.
    const bool showable = std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
    // A MaxLength of 0 sets no limit here; with MaxLength 8 a 9-byte text fails. The last test
    // compares what the edit now holds with what it was given, which catches any change the edit
    // made.
    const bool fits = edit.MaxLength() == 0 || text.size() <= static_cast<size_t>(edit.MaxLength());
    return showable && fits && edit.Text() == text;
}

// Every control of an edit binding must be an edit; a control of any other type raises instead of
// being skipped.
std::vector<ui::Edit*> EditsOf(const VkControlBinding& binding) {
    std::vector<ui::Edit*> edits;
    for (ui::Control* control : binding.controls) {
        auto* edit = dynamic_cast<ui::Edit*>(control);
        if (edit == nullptr) RaiseError(VK_ERR_BAD_CONTROL_TYPE);
        edits.push_back(edit);
    }
    return edits;
}

// The list entry of a check box's value: every entry but the first checks
// the box; only the first two are understood (the box writes one of them).
int CheckEntryOf(const VkOptionList& list, const std::string& text) {
    // The text is matched first against the entries' texts, then against their values; -1 when
    // neither matches. For a list {off, on, auto}, "auto" gives 2, which ticks the box but is not
    // understood.
    int index = list.IndexOfText(text);
    if (index < 0) index = list.IndexOfValue(text);
    return index;
}

// A control that is not a check box counts as unchecked, so the states stay one-for-one with the
// binding's controls when OctetsOfBits reads them.
std::vector<bool> CheckedStates(const VkControlBinding& binding) {
    std::vector<bool> states;
    for (ui::Control* control : binding.controls) {
        auto* box = dynamic_cast<ui::CheckBox*>(control);
        states.push_back(box != nullptr && box->Checked());
    }
    return states;
}

}  // namespace

// A binding that starts past offset 0 or reads another syntax is a part: its bytes are cut from,
// and put back into, the variable's octet form.
bool VkSNMPRequest2Edits::IsWholeValue(const VkControlBinding& binding) const {
    return binding.partOffset == 0 && binding.partSyntax == request.vars.Item(binding.item)->syntax;
}

const VkOptionList* VkSNMPRequest2Edits::ListOf(const VkControlBinding& binding) const {
    // The binding's own list comes first. Without one, a whole-value binding falls back to the
    // variable's list, while a part binding gets nullptr, because the variable's list maps the
    // whole value and not a part of it.
    if (binding.options != nullptr || !IsWholeValue(binding)) return binding.options;
    return request.vars.Item(binding.item)->options;
}

// ---- showing ---------------------------------------------------------------------

void VkSNMPRequest2Edits::ShowAsUtf8(int item) {
    // Adding an item twice has no further effect.
    if (std::find(utf8Items_.begin(), utf8Items_.end(), item) == utf8Items_.end()) utf8Items_.push_back(item);
}

void VkSNMPRequest2Edits::ValuesToControls(int item) {
    // With -1 every note is dropped and every binding is shown again; otherwise only the given
    // item's notes and bindings are.
    if (item == -1) {
        notUnderstood_.clear();
        lastShown_.clear();
        picked_.clear();
    } else {
        notUnderstood_.erase(item);
        lastShown_.erase(item);
        picked_.erase(std::remove(picked_.begin(), picked_.end(), item), picked_.end());
    }
    // By index: a page's click handler run by a shown value may unbind.
    for (size_t b = 0; b < bindings.size(); ++b) {
        VkControlBinding& binding = *bindings[b];
        if (item != -1 && binding.item != item) continue;
        // Bindings of variables whose access holds the invalid flag are skipped: their controls
        // keep what they showed and no note is taken.
        if (request.vars.Item(binding.item)->access & VkSNMPAccess::invalid) continue;
        // The copy is taken before showing, so the notes below use the binding as it stood even if
        // a handler run while showing unbinds it.
        VkControlBinding shown = binding;
        bool understood = ShowBinding(binding);
        // The controls' states are noted when they could not show the value or the selected row
        // marked it missing or mistyped, so that a later write can leave the value out while the
        // controls still look the same (KeepsDeviceValue).
        if (!understood || IsMarked(shown.item)) NoteNotUnderstood(shown);
        NoteShown(shown);
    }
}

bool VkSNMPRequest2Edits::ShowBinding(VkControlBinding& binding) {
    const VkSNMPVarItem& variable = *request.vars.Item(binding.item);
    // A placeholder value clears every control and counts as not understood.
    if (IsPlaceholderText(variable.value)) {
        ShowNoValue(binding);
        return false;
    }
    std::string text = DeviceText(variable);
    // The value goes to octets in the variable's syntax so that a part binding can cut its bytes
    // at partOffset and read them in its own syntax.
    std::string octets = TextToOctets(text, variable.syntax);
    if (!IsWholeValue(binding)) {
        octets = ExtractPart(octets, binding.partOffset, binding.partSyntax);
        text = OctetsToText(octets, binding.partSyntax);
    }
    const VkOptionList* list = ListOf(binding);
    if (list != nullptr) text = list->ValueToText(text);

    ui::Control* first = binding.controls.front();
    bool understood = true;
    if (auto* label = dynamic_cast<ui::Label*>(first)) {
        label->SetCaption(text);
    } else if (dynamic_cast<ui::CheckBox*>(first) != nullptr && !binding.bitList.empty()) {
        // One bit per box in the binding's order; a control that is not a check box is passed
        // over, and the value always counts as understood.
        std::vector<bool> bits = BitsOfOctets(octets, binding.bitList);
        for (size_t k = 0; k < bits.size(); ++k)
            if (auto* box = dynamic_cast<ui::CheckBox*>(binding.controls[k])) box->SetChecked(bits[k]);
    } else if (auto* box = dynamic_cast<ui::CheckBox*>(first)) {
        if (list != nullptr) {
            const int entry = CheckEntryOf(*list, text);
            // Only entries 0 and 1 count as understood, because collecting writes back list item 0
            // or 1. An entry of 2 or more ticks the box, and -1 (no match) leaves it clear.
            understood = entry == 0 || entry == 1;
            box->SetChecked(entry > 0);
        } else if (IsTruthSyntax(binding.partSyntax)) {
            // Any other text leaves the box clear and the value not understood.
            understood = text == "true" || text == "false";
            box->SetChecked(text == "true");
        } else {
            RaiseError(VK_ERR_BAD_PART_SYNTAX);
        }
    } else if (auto* combo = dynamic_cast<ui::ComboBox*>(first)) {
        ComboBoxItems items(*combo);
        RequireList(list).SelectInComboBox(items, text);
        // Still having no selection after SelectInComboBox means that the text matched no entry.
        understood = combo->ItemIndex() >= 0;
        if (binding.controls.size() > 1) {
            // The rest after the selected prefix (and after its dot for an OID).
            size_t cut = combo->ItemIndex() >= 0 ? combo->ItemText(combo->ItemIndex()).size() : 0;
            std::string rest = cut < text.size() ? text.substr(cut) : std::string();
            if (binding.partSyntax == VkSNMPSyntax::objectid && !rest.empty()) rest.erase(0, 1);
            SetTextOf(binding.controls[1], rest);
        }
    } else if (auto* group = dynamic_cast<ui::RadioGroup*>(first)) {
        RadioGroupItems items(*group);
        RequireList(list).SelectInRadioGroup(items, text);
        understood = group->ItemIndex() >= 0;
    } else if (dynamic_cast<ui::Edit*>(first) != nullptr) {
        std::vector<ui::Edit*> edits = EditsOf(binding);
        std::vector<std::string> texts;
        // A single edit gets the whole text. Several edits start from their current texts and are
        // filled by ShowOverEdits from the text and the octets.
        for (ui::Edit* edit : edits) texts.push_back(edit->Text());
        if (edits.size() == 1)
            texts[0] = text;
        else
            ShowOverEdits(binding.partSyntax, text, octets, texts);
        for (size_t k = 0; k < edits.size(); ++k) {
            edits[k]->SetText(texts[k]);
            // A rejected entry brings back what the device gave.
            constraints.RememberText(edits[k]);
            // The value is understood only if every edit shows its own text exactly.
            understood = understood && ShowsExactly(*edits[k], texts[k]);
        }
        const bool utf8Only = std::find(utf8Items_.begin(), utf8Items_.end(), binding.item) != utf8Items_.end();
        // For items marked by ShowAsUtf8, a text that is not valid UTF-8 is not understood, even
        // when the edit holds its bytes.
        if (utf8Only && !IsUtf8(text)) understood = false;
    } else {
        RaiseError(VK_ERR_BAD_CONTROL_TYPE);
    }
    return understood;
}

// Nothing in every control of the binding: empty edits and labels, no
// choice, boxes neither ticked nor clear (and not to be clicked until a
// value is shown: check_box.h).
void VkSNMPRequest2Edits::ShowNoValue(VkControlBinding& binding) {
    for (ui::Control* control : binding.controls) {
        if (auto* label = dynamic_cast<ui::Label*>(control)) {
            label->SetCaption("");
        } else if (auto* box = dynamic_cast<ui::CheckBox*>(control)) {
            box->SetNoValue();
        } else if (auto* combo = dynamic_cast<ui::ComboBox*>(control)) {
            combo->SetItemIndex(-1);
        } else if (auto* group = dynamic_cast<ui::RadioGroup*>(control)) {
            group->SetItemIndex(-1);
        } else if (auto* edit = dynamic_cast<ui::Edit*>(control)) {
            edit->SetText("");
            // The empty text becomes the remembered one, so a rejected entry goes back to empty.
            constraints.RememberText(edit);
        } else {
            RaiseError(VK_ERR_BAD_CONTROL_TYPE);
        }
    }
}

// ---- collecting ------------------------------------------------------------------

void VkSNMPRequest2Edits::ControlsToValues(int item) {
    // With -1 every writable variable is collected, otherwise only the given one; a variable that
    // is not writable is never changed.
    for (int i = 0; i < request.vars.Count(); ++i) {
        if (item != -1 && i != item) continue;
        if (request.vars.IsWritable(i)) CollectVariable(i);
    }
}

void VkSNMPRequest2Edits::CollectVariable(int item) {
    VkSNMPVarItem& variable = *request.vars.Item(item);
    // Collection starts from the variable's current octets, so bytes outside every bound part keep
    // their values while each binding's part is put at its offset over them.
    std::string text = DeviceText(variable);
    std::string octets = TextToOctets(text, variable.syntax);
    bool bound = false;
    for (size_t b = 0; b < bindings.size(); ++b) {
        VkControlBinding& binding = *bindings[b];
        if (binding.item != item) continue;
        // An old text never shows through a shorter new one.
        if (!bound && variable.syntax == VkSNMPSyntax::displaystr) octets.clear();
        bound = true;
        std::string part;
        if (dynamic_cast<ui::CheckBox*>(binding.controls.front()) != nullptr && !binding.bitList.empty()) {
            // The checked states are packed into octets through the bit list, which reverses the
            // BitsOfOctets split used in showing.
            part = OctetsOfBits(binding.bitList, CheckedStates(binding));
        } else {
            const VkOptionList* list = ListOf(binding);
            std::string partText = CollectPart(binding, list);
            // A list's display text is mapped back to its raw value before it goes to octets in
            // the part's syntax.
            if (list != nullptr) partText = list->TextToValue(partText);
            part = TextToOctets(partText, binding.partSyntax);
        }
        PutPart(octets, binding.partOffset, part);
    }
    if (!bound) return;  // a writable variable without binding keeps its value
    // The octets go back to text in the variable's syntax and, with a list, to its display text,
    // which is the form DeviceText reverses when showing.
    variable.value = OctetsToText(octets, variable.syntax);
    if (variable.options != nullptr) variable.value = variable.options->ValueToText(variable.value);
}

std::string VkSNMPRequest2Edits::CollectPart(VkControlBinding& binding, const VkOptionList* list) {
    ui::Control* first = binding.controls.front();
    if (auto* label = dynamic_cast<ui::Label*>(first)) return label->Caption();
    if (auto* box = dynamic_cast<ui::CheckBox*>(first)) {
        // Checked writes list item 1 and unchecked writes item 0, the two entries that showing
        // counts as understood.
        if (list != nullptr) return list->Item(box->Checked() ? 1 : 0).text;
        if (!IsTruthSyntax(binding.partSyntax)) RaiseError(VK_ERR_BAD_PART_SYNTAX);
        return box->Checked() ? "true" : "false";
    }
    if (auto* combo = dynamic_cast<ui::ComboBox*>(first)) {
        std::string text = combo->ItemIndex() >= 0 ? combo->ItemText(combo->ItemIndex()) : std::string();
        if (binding.controls.size() > 1) {
            if (binding.partSyntax == VkSNMPSyntax::objectid) text += ".";
            text += TextOf(binding.controls[1]);
        }
        return text;
    }
    if (auto* group = dynamic_cast<ui::RadioGroup*>(first)) return group->ItemText(group->ItemIndex());
    if (dynamic_cast<ui::Edit*>(first) != nullptr) {
        std::vector<ui::Edit*> edits = EditsOf(binding);
        if (edits.size() == 1) return edits[0]->Text();
        std::vector<std::string> texts;
        for (ui::Edit* edit : edits) texts.push_back(edit->Text());
        // Several edits are joined into one text by CollectFromEdits in the part's syntax.
        return CollectFromEdits(binding.partSyntax, texts);
    }
    RaiseError(VK_ERR_BAD_CONTROL_TYPE);
}
