#pragma once
// How the sweeps judge a press that reached the write road with nothing to
// send, from the road's record of ends (write_ends.h): no value and no SET
// went out, and the action said that nothing was written, never a success
// and never nothing at all, where the user sees it (the page's status line
// or a box of the press).

#include <string>
#include <vector>

#include "tests/pages/page_visit.h"

namespace sweep {

// The ends of the road's actions that came during the press.
std::vector<ActionEnd> EndsOf(const pagetest::Visit& visit, size_t press);

// Whether an action of the press sent a write to the device.
bool RoadWrote(const std::vector<ActionEnd>& ends);

// Whether the press reached the road and sent nothing there: an action of it
// ended with nothing to send, and none sent a write.
bool ReachedRoadSendingNothing(const std::vector<ActionEnd>& ends);

// What is wrong with the press's actions that had nothing to send. shown:
// what the press left in view (its status lines and boxes).
std::vector<std::string> NothingSentFaults(const std::vector<ActionEnd>& ends, const std::vector<std::string>& shown);

// The SETs of the press (logged lines) that set something while no action
// of the road sent a write in it: sent around the road, or by a road that
// said it had nothing to send. The commands pages give to have the device
// refresh a list are left aside (pagetest::ActingCommand).
std::vector<std::string> SetsWithoutARoadWrite(const std::vector<ActionEnd>& ends,
                                               const std::vector<std::string>& sets);

// How an end is named in a fault: its action, kind and text.
std::string EndName(const ActionEnd& end);

}  // namespace sweep
