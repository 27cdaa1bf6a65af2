#include "shell/generic/view_outcome.h"

#include <string>

#include "library/common/messages.h"
#include "library/snmp_binding/request_to_controls.h"
#include "library/snmp_binding/write_result.h"
#include "platform/os/exception.h"
#include "shell/device_liveness.h"

namespace {

constexpr int kRead = 0;
constexpr int kWrite = 1;

// A write that got no answer may have arrived: said after the library's
// time-out text, never as a success nor as nothing sent.
constexpr char kUnansweredWriteText[] = " No answer came, so the device may or may not have taken it";

void ShowOutcome(VkSNMPRequest2Controls& request, int operation, int32_t code, const std::string& text) {
    request.lastOperation = operation;
    request.ShowStatus(code == VK_OK ? MessageText(VK_OK) : (text.empty() ? MessageText(code) : text));
}

}  // namespace

void ReportReads(VkSNMPRequest2Controls& request) {
    request.OnGetDone = [](VkSNMPRequest2Controls* sender, VkSNMPError* result) {
        ShowOutcome(*sender, kRead, result->code, result->text);
    };
}

void ReadAndReport(VkSNMPRequest2Controls& request) {
    request.request.ClearFailure();
    try {
        request.Get();
    } catch (const os::Exception& error) {
        request.ShowStatus(error.Message());
        return;
    }
    // A stopped request reads nothing and has nothing to say; an
    // asynchronous read under way reports through OnGetDone.
    if (!request.request.enabled || (request.async && request.busy)) return;
    const VkSNMPError& failure = request.request.Failure();
    ShowOutcome(request, kRead, failure.code, failure.text);
}

void ReportWrite(VkSNMPRequest2Controls& request, const VkWriteResult& result) {
    if (!result.ok && result.code == VK_ERR_TIMEOUT) {
        const std::string text = result.text.empty() ? MessageText(VK_ERR_TIMEOUT) : result.text;
        return ShowOutcome(request, kWrite, result.code, text + kUnansweredWriteText);
    }
    ShowOutcome(request, kWrite, result.ok ? VK_OK : result.code, result.text);
}

bool ReportedDeviceSilent(VkSNMPRequest2Controls& request) {
    if (!DeviceKnownSilent()) return false;
    ShowOutcome(request, kWrite, VK_ERR_NOT_SENT, DeviceSilenceText("nothing was written."));
    return true;
}
