#pragma once
// A check box. OnClick runs on every change of the checked state: the user's
// click and also the program's SetChecked when it changes the state (pages rely
// on their click logic running when a read shows a value). Setting the state
// it already has runs nothing.
//
// A box whose value is not known (its setting was never read) shows neither
// ticked nor clear (SetNoValue): it counts as not checked, cannot be clicked
// and runs no OnClick. Its next SetChecked shows a value again and gives the
// box back the enabled state the program last asked for.

#include "platform/ui/toggle_button.h"

namespace ui {

class CheckBox : public ToggleButton {
public:
    explicit CheckBox(Control* parent);

    void SetChecked(bool checked);
    void SetNoValue();
    bool NoValue() const { return noValue_; }
    void SetEnabled(bool enabled) override;

private:
    bool noValue_ = false;
    bool enabledAsked_ = true;  // what the program asked for while there was no value
};

}  // namespace ui
