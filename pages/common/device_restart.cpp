#include "pages/common/device_restart.h"

#include "pages/common/transfer_chain.h"

namespace {

// Reboot's position in the upgrade command list.
constexpr int kReboot = 3;

}  // namespace

void RestartDevice(TransferChain& chain, int steps, const CommandEndDone& done) {
    chain.FollowUpgrade(kReboot, DeviceCommand::Reboot, {steps, {"", "", "Device is restarting..."}}, done);
}
