/*
 * Drives the stoppable notice for a device's file transfer. Follow fills the notice's lines from
 * the armed transfer and starts a delay timer, and Update refreshes the lines when the bound
 * changes. The timer's first tick shows the notice only if a transfer is still being followed. End
 * stops the timer and hides the notice.
 */
#include "pages/common/transfer_wait_notice.h"

#include <utility>

#include "library/tftp/armed_transfer.h"
#include "platform/ui/label.h"
#include "platform/ui/timer.h"

std::string TransferWaitText(const std::string& address, bool started) {
    return "Waiting for the device at " + address + (started ? " to move the file" : " to start the file transfer");
}

std::string TransferWaitBoundText(int boundMilliseconds, bool started) {
    return "(" + AtMostSecondsText(boundMilliseconds) + (started ? " without a block moved)." : ").");
}

TFM_TransferWait::TFM_TransferWait()
    : TFM_StoppableWait("FM_TransferWait"), delay_(std::make_unique<ui::Timer>(nullptr)) {
    // The timer stays disabled until Follow, so a notice that is built but never followed never
    // shows.
    delay_->SetEnabled(false);
    delay_->SetInterval(kWaitNoticeDelayMs);
    delay_->OnTimer = [this](ui::Component*) { ShowNotice(); };
}

TFM_TransferWait::~TFM_TransferWait() { delay_->SetEnabled(false); }

void TFM_TransferWait::Follow(const VkArmedTransfer& transfer, std::function<void()> stop) {
    transfer_ = &transfer;
    stop_ = std::move(stop);
    ShowTexts();
    // The notice appears only after kWaitNoticeDelayMs, so a wait that ends sooner never shows it.
    delay_->SetEnabled(true);
}

void TFM_TransferWait::Update() {
    if (transfer_ != nullptr) ShowTexts();
}

void TFM_TransferWait::End() {
    transfer_ = nullptr;
    stop_ = nullptr;
    delay_->SetEnabled(false);
    Hide();
}

bool TFM_TransferWait::Showing() const { return Visible(); }

// The notice goes first: stop may end the page's chain with a box.
void TFM_TransferWait::StopWaiting() {
    // stop_ is moved out first because End clears it, so the callback runs once and may start a
    // new Follow.
    std::function<void()> stop = std::move(stop_);
    End();
    if (stop) stop();
}

void TFM_TransferWait::ShowTexts() {
    const bool started = transfer_->Started();
    La_Waiting->SetCaption(TransferWaitText(transfer_->Armed().deviceAddress, started));
    La_Bound->SetCaption(TransferWaitBoundText(transfer_->WaitBoundMs(), started));
}

void TFM_TransferWait::ShowNotice() {
    // Disabling the timer on its first tick makes it fire only once.
    delay_->SetEnabled(false);
    if (transfer_ != nullptr) ShowFocused();
}
