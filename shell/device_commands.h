#pragma once
// The commands that act on the device as a whole: saving and activating its
// settings, discarding its changes, restarting, restoring the factory
// defaults, clearing the language pack, and the reboot that follows a file
// the device installed. Their effect cannot be undone, so each press sends
// its command exactly once: no resend, whatever the request's own retries
// (reads and ordinary setting writes keep theirs). Whether a command makes
// the device restart is the command's kind, not a page's choice.
//
//   WriteDeviceCommand(*RestartRequest, DeviceCommand::Restart, [this](const VkSNMPError& result) { ... });

#include "shell/command_write.h"

enum class DeviceCommand { SaveAndActivate, DiscardChanges, Restart, FactoryDefault, LanguagePackClear, Reboot };

struct DeviceCommandKind {
    bool restarts;          // the device restarts when it takes the command
    const char* takenText;  // what is said when it did
};

const DeviceCommandKind& KindOf(DeviceCommand command);

// Writes the command once through request (command_write.h: done runs once
// with the outcome).
void WriteDeviceCommand(VkSNMPRequest2Controls& request, DeviceCommand command, const CommandDone& done);
