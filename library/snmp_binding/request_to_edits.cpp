// VkSNMPRequest2Edits: construction, the hooks of a read and a write, the
// binding operations and change tracking.

#include "library/snmp_binding/request_to_edits.h"

#include <algorithm>

#include "library/common/messages.h"
#include "library/snmp_binding/choice_items.h"
#include "library/snmp_binding/num_list.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_index_error.h"
#include "platform/ui/list_view.h"
#include "platform/ui/radio_group.h"

namespace {

// The number of edits a BindEdits format binds: one per "%" followed by one
// of the letters s, h, i, u, f and n.
// A "%" at the end ends the scan; options in braces after a conversion
// (and the delimiter of an n conversion) are skipped.
int CountEditConversions(const std::string& format) {
    // Counts by scanning from one "%" to the next. Example "%u{x100}%u": at 0 the letter u counts
    // 1, next is 2, a "{" sits there, its "}" is at 7, so the scan resumes at 8 and counts the
    // second u; the result is 2.
    int count = 0;
    size_t i = format.find('%');
    // A "%" as the last character has no letter, so the loop stops without counting it.
    while (i != std::string::npos && i + 1 < format.size()) {
        char letter = format[i + 1];
        size_t next = i + 2;
        // Any other letter, such as the second "%" of "%%", is not counted, but next still passes
        // over it, so it cannot start a conversion.
        if (std::string("shiufn").find(letter) != std::string::npos) {
            ++count;
            // For n, the character after the letter is its delimiter and is passed over before
            // looking for options.
            if (letter == 'n') ++next;
            if (next < format.size() && format[next] == '{') {
                size_t close = format.find('}', next);
                // An unclosed "{" swallows the rest of the format, so no later conversion is
                // counted.
                next = close == std::string::npos ? format.size() : close + 1;
            }
        }
        i = format.find('%', next);
    }
    return count;
}

// The event that change tracking takes over: a combo box's change event, a
// check box's or radio group's click event; null for other controls.
ui::NotifyEvent* ChangeEventOf(ui::Control* control) {
    // Returns the address of the event member itself, so HookControl can save and then replace the
    // page's handler in place.
    if (auto* combo = dynamic_cast<ui::ComboBox*>(control)) return &combo->OnChange;
    if (auto* check = dynamic_cast<ui::CheckBox*>(control)) return &check->OnClick;
    if (auto* group = dynamic_cast<ui::RadioGroup*>(control)) return &group->OnClick;
    return nullptr;
}

}  // namespace

VkSNMPRequest2Edits::VkSNMPRequest2Edits(ui::Control* owner)
    : VkSNMPRequest2Controls(owner), constraints(owner, true) {}

VkSNMPRequest2Edits::~VkSNMPRequest2Edits() {
    // The change handlers capture this, so each hooked control gets its saved handler back before
    // the object goes away.
    for (auto& binding : bindings)
        for (int k = 0; k < binding->controlCount; ++k) UnhookControl(*binding, k);
    if (listView != nullptr) listView->OnSelectItem = savedOnSelectItem;
}

// ---- hooks of Get and Set ---------------------------------------------------------

void VkSNMPRequest2Edits::BeforeGet() {
    // The mark map is keyed by list item pointers, so it is cleared together with the items it
    // describes.
    if (listView != nullptr) {
        HoldListForRead();
        PrepareColumns();
        listView->ClearItems();
        rowMarks_.clear();
    }
    // The page's hook runs after the list view is emptied and its columns are set.
    if (OnBeforeGet) OnBeforeGet();
}

void VkSNMPRequest2Edits::BeforeSet() {
    if (OnBeforeSet) OnBeforeSet();
}

void VkSNMPRequest2Edits::AddRow() {
    // Without a list view, each answer row overwrites the controls, so the last row stays on show.
    // The marks are taken first, so they belong to the row being shown.
    if (listView == nullptr) {
        shownMarks_ = MarksOfLastAnswer();
        ValuesToControls(-1);
        return;
    }
    AddListRow();
}

void VkSNMPRequest2Edits::CollectValues() {
    // Every value is emptied first, so no value from the last read stays in a variable that is not
    // collected below.
    for (int i = 0; i < request.vars.Count(); ++i) request.vars.Item(i)->value.clear();
    // The selected row fills the variables first; the writable variables are then taken from their
    // controls over it.
    if (listView != nullptr) SelectedRowToValues();
    for (int i = 0; i < request.vars.Count(); ++i)
        if (request.vars.IsWritable(i) && !LeftOutOfWrite(i)) CollectVariable(i);
}

