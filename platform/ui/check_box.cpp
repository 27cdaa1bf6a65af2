#include "platform/ui/check_box.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include "platform/ui/handler_call.h"

namespace ui {

namespace {

QCheckBox* Box(QAbstractButton* button) { return static_cast<QCheckBox*>(button); }

}  // namespace

CheckBox::CheckBox(Control* parent) : ToggleButton(parent, new QCheckBox) {
    // toggled reports the program's changes as well as the user's.
    QObject::connect(Button(), &QAbstractButton::toggled, [this] {
        if (!noValue_) Notify(OnClick, this);
    });
}

void CheckBox::SetChecked(bool checked) {
    if (noValue_) {
        // Back to a clear box silently (no value counted as not checked),
        // then the value as any change shows it.
        {
            const QSignalBlocker quiet(Button());
            Box(Button())->setTristate(false);
            Box(Button())->setCheckState(Qt::Unchecked);
        }
        noValue_ = false;
        Control::SetEnabled(enabledAsked_);
    }
    Button()->setChecked(checked);
}

void CheckBox::SetNoValue() {
    if (noValue_) return;
    // A ticked box is cleared first, as showing "not checked" would.
    Button()->setChecked(false);
    // The box's own flag: a window disabled for an operation does not count.
    enabledAsked_ = !Button()->testAttribute(Qt::WA_ForceDisabled);
    noValue_ = true;
    const QSignalBlocker quiet(Button());
    Box(Button())->setCheckState(Qt::PartiallyChecked);
    Control::SetEnabled(false);
}

void CheckBox::SetEnabled(bool enabled) {
    if (noValue_) {
        enabledAsked_ = enabled;
        return;
    }
    Control::SetEnabled(enabled);
}

}  // namespace ui
