/*
 * Tests ui::Timer through the UiTest loop helpers. It checks repeating ticks, stopping from the
 * handler, no ticks without a handler or with a zero interval, and the restart on enable. It also
 * covers deletion with an owning form, firing inside a modal loop and inside a message box's loop,
 * and exceptions shown as one box each while the ticks go on. Last, RunningOwnedTimers counts only
 * enabled timers owned by a form that have a nonzero interval.
 */
#include "platform/ui/timer.h"

#include <stdexcept>
#include <vector>

#include "platform/os/clock.h"
#include "platform/os/exception.h"
#include "platform/ui/form.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

class uiTimer : public uitest::UiTest {};

TEST_F(uiTimer, RepeatsWhileEnabledAndStopsWhenDisabledInItsOwnHandler) {
    ui::Timer timer(nullptr);
    int ticks = 0;
    timer.SetInterval(10);
    timer.OnTimer = [&](ui::Component* sender) {
        EXPECT_EQ(sender, &timer);
        if (++ticks == 3) timer.SetEnabled(false);
    };
    ASSERT_TRUE(RunUntil([&] { return ticks == 3; }));
    // The extra 100 ms would let several more 10 ms ticks through if disabling from inside the
    // handler had not stopped the timer.
    RunFor(100);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer.Enabled());
}

TEST_F(uiTimer, WithoutHandlerOrIntervalNothingRuns) {
    ui::Timer timer(nullptr);
    timer.SetInterval(5);
    RunFor(30);  // no handler yet: ticks go nowhere
    int ticks = 0;
    // An interval of 0 keeps the timer from ticking even once a handler is set; setting 5
    // afterwards must start it again.
    timer.SetInterval(0);
    timer.OnTimer = [&](ui::Component*) { ++ticks; };
    RunFor(50);
    EXPECT_EQ(ticks, 0);
    timer.SetInterval(5);
    EXPECT_TRUE(RunUntil([&] { return ticks > 0; }));
}

TEST_F(uiTimer, EnablingRestartsTheInterval) {
    ui::Timer timer(nullptr);
    std::vector<uint64_t> ticks;
    timer.SetInterval(300);
    uint64_t start = os::TickCount();
    timer.OnTimer = [&](ui::Component*) { ticks.push_back(os::TickCount() - start); };
    // This is halfway through the first 300 ms interval, before its first tick is due.
    RunFor(150);
    // Already enabled: restarts, the next tick a whole interval (less the
    // grid's twentieth) after this. Measured from the restart, so that a
    // stall that let the first interval pass meanwhile judges nothing wrong.
    const uint64_t restarted = os::TickCount() - start;
    const size_t ticksBefore = ticks.size();
    timer.SetEnabled(true);
    ASSERT_TRUE(RunUntil([&] { return ticks.size() > ticksBefore; }));
    // 285 is 300 less 15, the twentieth of the 300 ms interval allowed for.
    EXPECT_GE(ticks[ticksBefore] - restarted, 285u);
}

TEST_F(uiTimer, EnablingInsideItsOwnHandlerKeepsItRunning) {
    ui::Timer timer(nullptr);
    int ticks = 0;
    timer.SetInterval(10);
    timer.OnTimer = [&](ui::Component*) {
        ++ticks;
        // Disabling and re-enabling within the handler must leave the timer running, or it would
        // never reach three ticks.
        timer.SetEnabled(false);
        timer.SetEnabled(true);
    };
    EXPECT_TRUE(RunUntil([&] { return ticks >= 3; }));
}

TEST_F(uiTimer, IsDeletedWithItsOwnerAndNeverFiresAfterwards) {
    int ticks = 0;
    auto* form = new ui::Form(nullptr);
    auto* timer = new ui::Timer(form);
    timer->SetName("PollTimer");
    timer->SetInterval(5);
    timer->OnTimer = [&](ui::Component*) { ++ticks; };
    // A named component of a form is found through that form by its name.
    EXPECT_EQ(form->FindComponent("PollTimer"), timer);
    ASSERT_TRUE(RunUntil([&] { return ticks > 0; }));
    // Deleting the form deletes the timer it owns, and the 40 ms after must add no tick.
    delete form;
    int before = ticks;
    RunFor(40);
    EXPECT_EQ(ticks, before);
}

