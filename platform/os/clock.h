#pragma once
// Time for the whole program. Every interval and wait of the module's own
// passes through Scaled(), so that tests can run long waits quickly: the
// environment variable VAP_TIME_SCALE (default 1) multiplies every interval,
// keeping the ratios between them. Only tests set it.

#include <cstdint>

namespace os {

// Milliseconds of a monotonic clock; 64 bits, so it never wraps.
uint64_t TickCount();

// The factor read from VAP_TIME_SCALE once (1 when unset, unparsable or not
// positive).
double TimeScale();

// Replaces the factor (ignored unless positive and finite); intervals already
// started keep theirs. For tests: one that waits out a silent device's
// time-outs passes them faster.
void SetTimeScale(double scale);

// An interval in milliseconds after scaling. Scaling never takes a positive
// interval below a floor of a few milliseconds (or below itself when it is
// shorter than that floor), so timers stay timers; 0 and negative values pass
// through unchanged.
int Scaled(int milliseconds);

// How long the module waits for a device's answer is a clock of its own:
// VAP_TIME_SCALE leaves it alone, so that a test that runs the module's own
// waits fast still gives a busy simulator the whole time-out, and only a
// device that is silent reaches it. VAP_DEVICE_TIME_SCALE (default 1)
// multiplies it; a test that waits out a silent device shortens it itself.
double DeviceTimeScale();
void SetDeviceTimeScale(double scale);
// A device time-out in milliseconds after DeviceTimeScale (same floor as
// Scaled), and no longer than the longest set below.
int DeviceTimeout(int milliseconds);
// The longest a device time-out may be after scaling, in milliseconds; 0 (the
// default) sets no bound. For a test that meets a silent device in many
// places whose time-outs differ (10 s here, 100 s there) and needs each wait
// to last about the same while.
void SetLongestDeviceTimeout(int milliseconds);

// The wall clock: seconds since the epoch, the system's own unless a test
// set the clock. A page that shows or writes the PC's date and time reads it
// here, so that a test can move it on.
int64_t WallClockSeconds();

// For tests: from now on the wall clock reads `seconds`, until it is set
// again or given back to the system (UseSystemWallClock).
void SetWallClock(int64_t seconds);
void UseSystemWallClock();

}  // namespace os
