// The notice of a synchronous wait: its bound and the main status line's
// text name the longest wait in whole seconds, rounded up, with the word
// that agrees with the number; and over a run of waits it shows once, after
// a wait has lasted a second, stays while the waits follow one another a
// moment apart, and goes after a quiet second without any, on the module's
// own clock.
#include "shell/device_wait_notice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/snmp/netsnmp_engine.h"
#include "platform/os/clock.h"
#include "platform/ui/label.h"
#include "platform/ui/timer.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

class DeviceWaitNoticeTest : public uitest::UiTest {};

// The module's own clock twenty times faster while it lives, as the page
// tests run it: the notice's timers and the run's steps alike.
class FastModuleClock {
public:
    FastModuleClock() { os::SetTimeScale(0.05); }
    ~FastModuleClock() { os::SetTimeScale(scale_); }

private:
    const double scale_ = os::TimeScale();
};

TEST_F(DeviceWaitNoticeTest, TheBoundIsSaidInWholeSecondsWithTheWordThatAgrees) {
    const struct {
        int milliseconds;
        std::string atMost;
    } cases[] = {
        {0, "at most 1 second"},           {1000, "at most 1 second"},    {1001, "at most 2 seconds"},
        {2000, "at most 2 seconds"},       {100000, "at most 100 seconds"},
    };
    TFM_DeviceWait notice;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.milliseconds);
        notice.Follow({true, "127.0.0.1", c.milliseconds});
        EXPECT_EQ(notice.La_Bound->Caption(), "(" + c.atMost + "); clicks and keys elsewhere are held until then.");
        EXPECT_EQ(notice.StatusText(), "Waiting for the device at 127.0.0.1 to answer (" + c.atMost + ").");
        notice.Follow({false, "", 0});
    }
}

// A run of waits as the engine reports them, played on the module's clock
// (ui::Timer, scaled in tests like the notice's own timers): each wait
// begins, lasts its time, ends, and the next begins after the gap. Every
// call the notice makes to OnShowingChanged is kept with the tick it came
// at, and whether the notice showed when each wait after the first began.
class WaitRun {
public:
    WaitRun(TFM_DeviceWait& notice, int waits, int waitMs, int gapMs)
        : notice_(notice), waitsLeft_(waits), waitMs_(waitMs), gapMs_(gapMs) {
        notice_.OnShowingChanged = [this](bool showing) { calls.push_back({showing, os::TickCount()}); };
        timer_.OnTimer = [this](ui::Component*) { Step(); };
        Begin();
    }
    ~WaitRun() { notice_.OnShowingChanged = nullptr; }

    bool Over() const { return waitsLeft_ == 0 && !waiting_; }

    struct Call {
        bool showing;
        uint64_t at;
    };
    std::vector<Call> calls;
    std::vector<bool> showingAtBegin;  // for each wait after the first
    uint64_t lastEndedAt = 0;

private:
    void Begin() {
        if (begun_++ > 0) showingAtBegin.push_back(notice_.Showing());
        --waitsLeft_;
        waiting_ = true;
        notice_.Follow({true, "127.0.0.1", 10000});
        Arm(waitMs_);
    }
    void Step() {
        timer_.SetEnabled(false);
        if (!waiting_) return Begin();
        waiting_ = false;
        notice_.Follow({false, "127.0.0.1", 10000});
        lastEndedAt = os::TickCount();
        if (waitsLeft_ > 0) Arm(gapMs_);
    }
    void Arm(int milliseconds) {
        timer_.SetInterval(milliseconds);
        timer_.SetEnabled(true);
    }

    TFM_DeviceWait& notice_;
    ui::Timer timer_{nullptr};
    int waitsLeft_;
    int begun_ = 0;
    int waitMs_;
    int gapMs_;
    bool waiting_ = false;
};

