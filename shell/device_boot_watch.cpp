#include "shell/device_boot_watch.h"

#include "library/snmp/time_ticks_text.h"
#include "library/snmp_binding/request.h"
#include "platform/os/clock.h"
#include "platform/os/exception.h"
#include "shell/main_window_vars.h"

namespace {

constexpr int32_t kReadTimeout = 100;  // hundredths of a second: within one waiting step

}  // namespace

struct BootWatch::State {
    uint64_t since = 0;
    VkSNMPRequest request;
    bool reading = false;
    bool answered = false;
    uint64_t bootedAt = 0;  // the tick the device booted at, by its last answer
    std::string firmwareVersion;
};

BootWatch::BootWatch(uint64_t since) : state_(std::make_shared<State>()) {
    state_->since = since;
    state_->request.LoadGlobalSettings();
    state_->request.vars = VkSNMPVarList(VarsDeviceBack, SVT_SV, 0);
    state_->request.timeout = kReadTimeout;
    state_->request.retries = 0;
}

// A read still on its way is waited for by the request's own destructor,
// at most its short time-out; its answer then finds nothing.
BootWatch::~BootWatch() = default;

bool BootWatch::Back() {
    State& state = *state_;
    if (state.reading || state.answered) return state.answered;
    std::weak_ptr<State> weak = state_;
    state.reading = true;
    try {
        state.request.GetAsync(
            [weak](void*, VkSNMPError* result, VkSNMPVarList* vars) {
                std::shared_ptr<State> alive = weak.lock();
                if (!alive) return;
                alive->reading = false;
                if (result->code != 0) return;
                const uint64_t now = os::TickCount();
                const uint64_t upMs = uint64_t{TextToTimeTicks(vars->Item(DeviceBackRow::UpTime)->value)} * 10;
                alive->answered = true;
                alive->bootedAt = upMs < now ? now - upMs : 0;
                alive->firmwareVersion = vars->Item(DeviceBackRow::FirmwareVersion)->value;
            },
            nullptr, true);
    } catch (const os::Exception&) {
        state.reading = false;  // not sent: asked again at the next step
    }
    if (state.request.pendingCount == 0) state.reading = false;
    return state.answered;
}

bool BootWatch::Answered() const { return state_->answered; }

bool BootWatch::Reading() const { return state_->reading; }

bool BootWatch::Restarted() const { return state_->answered && state_->bootedAt > state_->since; }

std::string BootWatch::FirmwareVersion() const { return state_->firmwareVersion; }
