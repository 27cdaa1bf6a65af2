/*
 * Wraps a Qt checkable button as a Control. The caption is the button's text, passed through the
 * text conversions. The checked state is read from the button, with check boxes judged by their
 * three-valued state.
 */
#include "platform/ui/toggle_button.h"

#include <QAbstractButton>
#include <QCheckBox>

#include "platform/ui/text.h"

namespace ui {

ToggleButton::ToggleButton(Control* parent, QAbstractButton* button)
    : Control(parent, parent, button) {}

QAbstractButton* ToggleButton::Button() const { return static_cast<QAbstractButton*>(Widget()); }

std::string ToggleButton::Caption() const { return FromQt(Button()->text()); }
void ToggleButton::SetCaption(const std::string& caption) { Button()->setText(ToQt(caption)); }

// A check box that shows no value (check_box.h) is not checked.
bool ToggleButton::Checked() const {
    // Only Qt::Checked counts, so a partially checked box reads as unchecked.
    if (const auto* box = qobject_cast<const QCheckBox*>(Button())) return box->checkState() == Qt::Checked;
    return Button()->isChecked();
}

}  // namespace ui
