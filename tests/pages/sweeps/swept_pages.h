#pragma once
// The pages the sweeps visit: every page with a write button, with its Save
// buttons, and the Add and Edit buttons that rewrite a listed row the user
// chose, each after the choice.

#include <ostream>
#include <string>
#include <vector>

#include "tests/pages/page_visit.h"

namespace sweep {

struct SweptPage {
    pagetest::PageStop stop;
    unsigned number = 0;  // its place in the list: where its seeds begin
    bool commands = false;  // its buttons have the device act (restart, restore)
};

// How test output names a page.
inline void PrintTo(const SweptPage& page, std::ostream* out) { *out << page.stop.entry; }

std::vector<SweptPage> SweptPages();
// The simulator's arguments that load the stop's fixtures (after a drawn
// state's, so that they build what the presses need over it).
std::vector<std::string> StateArguments(const pagetest::PageStop& stop);
// The pages whose buttons give the device commands, each button pressed
// once (every box answered Yes).
std::vector<SweptPage> CommandPages();

}  // namespace sweep
