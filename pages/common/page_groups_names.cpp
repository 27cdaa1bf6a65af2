// How the status line names what the page shows of its groups: a group by
// the labels of its fields or the caption of its part of the page, a field
// by its label, a value not understood by its field and whether the user can
// change it there.

#include <algorithm>

#include "library/common/edit_constraint_rule.h"
#include "pages/common/field_labels.h"
#include "pages/common/page_groups.h"
#include "pages/common/shown_value.h"
#include "pages/common/status_sentences.h"
#include "platform/ui/control.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/user_reach.h"

std::string NotUnderstoodLists(const std::vector<ValueNotUnderstood>& values) {
    std::vector<std::string> held;
    for (const ValueNotUnderstood& value : values)
        if (!value.changeable) held.push_back(value.named);
    std::vector<std::string> changeable;
    for (const ValueNotUnderstood& value : values) {
        if (!value.changeable) continue;
        const bool alsoHeld = std::any_of(held.begin(), held.end(), [&value](const std::string& other) {
            return FieldOfEntry(other) == FieldOfEntry(value.named);
        });
        (alsoHeld ? held : changeable).push_back(value.named);
    }
    return JoinSentences({FieldList(NotUnderstoodPrefix, changeable), FieldList(NotUnderstoodHeldPrefix, held)});
}

namespace {

// What names a field's control: the label beside it when the page shows it
// (perhaps only in a panel or on a sheet shown later); for a hidden one only
// what stands on its own line, as when a mode that hides it shows it (its
// caption, the label left of it, shown or hidden with it). A control the page keeps hidden to fill
// from others has neither (field_labels.h), and the group box around a
// hidden control does not name it.
std::string LabelOf(const ui::Control& control, const std::vector<const ui::Control*>& values) {
    return control.Visible() ? LabelBeside(control, values) : LabelOnItsLine(control, values);
}

// A cell's or a value's text as texts name it: nothing for the library's
// placeholders (the device gave no value).
std::string ValueAsNamed(const std::string& field, const std::string& value) {
    if (value.empty() || IsPlaceholderText(value)) return field;
    return field + ": " + ShownValue(value);
}

}  // namespace

std::string PageGroups::LabelShown(const VkSNMPRequest2Edits& group, int row) const {
    const std::vector<const ui::Control*> values = ValueLabels();
    for (const auto& fed : feeders_) {
        if (fed.first.first != &group || fed.first.second != row) continue;
        const std::string label = LabelOf(*fed.second, values);
        if (!label.empty()) return label;
    }
    for (const auto& binding : group.bindings) {
        if (binding->item != row || binding->controls.empty() || binding->controls.front() == nullptr) continue;
        const std::string label = LabelOf(*binding->controls.front(), values);
        if (!label.empty()) return label;
    }
    return std::string();
}

std::string PageGroups::FieldLabel(const VkSNMPRequest2Edits& group, int row) const {
    for (const auto& named : fieldNames_)
        if (named.first.first == &group && named.first.second == row) return named.second;
    return LabelShown(group, row);
}

std::string PageGroups::FieldName(const VkSNMPRequest2Edits& group, int row) const {
    const std::string label = FieldLabel(group, row);
    return label.empty() ? SectionName(group) : label;
}

namespace {

// The controls that show a group or feed it: its list, the controls bound
// to its rows.
std::vector<const ui::Control*> ControlsOf(const VkSNMPRequest2Controls& group) {
    std::vector<const ui::Control*> controls;
    const auto* edits = dynamic_cast<const VkSNMPRequest2Edits*>(&group);
    if (edits == nullptr) return controls;
    if (edits->listView != nullptr) controls.push_back(edits->listView);
    for (const auto& binding : edits->bindings)
        for (const ui::Control* control : binding->controls)
            if (control != nullptr) controls.push_back(control);
    return controls;
}

// The box or tab of the list a group fills, when the page shows that list:
// a list is named by the part of the page it stands in, not by the editor
// of its chosen row. "" for a group without a list shown.
std::string ShownListSection(const VkSNMPRequest2Edits& group) {
    if (group.listView == nullptr || !group.listView->Visible()) return std::string();
    return SectionCaption(*group.listView);
}

// A control the user changes a value in: enabled up to the window, and
// shown, or hidden for now with what names it on its line (a mode hides
// it). A control the page keeps hidden to fill from others has no line.
bool UserChanges(const ui::Control& control) {
    if (!ui::EnabledInItsWindow(control)) return false;
    return ui::UserCanReach(control) || !LabelOnItsLine(control).empty();
}

}  // namespace

