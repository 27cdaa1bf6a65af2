// Untouched stays unchanged, over every page with a write button: the device
// is put in states drawn from its own object definitions (device_states.h),
// in every operating mode and band, with the rows and switches the page's
// presses need loaded over them (the stop's fixtures); each page opens as the
// menu opens it, loads, and its write buttons are pressed with nothing typed
// (Add, Edit and Delete after choosing a listed row without changing it;
// Detect, Scan, Clear and the marks give the device commands; a list's Add
// after typing a new entry and a Save after ticking a listed row, each value
// typed or ticked to reach the device, only the chosen row written). Every
// SET must then carry the value the device held, or one the page's action
// derived by a rule it declares where the rule's condition held in that
// state (derived_rules.h), or sent as a command (the write journal names
// it): a value the page cannot show is kept, never replaced by the
// page's own fallback, and a value the road takes for the user's choice
// when the user chose nothing is the page's own. After each press, no
// setting of the device has changed that no SET of the press wrote (a
// delete followed by fewer adds loses rows), and the device's tables hold
// the rows they held but for the rows the press declares it takes out or
// puts in: a Delete takes out the chosen row only, never another row lost
// or rewritten. A press that types a new entry or a changed name first
// sends every value it typed or picked once it writes. A press that sent
// nothing never says success. A press that
// reached the write road with nothing to send (its record of ends) sent no
// value and no SET, and said that nothing was written where the user sees
// it; in the states a page's Save must have nothing to send in (Wireless
// Client mode locking its switches, a switch at a value the page does not
// understand) it must reach the road and end so, and it counts as a press
// that wrote only where the road sent a write. States are drawn until every
// press that writes has written in at least one, up to a bound, the states a
// page's known faults need among them (its combinations); a press that
// never wrote fails, named, and so does one that never reached the road
// with nothing to send where it must. A failing state is
// printed with its seed; VAP_SWEEP_SEED=<seed> replays it alone,
// VAP_SWEEP_STATES=<n> runs n states per page.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "pages/all_pages.h"
#include "tests/pages/object_definitions.h"
#include "tests/pages/page_test_support.h"
#include "tests/pages/page_visit.h"
#include "tests/pages/sweeps/derived_rules.h"
#include "tests/pages/sweeps/device_changes.h"
#include "tests/pages/sweeps/device_states.h"
#include "tests/pages/sweeps/nothing_sent.h"
#include "tests/pages/sweeps/refused_visit.h"
#include "tests/pages/sweeps/success_text.h"
#include "tests/pages/sweeps/swept_pages.h"
#include "tests/support/temp_folder.h"

