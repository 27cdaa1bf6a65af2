#pragma once
// The reboot at the end of a file page's chain (a configuration restored, new
// firmware or a language pack installed): Reboot through the chain's upgrade
// command, sent once and followed from the press (shell/command_follow.h):
// the restart wait ("Device is restarting...") starts at once, and the end
// says what the device did: restarted (told by its up-time), refused or
// never sent, answering without having restarted, or not back.
//
//   RestartDevice(Transfer, kCfgRestartSteps, [this](const CommandEnd& end) {
//       if (!end.Taken()) return Fail(end.text);
//       Succeed(CfgRestoreOkText);
//   });
//
// A page that gives its own restart command follows it with
// FollowDeviceCommand itself.

#include "shell/command_follow.h"

class TransferChain;

void RestartDevice(TransferChain& chain, int steps, const CommandEndDone& done);
