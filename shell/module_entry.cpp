/*
 * Runs the module: keeps the parameters, builds and shows the main window, runs the application
 * loop, frees the SNMP globals and returns 1 when start-up failed, else 0.
 */
#include "shell/module_entry.h"

#include <exception>
#include <memory>

#include "library/snmp_binding/global_session.h"
#include "platform/ui/application.h"
#include "shell/shell_texts.h"
#include "shell/startup_failure.h"
#include "shell/traced_dialogs.h"

namespace {

std::vector<std::string> parameters;

void RunMainWindow(ui::Application& application, const std::function<ui::Form*()>& makeMainWindow) {
    std::unique_ptr<ui::Form> window;
    try {
        window.reset(makeMainWindow());
        ui::Form::SetMainForm(window.get());
        window->Create();
    } catch (const std::exception& error) {
        EndFailedStartup(error);
    }
    // A failure in making or creating the window goes to EndFailedStartup; the loop runs even when
    // nothing is shown.
    if (window && !application.Terminated()) window->Show();
    application.Run();
    // Cleared before the window's unique_ptr destroys it, so the main form never points at a
    // deleted window.
    ui::Form::SetMainForm(nullptr);
}

}  // namespace

int RunModule(int argc, char** argv, const std::function<ui::Form*()>& makeMainWindow) {
    // Drops the program name: argc 3 keeps argv[1] and argv[2]; argc 0 keeps nothing.
    parameters.assign(argv + (argc > 0 ? 1 : 0), argv + argc);
    ForgetFailedStartup();
    ui::Application application(argc, argv);
    application.SetTitle(ApplicationTitle);
    {
        TracedDialogs traced;
        RunMainWindow(application, makeMainWindow);
    }
    FreeSNMPGlobals();
    return StartupFailed() ? 1 : 0;
}

const std::vector<std::string>& CommandLineParameters() { return parameters; }
