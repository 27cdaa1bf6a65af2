// What the module knows of the device's liveness: an exchange left
// unanswered makes it silent unless the device answered anything since that
// exchange was sent; any answer clears a silence at once (not a refusal,
// which only a probe that succeeds clears); nothing is known before a probe.
#include <gtest/gtest.h>

#include <cstdint>

#include "library/common/messages.h"
#include "platform/os/clock.h"
#include "shell/device_liveness.h"

namespace {

struct Listeners {
    Listeners() {
        SetSilenceListener([this] { ++fellSilent; });
        SetAnswerListener([this] { ++answersAgain; });
    }
    ~Listeners() {
        SetSilenceListener(nullptr);
        SetAnswerListener(nullptr);
        ForgetDeviceLiveness();
    }
    int fellSilent = 0;
    int answersAgain = 0;
};

TEST(DeviceLiveness, AnAnswerClearsASilenceAndAnOlderExchangesSilenceSaysNothing) {
    Listeners told;
    NoteExchangeUnanswered(os::TickCount());
    EXPECT_FALSE(DeviceKnownSilent()) << "nothing is known before a probe";

    NoteProbeOutcome(true);
    const uint64_t sentBefore = os::TickCount();
    while (os::TickCount() == sentBefore) {
    }  // the answer comes a tick after the send
    NoteDeviceAnswered(os::TickCount());
    NoteExchangeUnanswered(sentBefore);
    EXPECT_FALSE(DeviceKnownSilent()) << "the device answered since that exchange was sent";
    EXPECT_EQ(told.fellSilent, 0);

    NoteExchangeUnanswered(os::TickCount());
    EXPECT_TRUE(DeviceKnownSilent());
    EXPECT_EQ(told.fellSilent, 1);
    NoteDeviceAnswered(sentBefore);
    EXPECT_TRUE(DeviceKnownSilent()) << "an answer that came before the silence (its completion held) leaves it";
    EXPECT_EQ(told.answersAgain, 0);

    NoteDeviceAnswered(os::TickCount());
    EXPECT_FALSE(DeviceKnownSilent()) << "any answer clears the silence at once";
    EXPECT_EQ(told.answersAgain, 1);
    NoteDeviceAnswered(os::TickCount());
    EXPECT_EQ(told.answersAgain, 1) << "told once, when the silence ends";
}

TEST(DeviceLiveness, ARefusingDeviceStaysRefusingThoughItAnswers) {
    Listeners told;
    NoteProbeFailure(VK_ERR_NOT_SENT, "refused");
    ASSERT_TRUE(DeviceKnownSilent());
    NoteDeviceAnswered(os::TickCount());
    EXPECT_TRUE(DeviceKnownSilent()) << "only a probe that succeeds ends a refusal";
    EXPECT_EQ(DeviceSilenceText("nothing was sent."), "The device refuses the module's requests (refused): nothing was sent.");
    NoteProbeOutcome(true);
    EXPECT_FALSE(DeviceKnownSilent());
}

}  // namespace