// The notice's transitions over a run: shown (true) and gone (false), in
// order, each a change of what the notice shows.
std::vector<bool> Transitions(const std::vector<WaitRun::Call>& calls) {
    std::vector<bool> transitions;
    for (const WaitRun::Call& call : calls)
        if (transitions.empty() ? call.showing : transitions.back() != call.showing)
            transitions.push_back(call.showing);
    return transitions;
}

// A device that answers 1.5 s late, read again a moment after each answer,
// gets one notice for the whole run, which goes a quiet second after the
// last read; waits shorter than a second show nothing however many follow;
// waits far apart each get their own. Each transition is judged as the
// order in which the module's timers came due, never by how long the run
// took on a busy machine; the notice's last going only no sooner than the
// quiet second after the last wait.
TEST_F(DeviceWaitNoticeTest, ShowsOnceForWaitsThatFollowOneAnotherAndGoesAfterAQuietSecond) {
    const struct {
        const char* label;
        int waits, waitMs, gapMs;
        std::vector<bool> transitions;
    } cases[] = {
        {"waits of 1.5 s a moment apart", 8, 1500, 100, {true, false}},
        {"waits shorter than a second", 6, 500, 100, {}},
        {"waits of 1.5 s three seconds apart", 2, 1500, 3000, {true, false, true, false}},
    };
    const FastModuleClock fast;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TFM_DeviceWait notice;
        WaitRun run(notice, c.waits, c.waitMs, c.gapMs);
        ASSERT_TRUE(RunUntil([&] { return run.Over() && !notice.Showing(); }));
        EXPECT_EQ(Transitions(run.calls), c.transitions);
        if (c.transitions.empty()) continue;
        const bool together = c.transitions.size() == 2;
        for (bool showing : run.showingAtBegin) EXPECT_EQ(showing, together) << "as a wait began after a gap";
        // A twentieth early at the most, as every timer's tick may come.
        const uint64_t quiet = static_cast<uint64_t>(os::Scaled(TFM_DeviceWait::kQuietMs)) * 19 / 20;
        EXPECT_GE(run.calls.back().at - run.lastEndedAt, quiet) << "the notice went before a quiet second";
    }
}

// A wait that begins while the notice stays from the waits before tells the
// main window again, so that its status line names the new wait's device
// and bound; Stop waiting pressed between two waits, with nothing under way
// to end, takes the notice away at once, and the next wait shows its own
// after a second.
TEST_F(DeviceWaitNoticeTest, ANewWaitIsToldWhileShownAndStopBetweenWaitsTakesTheNoticeAway) {
    const FastModuleClock fast;
    TFM_DeviceWait notice;
    std::vector<std::string> told;
    notice.OnShowingChanged = [&](bool showing) { told.push_back(showing ? notice.StatusText() : "gone"); };
    notice.Follow({true, "127.0.0.1", 10000});
    ASSERT_TRUE(RunUntil([&] { return notice.Showing(); }));
    notice.Follow({false, "127.0.0.1", 10000});
    notice.Follow({true, "127.0.0.2", 2000});
    EXPECT_TRUE(notice.Showing());
    notice.Follow({false, "127.0.0.2", 2000});
    EXPECT_EQ(told, (std::vector<std::string>{"Waiting for the device at 127.0.0.1 to answer (at most 10 seconds).",
                                              "Waiting for the device at 127.0.0.2 to answer (at most 2 seconds)."}));
    ASSERT_TRUE(notice.Showing()) << "it stays a quiet while";
    notice.StopWaiting();
    EXPECT_FALSE(notice.Showing()) << "gone at once";
    EXPECT_EQ(told.back(), "gone");
    notice.Follow({true, "127.0.0.1", 10000});
    EXPECT_FALSE(notice.Showing()) << "a new wait shows only after a second";
    EXPECT_TRUE(RunUntil([&] { return notice.Showing(); }));
    notice.Follow({false, "127.0.0.1", 10000});
}

}  // namespace
