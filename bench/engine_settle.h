#pragma once
// When a page's work is over, as the page benchmarks judge it: the SNMP
// engine went idle and stayed so for a quiet while (a page that starts a
// read from a timer after it shows is waited for). Looked at from a timer
// that ticks inside the page's modal loop; what the page did counts up to
// the moment the engine last went idle.

#include <chrono>

class EngineSettle {
public:
    using Clock = std::chrono::steady_clock;

    explicit EngineSettle(Clock::duration quiet) : quiet_(quiet) {}

    // The work begins now: it is busy until a look finds the engine idle.
    void Start(Clock::time_point now);
    // Looks at the engine; true once it has stayed idle for the quiet while.
    bool Settled(Clock::time_point now);
    // When a look last found the engine gone idle (the start until then).
    Clock::time_point LastIdle() const { return lastIdle_; }

private:
    Clock::duration quiet_;
    Clock::time_point lastIdle_;
    bool busy_ = true;
};
