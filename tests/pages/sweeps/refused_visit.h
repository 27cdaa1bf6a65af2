#pragma once
// One visit of a page (page_visit.h) against a device that refuses or does
// not answer some of its SETs, judged: after each press that met a refused or
// lost SET, no status text the press showed (read whenever the event loop
// woke while it ran, so also while a write still waited) and no box says
// success, the failure is named (in the status line or a box: the error's
// text, the page's error wording, what was not written), no restart wait is
// showing, and for a chain of steps or a rewrite (a delete, then an add)
// nothing was sent after the refused request. The page must also finish its work and
// close.

#include <QWidget>

#include <string>
#include <vector>

#include "tests/pages/page_visit.h"

namespace support {
class SimProcess;
}

namespace sweep {

// How the device answers SET requests from the first refused press on: the
// simulator's command; the requests it takes first, how many it then refuses
// or loses (0: every one after), and whether it loses them (a command then
// may have been carried out).
struct DeviceAnswer {
    std::string name;
    std::string command;
    size_t takenFirst = 0;
    size_t refusedCount = 0;
    bool lost = false;

    // Whether the request at that place (counted from the answer's start)
    // is refused or lost.
    bool Refuses(size_t request) const {
        return request >= takenFirst && (refusedCount == 0 || request < takenFirst + refusedCount);
    }
};

// The answers a page or chain meets: every SET refused, every SET lost, the
// first taken and the rest refused, the first taken and the rest lost, the
// first refused and the rest taken. The refusal is genErr for an even
// `number` and notWritable (a device without the object) for an odd one,
// so that a sweep meets both over its pages.
std::vector<DeviceAnswer> DeviceAnswers(unsigned number);

// The request at place `request` alone refused, the others taken.
DeviceAnswer OneRefused(unsigned number, size_t request);

// Empties every status panel of the page, so that what a press leaves there
// is its own.
void BlankStatus(QWidget& page);

// Whether a status text or a box names a failure: the library's error text,
// the page's own error wording, what was not written or not answered.
bool NamesFailure(const std::string& text);

// How many SET requests each press of the stop sends when the device takes
// them all (one visit).
std::vector<size_t> RequestsPerPress(support::SimProcess& sim, const pagetest::PageStop& stop);

// Visits the page with the device answering so from press `firstRefused`
// on (the presses before it are answered as usual); what went against the
// rules, one line each. chain: the presses start chains that must stop at
// their first refused step (and must send something). met: the presses
// that met a refused or lost SET are added to it (a press that met none was
// not judged).
std::vector<std::string> RefusalFaults(support::SimProcess& sim, const pagetest::PageStop& stop,
                                       const DeviceAnswer& answer, bool chain, size_t firstRefused = 0,
                                       std::vector<size_t>* met = nullptr);

}  // namespace sweep
