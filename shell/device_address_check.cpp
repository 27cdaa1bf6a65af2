/*
 * Checks the /I device address by resolving it, and raises an error naming the switch when it does
 * not resolve, with a long address shortened for the message.
 */
#include "shell/device_address_check.h"

#include "library/common/messages.h"
#include "library/snmp/snmp_target.h"
#include "platform/os/exception.h"

namespace {

// An address is shown whole up to this many characters.
constexpr size_t kShownLength = 64;

std::string Shown(const std::string& address) {
    // For example, a 100-character address shows its first 64 characters, then "... (100
    // characters)".
    if (address.size() <= kShownLength) return address;
    return address.substr(0, kShownLength) + "... (" + std::to_string(address.size()) + " characters)";
}

}  // namespace

void CheckDeviceAddress(const std::string& address) {
    std::string dotted;
    if (ResolveAgentAddress(address, dotted)) return;
    throw os::Exception("The switch /I" + Shown(address) + ": " + MessageText(VK_ERR_BAD_ADDRESS),
                        VK_ERR_BAD_ADDRESS);
}
