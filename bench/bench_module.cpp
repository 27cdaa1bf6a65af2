#include "bench/bench_module.h"

#include <stdlib.h>

#include <fstream>
#include <utility>

#include "library/snmp_binding/global_session.h"
#include "shell/startup_parameters.h"

std::string MakeBenchFolder(const std::string& benchmark) {
    std::string pattern = "/tmp/" + benchmark + "-bench-XXXXXX";
    return ::mkdtemp(&pattern[0]) == nullptr ? std::string() : pattern;
}

void PointSessionAt(const std::string& folder, int port) {
    CreateGlobalSNMPSession(folder);
    std::ofstream(folder + "/127.0.0.1.cfg") << "[Program Information]\nAgentPort=" << port
                                             << "\nVersion=1\nSecurityModel=2\nSecurityLevel=0\n"
                                                "AuthProtocol=0\nPrivProtocol=0\n";
    ApplyStartupParametersToGlobals({"/I127.0.0.1", "/Rpublic", "/Wprivate", "/v1"}, folder + "/");
}

RecordedBoxes::RecordedBoxes() : previous_(ui::SetDialogService(this)) {}

RecordedBoxes::~RecordedBoxes() { ui::SetDialogService(previous_); }

ui::Answer RecordedBoxes::ShowMessageBox(const std::string& caption, const std::string& text, ui::Buttons buttons,
                                         ui::Icon) {
    texts_.push_back(caption + ": " + text);
    if (buttons == ui::Buttons::OkCancel) return ui::Answer::Cancel;
    return buttons == ui::Buttons::YesNo ? ui::Answer::No : ui::Answer::Ok;
}

std::vector<std::string> RecordedBoxes::Take() { return std::exchange(texts_, {}); }
