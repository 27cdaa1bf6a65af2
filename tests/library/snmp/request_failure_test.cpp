// How VkSNMPRequest fails: time-outs, names that do not resolve, SNMPv3
// security failures, refused sends, restarted walks, and its destruction with
// answers outstanding; and the engine's tally of answered and unanswered
// exchanges.

#include <gtest/gtest.h>

#include "library/common/messages.h"
#include "library/snmp_binding/global_session.h"
#include "library/snmp/netsnmp_engine.h"
#include "platform/os/clock.h"
#include "platform/os/exception.h"
#include "tests/library/snmp/snmp_session_env.h"

namespace {

using snmptest::AccessMode;
using snmptest::SilentPort;

// Root of the OIDs the test agent serves; the tables below append column and row numbers to it.
#define ROOT "1.3.6.1.4.1.32473.10.37.44.99"

// Two read-write scalars, with the empty entry ending the list. Write tests that must change only
// one of them mark the other's access invalid.
const VkSNMPVarEntry kScalars[] = {
    {ROOT ".1.1", "tScalarInt", VkSNMPSyntax::integer, VkSNMPAccess::readwrite},
    {ROOT ".1.2", "tScalarText", VkSNMPSyntax::displaystr, VkSNMPAccess::readwrite},
    {}};
// A table whose first column is the not-accessible index; requests use it with MVT_UMV and one key
// column.
const VkSNMPVarEntry kTwoRows[] = {
    {ROOT ".5.1.1", "index", VkSNMPSyntax::integer, VkSNMPAccess::notaccess},
    {ROOT ".5.1.2", "tTwoInt", VkSNMPSyntax::integer, VkSNMPAccess::readwrite},
    {ROOT ".5.1.3", "tTwoText", VkSNMPSyntax::displaystr, VkSNMPAccess::readwrite},
    {}};

// The outcome of one request operation: what was reported and what the
// asynchronous result said.
struct Outcome {
    // Errors passed to the request's onError, in order. The tests expect asynchronous failures
    // never to land here.
    std::vector<VkSNMPError> reported;
    // The last result a Recorder callback received, copied out of the callback's pointer.
    VkSNMPError result;
    // Number of callback calls, so tests can check that a result arrived exactly once.
    int results = 0;
};

// Builds a request over rows whose onError appends to outcome. The lambda holds outcome by
// reference, so outcome must outlive the request and every answer still pending for it.
std::unique_ptr<VkSNMPRequest> NewRequest(const VkSNMPVarEntry* rows, VkSNMPVarListKind kind, int keyCount,
                                          Outcome& outcome) {
    auto request = std::make_unique<VkSNMPRequest>();
    request->vars = VkSNMPVarList(rows, kind, keyCount);
    request->onError = [&outcome](const VkSNMPError& error) { outcome.reported.push_back(error); };
    return request;
}

// Result callback that stores the last result in outcome and counts the calls. It also refers to
// outcome, which must outlive the operation.
VkSNMPResultCallback Recorder(Outcome& outcome) {
    return [&outcome](void*, VkSNMPError* result, VkSNMPVarList*) {
        outcome.result = *result;
        ++outcome.results;
    };
}

// A synchronous read must report `code`; the same read asynchronously must
// deliver it in its one result.
void ExpectReadFails(const std::function<void(VkSNMPRequest&)>& configure, int code) {
    // The synchronous half: GetSync returns false and clears ok. It reports exactly one error,
    // whose text is the standard message for code, and the request counts one error.
    Outcome sync;
    auto request = NewRequest(kScalars, SVT_SV, 0, sync);
    configure(*request);
    bool ok = true;
    EXPECT_FALSE(request->GetSync(ok, true));
    EXPECT_FALSE(ok);
    ASSERT_EQ(sync.reported.size(), 1u);
    EXPECT_EQ(sync.reported[0].code, code) << sync.reported[0].text;
    EXPECT_EQ(sync.reported[0].text, MessageText(code));
    EXPECT_EQ(request->ErrorCount(), 1);

    // The asynchronous half runs on a fresh request. The failure arrives only through the callback
    // after the message loop has run, marked as the end of the table and never through onError. It
    // arrives only once, even after a further 100 ms, and pendingCount returns to 0.
    Outcome async;
    auto later = NewRequest(kScalars, SVT_SV, 0, async);
    configure(*later);
    later->GetAsync(Recorder(async), nullptr, true);
    EXPECT_EQ(async.results, 0);  // never from inside the call
    ASSERT_TRUE(snmptest::RunUntil([&] { return async.results > 0; }));
    EXPECT_EQ(async.result.code, code) << async.result.text;
    EXPECT_TRUE(async.result.endOfTable);
    EXPECT_TRUE(async.reported.empty());
    snmptest::RunFor(100);
    EXPECT_EQ(async.results, 1);
    EXPECT_EQ(later->pendingCount, 0);
}

// The same read fails with -405 over versions 0, 1 and 3 against a port that never answers.
// timeout counts hundredths of a second before the device time scale (see the timeOut computation
// below), so 20 is 200 ms unscaled.
TEST(RequestFailure, SilentPortTimesOutOverEveryVersion) {
    SilentPort silent;
    for (int version : {0, 1, 3}) {
        SCOPED_TRACE(version);
        ExpectReadFails([&](VkSNMPRequest& request) {
            request.address = "127.0.0.1";
            request.port = silent.Port();
            request.version = static_cast<uint8_t>(version);
            request.securityName = "mdes";
            request.timeout = 20;
        }, -405);
    }
    // Values that no answer filled: "(NULL)", or the empty text for display strings.
    Outcome outcome;
    auto request = NewRequest(kScalars, SVT_SV, 0, outcome);
    request->address = "127.0.0.1";
    request->port = silent.Port();
    request->timeout = 20;
    // Preset values show that an unanswered read overwrites them: the integer becomes "(NULL)" and
    // the display string becomes the empty text.
    request->vars.Item(0)->value = "3";
    request->vars.Item(1)->value = "old";
    bool ok = true;
    request->GetSync(ok, true);
    EXPECT_EQ(snmptest::Values(request->vars), (std::vector<std::string>{"(NULL)", ""}));
}

// A synchronous read holds the window while it waits: against a silent
// port it waits its time-out once, its retry included, and still sends the
// retry (a lost datagram is asked again).
TEST(RequestFailure, ASynchronousReadWaitsItsTimeOutOnceWithItsRetry) {
    SilentPort silent;
    Outcome outcome;
    auto request = NewRequest(kScalars, SVT_SV, 0, outcome);
    request->address = "127.0.0.1";
    request->port = silent.Port();
    request->retries = 1;
    // Four seconds after scaling: long beside what a busy machine adds.
    request->timeout = static_cast<int32_t>(400 / os::DeviceTimeScale());
    // timeOut converts timeout back to milliseconds. With a scale of 1, the request gets 400
    // hundredths, so timeOut is 4000 ms and the bound below is 7000 ms.
    const uint64_t timeOut = static_cast<uint64_t>(request->timeout) * 10 * os::DeviceTimeScale();
    const uint64_t started = os::TickCount();
    bool ok = true;
    request->GetSync(ok, true);
    const uint64_t waited = os::TickCount() - started;
    EXPECT_FALSE(ok);
    EXPECT_EQ(silent.Received(), 2) << "the read and its retry";
    // Waiting for each send would take twice the time-out; the bound leaves
    // three quarters of it to a busy machine.
    EXPECT_LT(waited, timeOut * 7 / 4) << "waited " << waited << " ms for a time-out of " << timeOut << " ms";
}

// A write that got no answer says the session's note on writes after the
// time-out's text, synchronously and asynchronously; a read does not.
TEST(RequestFailure, AnUnansweredWriteSaysTheSessionsWriteNote) {
    SilentPort silent;
    // The note is set only around NewRequest and cleared before any send, yet the expected texts
    // carry it, so the request keeps the note it was created with.
    GlobalSNMPWriteNote = "The device may not know the write community.";
    Outcome outcome;
    auto request = NewRequest(kScalars, SVT_SV, 0, outcome);
    GlobalSNMPWriteNote.clear();
    request->address = "127.0.0.1";
    request->port = silent.Port();
    request->timeout = 20;
    // The note follows the time-out's message after one blank.
    const std::string expected = MessageText(VK_ERR_TIMEOUT) + " The device may not know the write community.";
    bool ok = true;
    request->SetSync(ok, false, "", nullptr);
    ASSERT_EQ(outcome.reported.size(), 1u);
    EXPECT_EQ(outcome.reported[0].text, expected);
    // The asynchronous write delivers the same combined text in its result and does not call
    // onError. The size check after the read relies on this.
    request->SetAsync(Recorder(outcome), nullptr, false, "", nullptr);
    ASSERT_TRUE(snmptest::RunUntil([&] { return outcome.results > 0; }));
    EXPECT_EQ(outcome.result.code, VK_ERR_TIMEOUT);
    EXPECT_EQ(outcome.result.text, expected);
    // The read reuses the same request and must report the bare time-out text.
    request->GetSync(ok, true);
    ASSERT_EQ(outcome.reported.size(), 2u);
    EXPECT_EQ(outcome.reported[1].text, MessageText(VK_ERR_TIMEOUT)) << "a read carries no note";
}

TEST(RequestFailure, UnresolvableHostIsRaised) {
    Outcome outcome;
    auto request = NewRequest(kScalars, SVT_SV, 0, outcome);
    // A name under .invalid never resolves.
    request->address = "no-such-host.invalid";
    bool ok = true;
    const std::vector<std::function<void()>> operations = {
        [&] { request->GetSync(ok, true); },
        [&] { request->GetAsync(Recorder(outcome), nullptr, true); },
        [&] { request->SetSync(ok, false, "", nullptr); },
        [&] { request->SetAsync(Recorder(outcome), nullptr, false, "", nullptr); },
    };
    // Each of the four operations, synchronous or not, must throw os::Exception with help context
    // -509 from inside the call, rather than completing later.
    for (const auto& operation : operations) {
        try {
            operation();
            ADD_FAILURE() << "nothing raised";
        } catch (const os::Exception& error) {
            EXPECT_EQ(error.HelpContext(), -509);
            EXPECT_EQ(error.Message(), "(ZuDUZU++) Invalid IP Address or DNS name!");
        }
    }
    // Nothing is left pending and no error went through onError, so a failed resolution is only
    // thrown.
    EXPECT_EQ(request->pendingCount, 0);
    EXPECT_TRUE(outcome.reported.empty());
}

struct SecurityCase {
    const char* name;
    AccessMode user;
    int code;
};

TEST(RequestFailure, Snmpv3FailuresAreNeverSuccess) {
    snmptest::TestAgent agent;
    ASSERT_TRUE(agent.Started());
    // Each wrong setting must end in its own failure code and never in success. A wrong privacy
    // pass phrase yields -405, the same code the silent port gave for a time-out.
    const SecurityCase cases[] = {
        {"wrong authentication pass phrase", snmptest::V3User("mdes", 3, 2, "wrongAuth1", 2, "mdesPriv1"), -308},
        {"unknown user", snmptest::V3User("nobody", 1, 1, "", 1, ""), -304},
        {"wrong privacy pass phrase", snmptest::V3User("mdes", 3, 2, "mdesAuth1", 2, "wrongPriv1"), -405},
        {"level the user does not have", snmptest::V3User("noau", 2, 3, "someAuth1", 1, ""), -303},
        {"short pass phrase", snmptest::V3User("shaa", 2, 3, "short", 1, ""), -308},
    };
    for (const SecurityCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectReadFails([&](VkSNMPRequest& request) { c.user.ApplyTo(request, agent.Sim()); }, c.code);
    }
    // The right pass phrases work again after the wrong ones (the engine's
    // cached user of the same name is replaced).
    Outcome outcome;
    auto request = NewRequest(kScalars, SVT_SV, 0, outcome);
    snmptest::AllModes()[2].ApplyTo(*request, agent.Sim());
    bool ok = false;
    // The read must succeed and bring back the agent's value 7.
    request->GetSync(ok, true);
    EXPECT_TRUE(ok);
    EXPECT_EQ(request->vars.Item(0)->value, "7");
}

TEST(RequestFailure, ReadOnlyCommunityCannotWrite) {
    snmptest::TestAgent agent;
    ASSERT_TRUE(agent.Started());
    // Modes 0 and 1 of AllModes. The version 0 request must report -102 and the other -106.
    for (const AccessMode& mode : {snmptest::AllModes()[0], snmptest::AllModes()[1]}) {
        SCOPED_TRACE(mode.name);
        Outcome outcome;
        auto request = NewRequest(kScalars, SVT_SV, 0, outcome);
        mode.ApplyTo(*request, agent.Sim());
        // Using the read community for the write makes the agent refuse the set.
        request->writeCommunity = request->readCommunity;
        request->vars.Item(0)->value = "9";
        request->vars.Item(1)->access = VkSNMPAccess::invalid;
        bool ok = true;
        request->SetSync(ok, false, "", nullptr);
        EXPECT_FALSE(ok);
        ASSERT_EQ(outcome.reported.size(), 1u);
        EXPECT_EQ(outcome.reported[0].code, mode.version == 0 ? -102 : -106);
    }
    // The agent still holds 7 after both attempts, so neither refused set changed the scalar.
    EXPECT_EQ(agent.Value(ROOT ".1.1.0"), "7");
}

TEST(RequestFailure, RefusedAsynchronousSendStillCompletes) {
    snmptest::TestAgent agent;
    ASSERT_TRUE(agent.Started());
    Outcome outcome;
    auto request = NewRequest(kScalars, SVT_SV, 0, outcome);
    snmptest::AllModes()[1].ApplyTo(*request, agent.Sim());
    request->vars.Item(0)->access = VkSNMPAccess::invalid;
    // Larger than any SNMP message: the session refuses to send it.
    request->vars.Item(1)->value = std::string(70000, 'x');
    // The asynchronous refusal still reaches the callback with -411 and leaves nothing pending, so
    // a caller waiting for its result is not left waiting.
    request->SetAsync(Recorder(outcome), nullptr, false, "", nullptr);
    ASSERT_TRUE(snmptest::RunUntil([&] { return outcome.results > 0; }));
    EXPECT_EQ(outcome.result.code, -411) << outcome.result.text;
    EXPECT_EQ(request->pendingCount, 0);

    bool ok = true;
    // Synchronously, the same refusal comes back through onError. It is the only entry there,
    // since the asynchronous one went to the callback.
    request->SetSync(ok, false, "", nullptr);
    EXPECT_FALSE(ok);
    ASSERT_EQ(outcome.reported.size(), 1u);
    EXPECT_EQ(outcome.reported[0].code, -411);
}

TEST(RequestFailure, NewWalkDropsTheAnswersOfTheOldOne) {
    snmptest::TestAgent agent;
    ASSERT_TRUE(agent.Started());
    Outcome outcome;
    auto request = NewRequest(kTwoRows, MVT_UMV, 1, outcome);
    snmptest::AllModes()[1].ApplyTo(*request, agent.Sim());
    snmptest::AsyncWalk first;
    snmptest::AsyncWalk second;
    snmptest::StartAsyncWalk(*request, first);
    // The second walk starts before the first has finished, which abandons the first. Only the
    // second finishes, with both of the agent's rows. The first never completes or collects a row,
    // even 100 ms later.
    snmptest::StartAsyncWalk(*request, second);
    ASSERT_TRUE(snmptest::RunUntil([&] { return second.done; }));
    snmptest::RunFor(100);
    EXPECT_EQ(second.rows, (std::vector<std::vector<std::string>>{{"1", "21", "two"}, {"2", "22", "deux"}}));
    EXPECT_EQ(second.finalCode, 0);
    EXPECT_FALSE(first.done);
    EXPECT_TRUE(first.rows.empty());
    EXPECT_EQ(request->pendingCount, 0);
}

TEST(RequestFailure, DestructorWaitsForOutstandingReads) {
    snmptest::TestAgent agent;
    ASSERT_TRUE(agent.Started());
    // The agent delays its answers, while a long time-out lets the answers still count as replies.
    ASSERT_TRUE(agent.Sim().Control("delay 1000").ok);
    Outcome outcome;
    auto request = NewRequest(kScalars, SVT_SV, 0, outcome);
    snmptest::AllModes()[1].ApplyTo(*request, agent.Sim());
    request->timeout = 3000;
    request->GetAsync(Recorder(outcome), nullptr, true);
    request->GetAsync(Recorder(outcome), nullptr, true);
    EXPECT_EQ(request->pendingCount, 2);
    // Destroying the request with two reads pending waits inside reset for both answers. It
    // delivers both results with code 0 and leaves the engine with no outstanding exchanges.
    request.reset();
    EXPECT_EQ(outcome.results, 2);
    EXPECT_EQ(outcome.result.code, 0);
    EXPECT_EQ(snmpengine::OutstandingCount(), 0);
}

TEST(RequestFailure, DestructorGivesUpAndLateAnswersAreDropped) {
    snmptest::TestAgent agent;
    ASSERT_TRUE(agent.Started());
    ASSERT_TRUE(agent.Sim().Control("delay 10000").ok);
    Outcome outcome;
    auto request = NewRequest(kScalars, SVT_SV, 0, outcome);
    snmptest::AllModes()[1].ApplyTo(*request, agent.Sim());
    request->timeout = 20000;
    request->GetAsync(Recorder(outcome), nullptr, true);
    request->GetAsync(Recorder(outcome), nullptr, true);
    // The longer delay keeps both answers away while reset runs. The destructor returns without
    // delivering a result, and the engine still counts both exchanges as outstanding.
    request.reset();
    EXPECT_EQ(outcome.results, 0);
    EXPECT_EQ(snmpengine::OutstandingCount(), 2);
    // The answers arrive after the wait and reach no request.
    EXPECT_TRUE(snmptest::RunUntil([] { return snmpengine::OutstandingCount() == 0; }));
    // Even after the late answers drain from the engine's count, the destroyed request's callback
    // has not run.
    EXPECT_EQ(outcome.results, 0);
}

// An answer that lacks bindings, or carries other types than the items
// expect, reads as "no value" rather than as made-up data.
TEST(RequestAnswer, ShortOrMistypedAnswersReadAsNoValue) {
    Outcome outcome;
    auto request = NewRequest(kScalars, SVT_SV, 0, outcome);
    // Feeds OnAsyncResponse a hand-built answer without any network traffic; context marks it as
    // the answer to a read.
    VkSNMPAsyncContext context;
    context.isRead = true;
    context.callback = Recorder(outcome);
    VkSnmpOutcome answer;
    answer.answered = true;
    VkSNMPVarBind text;
    ParseOid(ROOT ".1.1.0", text.oid);
    text.SetOctets(VkAsnType::octetString, "12");
    answer.bindings = {text};  // one binding of the wrong type; the second is missing
    request->vars.Item(0)->value = "3";
    request->vars.Item(1)->value = "old";
    // pendingCount is raised by hand as a send would have done, because handling the answer takes
    // one off; it is back at 0 afterwards.
    request->pendingCount = 1;
    request->OnAsyncResponse(context, answer);
    ASSERT_EQ(outcome.results, 1);
    EXPECT_EQ(outcome.result.code, 0);
    // The octet-string binding does not fit the integer item, which reads "(NULL)". The
    // display-string item got no binding and reads the empty text.
    EXPECT_EQ(request->vars.Item(0)->value, "(NULL)");
    EXPECT_EQ(request->vars.Item(1)->value, "");
    EXPECT_EQ(request->pendingCount, 0);

    // The second part reuses outcome and context, now marked as a walk.
    auto table = NewRequest(kTwoRows, MVT_UMV, 1, outcome);
    answer.bindings.clear();  // a walk answer without bindings ends every column
    table->pendingCount = 1;
    context.walk = true;
    table->OnAsyncResponse(context, answer);
    EXPECT_TRUE(outcome.result.endOfTable);
    // Item 1 is the first readable column after the index, and it reads "(NOTDONE)".
    EXPECT_EQ(table->vars.Item(1)->value, "(NOTDONE)");
}

}  // namespace

