#pragma once
// The notice that a synchronous exchange keeps the module waiting: once a
// wait has lasted a second, a small window (caption "Please wait") says for
// which device and for how long at most, and goes when the wait ends. The
// window keeps painting and its timers run meanwhile; the user's clicks and
// keys elsewhere are held back until the wait ends (netsnmp_engine.h), and
// the notice says that too, so a held click is not taken for a lost one.
// Its one button, "Stop waiting" (Escape and its close box too), ends the
// wait at once: the exchange counts as one the device did not answer. The
// notice stands apart from the main window (below it), so that the lamps and
// the status line stay in sight.
//
// The main window installs one while it lives (the SNMP engine's wait
// handler); nested waits share it.

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/form.h"

namespace snmpengine {
struct ExchangeWait;
}
namespace ui {
class Button;
class Label;
class Timer;
}  // namespace ui

class TFM_DeviceWait : public ui::Form {
public:
    TFM_DeviceWait();
    ~TFM_DeviceWait() override;

    ui::Label* La_Waiting;  // "Waiting for the device at <address> to answer"
    // "(at most <n> seconds); clicks and keys elsewhere are held until then."
    // ("at most 1 second" for one).
    ui::Label* La_Bound;
    ui::Button* Btn_Stop;   // "Stop waiting"

    // The engine's report of a wait beginning or ending.
    void Follow(const snmpengine::ExchangeWait& wait);
    // Whether the notice is shown now.
    bool Showing() const;
    // Told when the notice shows (true) and when it goes with its wait
    // (false): the main window's status line says meanwhile that the module
    // waits for the device.
    std::function<void(bool showing)> OnShowingChanged;
    // The wait's own text for a status line: "Waiting for the device at
    // <address> to answer (at most <n> seconds)."
    std::string StatusText() const;

    // The button's press: every wait under way ends now, unanswered.
    void StopWaiting();

private:
    void ShowNotice();

    std::unique_ptr<ui::Timer> delay_;
    int depth_ = 0;
    std::string address_;
    int boundMilliseconds_ = 0;
};

// The text of the notice's first and second line (the bound in whole
// seconds, rounded up, one at least).
std::string DeviceWaitText(const std::string& address);
std::string DeviceWaitBoundText(int boundMilliseconds);

extern const char* const StopWaitingCaption;  // "Stop waiting"

// Installs the notice as the engine's wait handler and as the window that
// takes input during waits (null: removes it).
void InstallDeviceWaitNotice(TFM_DeviceWait* notice);
