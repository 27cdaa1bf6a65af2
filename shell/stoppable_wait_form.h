#pragma once
// The look every notice of a wait for the device shares, so that the user
// meets one kind of window wherever the module waits (an SNMP exchange,
// shell/device_wait_notice.h; a file transfer,
// pages/common/transfer_wait_notice.h): a small window, caption "Please
// wait", apart from the main window (below it) so that the lamps and the
// status line stay in sight, above the modal page so that it takes clicks;
// two lines, what is waited for and for how long at most; and one button,
// "Stop waiting". The button, Escape on it and the window's close box all
// call StopWaiting; the notice itself decides when it goes.

#include <string>

#include "platform/ui/form.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

extern const char* const StopWaitingCaption;  // "Stop waiting"

// How long a wait goes on before its notice shows (on the module's own
// clock, scaled in tests): a wait that ends sooner shows nothing.
constexpr int kWaitNoticeDelayMs = 1000;

// "at most <n> seconds" ("at most 1 second"): a bound in whole seconds,
// rounded up, one at least, as every notice says it.
std::string AtMostSecondsText(int boundMilliseconds);

class TFM_StoppableWait : public ui::Form {
public:
    // name: the window's name (what tests find it by).
    explicit TFM_StoppableWait(const char* name);

    ui::Label* La_Waiting;  // what is waited for
    ui::Label* La_Bound;    // for how long at most
    ui::Button* Btn_Stop;   // "Stop waiting"

    // The user stops waiting.
    virtual void StopWaiting() = 0;

protected:
    // Shows the notice with the focus on its button, so that Escape reaches it.
    void ShowFocused();
};
