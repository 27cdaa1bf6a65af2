#include "shell/device_liveness.h"

#include "library/common/messages.h"

namespace {

enum class Liveness { Unknown, Answering, Silent, Refusing };

Liveness state = Liveness::Unknown;
std::string refusal;  // the failure's text while Refusing

}  // namespace

bool DeviceKnownSilent() { return state == Liveness::Silent || state == Liveness::Refusing; }

void NoteProbeOutcome(bool answered) {
    state = answered ? Liveness::Answering : Liveness::Silent;
    refusal.clear();
}

void NoteProbeFailure(int code, const std::string& text) {
    if (code == VK_ERR_TIMEOUT || code == 0) return NoteProbeOutcome(code == 0);
    state = Liveness::Refusing;
    refusal = text.empty() ? MessageText(code) : text;
}

void NoteReadTimedOut() {
    if (state == Liveness::Unknown) return;
    state = Liveness::Silent;
    refusal.clear();
}

void ForgetDeviceLiveness() {
    state = Liveness::Unknown;
    refusal.clear();
}

std::string DeviceSilenceText(const std::string& notDone) {
    if (state == Liveness::Refusing) return "The device refuses the module's requests (" + refusal + "): " + notDone;
    return "The device does not answer: " + notDone;
}
