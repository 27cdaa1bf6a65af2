#include "shell/startup_reads.h"

#include "library/common/messages.h"
#include "library/snmp_binding/request_to_controls.h"
#include "platform/os/clock.h"
#include "shell/device_liveness.h"

// A device the probe found silent meanwhile is not asked again.
void StartupReads::NoteKnownSilence() {
    if (silent_ || !DeviceKnownSilent()) return;
    silent_ = true;
    silenceText_ = MessageText(VK_ERR_TIMEOUT);
}

bool StartupReads::Read(VkSNMPRequest2Controls& request) {
    NoteKnownSilence();
    if (silent_) {
        request.lastReadOk = false;
        return false;
    }
    // The read's own first failure tells a silent device from one that
    // answered with an error.
    request.request.ClearFailure();
    const uint64_t sentAt = os::TickCount();
    const bool ok = request.Get() && request.lastReadOk;
    const VkSNMPError& failure = request.request.Failure();
    if (!ok && failure.code == VK_ERR_TIMEOUT && UnansweredEndsReading(sentAt)) {
        silent_ = true;
        silenceText_ = failure.text;
    }
    return ok;
}

void StartupReads::Start(VkSNMPRequest2Controls& request) {
    NoteKnownSilence();
    if (silent_) {
        request.lastReadOk = false;
        return;
    }
    request.Get();
}