void VkSNMPRequest2Edits::AfterGet() {
    // Releasing the hold lets the list view measure and paint the rows it received.
    readHold_.reset();
    // The controls now show the device's values, so nothing counts as changed.
    modified = false;
    if (listView != nullptr && enableOnSelect && request.vars.kind == MVT_FMV) EnableControls(false);
    if (OnAfterGet) OnAfterGet();
}

void VkSNMPRequest2Edits::AfterSet() {
    if (OnAfterSet) OnAfterSet();
}

// ---- binding operations -------------------------------------------------------------

void VkSNMPRequest2Edits::BindLabel(int item, ui::Control* control) {
    // Options are null, so AddBinding falls back to the variable's own option list for a whole
    // value.
    AddBinding(item, 0, request.vars.Item(item)->syntax, nullptr, control, nullptr);
}

void VkSNMPRequest2Edits::BindCheckBox(int item, ui::Control* control) {
    AddBinding(item, 0, request.vars.Item(item)->syntax, nullptr, control, nullptr);
}

void VkSNMPRequest2Edits::BindComboBox(int item, ui::ComboBox* comboBox) {
    // The style is set before AddBinding fills the list.
    comboBox->SetStyle(ui::ComboStyle::DropDownList);
    AddBinding(item, 0, request.vars.Item(item)->syntax, nullptr, comboBox, nullptr);
}

void VkSNMPRequest2Edits::BindEdits(int item, const std::string& format, ui::Edit* first,
                                    const std::vector<ui::Edit*>& further) {
    const int syntax = request.vars.Item(item)->syntax;
    std::vector<ui::Edit*> edits{first};
    edits.insert(edits.end(), further.begin(), further.end());
    constraints.AttachAll(format, edits);
    // Only as many edits as the format has conversions are bound: "%s" with two further edits
    // binds the first alone; a format without conversions binds nothing.
    edits.resize(std::min(edits.size(), static_cast<size_t>(CountEditConversions(format))));
    if (edits.empty()) return;
    AddBindingList(item, 0, syntax, nullptr, format, std::vector<ui::Control*>(edits.begin(), edits.end()));
}

void VkSNMPRequest2Edits::BindParts(int item, const std::string& partList,
                                    const std::vector<ui::Control*>& controls) {
    AddPartsBinding(item, 0, request.vars.Item(item)->syntax, nullptr, partList, controls);
}

void VkSNMPRequest2Edits::Unbind(int item) {
    // Every binding of the item is removed, not only the first, so the iterator advances only past
    // bindings that stay.
    for (auto it = bindings.begin(); it != bindings.end();) {
        VkControlBinding& binding = **it;
        if (binding.item != item) {
            ++it;
            continue;
        }
        for (int k = 0; k < binding.controlCount; ++k) {
            if (auto* edit = dynamic_cast<ui::Edit*>(binding.controls[k])) constraints.Detach(edit);
            UnhookControl(binding, k);
        }
        it = bindings.erase(it);
    }
}

void VkSNMPRequest2Edits::SetConstraintOwner(ui::Control* owner) {
    constraints.SetOwner(owner);
}

void VkSNMPRequest2Edits::AddBinding(int item, int partOffset, int partSyntax, const VkOptionList* options,
                                     ui::Control* control, ui::Control* second) {
    const VkSNMPVarItem& variable = *request.vars.Item(item);
    // A binding is whole only at offset 0 with the variable's own syntax.
    bool whole = partOffset == 0 && partSyntax == variable.syntax;
    // Explicit options win; a whole binding without them uses the variable's list; a part binding
    // without them gets none, so a combo box on offset 2 with null options raises
    // VK_ERR_NO_OPTION_LIST.
    const VkOptionList* fill = options != nullptr || !whole ? options : variable.options;
    if (auto* combo = dynamic_cast<ui::ComboBox*>(control)) {
        if (fill == nullptr) RaiseError(VK_ERR_NO_OPTION_LIST);
        ComboBoxItems items(*combo);
        fill->FillComboBox(items);
        // This check comes after filling, so the combo box is already filled when too few controls
        // are reported.
        if (fill->kind == OPT_PREFIX && second == nullptr) RaiseError(VK_ERR_TOO_FEW_CONTROLS);
    } else if (auto* group = dynamic_cast<ui::RadioGroup*>(control)) {
        if (fill == nullptr) RaiseError(VK_ERR_NO_OPTION_LIST);
        RadioGroupItems items(*group);
        fill->FillRadioGroup(items);
    }
    auto binding = std::make_unique<VkControlBinding>();
    binding->item = item;
    binding->partOffset = partOffset;
    binding->partSyntax = partSyntax;
    binding->options = options;
    // The main control is always first; the second, if given, follows it.
    binding->controls = {control};
    if (second != nullptr) binding->controls.push_back(second);
    AppendBinding(std::move(binding));
}

