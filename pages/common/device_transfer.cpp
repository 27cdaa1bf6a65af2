/*
 * Gives file pages the TFTP road to the device. Open starts the module's server. PrepareFor checks
 * that the device answers, finds the PC's address and checks the path before a transfer. Arm
 * readies the server for one file, and Disarm drops it. The PC address, the module's end and the
 * device's addresses come through TransferHooks, one shared set built from the main window on
 * first use, which tests can replace. An empty hook is not called, and an empty pcAddress counts
 * as no address.
 */
#include "pages/common/device_transfer.h"

#include <cstdio>

#include "library/snmp_binding/global_session.h"
#include "library/tftp/server_port.h"
#include "platform/os/exception.h"
#include "platform/ui/application.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/edit.h"
#include "platform/ui/owned.h"
#include "platform/ui/status_bar.h"
#include "shell/device_liveness.h"
#include "shell/local_address_discovery.h"
#include "shell/main_form.h"
#include "shell/startup_failure.h"

const char* const TftpInitErrorText = "TFTP Service Init Error:";
const char* const NoPcAddressText = "No address of this PC is on the device's network.";
const char* const TransferNotStartedText = "The device did not start the file transfer.";
const char* const DeviceSilentTransferText = "no file was moved.";

namespace {

DeviceAddresses MainWindowDeviceAddresses() {
    // Without a main window there are no device addresses to give.
    if (MainForm == nullptr) return {};
    return {MainForm->LanAddress(), MainForm->SubnetMask(), MainForm->Ed_SysIpaddress->Text()};
}

bool MainWindowPcAddress(std::string& address) {
    if (MainForm == nullptr) return false;
    return FindPcAddress(MainWindowDeviceAddresses(), MainForm->LogDir, MainForm->PcAddresses, address);
}

// The module cannot do what the page is for: it ends, as a failure.
void EndModule() { EndFailedModule(); }

}  // namespace

FileTransferHooks& TransferHooks() {
    // Built once, on the first call; listening starts unset.
    static FileTransferHooks hooks{MainWindowPcAddress, EndModule, MainWindowDeviceAddresses, nullptr};
    return hooks;
}

DeviceTransfer::DeviceTransfer(ui::Component* owner, int timeout, int retries)
    : transfer_(&(new ui::Owned<VkArmedTransfer>(owner, std::make_unique<VkArmedTransfer>()))
                     ->Get()) {
    transfer_->SetTimeout(timeout, retries);
}

bool DeviceTransfer::Open() {
    try {
        transfer_->Start(VkTFTPServerPort());
        if (TransferHooks().listening) TransferHooks().listening(transfer_->ListeningPort());
        return true;
    } catch (const os::Exception& error) {
        const std::string message = std::string(TftpInitErrorText) + error.Message();
        std::fprintf(stderr, "%s\n", message.c_str());
        ui::ShowMessage(message);
    }
    // Reached only after the init error was shown: the module is asked to end and the page gets
    // false.
    if (TransferHooks().endModule) TransferHooks().endModule();
    return false;
}

bool DeviceTransfer::PcAddress(std::string& address) {
    // The box shows only when the hook is missing or finds no address.
    if (TransferHooks().pcAddress && TransferHooks().pcAddress(address)) return true;
    ui::MessageBox(NoPcAddressText, "Warning");
    return false;
}

bool DeviceTransfer::PrepareFor(const std::string& path, ui::Edit* serverEdit) {
    // A device known silent would leave the first write unanswered, and its
    // address on the network (what finds the PC's) was not read either:
    // silence is the cause to name, and nothing is sent.
    if (DeviceKnownSilent()) {
        ui::MessageBox(DeviceSilenceText(DeviceSilentTransferText), "Warning");
        return false;
    }
    std::string pcAddress;
    if (!PcAddress(pcAddress)) return false;
    // Checked after the address, so a missing address is the one reported when both are missing.
    // The server edit is written only once both checks passed.
    if (FolderOf(path).empty()) {
        ui::MessageBox("The file path is error.", "Warning");
        return false;
    }
    serverEdit->SetText(pcAddress);
    return true;
}

bool DeviceTransfer::FindPcAddress(std::string& address) {
    return TransferHooks().pcAddress && TransferHooks().pcAddress(address);
}

void DeviceTransfer::Arm(const std::string& path, VkTFTPDirection direction, const VkTFTPTransferEndEvent& onEnd,
                         const std::function<void()>& onStarted) {
    // The server is armed for the global session's device address and the file's folder and bare
    // name, with kStartWaitMs as the device's time to begin.
    transfer_->Arm({GlobalSNMPDevice.address, FolderOf(path), FileNameOf(path), direction, kStartWaitMs}, onEnd,
                   onStarted);
}

void DeviceTransfer::Disarm() { transfer_->Disarm(); }