// The engine's tally tells the exchanges an agent answered, also with an
// error status, from those nobody answered, synchronous and asynchronous.
TEST(EngineTally, TellsAnsweredFromUnansweredExchanges) {
    // In each case the request count must rise by at least one. The answered count must rise by
    // the same amount whenever the agent was reached, a refused write included. It must not rise
    // at all for the silent port, whose short time-out keeps those cases quick.
    snmptest::TestAgent agent;
    ASSERT_TRUE(agent.Started());
    SilentPort silent;
    struct Case {
        const char* name;
        bool toSilentPort;
        bool refusedWrite;  // the read community writes: answered with an error
        bool async;
    };
    const Case cases[] = {
        {"answered read", false, false, false},
        {"answered read, async", false, false, true},
        {"refused write", false, true, false},
        {"silent read", true, false, false},
        {"silent read, async", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome outcome;
        auto request = NewRequest(kScalars, SVT_SV, 0, outcome);
        snmptest::AllModes()[1].ApplyTo(*request, agent.Sim());
        if (c.toSilentPort) {
            request->port = silent.Port();
            request->timeout = 20;
        }
        const snmpengine::ExchangeTally before = snmpengine::Tally();
        bool ok = true;
        if (c.refusedWrite) {
            request->writeCommunity = request->readCommunity;
            request->vars.Item(0)->value = "9";
            request->vars.Item(1)->access = VkSNMPAccess::invalid;
            request->SetSync(ok, false, "", nullptr);
        } else if (c.async) {
            request->GetAsync(Recorder(outcome), nullptr, true);
            ASSERT_TRUE(snmptest::RunUntil([&] { return outcome.results > 0; }));
        } else {
            request->GetSync(ok, true);
        }
        const snmpengine::ExchangeTally after = snmpengine::Tally();
        EXPECT_GE(after.requested - before.requested, 1u);
        // Both counts are read as differences around the case, so exchanges from earlier tests or
        // cases do not matter.
        EXPECT_EQ(after.answered - before.answered, c.toSilentPort ? 0u : after.requested - before.requested);
    }
}
