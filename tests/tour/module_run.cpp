/*
 * Runs the module in the test's process against the simulated access point. The constructor points
 * the module's registry, runtime and data folders at the run's temporary folder and moves into it.
 * StartSim then starts the simulator, puts its LAN on loopback and writes the registry store and
 * settings file. Run calls the program's entry with the access's command line. SetBindings reads
 * the simulator's log once the run is over, and the destructor unhooks the transfer callback,
 * stops the simulator and returns to the earlier folder.
 */
#include "tests/tour/module_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "pages/all_pages.h"
#include "pages/common/device_transfer.h"
#include "shell/main_form.h"
#include "shell/module_entry.h"
#include "tests/support/run_tool.h"

namespace tour {

bool TimeScaled() {
    // Overwrite flag 0 keeps a scale already set in the environment; the comma expression makes
    // the static true, and the static sets it only once however often this is called.
    static const bool scaled = (::setenv("VAP_TIME_SCALE", "0.05", 0), true);
    return scaled;
}

namespace {
// Initialised with this file's statics, so the scale is in the environment before a test body
// runs.
const bool kTimeScaled = TimeScaled();
}  // namespace

const Access kV1 = {"SNMPv1",
                    {},
                    {"Version=0", "SecurityModel=1", "SecurityLevel=0", "AuthProtocol=0", "PrivProtocol=0"},
                    {"/I127.0.0.1", "/Rpublic", "/Wprivate", "/v0"}};
const Access kV3 = {"SNMPv3AuthPriv",
                    {"--user", "tour:SHA:tourAuth1:DES:tourPriv1", "--ro-community", "nobody-reads",
                     "--rw-community", "nobody-writes"},
                    {"Version=3", "SecurityModel=3", "SecurityLevel=2", "SecurityName=tour", "AuthProtocol=2",
                     "PrivProtocol=1", "AuthPassword=tourAuth1", "PrivPassword=tourPriv1"},
                    {"/I127.0.0.1", "/v3"}};

void PrintTo(const Access& access, std::ostream* out) { *out << access.name; }

ModuleRun::ModuleRun() {
    EXPECT_TRUE(kTimeScaled);
    char folder[4096];
    // If getcwd fails, previous_ stays empty.
    if (::getcwd(folder, sizeof folder) != nullptr) previous_ = folder;
    // The module works in the run's folder (boots counter, settings file);
    // its registry store, runtime and data files are the run's.
    ::setenv("VAP_REGISTRY_FILE", (temp_ / "registry.ini").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", temp_.Path().c_str(), 1);
    ::setenv("APPDATA", temp_.Path().c_str(), 1);
    // The file pages' server takes a free port, and the device is told it
    // once the server listens (no other program can take it between).
    ::setenv("VAP_TFTP_PORT", "0", 1);
    // The callback captures this, which is why the destructor clears it before the simulator
    // stops.
    TransferHooks().listening = [this](int port) { sim_.Control("tftpport " + std::to_string(port)); };
    EXPECT_EQ(::chdir(temp_.Path().c_str()), 0);
}

ModuleRun::~ModuleRun() {
    TransferHooks().listening = nullptr;
    sim_.Stop();
    EXPECT_EQ(::chdir(previous_.c_str()), 0);
}

bool ModuleRun::StartSim(const Access& access, const std::vector<std::string>& simArguments) {
    // The access's own arguments come first, then the caller's extras.
    sim_.Settings().arguments = access.simArguments;
    sim_.Settings().arguments.insert(sim_.Settings().arguments.end(), simArguments.begin(), simArguments.end());
    std::string error;
    bool started = sim_.Start(error);
    EXPECT_TRUE(started) << error;
    // The device's network is the loopback one, so that the module finds the
    // PC's address on it for the pages that move files.
    for (const char* command : {"set E.2.1.1.1.1.2.1 127.0.0.1", "set E.2.1.1.1.1.3.1 255.0.0.0"}) {
        support::ControlReply reply = sim_.Control(command);
        EXPECT_TRUE(reply.ok) << command << ": " << reply.error;
    }
    support::WriteFile(temp_ / "registry.ini",
                       "[\\SOFTWARE\\Velkor\\Vistrel5.1\\MibFile]\nPath=" + temp_.Path() + "/\n");
    // The port is only known once Start has succeeded, so the settings file is written after it.
    std::string settings = "[Program Information]\nAgentPort=" + std::to_string(sim_.Port()) + "\n";
    for (const std::string& line : access.settings) settings += line + "\n";
    support::WriteFile(temp_ / "127.0.0.1.cfg", settings);
    // Failed control commands only fail expectations; the result reflects the simulator's start
    // alone.
    return started;
}

int ModuleRun::Run(const Access& access, const std::function<void(TMainForm&)>& begin) {
    std::vector<std::string> arguments = {"vap7720-module"};
    arguments.insert(arguments.end(), access.parameters.begin(), access.parameters.end());
    std::vector<char*> argv;
    // argv points into the strings' buffers, which outlive RunModule; the trailing nullptr is not
    // counted in argc.
    for (std::string& argument : arguments) argv.push_back(&argument[0]);
    argv.push_back(nullptr);
    RegisterAllPages();
    return RunModule(static_cast<int>(arguments.size()), argv.data(), [&begin] {
        // begin gets the window before the factory returns it to the entry, so begin runs before
        // the start-up does.
        MainForm = new TMainForm(nullptr);
        begin(*MainForm);
        return MainForm;
    });
}

std::vector<std::string> ModuleRun::SetBindings() {
    std::vector<std::string> bindings;
    for (const std::string& line : sim_.Control("log").lines) {
        // Only lines beginning "SET " count; their first three words are skipped and each later
        // word is one binding.
        if (line.rfind("SET ", 0) != 0) continue;
        std::istringstream words(line);
        std::string word;
        for (int field = 0; words >> word; ++field)
            if (field >= 3) bindings.push_back(word);
    }
    return bindings;
}

}  // namespace tour
