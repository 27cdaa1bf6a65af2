#pragma once
// The notice that a synchronous exchange keeps the module waiting, in the
// look every wait's notice shares (stoppable_wait_form.h): once a wait has
// lasted a second, it says for which device and for how long at most. Once
// shown it stays while waits follow one another (a slow device read again
// and again, a moment apart) and goes only after a quiet second without any,
// so that it does not come and go at every read; a wait the user stopped, or
// one that ended with the device known silent, takes it away at once
// (nothing follows it). The window keeps painting and its timers run
// meanwhile; the user's clicks and keys elsewhere are held back until the
// wait ends (netsnmp_engine.h), and the notice says that too, so a held
// click is not taken for a lost one. Its "Stop waiting" ends the waits under
// way at once: each exchange counts as one the device did not answer.
//
// The main window installs one while it lives (the SNMP engine's wait
// handler); nested waits share it.

#include <functional>
#include <memory>
#include <string>

#include "shell/stoppable_wait_form.h"

namespace snmpengine {
struct ExchangeWait;
}
namespace ui {
class Timer;
}  // namespace ui

class TFM_DeviceWait : public TFM_StoppableWait {
public:
    TFM_DeviceWait();
    ~TFM_DeviceWait() override;

    // La_Waiting: "Waiting for the device at <address> to answer"
    // La_Bound: "(at most <n> seconds); clicks and keys elsewhere are held
    // until then." ("at most 1 second" for one).

    // The engine's report of a wait beginning or ending.
    void Follow(const snmpengine::ExchangeWait& wait);
    // Whether the notice is shown now.
    bool Showing() const;
    // Told when the notice shows (true), again when a new wait begins while
    // it shows (its text may have changed), and when it goes (false): the
    // main window's status line says meanwhile that the module waits for the
    // device.
    std::function<void(bool showing)> OnShowingChanged;
    // The wait's own text for a status line: "Waiting for the device at
    // <address> to answer (at most <n> seconds)."
    std::string StatusText() const;

    // The button's press: every wait under way ends now, unanswered, and the
    // notice goes with them (at once also between two waits).
    void StopWaiting() override;

    // How long the notice stays once no wait is under way (on the module's
    // own clock, scaled in tests), as long as a wait goes unremarked.
    static constexpr int kQuietMs = kWaitNoticeDelayMs;

private:
    void Begin(const snmpengine::ExchangeWait& wait);
    void End();
    void ShowNotice();
    void HideNotice();

    std::unique_ptr<ui::Timer> delay_;
    std::unique_ptr<ui::Timer> quiet_;
    int depth_ = 0;
    // The user pressed Stop waiting during the waits under way.
    bool stopped_ = false;
    std::string address_;
    int boundMilliseconds_ = 0;
};

// The text of the notice's first and second line (the bound in whole
// seconds, rounded up, one at least).
std::string DeviceWaitText(const std::string& address);
std::string DeviceWaitBoundText(int boundMilliseconds);

// Installs the notice as the engine's wait handler and as the window that
// takes input during waits (null: removes it).
void InstallDeviceWaitNotice(TFM_DeviceWait* notice);