std::string PageGroups::SectionName(const VkSNMPRequest2Controls& group) const {
    for (const auto& placed : parts_)
        if (placed.first == &group) return PartCaption(*placed.second, ValueLabels());
    std::vector<const ui::Control*> controls = ControlsOf(group);
    for (const auto& fed : feeders_)
        if (fed.first.first == &group) controls.push_back(fed.second);
    for (const ui::Control* control : controls)
        if (std::string caption = SectionCaption(*control); !caption.empty()) return caption;
    const auto* form = dynamic_cast<const ui::Form*>(page_);
    return form != nullptr && !form->Caption().empty() ? form->Caption() : std::string("a setting");
}

void PageGroups::Serves(const VkSNMPRequest2Controls& group, const ui::Control& part) {
    for (auto& placed : parts_)
        if (placed.first == &group) {
            placed.second = &part;
            return;
        }
    parts_.push_back({&group, &part});
}

std::vector<std::string> PageGroups::ShownNames(const VkSNMPRequest2Controls& group) const {
    const bool placed = std::any_of(parts_.begin(), parts_.end(),
                                    [&group](const auto& part) { return part.first == &group; });
    const auto* edits = dynamic_cast<const VkSNMPRequest2Edits*>(&group);
    if (placed || edits == nullptr) return {SectionName(group)};
    if (std::string list = ShownListSection(*edits); !list.empty()) return {list};
    std::vector<std::string> names;
    const VkSNMPVarList& vars = group.request.vars;
    for (int row = 0; row < vars.Count(); ++row) {
        if (vars.Item(row)->access == VkSNMPAccess::invalid) continue;  // a row the group does not read
        const std::string label = LabelShown(*edits, row);
        if (!label.empty() && std::find(names.begin(), names.end(), label) == names.end()) names.push_back(label);
    }
    if (names.empty()) names.push_back(SectionName(group));
    return names;
}

bool PageGroups::UserCanChange(const VkSNMPRequest2Edits& group, int row) const {
    for (const auto& fed : feeders_)
        if (fed.first.first == &group && fed.first.second == row) return UserChanges(*fed.second);
    for (const auto& binding : group.bindings) {
        if (binding->item != row) continue;
        for (const ui::Control* control : binding->controls)
            if (control != nullptr && UserChanges(*control)) return true;
    }
    return false;
}

ValueNotUnderstood PageGroups::NotUnderstoodValue(const VkSNMPRequest2Edits& group, int row,
                                                  const std::string& value) const {
    return {FieldAndValue(group, row, value), UserCanChange(group, row)};
}

void PageGroups::NameFieldFedBy(const VkSNMPRequest2Edits& group, int row, const ui::Control& feeding) {
    for (auto& fed : feeders_)
        if (fed.first.first == &group && fed.first.second == row) {
            fed.second = &feeding;
            return;
        }
    feeders_.push_back({{&group, row}, &feeding});
}

void PageGroups::MarkSecret(const VkSNMPRequest2Edits& group, int row) {
    if (!IsSecret(group, row)) secrets_.push_back({&group, row});
}

bool PageGroups::IsSecret(const VkSNMPRequest2Edits& group, int row) const {
    if (std::find(secrets_.begin(), secrets_.end(), FieldKey{&group, row}) != secrets_.end()) return true;
    for (const auto& binding : group.bindings) {
        if (binding->item != row) continue;
        for (const ui::Control* control : binding->controls) {
            const auto* edit = dynamic_cast<const ui::Edit*>(control);
            if (edit != nullptr && edit->PasswordChar() != 0) return true;
        }
    }
    return false;
}

std::string PageGroups::FieldAndValue(const VkSNMPRequest2Edits& group, int row, const std::string& value) const {
    const std::string field = FieldName(group, row);
    return IsSecret(group, row) ? field : ValueAsNamed(field, value);
}

void PageGroups::NoteCellsNotUnderstood(const VkSNMPRequest2Controls& group, const std::vector<UnshownCell>& cells) {
    unshownCells_.erase(std::remove_if(unshownCells_.begin(), unshownCells_.end(),
                                       [&group](const auto& noted) { return noted.first == &group; }),
                        unshownCells_.end());
    if (cells.empty()) return;
    std::vector<std::string> names;
    for (const UnshownCell& cell : cells) names.push_back(ValueAsNamed(cell.field, cell.value));
    unshownCells_.push_back({&group, names});
}

void PageGroups::NameField(const VkSNMPRequest2Edits& group, int row, const std::string& name) {
    for (auto& named : fieldNames_)
        if (named.first.first == &group && named.first.second == row) {
            named.second = name;
            return;
        }
    fieldNames_.push_back({{&group, row}, name});
}

