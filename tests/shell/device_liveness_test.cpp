// What the module knows of the device's liveness: an exchange left
// unanswered says nothing when the device answered anything since it was
// sent; otherwise it makes the device silent when it waited the probe's whole
// wait or was stopped, and a shorter one asks the probe (or decides alone
// where nothing probes). Any answer clears a silence at once (not a refusal,
// which only a probe that succeeds clears); nothing is known before the
// device is followed.
#include <gtest/gtest.h>

#include <cstdint>

#include "library/common/messages.h"
#include "library/snmp/netsnmp_engine.h"
#include "platform/os/clock.h"
#include "shell/device_liveness.h"

namespace {

struct Listeners {
    explicit Listeners(bool probing) {
        SetSilenceListener([this] { ++fellSilent; });
        SetAnswerListener([this] { ++answersAgain; });
        if (probing) SetProbeListener([this] { ++probesAsked; });
    }
    ~Listeners() {
        SetSilenceListener(nullptr);
        SetAnswerListener(nullptr);
        SetProbeListener(nullptr);
        ForgetDeviceLiveness();
    }
    int fellSilent = 0;
    int answersAgain = 0;
    int probesAsked = 0;
};

// The next tick of the clock, so that what follows comes after what came.
uint64_t NextTick() {
    const uint64_t now = os::TickCount();
    while (os::TickCount() == now) {
    }
    return os::TickCount();
}

TEST(DeviceLiveness, AnUnansweredExchangeCountsByItsWaitUnlessTheDeviceAnsweredSince) {
    struct Case {
        const char* label;
        bool answeredSince;
        int waitHundredths;
        bool stopped;
        bool probing;  // the main window's probe can be asked
        bool silent;
        int probesAsked;
    } const cases[] = {
        {"the probe's whole wait", false, kProbeTimeout, false, true, true, 0},
        {"a 100-s write", false, 10000, false, true, true, 0},
        {"a 10-s read", false, 1000, false, true, false, 1},
        {"the poll's 1-s read", false, 200, false, true, false, 1},
        {"a 10-s read stopped by the user", false, 1000, true, true, true, 0},
        {"a 10-s read where nothing probes", false, 1000, false, false, true, 0},
        {"the probe's wait, answered since", true, kProbeTimeout, false, true, false, 0},
        {"a stopped read, answered since", true, 1000, true, true, false, 0},
        {"a 10-s read, answered since", true, 1000, false, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Listeners told(c.probing);
        FollowDevice();
        const uint64_t sentAt = NextTick();
        if (c.answeredSince) NoteDeviceAnswered(NextTick());
        NoteExchangeUnanswered({sentAt, c.waitHundredths, c.stopped});
        EXPECT_EQ(DeviceKnownSilent(), c.silent);
        EXPECT_EQ(told.fellSilent, c.silent ? 1 : 0);
        EXPECT_EQ(told.probesAsked, c.probesAsked);
    }
}

// Whether a read left unanswered ends the load it is part of: where nothing
// follows the device its time-out decides alone; where the probe judges, a
// short read only asks it, and ends the load when the probe finds the device
// silent or the user stopped a wait since the read was sent. A stop made
// before the read was sent (the user stopped an earlier wait, and the
// probe has found the device answering since) is no stop of this read.
TEST(DeviceLiveness, AnUnansweredReadEndsItsLoadOnlyWhenItShowsTheDeviceSilent) {
    enum class Then { nothing, userStopsIt, probeFindsSilent };
    struct Case {
        const char* label;
        bool follows;
        bool stoppedBefore;  // the user stopped an earlier wait
        Then then;           // what happens while the read waits
        bool ends;
        int probesAsked;
    } const cases[] = {
        {"nothing follows the device", false, false, Then::nothing, true, 0},
        {"the probe is asked", true, false, Then::nothing, false, 1},
        {"the user stopped an earlier wait", true, true, Then::nothing, false, 1},
        {"the user stops this read", true, false, Then::userStopsIt, true, 0},
        {"the probe finds the device silent", true, false, Then::probeFindsSilent, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Listeners told(true);
        if (c.follows) FollowDevice();
        if (c.stoppedBefore) {
            NoteExchangeUnanswered({NextTick(), 1000, true});
            ASSERT_TRUE(DeviceKnownSilent()) << "nothing answered since the stopped read was sent";
            NoteProbeOutcome(true);
        }
        const uint64_t sentAt = NextTick();
        // A stop while this read waits counts against a device that
        // answered meanwhile: the stop alone decides.
        if (c.then == Then::userStopsIt) NoteDeviceAnswered(NextTick());
        NoteExchangeUnanswered({sentAt, 1000, c.then == Then::userStopsIt});
        if (c.then == Then::probeFindsSilent) NoteProbeOutcome(false);
        EXPECT_EQ(UnansweredEndsReading(sentAt), c.ends);
        EXPECT_EQ(told.probesAsked, c.probesAsked);
    }
}

TEST(DeviceLiveness, AnAnswerClearsASilenceUnlessItCameBeforeIt) {
    Listeners told(true);
    NoteExchangeUnanswered({os::TickCount(), kProbeTimeout, false});
    EXPECT_FALSE(DeviceKnownSilent()) << "nothing is known before the device is followed";

    FollowDevice();
    const uint64_t answeredBefore = NextTick();
    NoteExchangeUnanswered({NextTick(), kProbeTimeout, false});
    ASSERT_TRUE(DeviceKnownSilent());
    NoteDeviceAnswered(answeredBefore);
    EXPECT_TRUE(DeviceKnownSilent()) << "an answer that came before the silence (its completion held) leaves it";
    EXPECT_EQ(told.answersAgain, 0);

    NoteDeviceAnswered(NextTick());
    EXPECT_FALSE(DeviceKnownSilent()) << "any answer clears the silence at once";
    EXPECT_EQ(told.answersAgain, 1);
    NoteDeviceAnswered(NextTick());
    EXPECT_EQ(told.answersAgain, 1) << "told once, when the silence ends";
}

TEST(DeviceLiveness, ARefusingDeviceStaysRefusingThoughItAnswers) {
    Listeners told(true);
    NoteProbeFailure(VK_ERR_NOT_SENT, "refused");
    ASSERT_TRUE(DeviceKnownSilent());
    NoteDeviceAnswered(os::TickCount());
    EXPECT_TRUE(DeviceKnownSilent()) << "only a probe that succeeds ends a refusal";
    EXPECT_EQ(DeviceSilenceText("nothing was sent."), "The device refuses the module's requests (refused): nothing was sent.");
    NoteProbeOutcome(true);
    EXPECT_FALSE(DeviceKnownSilent());
}

}  // namespace
