/*
 * Keeps the device down or up through the traffic gate. A timed down period stores its end in
 * backAt_, and repeated calls to Poll bring the device back once the tick count reaches that end,
 * booting it first when a restart was part of the period. MillisecondsToNextEvent tells a caller
 * how long it may wait before Poll has work.
 */
#include "sim/liveness.h"

#include "platform/os/clock.h"
#include "sim/agent.h"
#include "sim/device.h"
#include "sim/traffic_gate.h"

namespace sim {

Liveness::Liveness(TrafficGate& gate, Device& device, int restartMs)
    : gate_(gate), device_(device), restartMs_(restartMs) {}

void Liveness::Restart() { DownFor(restartMs_, true); }

void Liveness::Pause(int milliseconds) { DownFor(milliseconds, false); }

void Liveness::DownFor(int milliseconds, bool newBoot) {
    gate_.SetDown(true);
    timedDown_ = true;
    newBoot_ = newBoot_ || newBoot;  // a pause during a restart still ends in a boot
    backAt_ = os::TickCount() + static_cast<uint64_t>(os::Scaled(milliseconds));
}

void Liveness::GoDown() {
    timedDown_ = false;
    gate_.SetDown(true);
}

void Liveness::ComeUp() {
    timedDown_ = false;
    newBoot_ = false;
    gate_.SetDown(false);
}

void Liveness::Poll() {
    // GoDown clears timedDown_, so a device taken down by hand stays down until ComeUp, however
    // much time passes.
    if (!timedDown_ || os::TickCount() < backAt_) return;
    if (newBoot_) {
        AdvanceEngineBoots();
        device_.Boot();
        ++boots_;
    }
    ComeUp();
}

int64_t Liveness::MillisecondsToNextEvent() const {
    if (!timedDown_) return -1;
    uint64_t now = os::TickCount();
    return backAt_ > now ? static_cast<int64_t>(backAt_ - now) : 0;
}

}  // namespace sim
