/*
 * Reads the device's up-time without waiting, one read per Back call, to tell whether it booted
 * after a given tick. Callbacks hold only a weak pointer to the shared State, so answers after the
 * watch is gone find nothing. A request with reads still pending goes to a static list, which is
 * pruned on every construction and destruction.
 */
#include "shell/device_boot_watch.h"

#include <algorithm>
#include <vector>

#include "library/snmp/time_ticks_text.h"
#include "library/snmp_binding/request.h"
#include "platform/os/clock.h"
#include "platform/os/exception.h"
#include "shell/device_liveness.h"
#include "shell/main_window_vars.h"

namespace {

// The requests of watches that ended while reads were still on their way:
// kept until those reads end, so that a watch's end waits for nothing.
std::vector<std::unique_ptr<VkSNMPRequest>>& Lingering() {
    static std::vector<std::unique_ptr<VkSNMPRequest>> requests;
    return requests;
}

void ReleaseEnded() {
    auto& lingering = Lingering();
    lingering.erase(std::remove_if(lingering.begin(), lingering.end(),
                                   [](const auto& request) { return request->pendingCount == 0; }),
                    lingering.end());
}

}  // namespace

struct BootWatch::State {
    uint64_t since = 0;
    std::unique_ptr<VkSNMPRequest> request = std::make_unique<VkSNMPRequest>();
    int sent = 0;
    bool answered = false;
    uint64_t bootedAt = 0;  // the tick the device booted at, by the first answer
    std::string firmwareVersion;
};

BootWatch::BootWatch(uint64_t since) : state_(std::make_shared<State>()) {
    ReleaseEnded();
    VkSNMPRequest& request = *state_->request;
    state_->since = since;
    request.LoadGlobalSettings();
    request.vars = VkSNMPVarList(VarsDeviceBack, SVT_SV, 0);
    request.timeout = kProbeTimeout;
    request.retries = 0;
}

BootWatch::~BootWatch() {
    // A request with reads still pending is kept here rather than destroyed along with the State.
    if (state_->request->pendingCount > 0) Lingering().push_back(std::move(state_->request));
    ReleaseEnded();
}

bool BootWatch::Back() {
    State& state = *state_;
    // Once a read has answered or kMostBootReads were sent, nothing more is sent and the stored
    // result is returned.
    if (state.answered || state.sent >= kMostBootReads) return state.answered;
    std::weak_ptr<State> weak = state_;
    try {
        state.request->GetAsync(
            [weak](void*, VkSNMPError* result, VkSNMPVarList* vars) {
                std::shared_ptr<State> alive = weak.lock();
                // Only the first successful answer counts; failed reads and any later answers are
                // ignored.
                if (!alive || alive->answered || result->code != 0) return;
                const uint64_t now = os::TickCount();
                // Time ticks count hundredths of a second, so multiplying by 10 gives
                // milliseconds; 12345 ticks is 123450 ms.
                const uint64_t upMs = uint64_t{TextToTimeTicks(vars->Item(DeviceBackRow::UpTime)->value)} * 10;
                alive->answered = true;
                // The boot tick is now minus the up-time, held at 0 when the up-time exceeds now.
                // For example, now 500000 and up 123450 give 376550, which Restarted compares with
                // since.
                alive->bootedAt = upMs < now ? now - upMs : 0;
                alive->firmwareVersion = vars->Item(DeviceBackRow::FirmwareVersion)->value;
            },
            nullptr, true);
        // Only reads that GetAsync accepted are counted; a raised one does not use up a place in
        // kMostBootReads.
        ++state.sent;
    } catch (const os::Exception&) {
        // Not sent: asked again at the next step.
    }
    return state.answered;
}

bool BootWatch::Answered() const { return state_->answered; }

bool BootWatch::Reading() const { return state_->request && state_->request->pendingCount > 0; }

bool BootWatch::Restarted() const { return state_->answered && state_->bootedAt > state_->since; }

std::string BootWatch::FirmwareVersion() const { return state_->firmwareVersion; }
