#pragma once
// The notice that a synchronous exchange keeps the module waiting: once a
// wait has lasted a second, a small window (caption "Please wait") says for
// which device and for how long at most, and goes when the wait ends. The
// window keeps painting and its timers run meanwhile; the user's clicks and
// keys are held back until the wait ends (netsnmp_engine.h), and the notice
// says that too, so a held click is not taken for a lost one.
//
// The main window installs one while it lives (the SNMP engine's wait
// handler); nested waits share it.

#include <memory>
#include <string>

#include "platform/ui/form.h"

namespace snmpengine {
struct ExchangeWait;
}
namespace ui {
class Label;
class Timer;
}  // namespace ui

class TFM_DeviceWait : public ui::Form {
public:
    TFM_DeviceWait();
    ~TFM_DeviceWait() override;

    ui::Label* La_Waiting;  // "Waiting for the device at <address> to answer"
    ui::Label* La_Bound;    // "(at most <n> seconds); clicks and keys are held until then."

    // The engine's report of a wait beginning or ending.
    void Follow(const snmpengine::ExchangeWait& wait);
    // Whether the notice is shown now.
    bool Showing() const;

private:
    void ShowNotice();

    std::unique_ptr<ui::Timer> delay_;
    int depth_ = 0;
};

// The text of the notice's first and second line.
std::string DeviceWaitText(const std::string& address);
std::string DeviceWaitBoundText(int boundMilliseconds);

// Installs the notice as the engine's wait handler (null: removes it).
void InstallDeviceWaitNotice(TFM_DeviceWait* notice);
