#pragma once
// How a page's texts name a field: by what the page shows beside it. A check
// box or radio button by its own caption; any other control by the label
// left of it on the same line (its caption without a closing colon), else
// by the caption of the group box around it. "" when nothing names it.
//
// LabelOnItsLine is the same without the group box: how a control the page
// hides for now (a mode that does not use it, a row it does not show) is
// named, as it is when shown, also by a label hidden with it. A control the page keeps hidden to fill from others is made where
// no label stands (page_controls.h: NewHidden*, at the corner of its
// parent), so nothing names it there.

#include <string>

namespace ui {
class Control;
}

std::string LabelBeside(const ui::Control& control);
std::string LabelOnItsLine(const ui::Control& control);
