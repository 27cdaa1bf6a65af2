#pragma once
// Whether the device restarted since a moment (the press of a command that
// restarts it), told by the device's own up-time. Each Back() sends one
// read of its up-time and firmware version (no resend), until one answered
// or kMostBootReads were sent, and tells whether one answered. The answer's
// up-time gives the tick the device booted at: after the press means it
// restarted.
//
// A read is the module's word on whether the device came back, so it keeps
// the silence rule (device_liveness.h): it waits as long as the probe does
// (kProbeTimeout), the one wait that shows a device silent, and a device
// that answers late is heard. Reads overlap, one a step: a read that went to
// a device still down is lost, and the next one, sent once it is up, is not
// kept waiting behind it.
//
//   BootWatch watch(sentAt);
//   RunWaitingDialog(steps, texts, [&] { return watch.Back(); });
//   if (!watch.Answered()) ... not back; else if (watch.Restarted()) ... took the command

#include <cstdint>
#include <memory>
#include <string>

// The most up-time reads one watch sends.
constexpr int kMostBootReads = 6;

class BootWatch {
public:
    explicit BootWatch(uint64_t since);
    // Reads still on their way are left to end by themselves; their answers
    // find nothing.
    ~BootWatch();
    BootWatch(const BootWatch&) = delete;
    BootWatch& operator=(const BootWatch&) = delete;

    // Sends one more read unless one answered or the last was sent; true
    // once a read answered.
    bool Back();
    bool Answered() const;
    // A read is on its way (sent, neither answered nor timed out yet).
    bool Reading() const;
    // The device booted after `since` (only once it answered).
    bool Restarted() const;
    // Its firmware version in the first answer.
    std::string FirmwareVersion() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};
