#pragma once
// Whether the user can change a control of a window: it and every container
// up to its window are shown and enabled by their own flags. What the window
// as a whole is (not shown yet, disabled for the length of an operation)
// does not count, nor whether a tab sheet is the one in front: a sheet the
// user can turn to is reachable. A control the page hid or disabled is not:
// what it holds the page put there.

namespace ui {

class Control;

bool UserCanReach(const Control& control);
// Whether it and every container up to its window are enabled by their own
// flags, shown or not: a control a mode hides for now keeps what the page
// last asked of it.
bool EnabledInItsWindow(const Control& control);

}  // namespace ui
