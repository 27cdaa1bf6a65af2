/*
 * Decides from repeated looks at the SNMP engine when the work has stayed idle long enough.
 */
#include "bench/engine_settle.h"

#include "library/snmp/netsnmp_engine.h"

void EngineSettle::Start(Clock::time_point now) {
    lastIdle_ = now;
    busy_ = true;
}

bool EngineSettle::Settled(Clock::time_point now) {
    if (snmpengine::HasPendingWork()) {
        busy_ = true;
    } else if (busy_) {
        busy_ = false;
        lastIdle_ = now;
    }
    // For example, with a 500 ms quiet and idle first seen at t=1000, this is true from t=1500
    // unless pending work reappears.
    return !busy_ && now - lastIdle_ >= quiet_;
}
