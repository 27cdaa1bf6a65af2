#pragma once
// Visiting the pages the way the menu opens them: a page runs its own modal
// loop, so a test looks at it from a call the loop makes once the page is
// modal, and closes it from there.

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pagetest {

// The texts of every status line of the page, hidden panels' included.
std::vector<std::string> StatusTexts(const QWidget& page);

// Whether the module has stalled: a minute has passed since the guard was
// made or since the device last answered one of the module's exchanges,
// whichever is later; or four minutes in all (a page that never stops
// reading). A page that reads, however slowly a busy machine lets it, has
// its exchanges answered: the guard only ends the waits of a page that
// hangs.
class StallGuard {
public:
    StallGuard();
    bool Stalled();

private:
    uint64_t answered_;
    uint64_t made_;
    uint64_t since_;
};

// Runs `look` from the message loop once a page is modal (a page may run
// the loop while it opens, before it is shown, for as long as its reads
// take); tries every 20 ms, and gives up once the module stalls (StallGuard)
// with no page shown.
void WhenModal(std::function<void(QPointer<QWidget>)> look);

// Asks the page to close as its close box does, again while it refuses (an
// exchange of its own still running); hides it in the end so that the test
// goes on, and then sets `refused`.
void CloseWhenAllowed(QPointer<QWidget> page, int triesLeft, bool& refused);

// Whether the module has nothing under way: no SNMP exchange sent, queued
// or waited for, no posted call left to run, no handler waiting inside the
// loop, no form's timer running, and no file transfer armed or running (its
// TFTP part has no exchange or window timer to show it). The pages step from one exchange to
// the next through these alone, so a page that is idle has finished what it
// started. Only without a main window, whose timers always run.
bool ModuleIdle();

// Runs `then` from the message loop once the module has been idle on three
// checks in a row, 20 ms apart; once the module stalls without that (a page
// that never settles, StallGuard) it runs `then(false)`. Nothing waits inside a nested loop:
// the page's own loop goes on running.
void WhenIdle(std::function<void(bool idle)> then);

}  // namespace pagetest
