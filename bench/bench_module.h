#pragma once
// What the benchmarks that drive the module's pages share: the process's
// SNMP session pointed at a simulator as the module's own start-up points
// it, a dialog service that answers and keeps every message box, and a
// private folder for the run.

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/dialog_service.h"

// Runs a page benchmark's `run` in real time (VAP_TIME_SCALE 1), offscreen
// unless QT_QPA_PLATFORM names another platform, with the window layer's
// application object and a new folder under /tmp named after the
// benchmark, removed after a run that returned 0 and named on stderr
// otherwise. Returns what `run` returned (1 without a folder).
int RunPageBenchmark(int argc, char** argv, const std::string& benchmark,
                     const std::function<int(const std::string& folder)>& run);

// The module's own start-up on the simulator: the per-device settings file
// gives the port, the command line the address, communities and version
// (SNMPv2c).
void PointSessionAt(const std::string& folder, int port);

// Message boxes are answered as their close box would and kept: a page that
// shows one while it loads has not loaded as it should.
class RecordedBoxes : public ui::DialogService {
public:
    RecordedBoxes();
    ~RecordedBoxes() override;
    RecordedBoxes(const RecordedBoxes&) = delete;
    RecordedBoxes& operator=(const RecordedBoxes&) = delete;

    ui::Answer ShowMessageBox(const std::string& caption, const std::string& text, ui::Buttons buttons,
                              ui::Icon) override;
    bool ChooseOpenFile(const ui::FileDialogRequest&, std::string&) override { return false; }
    bool ChooseSaveFile(const ui::FileDialogRequest&, std::string&) override { return false; }
    void Beep() override {}

    // The boxes shown since the last call, as "caption: text".
    std::vector<std::string> Take();

private:
    ui::DialogService* previous_;
    std::vector<std::string> texts_;
};
