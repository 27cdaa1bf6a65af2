#include "shell/device_liveness.h"

#include "library/common/messages.h"
#include "library/snmp/netsnmp_engine.h"
#include "platform/os/clock.h"

namespace {

enum class Liveness { Unknown, Answering, Silent, Refusing };

Liveness state = Liveness::Unknown;
std::string refusal;  // the failure's text while Refusing
std::function<void()> silenceListener;
std::function<void()> answerListener;
std::function<void()> probeListener;
uint64_t lastAnswerAt = 0;  // os::TickCount() of the device's last answer to any exchange
uint64_t silentSince = 0;   // os::TickCount() when the device became known silent
uint64_t lastStopAt = 0;    // os::TickCount() when the user last stopped a wait (0: never)

void BecomeSilent() {
    if (state != Liveness::Silent) silentSince = os::TickCount();
    state = Liveness::Silent;
    refusal.clear();
}

// Every exchange's end is reported while something is known.
void FollowExchanges(bool follow) {
    snmpengine::SetUnansweredHandler(follow ? std::function<void(const snmpengine::UnansweredExchange&)>(
                                                  NoteExchangeUnanswered)
                                            : nullptr);
    snmpengine::SetAnsweredHandler(follow ? std::function<void(uint64_t)>(NoteDeviceAnswered) : nullptr);
}

// An exchange's silence: the listener hears of a device that answered.
void SilencedByExchange() {
    const bool answered = state == Liveness::Answering;
    BecomeSilent();
    if (answered && silenceListener) silenceListener();
}

}  // namespace

bool DeviceKnownSilent() { return state == Liveness::Silent || state == Liveness::Refusing; }

bool DeviceAnsweredSince(uint64_t tick) { return lastAnswerAt > tick; }

bool UnansweredEndsReading(uint64_t sentAt) {
    const bool stoppedSince = lastStopAt != 0 && lastStopAt >= sentAt;
    return state == Liveness::Unknown || DeviceKnownSilent() || stoppedSince;
}

void FollowDevice() {
    if (state == Liveness::Unknown) state = Liveness::Answering;
    FollowExchanges(true);
}

void NoteProbeOutcome(bool answered) {
    if (answered) state = Liveness::Answering;
    else BecomeSilent();
    refusal.clear();
    FollowExchanges(true);
}

void NoteProbeFailure(int code, const std::string& text) {
    if (code == VK_ERR_TIMEOUT || code == 0) return NoteProbeOutcome(code == 0);
    state = Liveness::Refusing;
    refusal = text.empty() ? MessageText(code) : text;
    FollowExchanges(true);
}

void NoteExchangeUnanswered(const snmpengine::UnansweredExchange& exchange) {
    if (exchange.stopped) lastStopAt = os::TickCount();
    if (state == Liveness::Unknown || DeviceAnsweredSince(exchange.sentAt)) return;
    if (exchange.stopped || exchange.waitHundredths >= kProbeTimeout || !probeListener) return SilencedByExchange();
    probeListener();
}

// An answer clears a silence at once; a device that refuses the module's
// requests answers them too, and stays refusing until a probe succeeds.
void NoteDeviceAnswered(uint64_t answeredAt) {
    if (answeredAt > lastAnswerAt) lastAnswerAt = answeredAt;
    if (state != Liveness::Silent || answeredAt < silentSince) return;
    state = Liveness::Answering;
    if (answerListener) answerListener();
}

void SetSilenceListener(std::function<void()> listener) { silenceListener = std::move(listener); }

void SetAnswerListener(std::function<void()> listener) { answerListener = std::move(listener); }

void SetProbeListener(std::function<void()> listener) { probeListener = std::move(listener); }

void ForgetDeviceLiveness() {
    state = Liveness::Unknown;
    lastAnswerAt = 0;
    lastStopAt = 0;
    refusal.clear();
    FollowExchanges(false);
}

std::string DeviceSilenceText(const std::string& notDone) {
    if (state == Liveness::Refusing) return "The device refuses the module's requests (" + refusal + "): " + notDone;
    return "The device does not answer: " + notDone;
}
