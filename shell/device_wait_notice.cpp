#include "shell/device_wait_notice.h"

#include "library/snmp/netsnmp_engine.h"
#include "platform/ui/label.h"
#include "platform/ui/timer.h"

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

}  // namespace

std::string DeviceWaitText(const std::string& address) {
    return "Waiting for the device at " + address + " to answer";
}

std::string DeviceWaitBoundText(int boundMilliseconds) {
    const int seconds = (boundMilliseconds + 999) / 1000;
    return "(at most " + std::to_string(seconds < 1 ? 1 : seconds) +
           " seconds); clicks and keys are held until then.";
}

TFM_DeviceWait::TFM_DeviceWait() : ui::Form(nullptr), delay_(std::make_unique<ui::Timer>(nullptr)) {
    SetName("FM_DeviceWait");
    SetCaption("Please wait");
    SetBorderStyle(ui::BorderStyle::Single);
    SetBorderIcons(false, false);
    SetClientSize(340, 56);
    SetPosition(ui::FormPosition::MainFormCenter);
    La_Waiting = NewNoticeLabel(this, "La_Waiting", 12);
    La_Bound = NewNoticeLabel(this, "La_Bound", 30);
    delay_->SetEnabled(false);
    delay_->SetInterval(kNoticeDelayMs);
    delay_->OnTimer = [this](ui::Component*) { ShowNotice(); };
}

TFM_DeviceWait::~TFM_DeviceWait() { delay_->SetEnabled(false); }

void TFM_DeviceWait::Follow(const snmpengine::ExchangeWait& wait) {
    if (wait.waiting) {
        if (depth_++ > 0) return;  // the outer wait's notice stands
        La_Waiting->SetCaption(DeviceWaitText(wait.address));
        La_Bound->SetCaption(DeviceWaitBoundText(wait.boundMilliseconds));
        delay_->SetEnabled(true);
        return;
    }
    if (depth_ > 0 && --depth_ > 0) return;
    delay_->SetEnabled(false);
    Hide();
}

bool TFM_DeviceWait::Showing() const { return Visible(); }

void TFM_DeviceWait::ShowNotice() {
    delay_->SetEnabled(false);
    if (depth_ > 0) Show();
}

void InstallDeviceWaitNotice(TFM_DeviceWait* notice) {
    if (notice == nullptr) {
        snmpengine::SetWaitHandler(nullptr);
        return;
    }
    snmpengine::SetWaitHandler([notice](const snmpengine::ExchangeWait& wait) { notice->Follow(wait); });
}
