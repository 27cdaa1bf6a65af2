#pragma once
// How a page's texts name a field: by what the page shows beside it. A check
// box or radio button by its own caption; any other control by the label
// left of it on the same line (its caption without a closing colon), else
// by the caption of the group box around it. "" when nothing names it.

#include <string>

namespace ui {
class Control;
}

std::string LabelBeside(const ui::Control& control);