namespace {

// States per page in a plain run: the sweep's share of the suite stays
// small; a large run sets VAP_SWEEP_STATES. Presses that have not written
// yet draw more, up to kMostStates in all.
constexpr unsigned kStatesPerPage = 2;
constexpr unsigned kMostStates = 8;

class UntouchedSweep : public pagetest::PageTest, public ::testing::WithParamInterface<sweep::SweptPage> {};

TEST_P(UntouchedSweep, WritesOnlyWhatTheDeviceHeld) {
    ASSERT_TRUE(Started());
    RegisterAllPages();
    const std::vector<pagetest::ObjectDefinition> definitions =
        pagetest::ReadObjectDefinitions(VAP_SIM_OBJECT_FOLDER);
    support::TempFolder folder;
    const std::string fixture = folder.Path() + "/device-state.txt";
    const sweep::SweptPage& page = GetParam();
    const pagetest::PageStop& stop = page.stop;
    std::vector<unsigned> wrote(stop.presses.size(), 0);
    // Per press: the states where it reached the road with nothing to send,
    // and whether a state of the page's requires that of it.
    std::vector<unsigned> sentNothing(stop.presses.size(), 0);
    std::vector<bool> mustSendNothing(stop.presses.size(), false);
    for (const std::vector<std::string>& buttons : page.sendsNothing)
        for (size_t press = 0; press < stop.presses.size(); ++press)
            if (std::find(buttons.begin(), buttons.end(), stop.presses[press].button) != buttons.end())
                mustSendNothing[press] = stop.presses[press].writes;
    // Per press: what it said in a state where it wrote nothing (a check's
    // box, or its status line), with how often.
    std::vector<std::map<std::string, unsigned>> refusals(stop.presses.size());
    auto allWrote = [&] {
        for (size_t press = 0; press < stop.presses.size(); ++press)
            if (stop.presses[press].writes && !stop.presses[press].refusedUnchanged && wrote[press] == 0) return false;
        return true;
    };
    const std::vector<unsigned> seeds = sweep::SweepSeeds(1 + page.number * kMostStates, kMostStates);
    // A replayed seed or a large run (VAP_SWEEP_STATES) runs every seed it names.
    const bool chosen = std::getenv("VAP_SWEEP_SEED") != nullptr || std::getenv("VAP_SWEEP_STATES") != nullptr;
    const bool replaying = std::getenv("VAP_SWEEP_SEED") != nullptr;
    unsigned states = 0;
    for (unsigned seed : seeds) {
        if (!chosen && states >= sweep::LeastStates(stop, kStatesPerPage) && allWrote()) break;
        ++states;
        const std::string replay = "seed " + std::to_string(seed) + " (VAP_SWEEP_SEED=" + std::to_string(seed) + ")";
        SCOPED_TRACE(replay);
        RestartSim(sweep::DrawnStateArguments(fixture, sweep::DrawDeviceState(definitions, seed).lines, stop, seed));
        ASSERT_TRUE(Started());
        pagetest::VisitHooks hooks;
        hooks.beforePress = [](size_t, QWidget& page) { sweep::BlankStatus(page); };
        const pagetest::Visit visit = pagetest::VisitPage(Sim(), stop, hooks);
        EXPECT_EQ(visit.problems, std::vector<std::string>{});
        for (const std::string& changed : pagetest::ChangedBindings(visit, stop))
            ADD_FAILURE() << stop.entry << ", " << replay << ": " << changed;
        for (const std::string& fault : pagetest::ValuesSetByThePage(visit))
            ADD_FAILURE() << stop.entry << ", " << replay << ": " << fault;
        for (const std::string& fault : pagetest::TypedNotSent(visit, stop))
            ADD_FAILURE() << stop.entry << ", " << replay << ": " << fault;
        for (const std::string& fault : sweep::DerivedOutsideTheirConditions(visit, definitions))
            ADD_FAILURE() << stop.entry << ", " << replay << ": " << fault;
        for (size_t press = 0; press < stop.presses.size() && press < visit.beforePress.size(); ++press)
            for (const std::string& change :
                 sweep::UnwrittenChanges(sweep::SpanOf(visit, press), stop.presses[press], definitions))
                ADD_FAILURE() << stop.entry << ", " << replay << ", press of " << stop.presses[press].button << ": "
                              << change;
        const std::vector<std::string> nothingHere = sweep::SendsNothingIn(page, seed);
        size_t before = 0, boxes = 0;
        for (size_t press = 0; press < visit.setRequestsAfterPress.size() && press < wrote.size(); ++press) {
            const size_t boxesAfter = visit.boxCountAfterPress[press];
            const std::string pressName = stop.entry + ", " + replay + ", press of " + stop.presses[press].button;
            const std::vector<ActionEnd> ends = sweep::EndsOf(visit, press);
            std::vector<std::string> shown = {visit.statusAfterPress[press]};
            shown.insert(shown.end(), visit.boxes.begin() + static_cast<long>(boxes),
                         visit.boxes.begin() + static_cast<long>(boxesAfter));
            for (const std::string& fault : sweep::NothingSentFaults(ends, shown))
                ADD_FAILURE() << pressName << ": " << fault;
            for (const std::string& fault : sweep::SetsWithoutARoadWrite(ends, sweep::SpanOf(visit, press).sets))
                ADD_FAILURE() << pressName << ": " << fault;
            const bool reachedNothing = sweep::ReachedRoadSendingNothing(ends);
            if (reachedNothing) ++sentNothing[press];
            const bool mustNothing = stop.presses[press].writes &&
                                     std::find(nothingHere.begin(), nothingHere.end(), stop.presses[press].button) !=
                                         nothingHere.end();
            if (mustNothing && !reachedNothing) {
                std::string how;
                for (const ActionEnd& end : ends) how += "; " + sweep::EndName(end);
                ADD_FAILURE() << pressName << ": in this state it must reach the write road and send nothing, yet "
                              << (ends.empty() ? "no action of the road ended" : "it ended" + how);
            }
            // A press wrote where the road sent a write that reached the
            // device, never where it had to send nothing.
            const bool sentSets = visit.setRequestsAfterPress[press] > before;
            if (sentSets && sweep::RoadWrote(ends) && !mustNothing) {
                ++wrote[press];
            } else {
                std::string said = "status: " + visit.statusAfterPress[press];
                if (boxesAfter > boxes) said = "box: " + visit.boxes[boxesAfter - 1];
                ++refusals[press][said];
                // An action that sent nothing is never a success.
                for (const std::string& word : shown)
                    if (!sentSets && stop.presses[press].writes && sweep::SaysSuccess(word))
                        ADD_FAILURE() << pressName << ": sent nothing, yet said \"" << word << "\"";
            }
            before = visit.setRequestsAfterPress[press];
            boxes = boxesAfter;
        }
    }
    for (size_t press = 0; press < stop.presses.size(); ++press) {
        std::printf("coverage: %s, press of %s: %u of %u states wrote\n", stop.entry.c_str(),
                    stop.presses[press].button.c_str(), wrote[press], states);
        for (const auto& [said, count] : refusals[press])
            std::printf("coverage:   %u wrote nothing, %s\n", count, said.c_str());
        if (sentNothing[press] > 0)
            std::printf("coverage:   %u reached the write road with nothing to send\n", sentNothing[press]);
        if (mustSendNothing[press] && sentNothing[press] == 0 && !replaying)
            ADD_FAILURE() << stop.entry << ": the press of " << stop.presses[press].button
                          << " never reached the write road with nothing to send in " << states
                          << " states: the sweep did not judge its end";
        if (stop.presses[press].refusedUnchanged)
            std::printf("coverage:   not judged as a write: the page refuses it when nothing was changed\n");
        else if (stop.presses[press].writes && wrote[press] == 0 && !replaying)
            ADD_FAILURE() << stop.entry << ": the press of " << stop.presses[press].button << " wrote in none of "
                          << states << " states: the sweep did not judge it";
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, UntouchedSweep, ::testing::ValuesIn(sweep::SweptPages()),
                         [](const auto& info) { return sweep::TestName(info.param); });

}  // namespace
