#pragma once
// How the device changed over one press of a visit (page_visit.h), judged
// against the SETs the press sent: no setting may change that no SET of
// the press wrote, and a table's rows in use stay the rows they were but
// for the rows the press declares it takes out or puts in (a delete
// followed by fewer adds loses rows; a Delete takes out the chosen row
// only, a change of the chosen row writes no other row of its table).
// Rows only moved (a device that keeps its rows compacted) are no change.
// What the press typed reaches the device: a press that wrote leaves each
// typed value held by an object it changed or wrote.

#include <map>
#include <string>
#include <vector>

#include "tests/pages/object_definitions.h"
#include "tests/pages/page_visit.h"

namespace sweep {

// The device's values when a press began and when it ended, and the SETs
// the press sent.
struct PressSpan {
    const std::map<std::string, std::string>& before;
    const std::map<std::string, std::string>& after;
    std::vector<std::string> sets;
};

// The span of the visit's press at `press`: the device before it and before
// the next press (or at the end), and its SET lines.
PressSpan SpanOf(const pagetest::Visit& visit, size_t press);

// What the press changed that it may not, one line each.
std::vector<std::string> UnwrittenChanges(const PressSpan& span, const pagetest::Press& press,
                                          const std::vector<pagetest::ObjectDefinition>& definitions);

}  // namespace sweep
