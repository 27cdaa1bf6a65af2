/*
 * Finds the text that names a control by searching around it. It tries the control's own caption,
 * then the nearest suitable label left of it on its line, then the caption of an enclosing group
 * box or tab sheet. LabelBeside falls back from LabelOnItsLine to the group box. PartCaption tries
 * the control's own caption, then LabelBeside, then SectionCaption. Every caption returned is
 * trimmed.
 */
#include "pages/common/field_labels.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

#include "platform/ui/group_box.h"
#include "platform/ui/label.h"
#include "platform/ui/page_control.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/toggle_button.h"

namespace {

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == ':')) text.pop_back();
    size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

const ui::Component* TopOwner(const ui::Component& component) {
    const ui::Component* top = &component;
    while (top->Owner() != nullptr) top = top->Owner();
    return top;
}

// Whether a label's caption can name a field: it has a letter or a digit,
// and the label shows no value.
bool Names(const ui::Label& label, const std::vector<const ui::Control*>& values) {
    if (std::find(values.begin(), values.end(), &label) != values.end()) return false;
    const std::string caption = label.Caption();
    return std::any_of(caption.begin(), caption.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// The label of the same container nearest to the control's left whose line
// meets the control's middle: a shown one, or for a hidden control also one
// hidden with it.
const ui::Label* NearestLabel(const ui::Component& owner, const ui::Control& control,
                              const std::vector<const ui::Control*>& values, int& distance) {
    const ui::Label* best = nullptr;
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        const ui::Component* component = owner.ComponentAt(i);
        // Searches the component's own components first. Since distance is shared, any label they
        // return is nearer than every one found so far.
        if (const ui::Label* found = NearestLabel(*component, control, values, distance)) best = found;
        const auto* label = dynamic_cast<const ui::Label*>(component);
        // Only labels with the same parent control as the target can name it.
        if (label == nullptr || label->Parent() != control.Parent()) continue;
        if (!label->Visible() && control.Visible()) continue;
        // The control's middle may fall up to 4 pixels above or below the label: a label at Top
        // 10, Height 13 accepts middles 6 through 27.
        const int middle = control.Top() + control.Height() / 2;
        const bool sameLine = label->Top() - 4 <= middle && middle <= label->Top() + label->Height() + 4;
        // The gap is between left edges; a label at or right of the control's left edge gives 0 or
        // less and is passed over.
        const int gap = control.Left() - label->Left();
        if (!sameLine || gap <= 0 || gap >= distance || !Names(*label, values)) continue;
        distance = gap;
        best = label;
    }
    return best;
}

}  // namespace

std::string LabelOnItsLine(const ui::Control& control, const std::vector<const ui::Control*>& values) {
    // A toggle button names itself even when its caption trims to "", so no label is searched for
    // it.
    if (const auto* toggle = dynamic_cast<const ui::ToggleButton*>(&control)) return Trimmed(toggle->Caption());
    if (const auto* radios = dynamic_cast<const ui::RadioGroup*>(&control)) {
        if (!Trimmed(radios->Caption()).empty()) return Trimmed(radios->Caption());
    }
    int distance = INT_MAX;
    if (const ui::Label* label = NearestLabel(*TopOwner(control), control, values, distance))
        return Trimmed(label->Caption());
    return std::string();
}

std::string LabelBeside(const ui::Control& control, const std::vector<const ui::Control*>& values) {
    if (std::string label = LabelOnItsLine(control, values); !label.empty()) return label;
    if (dynamic_cast<const ui::ToggleButton*>(&control) != nullptr) return std::string();
    // Only the nearest group box counts, even when its caption trims to "".
    for (const ui::Control* parent = control.Parent(); parent != nullptr; parent = parent->Parent())
        if (const auto* box = dynamic_cast<const ui::GroupBox*>(parent)) return Trimmed(box->Caption());
    return std::string();
}

std::string SectionCaption(const ui::Control& control) {
    // Starts at the control itself, then climbs through its parents, passing boxes and sheets
    // whose captions are empty.
    for (const ui::Control* c = &control; c != nullptr; c = c->Parent()) {
        std::string caption;
        if (const auto* box = dynamic_cast<const ui::GroupBox*>(c)) caption = Trimmed(box->Caption());
        if (const auto* sheet = dynamic_cast<const ui::TabSheet*>(c)) caption = Trimmed(sheet->Caption());
        if (!caption.empty()) return caption;
    }
    return std::string();
}

std::string PartCaption(const ui::Control& control, const std::vector<const ui::Control*>& values) {
    std::string caption;
    if (const auto* label = dynamic_cast<const ui::Label*>(&control)) caption = Trimmed(label->Caption());
    if (const auto* toggle = dynamic_cast<const ui::ToggleButton*>(&control)) caption = Trimmed(toggle->Caption());
    if (const auto* radios = dynamic_cast<const ui::RadioGroup*>(&control)) caption = Trimmed(radios->Caption());
    // A group box or tab sheet without its own caption takes the caption of the section around it.
    if (caption.empty() && (dynamic_cast<const ui::GroupBox*>(&control) != nullptr ||
                            dynamic_cast<const ui::TabSheet*>(&control) != nullptr))
        caption = SectionCaption(control);
    if (caption.empty()) caption = LabelBeside(control, values);
    return caption.empty() ? SectionCaption(control) : caption;
}
