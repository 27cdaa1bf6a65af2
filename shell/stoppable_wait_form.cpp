/*
 * Builds the shared stoppable wait window and the text of its time bound. The constructor lays out
 * two notice labels at the left margin and one stop button, then routes the button's click, Escape
 * on the button and the close box to the subclass's StopWaiting. The labels' captions are left for
 * the subclass to fill.
 */
#include "shell/stoppable_wait_form.h"

#include <algorithm>

#include "platform/ui/button.h"
#include "platform/ui/keys.h"
#include "platform/ui/label.h"

const char* const StopWaitingCaption = "Stop waiting";

namespace {

ui::Label* NewNoticeLabel(ui::Control* parent, const char* name, int top) {
    auto* label = new ui::Label(parent);
    label->SetName(name);
    label->SetLeft(16);
    label->SetTop(top);
    return label;
}

}  // namespace

std::string AtMostSecondsText(int boundMilliseconds) {
    // Rounds up and keeps at least one: 1001 ms gives 2 seconds, 1000 gives 1, and 0 or a negative
    // bound gives 1.
    const int seconds = std::max(1, (boundMilliseconds + 999) / 1000);
    return "at most " + std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

TFM_StoppableWait::TFM_StoppableWait(const char* name) : ui::Form(nullptr) {
    SetName(name);
    SetCaption("Please wait");
    SetBorderStyle(ui::BorderStyle::Single);
    SetBorderIcons(false, false);
    SetClientSize(360, 88);
    SetPosition(ui::FormPosition::ApartFromMainForm);
    SetAboveModal(true);  // a page waits modally: its button must take clicks
    La_Waiting = NewNoticeLabel(this, "La_Waiting", 12);
    La_Bound = NewNoticeLabel(this, "La_Bound", 30);
    Btn_Stop = new ui::Button(this);
    Btn_Stop->SetName("Btn_Stop");
    Btn_Stop->SetCaption(StopWaitingCaption);
    // A left edge of 130 and a width of 100 leave 130 on either side of the 360-wide client area,
    // so the button sits centred.
    Btn_Stop->SetBounds(130, 54, 100, 25);
    Btn_Stop->OnClick = [this](ui::Component*) { StopWaiting(); };
    Btn_Stop->OnKeyDown = [this](ui::Component*, int& key, unsigned) {
        if (key != ui::kKeyEscape) return;
        key = 0;
        StopWaiting();
    };
    OnCloseQuery = [this](ui::Component*, bool& canClose) {
        // The close box never closes the window by itself; only StopWaiting's handling decides.
        canClose = false;
        StopWaiting();
    };
}

void TFM_StoppableWait::ShowFocused() {
    Show();
    Btn_Stop->SetFocus();
}
