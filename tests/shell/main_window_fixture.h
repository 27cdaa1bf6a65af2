#pragma once
// A test fixture for the main window against the simulator: a registry and
// a settings file of the test's own (SNMPv1 on the simulator's port) in a
// folder the test runs in, the simulator started, and the window made as the
// entry point makes it.

#include <string>
#include <vector>

#include "shell/main_form.h"
#include "tests/platform/os/test_support.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/sim_process.h"

namespace shell_test {

class MainWindowFixture : public uitest::UiTest {
protected:
    MainWindowFixture();
    ~MainWindowFixture() override;

    // Makes the main window as the entry point does and runs its start-up.
    TMainForm& StartMainWindow(std::vector<std::string> parameters = {"/I127.0.0.1", "/Rpublic", "/Wprivate",
                                                                        "/v1"});

    // Turns the window's probe and poll off, and waits until nothing of
    // theirs is on its way. A probe's completion turns the probe's timer back
    // on, so the timers go off only once no probe is out. False when that
    // did not come within a minute.
    [[nodiscard]] bool StopProbeAndPoll(TMainForm& window);

    os_test::TempFolder temp_;
    os_test::ScopedEnv registry_;
    os_test::ScopedEnv runtime_;
    os_test::ScopedEnv appData_;
    support::SimProcess sim_;
    bool started_ = false;
    std::string previous_;
};

}  // namespace shell_test
