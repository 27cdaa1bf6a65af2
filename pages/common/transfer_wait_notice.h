#pragma once
// The notice of a file page's wait for the device's transfer, the
// counterpart of the SNMP wait's notice (shell/device_wait_notice.h) in the
// same look (shell/stoppable_wait_form.h), which TransferChain shows on every
// file page. Once the device has been waited for a second since it was given
// its transfer command, it says which device is waited for, for what and for
// how long at most, as the
// armed transfer bounds it now (library/tftp/armed_transfer.h): the start
// wait until the device asks for the file, then the session's patience while
// the file moves (a transfer that moves no block that long ends). The page's
// own notice and status texts stay as they are beside it.
//
// Its one button, "Stop waiting" (Escape and its close box too), ends the
// wait at once: the notice goes and whoever follows the transfer is told
// (TransferChain ends the transfer and the chain, stopped by the user).

#include <functional>
#include <memory>
#include <string>

#include "shell/stoppable_wait_form.h"

class VkArmedTransfer;
namespace ui {
class Timer;
}  // namespace ui

class TFM_TransferWait : public TFM_StoppableWait {
public:
    TFM_TransferWait();
    ~TFM_TransferWait() override;

    // La_Waiting: TransferWaitText; La_Bound: TransferWaitBoundText.

    // The transfer is waited for from now (it is armed); stop runs once when
    // the user stops waiting.
    void Follow(const VkArmedTransfer& transfer, std::function<void()> stop);
    // The transfer's bound changed (the device's request came): the texts
    // say the wait that follows.
    void Update();
    // The wait is over: the notice goes, and one still to come never shows.
    void End();
    bool Showing() const;
    // The button's press: the notice goes and stop runs.
    void StopWaiting() override;

private:
    void ShowTexts();
    void ShowNotice();

    const VkArmedTransfer* transfer_ = nullptr;
    std::function<void()> stop_;
    std::unique_ptr<ui::Timer> delay_;
};

// The notice's lines: "Waiting for the device at <address> to start the
// file transfer" until it asked for the file, "... to move the file" then;
// "(at most <n> seconds)." for the start wait, "(at most <n> seconds without
// a block moved)." while the file moves (whole seconds, rounded up, as the
// SNMP wait's notice says them).
std::string TransferWaitText(const std::string& address, bool started);
std::string TransferWaitBoundText(int boundMilliseconds, bool started);
