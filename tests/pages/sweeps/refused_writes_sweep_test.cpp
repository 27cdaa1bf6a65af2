// A failure never reads as success, over every page with a write button:
// the device refuses every SET (genErr, or notWritable as a device without
// the object answers, by turns over the pages), leaves every SET
// unanswered, takes the first SET and refuses or loses the rest, refuses the
// first and takes the rest, and refuses each single SET request of a press
// in turn. The answers alternate between the simulator's own data and a
// device state drawn from the object definitions. Each page opens as the
// menu opens it, loads, and its write buttons are pressed with nothing typed
// (Add, Edit and Delete after choosing a listed row; Detect, Scan, Clear and
// the marks give commands). After each press that met a
// refused or lost SET, no status line the press showed (at any time while
// it ran) and no box says success, the press's last word names the failure,
// and a rewrite (a delete, then an add) sends nothing after its refused
// request; the page stays usable and closes. Every press must meet a refusal somewhere in the sweep.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pages/all_pages.h"
#include "tests/pages/object_definitions.h"
#include "tests/pages/page_test_support.h"
#include "tests/pages/sweeps/device_states.h"
#include "tests/pages/sweeps/refused_visit.h"
#include "tests/pages/sweeps/swept_pages.h"
#include "tests/support/temp_folder.h"

namespace {

class RefusedWrites : public pagetest::PageTest, public ::testing::WithParamInterface<sweep::SweptPage> {
protected:
    // The simulator on its own data, or on a state drawn from the seed.
    void UseDeviceState(const pagetest::PageStop& stop, unsigned seed) {
        if (seed == 0) return RestartSim(sweep::StateArguments(stop));
        RestartSim(
            sweep::DrawnStateArguments(fixture_, sweep::DrawDeviceState(definitions_, seed).lines, stop, seed));
    }

    // Visits the page with the device answering so from press `press` on,
    // noting which presses met a refusal.
    void Judge(const sweep::SweptPage& page, const sweep::DeviceAnswer& answer, const std::string& where,
               size_t press = 0) {
        for (const std::string& fault : sweep::RefusalFaults(Sim(), page.stop, answer, false, press, &met_))
            ADD_FAILURE() << page.stop.entry << ", " << where << answer.name << ": " << fault;
    }

    const std::vector<pagetest::ObjectDefinition> definitions_ =
        pagetest::ReadObjectDefinitions(VAP_SIM_OBJECT_FOLDER);
    support::TempFolder folder_;
    const std::string fixture_ = folder_.Path() + "/device-state.txt";
    std::vector<size_t> met_;  // the presses that met a refused or lost SET, once per visit
};

TEST_P(RefusedWrites, AFailureNeverReadsAsSuccess) {
    ASSERT_TRUE(Started());
    RegisterAllPages();
    // The module's own waits pass fast; the device's time-outs stay whole
    // until a visit meets lost SETs (sweep::RefusalFaults shortens them then).
    ShortenTimeouts();
    RestoreDeviceTimeouts();
    const sweep::SweptPage& page = GetParam();
    const std::vector<sweep::DeviceAnswer> answers = sweep::DeviceAnswers(page.number);
    for (size_t k = 0; k < answers.size(); ++k) {
        // A command the device did not answer may have been carried out:
        // waiting for the device then is right, and not judged here.
        if (page.commands && answers[k].lost) continue;
        const unsigned seed = k % 2 == 0 ? 0 : 1 + page.number * 8 + static_cast<unsigned>(k);
        UseDeviceState(page.stop, seed);
        const std::string state = seed == 0 ? "" : "seed " + std::to_string(seed) + ", ";
        Judge(page, answers[k], state);
    }
    // Each SET request of each press refused alone, the presses before it
    // answered as usual.
    UseDeviceState(page.stop, 0);
    const std::vector<size_t> requests = sweep::RequestsPerPress(Sim(), page.stop);
    for (size_t press = 0; press < requests.size(); ++press) {
        for (size_t request = 1; request < requests[press]; ++request)
            Judge(page, sweep::OneRefused(page.number, request), "", press);
    }
    for (size_t press = 0; press < page.stop.presses.size(); ++press)
        if (page.stop.presses[press].writes && !page.stop.presses[press].refusedUnchanged &&
            std::find(met_.begin(), met_.end(), press) == met_.end())
            ADD_FAILURE() << page.stop.entry << ": the press of " << page.stop.presses[press].button
                          << " never met a refused or lost SET: the sweep did not judge it";
}

std::vector<sweep::SweptPage> PagesThatWrite() {
    std::vector<sweep::SweptPage> pages = sweep::SweptPages();
    for (const sweep::SweptPage& page : sweep::CommandPages()) pages.push_back(page);
    return pages;
}

INSTANTIATE_TEST_SUITE_P(Pages, RefusedWrites, ::testing::ValuesIn(PagesThatWrite()),
                         [](const auto& info) { return sweep::TestName(info.param); });

}  // namespace
