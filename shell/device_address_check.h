#pragma once
// The device address of the "/I" switch, checked once start-up has put it in
// force: an address or name that does not resolve (a typing error, a text of
// any length) ends the start with a message that names the switch, the way
// a refused settings value names its key.

#include <string>

// Raises os::Exception (VK_ERR_BAD_ADDRESS) naming "/I" and the address, cut
// to a readable length, when the address does not resolve.
void CheckDeviceAddress(const std::string& address);
