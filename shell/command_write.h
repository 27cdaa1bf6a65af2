#pragma once
// A command written to the device without waiting, whose end always comes
// back: done runs exactly once with the outcome, whether the device took the
// command, refused it, stayed silent or the write could not be sent at all
// (the request layer reports that only to its error callback, inside the
// call) or raised. The rest of a chain is started from done, so a chain never
// stops half-way with its notice up; and the window is never held while the
// device answers. While the device is known not to answer
// (device_liveness.h) nothing is sent: done runs at once with VK_ERR_NOT_SENT
// and what is known of the device (DeviceKnownSilentCommandText for one that
// does not answer). That is a failure like any other, never a
// time-out: only a command that was sent and went unanswered may mean the
// device went down on it (pages/common/device_restart.h).
//
//   WriteCommand(*UpgradeCommandRequest, [this](const VkSNMPError& result) {
//       if (result.code != 0) return Fail(result.text);
//       ...
//   });

#include <functional>

class VkSNMPRequest2Controls;
struct VkSNMPError;

// The failure text of a command not sent to a device that does not answer.
extern const char* const DeviceKnownSilentCommandText;

using CommandDone = std::function<void(const VkSNMPError& result)>;

void WriteCommand(VkSNMPRequest2Controls& request, const CommandDone& done);