TEST_F(uiTimer, AFormsTimerFiresInsideItsModalLoop) {
    ui::Form form(nullptr);
    auto* timer = new ui::Timer(&form);
    int ticks = 0;
    timer->SetInterval(5);
    timer->OnTimer = [&](ui::Component*) {
        if (++ticks == 3) form.Close();
    };
    // ShowModal returns only after Close, which the third tick calls, so at least three ticks came
    // inside the modal loop.
    form.ShowModal();
    EXPECT_GE(ticks, 3);
}

// An exception out of a timer handler is shown once; the timer and the loop
// go on.
TEST_F(uiTimer, AnExceptionInTheHandlerIsShownOnceAndTheLoopGoesOn) {
    struct Case {
        const char* name;
        std::function<void()> thrower;
        const char* shown;
    };
    // The os::Exception case carries a code as well, but only its message is expected in the box.
    const Case cases[] = {
        {"our exception", [] { throw os::Exception("Device unreachable", -401); }, "Device unreachable"},
        {"conversion error", [] { throw os::ConvertError("'x' is not a valid integer value"); },
         "'x' is not a valid integer value"},
        {"standard exception", [] { throw std::runtime_error("bad state"); }, "bad state"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case scripts its own box before its timer starts; a pending count of 0 afterwards
        // shows that the box was used.
        Dialogs().ExpectBox("UiTest", c.shown, ui::Answer::Ok);
        ui::Timer timer(nullptr);
        int ticks = 0;
        timer.SetInterval(5);
        timer.OnTimer = [&](ui::Component*) {
            // Only the first tick throws, so reaching three ticks shows that the timer kept
            // running after the exception.
            if (++ticks == 1) c.thrower();
        };
        EXPECT_TRUE(RunUntil([&] { return ticks >= 3; }));
        EXPECT_EQ(Dialogs().PendingCount(), 0u);
    }
    // Three cases give three boxes in all, one per exception, and the first is shown with the
    // error icon.
    ASSERT_EQ(Dialogs().Boxes().size(), 3u);
    EXPECT_EQ(Dialogs().Boxes()[0].icon, ui::Icon::Error);
}

// A box opened by one timer's handler runs its own loop, in which another
// timer keeps firing.
TEST_F(uiTimer, AnotherTimerKeepsFiringWhileAHandlerShowsAMessageBox) {
    ui::Timer slow(nullptr);
    ui::Timer fast(nullptr);
    int fastTicks = 0;
    int fastTicksWhileOpen = -1;
    fast.SetInterval(5);
    fast.OnTimer = [&](ui::Component*) { ++fastTicks; };
    // The scripted action runs while the box is being shown, inside the MessageBox call, and waits
    // there for three more fast ticks.
    Dialogs().ExpectBox("Warning", "Link lost", ui::Answer::Ok, [&] {
        int before = fastTicks;
        RunUntil([&] { return fastTicks >= before + 3; });
        fastTicksWhileOpen = fastTicks - before;
    });
    bool shown = false;
    slow.SetInterval(20);
    slow.OnTimer = [&](ui::Component*) {
        // Disabled first, so that the slow timer cannot tick again and open a second box while its
        // own is open.
        slow.SetEnabled(false);
        ui::MessageBox("Link lost", "Warning", ui::Buttons::Ok, ui::Icon::Warning);
        shown = true;
    };
    ASSERT_TRUE(RunUntil([&] { return shown; }));
    EXPECT_GE(fastTicksWhileOpen, 3);
}

// Only a form's timers count, and only while they run.
TEST_F(uiTimer, RunningOwnedTimersCountsAFormsTimersWhileTheyRun) {
    // Compared with the count at the start rather than with zero, and the unowned timer must leave
    // it unchanged.
    const int before = ui::RunningOwnedTimers();
    ui::Timer unowned(nullptr);
    EXPECT_EQ(ui::RunningOwnedTimers(), before);
    {
        ui::Form form(nullptr);
        // Owned by the form and given no interval of its own here, yet counted at once.
        auto* timer = new ui::Timer(&form);  // a new timer runs at once
        EXPECT_EQ(ui::RunningOwnedTimers(), before + 1);
        timer->SetEnabled(false);
        EXPECT_EQ(ui::RunningOwnedTimers(), before);
        timer->SetEnabled(true);
        // Enabled again, but an interval of 0 keeps it out of the count.
        timer->SetInterval(0);
        EXPECT_EQ(ui::RunningOwnedTimers(), before);
        timer->SetInterval(50);
        EXPECT_EQ(ui::RunningOwnedTimers(), before + 1);
    }
    EXPECT_EQ(ui::RunningOwnedTimers(), before);  // deleted with its form
}

}  // namespace
