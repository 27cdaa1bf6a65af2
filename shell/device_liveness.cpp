#include "shell/device_liveness.h"

#include "library/common/messages.h"
#include "library/snmp/netsnmp_engine.h"

namespace {

enum class Liveness { Unknown, Answering, Silent, Refusing };

Liveness state = Liveness::Unknown;
std::string refusal;  // the failure's text while Refusing
std::function<void()> silenceListener;

// Every unanswered exchange is reported while something is known.
void FollowExchanges(bool follow) {
    snmpengine::SetUnansweredHandler(follow ? std::function<void()>(NoteReadTimedOut) : nullptr);
}

}  // namespace

bool DeviceKnownSilent() { return state == Liveness::Silent || state == Liveness::Refusing; }

void NoteProbeOutcome(bool answered) {
    state = answered ? Liveness::Answering : Liveness::Silent;
    refusal.clear();
    FollowExchanges(true);
}

void NoteProbeFailure(int code, const std::string& text) {
    if (code == VK_ERR_TIMEOUT || code == 0) return NoteProbeOutcome(code == 0);
    state = Liveness::Refusing;
    refusal = text.empty() ? MessageText(code) : text;
    FollowExchanges(true);
}

void NoteReadTimedOut() {
    if (state == Liveness::Unknown) return;
    const bool answered = state == Liveness::Answering;
    state = Liveness::Silent;
    refusal.clear();
    if (answered && silenceListener) silenceListener();
}

void SetSilenceListener(std::function<void()> listener) { silenceListener = std::move(listener); }

void ForgetDeviceLiveness() {
    state = Liveness::Unknown;
    refusal.clear();
    FollowExchanges(false);
}

std::string DeviceSilenceText(const std::string& notDone) {
    if (state == Liveness::Refusing) return "The device refuses the module's requests (" + refusal + "): " + notDone;
    return "The device does not answer: " + notDone;
}
