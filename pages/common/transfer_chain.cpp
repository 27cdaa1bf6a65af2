#include "pages/common/transfer_chain.h"

#include <utility>

#include "library/snmp_binding/request_to_edits.h"
#include "library/common/messages.h"
#include "library/snmp_binding/write_result.h"
#include "pages/common/status_sentences.h"
#include "pages/common/transfer_wait_notice.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "shell/device_liveness.h"

const char* const TransferStoppedText = "The file transfer was stopped by the user.";

namespace {

// A failure always has a reason to show, also when the layer gave no text.
std::string Reason(const std::string& text) { return text.empty() ? "The file transfer failed." : text; }

constexpr char kNotMadeText[] = "The transfer requests were not made.";
constexpr char kServerUnansweredText[] =
    "No answer came, so the device may or may not have taken the server's address and the file's name; no file "
    "was moved.";

// Why the write of the server's address and the file's name failed; one
// left unanswered may have arrived.
std::string ServerWriteFailure(const VkWriteResult& written) {
    if (written.code != VK_ERR_TIMEOUT) return Reason(written.text);
    return JoinSentences({Reason(written.text), kServerUnansweredText});
}

}  // namespace

TransferChain::TransferChain(DeviceTransfer& transfer)
    : transfer_(transfer), notice_(std::make_unique<TFM_TransferWait>()) {}

TransferChain::~TransferChain() { Drop(); }

void TransferChain::Start(const std::string& path, VkTFTPDirection direction, int commandPosition, Done done) {
    Drop();
    running_ = true;
    done_ = std::move(done);
    join_.Begin([this](const VkTFTPTransferEnd& end) { TransferEnded(end); });
    if (groups_.server == nullptr || groups_.command == nullptr) return Finish(kNotMadeText);
    // The page's notice reads the device first: a device that left that read
    // unanswered (or that the user stopped waiting for) gets nothing more.
    if (DeviceKnownSilent()) return Finish(DeviceSilenceText(DeviceSilentTransferText));
    transfer_.Arm(
        path, direction,
        [this](const VkTFTPTransferEnd& end) {
            notice_->End();
            join_.TransferEnded(end);
        },
        [this] { notice_->Update(); });
    groups_.remoteName->SetText(FileNameOf(path));
    const VkWriteResult written = WriteNow(*groups_.server);
    if (!written.ok) return Finish(ServerWriteFailure(written));
    groups_.commandCombo->SetItemIndex(commandPosition);
    // From the command on the device is waited for; a command not sent ends
    // the chain (and the notice) inside WriteCommand.
    notice_->Follow(transfer_.Transfer(), [this] { StopWaiting(); });
    WriteCommand(*groups_.command, [this](const VkSNMPError& result) { CommandAnswered(result); });
}

void TransferChain::Upgrade(int position, const CommandDone& done) {
    if (groups_.upgrade == nullptr) {
        VkSNMPError notMade;
        notMade.code = -1;
        notMade.text = kNotMadeText;
        return done(notMade);
    }
    groups_.upgradeCombo->SetItemIndex(position);
    WriteCommand(*groups_.upgrade, done);
}

void TransferChain::FollowUpgrade(int position, DeviceCommand command, const CommandWait& wait,
                                  const CommandEndDone& done) {
    if (groups_.upgrade == nullptr) {
        CommandEnd notMade;
        notMade.text = kNotMadeText;
        return done(notMade);
    }
    groups_.upgradeCombo->SetItemIndex(position);
    FollowDeviceCommand(*groups_.upgrade, command, wait, done);
}

void TransferChain::Drop() {
    if (!running_) return;
    transfer_.Disarm();
    join_.Cancel();
    notice_->End();
    running_ = false;
    done_ = nullptr;
}

// The user stopped waiting for the transfer: it ends now, and the chain
// with it, as a failure; nothing more goes to the device (a late answer to
// the command finds the chain ended).
void TransferChain::StopWaiting() {
    if (running_) Finish(TransferStoppedText);
}

void TransferChain::CommandAnswered(const VkSNMPError& result) {
    if (!running_) return;
    if (result.code != 0) return Finish(Reason(result.text));
    if (commandTaken) commandTaken(result.text);
    if (running_) join_.CommandTaken();
}

// Both ends are known: the device took the command and the transfer ended.
void TransferChain::TransferEnded(const VkTFTPTransferEnd& end) {
    if (!running_) return;
    if (end.kind == VkTFTPTransferEnd::NotStarted) return Finish(TransferNotStartedText);
    if (end.kind != VkTFTPTransferEnd::Done) return Finish(Reason(end.text));
    Finish(std::string());
}

// Ends the chain before its report runs, so the report may start another.
void TransferChain::Finish(const std::string& failure) {
    if (!failure.empty()) transfer_.Disarm();
    notice_->End();
    running_ = false;
    join_.Cancel();
    Done done = std::move(done_);
    done_ = nullptr;
    if (done) done(failure);
}
