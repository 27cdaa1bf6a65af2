#pragma once
// The pages the sweeps visit: every page with a write button, with its Save
// buttons, the Add and Edit buttons that rewrite a listed row the user
// chose and the Delete buttons that take it out, each after the choice,
// the Add buttons of a list after a new entry typed, a Save after a listed
// row's box ticked, and the buttons that have the device act (Detect, Scan,
// Clear, a mark).

#include <ostream>
#include <string>
#include <vector>

#include "tests/pages/page_visit.h"

namespace sweep {

struct SweptPage {
    pagetest::PageStop stop;
    unsigned number = 0;  // its place in the list: where its seeds begin
    bool commands = false;  // its buttons have the device act (restart, restore)
    // For each of the stop's combinations, the buttons whose presses must
    // reach the write road there and send nothing (a mode that locks the
    // page's switches, a switch at a value the page does not understand).
    std::vector<std::vector<std::string>> sendsNothing = {};
};

// How test output names a page.
inline void PrintTo(const SweptPage& page, std::ostream* out) { *out << page.stop.entry; }

std::vector<SweptPage> SweptPages();
// The simulator's arguments that load the stop's fixtures (after a drawn
// state's, so that they build what the presses need over it).
std::vector<std::string> StateArguments(const pagetest::PageStop& stop);
// The simulator's arguments for the device state drawn from `seed`: its
// lines written into the fixture file at `path`, then the stop's fixtures
// over them, then the stop's combination for the seed (consecutive seeds
// take the combinations in turn, and a replayed seed takes its own).
std::vector<std::string> DrawnStateArguments(const std::string& path, const std::string& lines,
                                             const pagetest::PageStop& stop, unsigned seed);
// How many states a sweep draws for the stop at least: `least`, or one per
// combination.
unsigned LeastStates(const pagetest::PageStop& stop, unsigned least);
// The buttons whose presses must reach the write road and send nothing in
// the state drawn from `seed` (its combination's).
std::vector<std::string> SendsNothingIn(const SweptPage& page, unsigned seed);
// How a sweep's test over the page is named: its entry's letters and digits.
std::string TestName(const SweptPage& page);
// The pages whose buttons give the device commands, each button pressed
// once (every box answered Yes).
std::vector<SweptPage> CommandPages();

}  // namespace sweep
