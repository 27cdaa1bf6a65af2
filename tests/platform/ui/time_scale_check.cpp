// A program of its own, so that the time scale is set before anything reads
// it: VAP_TIME_SCALE=0.01 makes a 1200 ms timer fire after about 12 ms.

#include <cstdlib>

#include "platform/os/clock.h"
#include "platform/ui/timer.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

const int scaleSet = setenv("VAP_TIME_SCALE", "0.01", 1);

class uiTimeScale : public uitest::UiTest {};

TEST_F(uiTimeScale, A1200MillisecondTimerFiresAfterAboutTwelve) {
    ASSERT_EQ(scaleSet, 0);
    ASSERT_DOUBLE_EQ(os::TimeScale(), 0.01);
    EXPECT_EQ(os::Scaled(1200), 12);
    // A busy machine may make any tick late, but never out of order: the
    // scaled 1200 ms timer fires before a 100 s one scaled to a second, and
    // not before its own twelve milliseconds.
    ui::Timer timer(nullptr), longer(nullptr);
    uint64_t started = os::TickCount();
    uint64_t firstTick = 0;
    bool longerFired = false;
    timer.OnTimer = [&](ui::Component*) {
        if (firstTick == 0) firstTick = os::TickCount();
    };
    longer.OnTimer = [&](ui::Component*) { longerFired = true; };
    longer.SetInterval(100000);
    timer.SetInterval(1200);
    ASSERT_TRUE(RunUntil([&] { return firstTick != 0 || longerFired; }));
    EXPECT_NE(firstTick, 0u) << "the 1200 ms timer was not scaled";
    EXPECT_GE(firstTick - started, 10u);
}

}  // namespace
