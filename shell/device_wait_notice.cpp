#include "shell/device_wait_notice.h"

#include "library/snmp/netsnmp_engine.h"
#include "platform/ui/label.h"
#include "platform/ui/input_hold.h"
#include "platform/ui/timer.h"
#include "shell/device_liveness.h"

std::string DeviceWaitText(const std::string& address) {
    return "Waiting for the device at " + address + " to answer";
}

std::string DeviceWaitBoundText(int boundMilliseconds) {
    return "(" + AtMostSecondsText(boundMilliseconds) + "); clicks and keys elsewhere are held until then.";
}

TFM_DeviceWait::TFM_DeviceWait()
    : TFM_StoppableWait("FM_DeviceWait"),
      delay_(std::make_unique<ui::Timer>(nullptr)),
      quiet_(std::make_unique<ui::Timer>(nullptr)) {
    delay_->SetEnabled(false);
    delay_->SetInterval(kWaitNoticeDelayMs);
    delay_->OnTimer = [this](ui::Component*) { ShowNotice(); };
    quiet_->SetEnabled(false);
    quiet_->SetInterval(kQuietMs);
    quiet_->OnTimer = [this](ui::Component*) { HideNotice(); };
}

TFM_DeviceWait::~TFM_DeviceWait() {
    delay_->SetEnabled(false);
    quiet_->SetEnabled(false);
}

void TFM_DeviceWait::Follow(const snmpengine::ExchangeWait& wait) {
    if (wait.waiting) {
        if (depth_++ == 0) Begin(wait);  // a nested wait leaves the outer wait's notice
        return;
    }
    if (depth_ > 0 && --depth_ > 0) return;
    End();
}

// The outermost wait began. A notice still shown after the waits before says
// this one's device and bound at once and stays; else it shows after a
// second.
void TFM_DeviceWait::Begin(const snmpengine::ExchangeWait& wait) {
    stopped_ = false;
    address_ = wait.address;
    boundMilliseconds_ = wait.boundMilliseconds;
    La_Waiting->SetCaption(DeviceWaitText(wait.address));
    La_Bound->SetCaption(DeviceWaitBoundText(wait.boundMilliseconds));
    quiet_->SetEnabled(false);
    if (!Showing()) return delay_->SetEnabled(true);
    if (OnShowingChanged) OnShowingChanged(true);
}

// The last wait under way ended. A notice not shown yet never shows. A shown
// one stays a quiet while for the next wait (a slow device's reads follow
// one another a moment apart), unless nothing will follow: the user stopped
// waiting, or the device is known silent (nothing is sent to it).
void TFM_DeviceWait::End() {
    delay_->SetEnabled(false);
    if (!Showing()) return;
    if (stopped_ || DeviceKnownSilent()) return HideNotice();
    quiet_->SetEnabled(true);
}

bool TFM_DeviceWait::Showing() const { return Visible(); }

std::string TFM_DeviceWait::StatusText() const {
    return DeviceWaitText(address_) + " (" + AtMostSecondsText(boundMilliseconds_) + ").";
}

// The user gave up on the device: every exchange waiting ends unanswered,
// and counts as such (shell/device_liveness.h: silent unless the device
// answered anything since it was sent; its next answer clears that). The
// notice goes as the last of them ends; between two waits, where nothing is
// under way to end, at once.
void TFM_DeviceWait::StopWaiting() {
    stopped_ = true;
    if (depth_ > 0) snmpengine::StopWaiting();
    else HideNotice();
}

void TFM_DeviceWait::ShowNotice() {
    delay_->SetEnabled(false);
    if (depth_ == 0) return;
    ShowFocused();
    if (OnShowingChanged) OnShowingChanged(true);
}

void TFM_DeviceWait::HideNotice() {
    delay_->SetEnabled(false);
    quiet_->SetEnabled(false);
    const bool wasShowing = Showing();
    Hide();
    if (wasShowing && OnShowingChanged) OnShowingChanged(false);
}

void InstallDeviceWaitNotice(TFM_DeviceWait* notice) {
    ui::SetInputWindowDuringWaits(notice);
    if (notice == nullptr) {
        snmpengine::SetWaitHandler(nullptr);
        return;
    }
    snmpengine::SetWaitHandler([notice](const snmpengine::ExchangeWait& wait) { notice->Follow(wait); });
}