void VkSNMPRequest2Edits::AddBindingList(int item, int partOffset, int partSyntax,
                                         const VkOptionList* options, const std::string& /*format*/,
                                         const std::vector<ui::Control*>& controls) {
    // Called only so a bad index fails here; the format is not kept.
    request.vars.Item(item);  // the item must exist
    auto binding = std::make_unique<VkControlBinding>();
    binding->item = item;
    binding->partOffset = partOffset;
    binding->partSyntax = partSyntax;
    binding->options = options;
    binding->controls = controls;
    AppendBinding(std::move(binding));
}

void VkSNMPRequest2Edits::AddPartsBinding(int item, int partOffset, int partSyntax,
                                          const VkOptionList* options, const std::string& partList,
                                          const std::vector<ui::Control*>& controls) {
    request.vars.Item(item);
    VkNumList<int> bits(',');
    // "0,9" gives two bits, so at least two controls are needed; extra controls are ignored by the
    // assign below.
    bits.Parse(partList);
    if (controls.size() < static_cast<size_t>(bits.count()))
        ui::ThrowListIndexError(static_cast<int>(controls.size()));
    auto binding = std::make_unique<VkControlBinding>();
    binding->item = item;
    binding->partOffset = partOffset;
    binding->partSyntax = partSyntax;
    binding->options = options;
    binding->bitList = bits.items();
    binding->controls.assign(controls.begin(), controls.begin() + bits.count());
    AppendBinding(std::move(binding));
}

void VkSNMPRequest2Edits::AppendBinding(std::unique_ptr<VkControlBinding> binding) {
    // The parallel vectors are sized before hooking, since HookControl indexes savedHandlers and
    // hooked by k.
    binding->controlCount = static_cast<int32_t>(binding->controls.size());
    binding->savedHandlers.resize(binding->controls.size());
    binding->hooked.assign(binding->controls.size(), false);
    // The binding is not yet in the list, so IsHookedElsewhere checks only earlier bindings.
    for (int k = 0; k < binding->controlCount; ++k) HookControl(*binding, k);
    bindings.push_back(std::move(binding));
}

void VkSNMPRequest2Edits::EnableControls(bool enabled) {
    // Labels and every other bound control are switched too, not only the editable ones.
    for (auto& binding : bindings)
        for (ui::Control* control : binding->controls) control->SetEnabled(enabled);
}

// ---- change tracking ---------------------------------------------------------------

bool VkSNMPRequest2Edits::IsHookedElsewhere(const ui::Control* control) const {
    for (const auto& binding : bindings)
        for (size_t k = 0; k < binding->controls.size(); ++k)
            if (binding->controls[k] == control && binding->hooked[k]) return true;
    return false;
}

void VkSNMPRequest2Edits::HookControl(VkControlBinding& binding, int k) {
    ui::Control* control = binding.controls[k];
    ui::NotifyEvent* event = ChangeEventOf(control);
    // Only one binding takes over a control's event; a second would save this object's own handler
    // and call itself on each change.
    if (event == nullptr || binding.hooked[k] || IsHookedElsewhere(control)) return;
    // The saved handler may be empty when the page set none.
    binding.savedHandlers[k] = *event;
    *event = [this](ui::Component* sender) { OnControlChange(sender); };
    binding.hooked[k] = true;
}

void VkSNMPRequest2Edits::UnhookControl(VkControlBinding& binding, int k) {
    if (!binding.hooked[k]) return;
    // The event is restored only while the control is still one of the tracked classes.
    if (ui::NotifyEvent* event = ChangeEventOf(binding.controls[k])) *event = binding.savedHandlers[k];
    binding.savedHandlers[k] = nullptr;
    binding.hooked[k] = false;
}

void VkSNMPRequest2Edits::OnControlChange(ui::Component* sender) {
    // The pick is noted before the page's handlers run, so a handler that asks already sees it.
    NotePicked(sender);
    // Copies first: a page's handler may unbind.
    std::vector<ui::NotifyEvent> handlers;
    for (const auto& binding : bindings)
        for (size_t k = 0; k < binding->controls.size(); ++k)
            if (binding->controls[k] == sender && binding->hooked[k] && binding->savedHandlers[k])
                handlers.push_back(binding->savedHandlers[k]);
    // Modified is set only after a saved page handler ran: a check box whose page had no click
    // handler leaves modified false.
    for (const ui::NotifyEvent& handler : handlers) {
        handler(sender);
        modified = true;
    }
}
