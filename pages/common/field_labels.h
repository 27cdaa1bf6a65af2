#pragma once
// How a page's texts name a field: by what the page shows beside it. A check
// box or radio button by its own caption; any other control by the label
// left of it on the same line (its caption without a closing colon), else
// by the caption of the group box around it. "" when nothing names it. A
// label that shows a value (one of `values`: a page's labels bound to its
// groups) or only marks (a "(" or "~" between two values) names nothing:
// the nearest label left of it does.
//
// LabelOnItsLine is the same without the group box: how a control the page
// hides for now (a mode that does not use it, a row it does not show) is
// named, as it is when shown, also by a label hidden with it. A control the page keeps hidden to fill from others is made where
// no label stands (page_controls.h: NewHidden*, at the corner of its
// parent), so nothing names it there.
//
// SectionCaption names the part of the page a control stands in, as the user
// finds it: the caption of the nearest group box or tab sheet around it (or
// of the control itself, when it is one); "" when none has a caption. Texts
// name a group that has no field of its own the user sees (an action object,
// a hidden list) by it.
//
// PartCaption names a part of the page the user sees by what it shows: a
// label, a check box, a radio group, a group box or a tab sheet by its own
// caption, any other control as LabelBeside names it, else by its section.

#include <string>
#include <vector>

namespace ui {
class Control;
}

std::string LabelBeside(const ui::Control& control, const std::vector<const ui::Control*>& values = {});
std::string LabelOnItsLine(const ui::Control& control, const std::vector<const ui::Control*>& values = {});
std::string SectionCaption(const ui::Control& control);
std::string PartCaption(const ui::Control& control, const std::vector<const ui::Control*>& values = {});
