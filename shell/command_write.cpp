/*
 * Sends a command write without waiting and routes every outcome to done: a refusal while the
 * device is known silent, an os::Exception from Set, a failure the request recorded during the
 * call, or the later completion through OnSetDone.
 */
#include "shell/command_write.h"

#include <optional>

#include "library/common/messages.h"
#include "library/snmp_binding/request_to_controls.h"
#include "platform/os/exception.h"
#include "shell/device_liveness.h"

const char* const DeviceKnownSilentCommandText = "The device does not answer: the command was not sent.";

void WriteCommand(VkSNMPRequest2Controls& request, const CommandDone& done) {
    if (DeviceKnownSilent()) {  // it would only wait out its time-out
        VkSNMPError notSent{};
        notSent.code = VK_ERR_NOT_SENT;
        notSent.text = DeviceSilenceText("the command was not sent.");
        return done(notSent);
    }
    std::optional<VkSNMPError> notSent;
    // The old failure is cleared first, so a failure left by an earlier send is not taken as this
    // one's.
    request.request.ClearFailure();
    request.OnSetDone = [done](VkSNMPRequest2Controls* sender, VkSNMPError* result) {
        // The handler unhooks itself before calling done, so a later send through the same request
        // cannot reach this done.
        sender->OnSetDone = nullptr;
        done(*result);
    };
    request.async = true;
    try {
        request.Set(true, true);
    } catch (const os::Exception& error) {
        notSent = VkSNMPError{};
        // A HelpContext of 0 becomes -1, so a send that raised never reports code 0, the success
        // code.
        notSent->code = error.HelpContext() != 0 ? error.HelpContext() : -1;
        notSent->text = error.Message();
    }
    if (!notSent && request.request.Failure().code != 0) notSent = request.request.Failure();
    // While the request is busy, the outcome arrives later through OnSetDone, so done is left to
    // it.
    if (request.busy || !notSent) return;
    request.OnSetDone = nullptr;
    done(*notSent);
}
