#pragma once
// A page's checks of what the user entered, as a table in the order the
// page checks its fields: the field, the rule, the message, its caption and
// where the focus goes. The write road runs them before the first write
// (write_action.h), so a check and its field stand together in the plan.
//
//   const std::vector<FieldCheck> checks = {
//       {"IP Address", [this] { return IsValidLanAddress(ED_IpAddr->Text()); },
//        "Please input valid IP Address.", "Warning", ED_IpAddr, AddressRequest, LanAddressRow::Address, true},
//   };
//
// A check runs only on what the user can have entered: when it names the
// field's binding (group and row), it is passed by while that group was not
// read, while the row holds a value the controls cannot show and the user
// left alone (the write keeps the device's value there), and while the
// field still shows the device's value as read (a device's own value is
// not the user's entry). A check that weighs several fields together names
// no binding and always runs.

#include <functional>
#include <string>
#include <vector>

class PageGroups;
class VkSNMPRequest2Edits;

namespace ui {
class Control;
}

struct FieldCheck {
    std::string field;              // the field as the page labels it
    std::function<bool()> passes;   // the rule
    std::string message;            // the box's text when it fails
    std::string caption = "Warning";
    ui::Control* focus = nullptr;   // where the focus goes then (null: stays)
    const VkSNMPRequest2Edits* group = nullptr;  // the field's binding, when it has one
    int row = -1;
    bool clear = false;             // the focus control (an edit) is emptied first
};

// Whether a check applies now (see above).
bool CheckApplies(const PageGroups& groups, const FieldCheck& check);

// Runs the checks that apply, in order: the first that fails shows its box
// and moves the focus; false then.
bool RunChecks(const PageGroups& groups, const std::vector<FieldCheck>& checks);
