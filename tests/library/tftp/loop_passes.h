#pragma once
// The passes of the message loop a test runs (RunUntil), each by the tick it
// began and the tick it ended. The loop fires every timer that is due when a
// pass begins, after the sockets' notifications of that pass: so whatever the
// server's timer does by a given tick (a resend, a give-up) it has done by the
// end of the first pass that began once the timer's next tick after it was
// due, however late a busy machine ran that pass. A test bounds the server's
// timing that way, by the loop's passes, never by a window of wall-clock
// time that a busy machine could exceed.
//
// Passes are recorded while a LoopPasses lives (one at a time).

#include <cstdint>
#include <optional>
#include <vector>

namespace tftptest {

class LoopPasses {
public:
    LoopPasses();
    ~LoopPasses();
    LoopPasses(const LoopPasses&) = delete;
    LoopPasses& operator=(const LoopPasses&) = delete;

    // The end of the first pass that began once the server's timer, running
    // whenever the loop runs, had ticked after `tick`: a pass that began a
    // timer interval (and a tick of rounding) after it. Empty when the loop
    // has not run such a pass yet.
    std::optional<uint64_t> ServerTickedBy(uint64_t tick) const;

    // Called by RunUntil for each pass while one lives.
    static void Note(uint64_t began, uint64_t ended);

private:
    struct Pass {
        uint64_t began;
        uint64_t ended;
    };
    std::vector<Pass> passes_;
};

}  // namespace tftptest
