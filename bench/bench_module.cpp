/*
 * Holds the set-up that page benchmarks share. RunPageBenchmark wraps a run with fixed environment
 * variables, the application object and a fresh temporary folder. PointSessionAt creates the
 * global SNMP session in that folder and aims it at a simulator's port. RecordedBoxes replaces the
 * dialog service for as long as it lives.
 */
#include "bench/bench_module.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

#include "library/snmp_binding/global_session.h"
#include "platform/ui/application.h"
#include "shell/startup_parameters.h"

int RunPageBenchmark(int argc, char** argv, const std::string& benchmark,
                     const std::function<int(const std::string& folder)>& run) {
    setenv("VAP_TIME_SCALE", "1", 1);
    // The last argument 0 keeps a QT_QPA_PLATFORM value that is already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ui::Application application(argc, argv);
    std::string folder = "/tmp/" + benchmark + "-bench-XXXXXX";
    // mkdtemp writes the real name over the XXXXXX in place, so folder names the created directory
    // from here on.
    if (::mkdtemp(&folder[0]) == nullptr) return 1;
    const int status = run(folder);
    std::error_code ignored;
    // A failed run keeps the folder so its output can be inspected.
    if (status == 0)
        std::filesystem::remove_all(folder, ignored);
    else
        std::fprintf(stderr, "%s: the simulator's output is in %s\n", benchmark.c_str(), folder.c_str());
    return status;
}

void PointSessionAt(const std::string& folder, int port) {
    CreateGlobalSNMPSession(folder);
    std::ofstream(folder + "/127.0.0.1.cfg") << "[Program Information]\nAgentPort=" << port
                                             << "\nVersion=1\nSecurityModel=2\nSecurityLevel=0\n"
                                                "AuthProtocol=0\nPrivProtocol=0\n";
    ApplyStartupParametersToGlobals({"/I127.0.0.1", "/Rpublic", "/Wprivate", "/v1"}, folder + "/");
}

// The constructor installs this object and keeps the service it replaced; the destructor puts that
// one back, so nested instances must end in reverse order.
RecordedBoxes::RecordedBoxes() : previous_(ui::SetDialogService(this)) {}

RecordedBoxes::~RecordedBoxes() { ui::SetDialogService(previous_); }

ui::Answer RecordedBoxes::ShowMessageBox(const std::string& caption, const std::string& text, ui::Buttons buttons,
                                         ui::Icon) {
    texts_.push_back(caption + ": " + text);
    // Each box gets the refusing answer: OkCancel gives Cancel, YesNo gives No, and anything else
    // gives Ok.
    if (buttons == ui::Buttons::OkCancel) return ui::Answer::Cancel;
    return buttons == ui::Buttons::YesNo ? ui::Answer::No : ui::Answer::Ok;
}

// The exchange leaves texts_ empty, so each box is returned once.
std::vector<std::string> RecordedBoxes::Take() { return std::exchange(texts_, {}); }
