#include "shell/device_commands.h"

#include <cstdint>

#include "library/snmp_binding/request_to_controls.h"

namespace {

// In the order of DeviceCommand.
constexpr DeviceCommandKind kKinds[] = {
    {false, "The device saved and activated its settings."},
    {true, "The device discarded its changes and restarted."},
    {true, "The device restarted."},
    {true, "The device restored its factory default settings and restarted."},
    {false, "The device cleared its language pack."},
    {true, "The device restarted."},
};

// The request's retries are set to none for this one send (the target of a
// send is made inside the call) and come back afterwards.
class NoResend {
public:
    explicit NoResend(VkSNMPRequest& request) : request_(request), retries_(request.retries) { request.retries = 0; }
    ~NoResend() { request_.retries = retries_; }
    NoResend(const NoResend&) = delete;
    NoResend& operator=(const NoResend&) = delete;

private:
    VkSNMPRequest& request_;
    int32_t retries_;
};

}  // namespace

const DeviceCommandKind& KindOf(DeviceCommand command) { return kKinds[static_cast<int>(command)]; }

void WriteDeviceCommand(VkSNMPRequest2Controls& request, DeviceCommand, const CommandDone& done) {
    NoResend once(request.request);
    WriteCommand(request, done);
}
