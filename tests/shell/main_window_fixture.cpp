/*
 * Prepares each main-window test in a temporary folder so the shell runs only against the
 * simulator. The time scale is set when the program starts. The constructor then moves into the
 * folder, starts the simulator and writes a registry file and a settings file that point the shell
 * at that folder and at the simulator's port. StartMainWindow creates the main form on top of
 * that. StopProbeAndPoll quiets the form before a test checks the device. The destructor undoes
 * the steps in reverse.
 */
#include "tests/shell/main_window_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "library/snmp/netsnmp_engine.h"
#include "library/snmp_binding/global_session.h"
#include "library/snmp_binding/request.h"
#include "platform/ui/form.h"
#include "platform/ui/timer.h"
#include "tests/shell/startup_test_support.h"

namespace shell_test {

namespace {

// Set before anything reads the time scale (the test program's first use):
// the module and the simulator run twenty times faster, as in every page
// test.
const bool kTimeScaled = (::setenv("VAP_TIME_SCALE", "0.05", 0), true);

}  // namespace

// These initializers use temp_, so temp_ has to be declared before registry_, runtime_ and
// appData_ in the class, because members are initialized in the order they are declared.
MainWindowFixture::MainWindowFixture()
    : registry_("VAP_REGISTRY_FILE", temp_ / "registry.ini"),
      runtime_("XDG_RUNTIME_DIR", temp_.Path()),
      appData_("APPDATA", temp_.Path()) {
    // Setting the time scale with overwrite 0 keeps any VAP_TIME_SCALE that is already in the
    // environment.
    EXPECT_TRUE(kTimeScaled);
    char folder[4096];
    // previous_ is kept so the destructor can return to the starting folder. If getcwd fails,
    // previous_ stays empty and the chdir check in the destructor fails.
    if (::getcwd(folder, sizeof folder) != nullptr) previous_ = folder;
    EXPECT_EQ(::chdir(temp_.Path().c_str()), 0);
    std::string error;
    started_ = sim_.Start(error);
    EXPECT_TRUE(started_) << error;
    os_test::WriteFile(temp_ / "registry.ini",
                       "[\\SOFTWARE\\Velkor\\Vistrel5.1\\MibFile]\nPath=" + temp_.Path() + "/\n");
    WriteSettingsFile(temp_ / "127.0.0.1.cfg",
                      {"AgentPort=" + std::to_string(sim_.Port()), "Version=1", "SecurityModel=2",
                       "SecurityLevel=0", "AuthProtocol=0", "PrivProtocol=0"});
}

MainWindowFixture::~MainWindowFixture() {
    // The main form is deleted first. Then the main-form pointer is cleared, then the SNMP globals
    // are freed, and the simulator is stopped last.
    delete MainForm;  // clears the pointer
    ui::Form::SetMainForm(nullptr);
    FreeSNMPGlobals();
    sim_.Stop();
    EXPECT_EQ(::chdir(previous_.c_str()), 0);
}

TMainForm& MainWindowFixture::StartMainWindow(std::vector<std::string> parameters) {
    MainForm = new TMainForm(nullptr);
    MainForm->StartupParameters = std::move(parameters);
    ui::Form::SetMainForm(MainForm);
    MainForm->Create();
    return *MainForm;
}

// The probe has to finish before the LED and Timer1 are switched off, and then no request may be
// left in the engine. Returns false if either wait runs out.
bool MainWindowFixture::StopProbeAndPoll(TMainForm& window) {
    if (!RunUntil([&] { return window.ProbeRequest == nullptr || window.ProbeRequest->pendingCount == 0; }))
        return false;
    window.LedStatus->SetEnabled(false);
    window.Timer1->SetEnabled(false);
    return RunUntil([] { return snmpengine::OutstandingCount() == 0; });
}

}  // namespace shell_test
