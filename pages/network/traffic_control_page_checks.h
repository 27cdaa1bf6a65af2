#pragma once
// The Traffic Control page's checks as its write actions run them: a table
// of checks of the rules file (traffic_control_page_rules.h) turned into
// field checks, each with its field's label, edit and binding.

#include <functional>
#include <string>
#include <vector>

#include "pages/common/field_checks.h"
#include "pages/network/traffic_control_page_rules.h"
#include "platform/ui/edit.h"

namespace traffic {

// A field a table of checks names by number (Refusal::field).
struct CheckedField {
    std::string label;
    ui::Edit* edit;
    const VkSNMPRequest2Edits* group = nullptr;  // its binding, when it has one
    int row = -1;
};

// The table's checks in its order, on the input as `input` gives it when
// they run; `typed`, when given, tells whether the user entered the input at
// all (a range still as the device holds it is not checked).
template <class Input>
std::vector<FieldCheck> AsFieldChecks(const InputChecks<Input>& checks, std::function<Input()> input,
                                      const std::vector<CheckedField>& fields, std::function<bool()> typed = nullptr) {
    std::vector<FieldCheck> result;
    for (const InputCheck<Input>& check : checks) {
        const CheckedField& field = fields.at(check.refusal.field);
        const auto passes = check.passes;
        result.push_back({field.label, [passes, input, typed] { return (typed && !typed()) || passes(input()); },
                          check.refusal.message, check.refusal.caption, field.edit, field.group, field.row,
                          check.refusal.clear});
    }
    return result;
}

// Appends checks to a page's table.
inline void Append(std::vector<FieldCheck>& table, const std::vector<FieldCheck>& checks) {
    table.insert(table.end(), checks.begin(), checks.end());
}

}  // namespace traffic
