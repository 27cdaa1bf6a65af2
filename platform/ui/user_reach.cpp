#include "platform/ui/user_reach.h"

#include <QWidget>

#include "platform/ui/control.h"
#include "platform/ui/page_control.h"

namespace ui {

bool UserCanReach(const Control& control) {
    for (const Control* c = &control; c != nullptr && c->Parent() != nullptr; c = c->Parent()) {
        const QWidget* widget = c->Widget();
        // A tab sheet behind another is hidden by its page control, not by
        // the page; one without a tab cannot be turned to.
        const auto* sheet = dynamic_cast<const TabSheet*>(c);
        const bool hidden = sheet != nullptr ? !sheet->TabVisible() : widget->isHidden();
        if (hidden || widget->testAttribute(Qt::WA_ForceDisabled)) return false;
    }
    return true;
}

bool EnabledInItsWindow(const Control& control) {
    for (const Control* c = &control; c != nullptr && c->Parent() != nullptr; c = c->Parent())
        if (c->Widget()->testAttribute(Qt::WA_ForceDisabled)) return false;
    return true;
}

}  // namespace ui
