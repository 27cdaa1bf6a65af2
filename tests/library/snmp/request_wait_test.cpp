// A synchronous exchange waits with the program's loop running: timers fire
// while it waits, calls posted meanwhile run only after it, completions of
// other sends are held until it ends, and the wait's beginning and end are
// told to the wait handler (the main window's notice).

#include <gtest/gtest.h>

#include <QTimer>

#include <cstdint>
#include <memory>
#include <vector>

#include "library/common/messages.h"
#include "library/snmp/netsnmp_engine.h"
#include "platform/os/clock.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/post.h"
#include "tests/library/snmp/snmp_session_env.h"
#include "tests/support/arrival_stamps.h"

namespace {

#define ROOT "1.3.6.1.4.1.32473.10.37.44.99"

const VkSNMPVarEntry kScalars[] = {
    {ROOT ".1.1", "tScalarInt", VkSNMPSyntax::integer, VkSNMPAccess::readwrite},
    {}};

// A read of the quiet port that waits two seconds (after scaling): long
// beside anything the loop does meanwhile, even on a busy machine.
std::unique_ptr<VkSNMPRequest> QuietRead(const snmptest::SilentPort& port) {
    auto request = std::make_unique<VkSNMPRequest>();
    request->vars = VkSNMPVarList(kScalars, SVT_SV, 0);
    request->address = "127.0.0.1";
    request->port = port.Port();
    request->retries = 0;
    request->timeout = static_cast<int32_t>(200 / os::DeviceTimeScale());
    return request;
}

TEST(SynchronousWait, TimersRunAndPostedCallsWaitForItsEnd) {
    snmptest::SilentPort port;
    auto request = QuietRead(port);
    int lastCode = 0;
    request->onError = [&](const VkSNMPError& error) { lastCode = error.code; };
    ui::Form form(nullptr);
    bool waiting = false;
    bool timerFired = false, timerFiredWhileWaiting = false;
    bool postRan = false, postRanWhileWaiting = false;
    QTimer::singleShot(20, [&] {
        timerFired = true;
        timerFiredWhileWaiting = waiting;
    });
    ui::Post(&form, [&] {
        postRan = true;
        postRanWhileWaiting = waiting;
    });
    waiting = true;
    bool ok = true;
    request->GetSync(ok, true);
    waiting = false;
    EXPECT_FALSE(ok);
    EXPECT_EQ(lastCode, VK_ERR_TIMEOUT);
    EXPECT_TRUE(timerFired && timerFiredWhileWaiting) << "the loop ran while the read waited";
    EXPECT_FALSE(postRan) << "a posted call runs after the waiting code, not inside it";
    ASSERT_TRUE(snmptest::RunUntil([&] { return postRan; }));
    EXPECT_FALSE(postRanWhileWaiting);
}

TEST(SynchronousWait, OtherCompletionsAreHeldUntilItEnds) {
    snmptest::TestAgent agent;
    ASSERT_TRUE(agent.Started());
    snmptest::SilentPort port;
    auto answered = std::make_unique<VkSNMPRequest>();
    answered->vars = VkSNMPVarList(kScalars, SVT_SV, 0);
    snmptest::AllModes().front().ApplyTo(*answered, agent.Sim());
    bool waiting = false;
    bool completed = false, completedWhileWaiting = false;
    answered->GetAsync([&](void*, VkSNMPError*, VkSNMPVarList*) {
        completed = true;
        completedWhileWaiting = waiting;
    }, nullptr, true);
    auto quiet = QuietRead(port);
    waiting = true;
    bool ok = true;
    quiet->GetSync(ok, true);
    waiting = false;
    EXPECT_FALSE(ok);
    EXPECT_FALSE(completed) << "the answer came during the wait, its completion after it";
    ASSERT_TRUE(snmptest::RunUntil([&] { return completed; }));
    EXPECT_FALSE(completedWhileWaiting);
}

TEST(SynchronousWait, TellsItsBeginningAndEndWithTheDeviceAndTheBound) {
    snmptest::SilentPort port;
    auto request = QuietRead(port);
    std::vector<snmpengine::ExchangeWait> told;
    snmpengine::SetWaitHandler([&](const snmpengine::ExchangeWait& wait) { told.push_back(wait); });
    bool ok = true;
    request->GetSync(ok, true);
    snmpengine::SetWaitHandler(nullptr);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_TRUE(told[0].waiting);
    EXPECT_EQ(told[0].address, "127.0.0.1");
    EXPECT_EQ(told[0].boundMilliseconds, os::DeviceTimeout(request->timeout * 10));
    EXPECT_FALSE(told[1].waiting);
}

// Each unanswered exchange is told with the tick it was sent at and the
// longest it could wait: a synchronous one its time-out once (its tries share
// it), an asynchronous one its time-out for each try, one whose completion
// runs during waits (the probe) its time-out once, as its tries share it too.
TEST(SynchronousWait, EveryExchangeEndIsReportedAnsweredOrNotWithTheTickItWasSentAndItsWait) {
    snmptest::TestAgent agent;
    ASSERT_TRUE(agent.Started());
    snmptest::SilentPort port;
    int unanswered = 0;
    int answers = 0;
    std::vector<uint64_t> sentAt;
    std::vector<int> waits;
    snmpengine::SetUnansweredHandler([&](const snmpengine::UnansweredExchange& exchange) {
        ++unanswered;
        sentAt.push_back(exchange.sentAt);
        waits.push_back(exchange.waitHundredths);
        EXPECT_FALSE(exchange.stopped);
    });
    snmpengine::SetAnsweredHandler([&](uint64_t) { ++answers; });
    auto answered = std::make_unique<VkSNMPRequest>();
    answered->vars = VkSNMPVarList(kScalars, SVT_SV, 0);
    snmptest::AllModes().front().ApplyTo(*answered, agent.Sim());
    bool ok = true;
    answered->GetSync(ok, true);
    EXPECT_TRUE(ok);
    EXPECT_EQ(unanswered, 0);
    EXPECT_EQ(answers, 1);
    auto quiet = QuietRead(port);
    quiet->retries = 1;
    quiet->timeout = static_cast<int32_t>(50 / os::DeviceTimeScale());  // half a second
    const uint64_t beforeSync = os::TickCount();
    quiet->GetSync(ok, true);
    EXPECT_EQ(unanswered, 1) << "a synchronous read";
    bool done = false;
    const uint64_t beforeAsync = os::TickCount();
    quiet->GetAsync([&](void*, VkSNMPError*, VkSNMPVarList*) { done = true; }, nullptr, true);
    const uint64_t afterAsync = os::TickCount();
    ASSERT_TRUE(snmptest::RunUntil([&] { return done; }));
    EXPECT_EQ(unanswered, 2) << "an asynchronous read";
    quiet->completesDuringWaits = true;
    done = false;
    quiet->GetAsync([&](void*, VkSNMPError*, VkSNMPVarList*) { done = true; }, nullptr, true);
    ASSERT_TRUE(snmptest::RunUntil([&] { return done; }));
    EXPECT_EQ(answers, 1) << "no answer came after the first";
    ASSERT_EQ(sentAt.size(), 3u);
    // The tick each was sent at, not the tick its time-out ran out.
    EXPECT_GE(sentAt[0], beforeSync);
    EXPECT_LT(sentAt[0], beforeAsync);
    EXPECT_GE(sentAt[1], beforeAsync);
    EXPECT_LE(sentAt[1], afterAsync);
    EXPECT_EQ(waits, (std::vector<int>{quiet->timeout, quiet->timeout * 2, quiet->timeout}));
    snmpengine::SetUnansweredHandler(nullptr);
    snmpengine::SetAnsweredHandler(nullptr);
}

// An answer counts from when it arrived, not from when the engine read it: a
// busy machine reads it late (in another exchange's wait, say), and a send
// made meanwhile must not be told the device answered after it.
TEST(SynchronousWait, AnAnswerReadLateIsToldWithTheTickItArrived) {
    const support::ArrivalStampsOn stamps;
    ASSERT_TRUE(stamps.On()) << "no arrival was told before it was read";
    snmptest::TestAgent agent;
    ASSERT_TRUE(agent.Started());
    ASSERT_TRUE(agent.Sim().Control("clearlog").ok);
    std::vector<uint64_t> answeredAt;
    snmpengine::SetAnsweredHandler([&](uint64_t at) { answeredAt.push_back(at); });
    auto request = std::make_unique<VkSNMPRequest>();
    request->vars = VkSNMPVarList(kScalars, SVT_SV, 0);
    snmptest::AllModes().front().ApplyTo(*request, agent.Sim());
    bool done = false;
    request->GetAsync([&](void*, VkSNMPError*, VkSNMPVarList*) { done = true; }, nullptr, true);
    // The loop does not run until the agent has logged the read: it answers
    // while it handles the read, before its control channel, so the answer
    // then waits unread at the module's socket.
    for (int asks = 0; asks < 3000 && agent.Sim().Control("log").lines.empty(); ++asks) {
    }
    ASSERT_FALSE(agent.Sim().Control("log").lines.empty()) << "the agent never got the read";
    const uint64_t arrivedBy = os::TickCount();
    while (os::TickCount() < arrivedBy + 50) {
    }  // the engine reads it well after it arrived
    ASSERT_TRUE(snmptest::RunUntil([&] { return done; }));
    snmpengine::SetAnsweredHandler(nullptr);
    ASSERT_EQ(answeredAt.size(), 1u);
    EXPECT_LE(answeredAt[0], arrivedBy) << "told as answered when it was read";
}


// the agent did not answer: reported as a time-out and as unanswered, and
// its answer, arriving later, changes nothing.
TEST(SynchronousWait, AStoppedWaitEndsAtOnceUnansweredAndItsLateAnswerIsIgnored) {
    snmptest::TestAgent agent;
    ASSERT_TRUE(agent.Started());
    // Answers come two seconds late (the simulator scales its delay as the
    // test's clock does).
    const int lateMs = 2000;
    ASSERT_TRUE(agent.Sim().Control("delay " + std::to_string(static_cast<int>(lateMs / os::TimeScale()))).ok);
    auto request = std::make_unique<VkSNMPRequest>();
    request->vars = VkSNMPVarList(kScalars, SVT_SV, 0);
    snmptest::AllModes().front().ApplyTo(*request, agent.Sim());
    request->retries = 0;
    request->timeout = static_cast<int32_t>(3000 / os::DeviceTimeScale());  // thirty seconds
    int lastCode = 0, unanswered = 0;
    request->onError = [&](const VkSNMPError& error) { lastCode = error.code; };
    bool toldStopped = false;
    snmpengine::SetUnansweredHandler([&](const snmpengine::UnansweredExchange& exchange) {
        ++unanswered;
        toldStopped = exchange.stopped;
    });
    uint64_t stoppedAt = 0;
    QTimer::singleShot(100, [&] {
        EXPECT_TRUE(snmpengine::ExchangeWaiting());
        stoppedAt = os::TickCount();
        snmpengine::StopWaiting();
    });
    bool ok = true;
    request->GetSync(ok, true);
    const uint64_t endedAt = os::TickCount();
    EXPECT_FALSE(ok);
    EXPECT_EQ(lastCode, VK_ERR_TIMEOUT);
    EXPECT_EQ(unanswered, 1);
    EXPECT_TRUE(toldStopped) << "told as stopped, not as waited out";
    ASSERT_NE(stoppedAt, 0u) << "the wait was stopped";
    EXPECT_LT(endedAt - stoppedAt, 1000u) << "the wait ended at once";
    EXPECT_FALSE(snmpengine::ExchangeWaiting());
    const auto tally = snmpengine::Tally();
    snmptest::RunUntil([] { return false; }, lateMs + 1000);  // the agent's answer arrives meanwhile
    EXPECT_EQ(snmpengine::Tally().answered, tally.answered) << "the late answer was dropped";
    EXPECT_EQ(unanswered, 1);
    EXPECT_EQ(request->vars.Item(0)->value, "(NULL)") << "nothing of it reached the request";
    snmpengine::SetUnansweredHandler(nullptr);
    snmpengine::StopWaiting();  // nothing waits: nothing happens
}

// A completion sent to run during waits (the main window's probe) runs while
// a synchronous exchange waits; others still wait for its end.
TEST(SynchronousWait, ACompletionSentToRunDuringWaitsRunsInsideTheWait) {
    snmptest::TestAgent agent;
    ASSERT_TRUE(agent.Started());
    snmptest::SilentPort port;
    struct Case {
        bool duringWaits;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.duringWaits ? "during waits" : "after waits");
        auto answered = std::make_unique<VkSNMPRequest>();
        answered->vars = VkSNMPVarList(kScalars, SVT_SV, 0);
        snmptest::AllModes().front().ApplyTo(*answered, agent.Sim());
        answered->completesDuringWaits = c.duringWaits;
        bool waiting = false, completed = false, completedWhileWaiting = false;
        answered->GetAsync([&](void*, VkSNMPError* result, VkSNMPVarList*) {
            EXPECT_EQ(result->code, 0);
            completed = true;
            completedWhileWaiting = waiting;
        }, nullptr, true);
        auto quiet = QuietRead(port);
        waiting = true;
        bool ok = true;
        quiet->GetSync(ok, true);
        waiting = false;
        ASSERT_TRUE(snmptest::RunUntil([&] { return completed; }));
        EXPECT_EQ(completedWhileWaiting, c.duringWaits);
    }
}

}  // namespace

namespace {

// A program told to end (SIGTERM, the main window closed) gives up a wait
// for a silent device at once instead of waiting out its time-out. Run in a
// child process: the application stays terminated.
TEST(SynchronousWait, GivesUpWhenTheProgramEnds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            snmptest::SilentPort port;
            auto request = QuietRead(port);
            request->timeout = static_cast<int32_t>(3000 / os::DeviceTimeScale());  // thirty seconds
            QTimer::singleShot(50, [] { ui::Application::Instance()->Terminate(); });
            const uint64_t started = os::TickCount();
            bool ok = true;
            request->GetSync(ok, true);
            std::_Exit(!ok && os::TickCount() - started < 15000 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
