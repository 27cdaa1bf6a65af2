#pragma once
// Whether the device restarted since a moment (the press of a command that
// restarts it), told by the device's own up-time. Each Back() asks the
// device without waiting (one read of its up-time and firmware version,
// no resend, a time-out shorter than a waiting step) unless a read is still
// under way or one answered already, and tells whether one answered. The answer's up-time gives the tick the device booted at: after
// the press means it restarted.
//
//   BootWatch watch(sentAt);
//   RunWaitingDialog(steps, texts, [&] { return watch.Back(); });
//   if (!watch.Answered()) ... not back; else if (watch.Restarted()) ... took the command

#include <cstdint>
#include <memory>
#include <string>

class BootWatch {
public:
    explicit BootWatch(uint64_t since);
    ~BootWatch();
    BootWatch(const BootWatch&) = delete;
    BootWatch& operator=(const BootWatch&) = delete;

    // Starts a read unless one is under way; true once a read answered.
    bool Back();
    bool Answered() const;
    // A read is on its way (sent, neither answered nor timed out yet).
    bool Reading() const;
    // The device booted after `since` (only once it answered).
    bool Restarted() const;
    // Its firmware version in the last answer.
    std::string FirmwareVersion() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};
