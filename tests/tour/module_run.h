#pragma once
// The module run as its users meet it, in the test's process: the simulated
// access point started on a free port with the loopback network as its LAN
// (so that the file pages find the PC's address on it), a registry store and
// a settings file of the run's own in a folder the run works in, the file
// pages' TFTP server on a free port that the device is told, and the
// program's entry run with a command line as the suite gives it.
//
//   tour::ModuleRun run;
//   ASSERT_TRUE(run.StartSim(tour::kV1));
//   int status = run.Run(tour::kV1, [&](TMainForm& window) { ... begin a tour ... });

#include <functional>
#include <string>
#include <vector>

#include "tests/support/sim_process.h"
#include "tests/support/temp_folder.h"

class TMainForm;

namespace tour {

// Set before anything reads the time scale: the module and the simulator
// run twenty times faster.
bool TimeScaled();

// How the module talks to the device.
struct Access {
    const char* name;
    std::vector<std::string> simArguments;  // added to the simulator's
    std::vector<std::string> settings;      // the settings file's keys (the port is added)
    std::vector<std::string> parameters;    // the module's command line
};
extern const Access kV1;
extern const Access kV3;
void PrintTo(const Access& access, std::ostream* out);

class ModuleRun {
public:
    ModuleRun();
    ~ModuleRun();
    ModuleRun(const ModuleRun&) = delete;
    ModuleRun& operator=(const ModuleRun&) = delete;

    // Starts the simulator for the access (with the arguments added) and
    // writes the registry store and the settings file.
    [[nodiscard]] bool StartSim(const Access& access, const std::vector<std::string>& simArguments = {});
    // Runs the program's entry with the access's command line; `begin` gets
    // the main window once it is made, before its start-up runs. Returns the
    // program's exit code.
    int Run(const Access& access, const std::function<void(TMainForm&)>& begin);

    // Every binding of the SETs the device logged since its log was last
    // cleared, in order, as "<oid>=<syntax>:<value>".
    std::vector<std::string> SetBindings();

    support::SimProcess& Sim() { return sim_; }
    const support::TempFolder& Folder() const { return temp_; }

private:
    support::TempFolder temp_;
    support::SimProcess sim_;
    std::string previous_;
};

}  // namespace tour
