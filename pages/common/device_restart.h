#pragma once
// The restart that follows a restart command: the restart wait ("Device is
// restarting..." for a file page's chain), then whether the device answers
// again. A file page's chain (a configuration restored, new firmware or a
// language pack installed) reboots through its upgrade command
// (RestartDevice); a page that gives its own restart command follows the
// command's outcome with FollowRestart.
//
// A device may go down before its answer to Reboot leaves: a Reboot left
// unanswered (a time-out) goes on to the wait like one the device took, and
// the device answering after the wait decides. Only an error answer, or a
// Reboot that was never sent (the device known silent, or the request layer
// would not send it), ends the restart at once, before the wait.
//
//   RestartDevice(Transfer, kCfgRestartSteps, [this](const RestartEnd& end) {
//       if (end.refused) return Fail(end.reason);
//       if (!end.back) return Fail(CfgNotBackText);
//       Succeed(CfgRestoreOkText);
//   });
//
//   WriteCommand(*RestartRequest, [this](const VkSNMPError& result) {
//       FollowRestart(result, kSteps, {kCaption, "", ""}, [this](const RestartEnd& end) { ... });
//   });

#include <functional>
#include <string>

#include "pages/common/waiting_steps.h"

class TransferChain;
struct VkSNMPError;

struct RestartEnd {
    bool refused = false;  // Reboot was refused or could not be sent
    std::string reason;    // why
    bool back = false;     // the device answered after the wait
    std::string version;   // its firmware version then
};

using RestartDone = std::function<void(const RestartEnd& end)>;

void RestartDevice(TransferChain& chain, int steps, const RestartDone& done);

// The restart after a restart command whose outcome is result: refused at
// once unless the device took it or left it unanswered, else the wait of
// `steps` with texts, then whether the device answers again.
void FollowRestart(const VkSNMPError& result, int steps, const WaitingTexts& texts, const RestartDone& done);
