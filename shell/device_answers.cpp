/*
 * Asks the device once, synchronously, for its firmware version, using the global settings but a
 * 5-second time-out and no retry.
 */
#include "shell/device_answers.h"

#include <exception>

#include "library/snmp_binding/request.h"
#include "shell/mib_tables.h"

const char* const DeviceNotBackText = "The device did not answer again after the restart.";

namespace {

constexpr int32_t kTimeout = 500;  // hundredths of a second

}  // namespace

bool DeviceAnswers(std::string& firmwareVersion) {
    VkSNMPRequest request;
    request.LoadGlobalSettings();
    request.vars = VkSNMPVarList(VarsFirmwareVersion, SVT_SV, 0);
    request.timeout = kTimeout;
    request.retries = 0;
    bool ok = false;
    try {
        request.GetSync(ok, true);
    } catch (const std::exception&) {
        // A raised exception counts the same as no answer: the caller only sees false.
        return false;
    }
    if (!ok) return false;
    firmwareVersion = request.vars.Item(0)->value;
    return true;
}
