#include "pages/common/device_restart.h"

#include "library/common/messages.h"
#include "library/snmp/snmp_status.h"
#include "pages/common/transfer_chain.h"

namespace {

// Reboot's position in the upgrade command list.
constexpr int kReboot = 3;

}  // namespace

void FollowRestart(const VkSNMPError& result, int steps, const WaitingTexts& texts, const RestartDone& done) {
    RestartEnd end;
    // Only a command that was sent and went unanswered may mean the device
    // went down on it; a command never sent is a failure like an error answer.
    if (result.code != 0 && result.code != VK_ERR_TIMEOUT) {
        end.refused = true;
        end.reason = result.text;
        return done(end);
    }
    RunWaitingDialog(steps, texts);
    end.back = DeviceAnswers(end.version);
    done(end);
}

void RestartDevice(TransferChain& chain, int steps, const RestartDone& done) {
    chain.Upgrade(kReboot, [steps, done](const VkSNMPError& result) {
        FollowRestart(result, steps, {"", "", "Device is restarting..."}, done);
    });
}
