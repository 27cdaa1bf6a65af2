#include "platform/os/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

// The test runs with whatever VAP_TIME_SCALE the environment has; the
// expectations are written in terms of TimeScale().
TEST(Clock, ScaledKeepsRatiosAboveAFloorOfAFewMilliseconds) {
    double scale = os::TimeScale();
    EXPECT_GT(scale, 0.0);
    EXPECT_EQ(os::Scaled(0), 0);
    EXPECT_EQ(os::Scaled(-1), -1);
    EXPECT_GE(os::Scaled(1), 1);
    EXPECT_GE(os::Scaled(1200), 5);
    if (scale == 1.0) {
        EXPECT_EQ(os::Scaled(1200), 1200);
        EXPECT_EQ(os::Scaled(3), 3);
    }
}

TEST(Clock, TickCountIsMonotonicAndCountsMilliseconds) {
    uint64_t before = os::TickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    uint64_t after = os::TickCount();
    EXPECT_GE(after - before, 30u);
    EXPECT_LT(after - before, 5000u);
}

TEST(Clock, SetTimeScaleTakesOnlyAPositiveFiniteFactor) {
    const double before = os::TimeScale();
    os::SetTimeScale(0.5);
    EXPECT_EQ(os::Scaled(1200), 600);
    for (double refused : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
        os::SetTimeScale(refused);
        EXPECT_EQ(os::TimeScale(), 0.5) << refused;
    }
    os::SetTimeScale(before);
    EXPECT_EQ(os::TimeScale(), before);
}

// A device's time-outs keep their own clock: the module's waits may run
// fast while a busy device still gets its whole time to answer.
TEST(Clock, DeviceTimeoutsKeepTheirOwnScale) {
    const double before = os::TimeScale();
    const double deviceBefore = os::DeviceTimeScale();
    os::SetTimeScale(0.05);
    os::SetDeviceTimeScale(1);
    EXPECT_EQ(os::Scaled(10000), 500);
    EXPECT_EQ(os::DeviceTimeout(10000), 10000);
    os::SetDeviceTimeScale(0.01);
    EXPECT_EQ(os::DeviceTimeout(10000), 100);
    EXPECT_EQ(os::DeviceTimeout(100), 5) << "the floor keeps a time-out a time-out";
    os::SetDeviceTimeScale(0);
    EXPECT_EQ(os::DeviceTimeScale(), 0.01) << "only a positive factor is taken";
    os::SetTimeScale(before);
    os::SetDeviceTimeScale(deviceBefore);
}
