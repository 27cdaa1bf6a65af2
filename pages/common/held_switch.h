#pragma once
// A device switch shown in a check box that the page may turn off and
// disable by itself: Multi-SSID's priority while Multi-SSID is off, daylight
// saving in a time zone without it. The box then no longer shows the
// device's value, and a write that carried it would store the page's choice.
// A write carries the box when it shows the device's value, when the user
// can change it (it is enabled), or when the user changed a control that
// decides it since the last read: a disabled box that differs from the
// device was set by the page.
//
//   Groups.Read(*MssidStateRequest);
//   Priority.Take(*MssidStateRequest, MultiSsidStateRow::PriorityState, Chk_MultiPri, {IfEnabMuSSID});
//   ...
//   if (Priority.Written()) rows.push_back(MultiSsidStateRow::PriorityState);

#include <string>
#include <vector>

class VkSNMPRequest2Edits;

namespace ui {
class Control;
class CheckBox;
}  // namespace ui

class HeldSwitch {
public:
    // Takes the device's value of variable `item` as the last read of `group`
    // left it, the box bound to it and what the controls that decide it show
    // now. Call it after each read of the group.
    void Take(const VkSNMPRequest2Edits& group, int item, const ui::CheckBox* box,
              std::vector<const ui::Control*> deciders);
    // Whether a write carries the box (always, before anything was taken).
    bool Written() const;

private:
    std::vector<std::string> DecidersNow() const;

    const ui::CheckBox* box_ = nullptr;
    std::vector<const ui::Control*> deciders_;
    bool deviceOn_ = false;
    std::vector<std::string> decidersTaken_;
};
