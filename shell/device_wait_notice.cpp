#include "shell/device_wait_notice.h"

#include <algorithm>

#include "library/snmp/netsnmp_engine.h"
#include "platform/ui/button.h"
#include "platform/ui/input_hold.h"
#include "platform/ui/keys.h"
#include "platform/ui/label.h"
#include "platform/ui/timer.h"

const char* const StopWaitingCaption = "Stop waiting";

namespace {

// How long a wait goes unremarked (scaled with the module's own waits).
constexpr int kNoticeDelayMs = 1000;

ui::Label* NewNoticeLabel(ui::Control* parent, const char* name, int top) {
    auto* label = new ui::Label(parent);
    label->SetName(name);
    label->SetLeft(16);
    label->SetTop(top);
    return label;
}

// "at most <n> seconds" ("1 second"), rounded up, one at least.
std::string AtMostText(int boundMilliseconds) {
    const int seconds = std::max(1, (boundMilliseconds + 999) / 1000);
    return "at most " + std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

}  // namespace

std::string DeviceWaitText(const std::string& address) {
    return "Waiting for the device at " + address + " to answer";
}

std::string DeviceWaitBoundText(int boundMilliseconds) {
    return "(" + AtMostText(boundMilliseconds) + "); clicks and keys elsewhere are held until then.";
}

TFM_DeviceWait::TFM_DeviceWait() : ui::Form(nullptr), delay_(std::make_unique<ui::Timer>(nullptr)) {
    SetName("FM_DeviceWait");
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
    Btn_Stop->SetBounds(130, 54, 100, 25);
    Btn_Stop->OnClick = [this](ui::Component*) { StopWaiting(); };
    Btn_Stop->OnKeyDown = [this](ui::Component*, int& key, unsigned) {
        if (key != ui::kKeyEscape) return;
        key = 0;
        StopWaiting();
    };
    // Its close box stops the wait as well; the notice goes when the wait ends.
    OnCloseQuery = [this](ui::Component*, bool& canClose) {
        canClose = false;
        StopWaiting();
    };
    delay_->SetEnabled(false);
    delay_->SetInterval(kNoticeDelayMs);
    delay_->OnTimer = [this](ui::Component*) { ShowNotice(); };
}

TFM_DeviceWait::~TFM_DeviceWait() { delay_->SetEnabled(false); }

void TFM_DeviceWait::Follow(const snmpengine::ExchangeWait& wait) {
    if (wait.waiting) {
        if (depth_++ > 0) return;  // the outer wait's notice stands
        address_ = wait.address;
        boundMilliseconds_ = wait.boundMilliseconds;
        La_Waiting->SetCaption(DeviceWaitText(wait.address));
        La_Bound->SetCaption(DeviceWaitBoundText(wait.boundMilliseconds));
        delay_->SetEnabled(true);
        return;
    }
    if (depth_ > 0 && --depth_ > 0) return;
    delay_->SetEnabled(false);
    const bool wasShowing = Showing();
    Hide();
    if (wasShowing && OnShowingChanged) OnShowingChanged(false);
}

bool TFM_DeviceWait::Showing() const { return Visible(); }

std::string TFM_DeviceWait::StatusText() const {
    return DeviceWaitText(address_) + " (" + AtMostText(boundMilliseconds_) + ").";
}

// The user gave up on the device: every exchange waiting ends unanswered,
// and counts as such (shell/device_liveness.h: silent unless the device
// answered anything since it was sent; its next answer clears that).
void TFM_DeviceWait::StopWaiting() {
    if (depth_ > 0) snmpengine::StopWaiting();
}

void TFM_DeviceWait::ShowNotice() {
    delay_->SetEnabled(false);
    if (depth_ == 0) return;
    Show();
    Btn_Stop->SetFocus();  // Escape reaches it
    if (OnShowingChanged) OnShowingChanged(true);
}

void InstallDeviceWaitNotice(TFM_DeviceWait* notice) {
    ui::SetInputWindowDuringWaits(notice);
    if (notice == nullptr) {
        snmpengine::SetWaitHandler(nullptr);
        return;
    }
    snmpengine::SetWaitHandler([notice](const snmpengine::ExchangeWait& wait) { notice->Follow(wait); });
}
