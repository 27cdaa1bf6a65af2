#pragma once
// One visit of a page (page_visit.h) against a device that refuses or does
// not answer its SETs, judged: after each press that met a refused or lost
// SET, no status text the press wrote and no box says success, the failure
// is named (in the status line or a box), no restart wait is showing, and
// for a chain of steps nothing was sent after the refused one. The page must
// also finish its work and close.

#include <string>
#include <vector>

#include "tests/pages/page_visit.h"

namespace support {
class SimProcess;
}

namespace sweep {

// How the device answers SETs: the simulator's command, how many SET
// requests it takes before it refuses or loses the rest, and whether it
// loses them (a command then may have been carried out).
struct DeviceAnswer {
    const char* name;
    const char* command;
    size_t takenFirst;
    bool lost;
};

// The answers a page or chain meets: every SET refused, every SET lost, the
// first SET taken and the rest refused. The refusal is genErr for an even
// `number` and notWritable (a device without the object) for an odd one,
// so that a sweep meets both over its pages in three visits each.
std::vector<DeviceAnswer> DeviceAnswers(unsigned number);

// Visits the page with the device answering so from press `firstRefused`
// on (the presses before it are answered as usual); what went against the
// rules, one line each. chain: the presses start chains that must stop at
// their first refused step (and must send something).
std::vector<std::string> RefusalFaults(support::SimProcess& sim, const pagetest::PageStop& stop,
                                       const DeviceAnswer& answer, bool chain, size_t firstRefused = 0);

}  // namespace sweep
