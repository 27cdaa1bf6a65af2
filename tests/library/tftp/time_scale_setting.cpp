// This test program runs every time-out at 1/20 of its length (unless the
// caller chose a scale), so that time-outs of seconds take a few hundred
// milliseconds: the module's own waits and its waits for the device alike
// (the sessions' resends, patience and lingering run on the device's clock).
// The clock reads the scales at their first use, after this.
#include <cstdlib>

[[maybe_unused]] static const bool timeScaleChosen = setenv("VAP_TIME_SCALE", "0.05", 0) == 0;
[[maybe_unused]] static const bool deviceTimeScaleChosen = setenv("VAP_DEVICE_TIME_SCALE", "0.05", 0) == 0;
