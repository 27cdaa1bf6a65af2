// The test control channel: each command changes what the agent does, as a
// test sees it through net-snmp's tools.

#include <gmock/gmock.h>

#include "tests/sim/sim_fixture.h"

namespace simtest {
namespace {

using support::ToolResult;

// Probes the agent with one v2c read of sysName and no retries, so each call sends exactly one
// request; a short time-out lets a test wait briefly where no answer is expected.
class simControl : public SimTest {
protected:
    bool Answers(const std::string& timeoutSeconds = support::kAnsweredTimeout) {
        return Run("snmpget", kV2Read, {kSysName}, 0, timeoutSeconds).exitCode == 0;
    }
};

// "drop 2" counts requests, not time: the first two single-request probes go unanswered and the
// third gets through.
TEST_F(simControl, DropLeavesExactlyTheNextRequestsUnanswered) {
    Command("drop 2");
    EXPECT_FALSE(Answers("0.5"));
    EXPECT_FALSE(Answers("0.5"));
    EXPECT_TRUE(Answers());
}

// Delays are in milliseconds: 1500 misses a 1 s time-out, while the default time-out is long
// enough to get the delayed answer, and "delay 0" ends the delay.
TEST_F(simControl, DelayHoldsAnswersBackUntilItIsCleared) {
    Command("delay 1500");
    EXPECT_FALSE(Answers("1")) << "an answer 1.5 s late misses a 1 s time-out";
    EXPECT_TRUE(Answers());
    Command("delay 0");
    EXPECT_TRUE(Answers());
}

// Unlike "drop", "hold" has no count; "release" passes the held requests on and lets new ones
// through.
TEST_F(simControl, HoldKeepsEveryRequestUnansweredUntilReleased) {
    Command("hold");
    EXPECT_FALSE(Answers("0.5")) << "held, however long the wait";
    EXPECT_FALSE(Answers("0.5"));
    Command("release");
    EXPECT_TRUE(Answers()) << "the held ones went to the agent, and new ones pass";
}

// A delayed SET is still answered within the default time-out, and the read-back shows the stored
// string in quotes.
TEST_F(simControl, DelayedSetIsAnsweredAndStored) {
    Command("delay 300");
    ToolResult set = Run("snmpset", kV2Write, {kSysName, "s", "first"}, 0);
    ASSERT_EQ(0, set.exitCode) << set.output;
    EXPECT_EQ("\"first\"", Value(kV2Read, kSysName));
}

// The control command takes a status by name or by number, while snmpset reports its own name:
// "genErr" shows as "genError" and 14 as "commitFailed".
struct PlannedError {
    const char* status;    // as the control command takes it
    const char* reported;  // as snmpset names it
};

TEST_F(simControl, ErrorAnswersThePlannedStatusOnceForThatObject) {
    const PlannedError cases[] = {{"genErr", "genError"}, {"14", "commitFailed"},
                                  {"resourceUnavailable", "resourceUnavailable"}};
    for (const PlannedError& c : cases) {
        Command(std::string("error ") + E(".3.1.1.0") + " " + c.status);
        ToolResult other = Run("snmpset", kV2Write, {kSysName, "s", "other"});
        EXPECT_EQ(0, other.exitCode) << "a SET of another object is not affected: " << other.output;

        ToolResult failed = Run("snmpset", kV2Write, {E(".3.1.1.0"), "i", "1"});
        EXPECT_NE(std::string::npos, failed.output.find(c.reported)) << c.status << ": " << failed.output;
        // Held reads the simulator's stored value through the control channel rather than SNMP,
        // showing the refused SET left 0 in place.
        EXPECT_EQ("0", Held(E(".3.1.1.0")));

        ToolResult next = Run("snmpset", kV2Write, {E(".3.1.1.0"), "i", "1"});
        EXPECT_EQ(0, next.exitCode) << "only the next SET fails: " << next.output;
        // Puts the object back to 0, since the next SET of 1 was carried out, so the next case
        // starts from the same value.
        Command(std::string("set ") + E(".3.1.1.0") + " 0");
    }
}

// With "after M", the planned status waits for the (M+1)th SET of the object:
// the SETs before it are carried out and answered as usual.
TEST_F(simControl, ErrorAfterLetsTheFirstSetsOfThatObjectThrough) {
    // After two passing SETs the third is refused and the fourth passes again; writing 1 then 0
    // makes Held show each SET was carried out, and the refused 1 leaves 0.
    Command(std::string("error ") + E(".3.1.1.0") + " genErr after 2");
    for (const char* value : {"1", "0"}) {
        ToolResult passed = Run("snmpset", kV2Write, {E(".3.1.1.0"), "i", value});
        EXPECT_EQ(0, passed.exitCode) << passed.output;
        EXPECT_EQ(value, Held(E(".3.1.1.0")));
    }
    ToolResult failed = Run("snmpset", kV2Write, {E(".3.1.1.0"), "i", "1"});
    EXPECT_NE(std::string::npos, failed.output.find("genError")) << failed.output;
    EXPECT_EQ("0", Held(E(".3.1.1.0")));
    ToolResult next = Run("snmpset", kV2Write, {E(".3.1.1.0"), "i", "1"});
    EXPECT_EQ(0, next.exitCode) << next.output;
    Command(std::string("set ") + E(".3.1.1.0") + " 0");
}

// A lost SET is neither carried out nor answered, retries included; a SET of
// another object and the SET after the lost ones go through.
TEST_F(simControl, LoseLeavesTheNextSetsOfThatObjectUndoneAndUnanswered) {
    // With one retry, the first try and its retry use up the two lost SETs; the sysName SET before
    // them is another object and is not counted.
    Command(std::string("lose ") + E(".3.1.1.0") + " 2");
    ToolResult other = Run("snmpset", kV2Write, {kSysName, "s", "other"});
    EXPECT_EQ(0, other.exitCode) << other.output;
    // snmpset sends once and retries once: both are lost.
    ToolResult lost = Run("snmpset", kV2Write, {E(".3.1.1.0"), "i", "1"}, 1, "0.5");
    EXPECT_NE(0, lost.exitCode) << lost.output;
    EXPECT_NE(std::string::npos, lost.output.find("Timeout")) << lost.output;
    EXPECT_EQ("0", Held(E(".3.1.1.0")));
    ToolResult next = Run("snmpset", kV2Write, {E(".3.1.1.0"), "i", "1"});
    EXPECT_EQ(0, next.exitCode) << next.output;
    EXPECT_EQ("1", Held(E(".3.1.1.0")));
    Command(std::string("set ") + E(".3.1.1.0") + " 0");
}

// A SET whose answer is lost is carried out, but no answer leaves, for it
// nor for its retry; the SET after it is answered as usual.
TEST_F(simControl, LoseAnswerCarriesOutTheSetWithoutAnswering) {
    // A count of 1 still leaves the retry unanswered, while "lose" needed 2 for a try and its
    // retry.
    Command(std::string("loseanswer ") + E(".3.1.1.0") + " 1");
    ToolResult unanswered = Run("snmpset", kV2Write, {E(".3.1.1.0"), "i", "1"}, 1, "0.5");
    EXPECT_NE(0, unanswered.exitCode) << unanswered.output;
    EXPECT_NE(std::string::npos, unanswered.output.find("Timeout")) << unanswered.output;
    EXPECT_EQ("1", Held(E(".3.1.1.0"))) << "carried out";
    ToolResult next = Run("snmpset", kV2Write, {E(".3.1.1.0"), "i", "0"});
    EXPECT_EQ(0, next.exitCode) << next.output;
    EXPECT_EQ("0", Held(E(".3.1.1.0")));
}

// With "after M", the (M+1)th SET of the object is the first whose answer is
// lost: the SETs before it are carried out and answered as usual.
TEST_F(simControl, LoseAnswerAfterLetsTheFirstSetsOfThatObjectThrough) {
    // The first SET is answered; the second is carried out (Held shows 0) but times out.
    Command(std::string("loseanswer ") + E(".3.1.1.0") + " 1 after 1");
    ToolResult passed = Run("snmpset", kV2Write, {E(".3.1.1.0"), "i", "1"});
    EXPECT_EQ(0, passed.exitCode) << passed.output;
    ToolResult unanswered = Run("snmpset", kV2Write, {E(".3.1.1.0"), "i", "0"}, 1, "0.5");
    EXPECT_NE(std::string::npos, unanswered.output.find("Timeout")) << unanswered.output;
    EXPECT_EQ("0", Held(E(".3.1.1.0"))) << "carried out";
    ToolResult next = Run("snmpset", kV2Write, {E(".3.1.1.0"), "i", "1"});
    EXPECT_EQ(0, next.exitCode) << next.output;
    Command(std::string("set ") + E(".3.1.1.0") + " 0");
}

// "sets" plans every SET request, whatever it writes: refused with a status,
// lost (neither carried out nor answered), after letting some requests
// through; "sets answer" ends the plan.
TEST_F(simControl, SetsPlansEverySetRequest) {
    // After one passing SET every SET is refused, whatever object it writes; reads stay answered.
    Command("sets genErr after 1");
    ToolResult passed = Run("snmpset", kV2Write, {E(".3.1.1.0"), "i", "1"});
    EXPECT_EQ(0, passed.exitCode) << passed.output;
    for (const std::string& object : {std::string(simtest::kSysName), std::string(".3.1.1.0")}) {
        // A leading dot marks an object under the device root, written as an integer; sysName is
        // written as a string.
        const std::string oid = object[0] == '.' ? E(object) : object;
        ToolResult refused = Run("snmpset", kV2Write, {oid, object[0] == '.' ? "i" : "s", "0"});
        EXPECT_NE(std::string::npos, refused.output.find("genError")) << object << ": " << refused.output;
    }
    EXPECT_EQ("1", Held(E(".3.1.1.0")));
    EXPECT_TRUE(Answers()) << "reads are answered as usual";

    // A new "sets" command replaces the plan at once, here with no requests let through first.
    Command("sets notWritable");
    ToolResult notWritable = Run("snmpset", kV2Write, {E(".3.1.1.0"), "i", "0"});
    EXPECT_NE(std::string::npos, notWritable.output.find("notWritable")) << notWritable.output;

    Command("sets lose");
    ToolResult lost = Run("snmpset", kV2Write, {E(".3.1.1.0"), "i", "0"}, 1, "0.5");
    EXPECT_NE(std::string::npos, lost.output.find("Timeout")) << lost.output;
    EXPECT_EQ("1", Held(E(".3.1.1.0")));
    EXPECT_TRUE(Answers());

    // "sets answer" ends the plan, and the next SET is carried out.
    Command("sets answer");
    ToolResult answered = Run("snmpset", kV2Write, {E(".3.1.1.0"), "i", "0"});
    EXPECT_EQ(0, answered.exitCode) << answered.output;
    EXPECT_EQ("0", Held(E(".3.1.1.0")));
}

// "for N" bounds the plan: the second request alone is refused, the ones
// before and after it are carried out.
TEST_F(simControl, SetsForNRefusesOnlyThatManyRequests) {
    Command("sets genErr after 1 for 1");
    struct Step {
        const char* value;
        const char* outcome;
        const char* held;
    };
    const Step steps[] = {{"1", "ok", "1"}, {"0", "genError", "1"}, {"0", "ok", "0"}};
    for (const Step& step : steps) {
        ToolResult result = Run("snmpset", kV2Write, {E(".3.1.1.0"), "i", step.value});
        const bool refused = result.output.find("genError") != std::string::npos;
        // An outcome that is neither a refusal nor a success shows as the tool's whole output, so
        // an unexpected failure names itself.
        EXPECT_EQ(refused ? "genError" : (result.exitCode == 0 ? "ok" : result.output), std::string(step.outcome));
        EXPECT_EQ(step.held, Held(E(".3.1.1.0")));
    }
}

// While down, v3 reads with the SHA user fail too; after "up" the engine boot count equals the one
// read before.
TEST_F(simControl, DownSilencesTheAgentAndUpBringsItBackWithTheSameBoot) {
    std::string boots = Value(kV3Sha, kEngineBoots);
    Command("down");
    EXPECT_FALSE(Answers("0.5"));
    EXPECT_FALSE(Run("snmpget", kV3Sha, {kEngineBoots}, 0, "0.5").exitCode == 0);
    Command("up");
    EXPECT_TRUE(Answers());
    EXPECT_EQ(boots, Value(kV3Sha, kEngineBoots));
}

// The control channel parses each value by the object's syntax: a quoted string, an IP address,
// and hex text that SNMP shows as spaced bytes but Held keeps as written.
TEST_F(simControl, SetStoresAValueOfTheObjectsSyntax) {
    Command(std::string("set ") + E(".2.1.3.3.1.1.1.1.1") + " \"guest net\"");
    Command(std::string("set ") + E(".2.1.1.1.1.2.1") + " 10.9.8.7");
    Command(std::string("set ") + E(".3.1.3.2.1.5.2") + " 0011223344AB");
    EXPECT_EQ("\"guest net\"", Value(kV2Read, E(".2.1.3.3.1.1.1.1.1")));
    EXPECT_EQ("10.9.8.7", Value(kV2Read, E(".2.1.1.1.1.2.1")));
    EXPECT_THAT(Value(kV2Read, E(".3.1.3.2.1.5.2")), ::testing::HasSubstr("00 11 22 33 44 AB"));
    EXPECT_EQ("0011223344AB", Held(E(".3.1.3.2.1.5.2")));
}

TEST_F(simControl, BadCommandsAreRefusedWithAReason) {
    // Unknown commands, missing or malformed arguments, values not fitting an object's syntax, and
    // unknown words in place of "after" or "for".
    const char* const bad[] = {
        "set E.2.1.1.1.1.2.1 not-an-address",
        "set E.4.2.99.0 1",
        "set E.3.1.1.0",
        "get 1.2.x",
        "error E.3.1.1.0 noSuchStatus",
        "error E.3.1.1.0 genErr after",
        "error E.3.1.1.0 genErr before 1",
        "quietrestart",
        "quietrestart -2",
        "drop -1",
        "lose E.3.1.1.0",
        "loseanswer E.3.1.1.0",
        "loseanswer E.3.1.1.0 1 after",
        "loseanswer E.3.1.1.0 1 before 1",
        "sets",
        "sets sometimes",
        "sets genErr after",
        "sets genErr for 0",
        "sets genErr after 1 for",
        "sets genErr during 2",
        "leds 1 1",
        "frobnicate",
        "set E.3.1.1.0 \"unterminated",
    };
    for (const char* line : bad) {
        support::ControlReply reply = sim_.Control(line);
        EXPECT_FALSE(reply.ok) << line;
        EXPECT_FALSE(reply.error.empty()) << line;
    }
    // No refused command stops the agent from answering.
    EXPECT_TRUE(Answers()) << "the agent goes on";
}

// Each of the three numbers sets a different column of row 1.
TEST_F(simControl, LedsSetsTheThreeLedModes) {
    Command("leds 0 1 0");
    EXPECT_EQ("0", Value(kV2Read, E(".5.1.2.1.1.6.1")));
    EXPECT_EQ("1", Value(kV2Read, E(".5.1.2.1.1.7.1")));
    EXPECT_EQ("0", Value(kV2Read, E(".5.1.2.1.1.14.1")));
}

// One line per PDU: type, version, a number, then for SETs each OID=type:value in the order sent,
// and for GETs the bare OIDs.
TEST_F(simControl, LogShowsEachPduWithItsVarbindsInOrder) {
    Command("clearlog");
    ToolResult save = Run("snmpset", kV2Write,
                          {E(".4.2.3.0"), "i", "1", E(".4.2.4.0"), "i", "0", E(".4.2.1.0"), "i", "0"});
    ASSERT_EQ(0, save.exitCode) << save.output;
    ToolResult reversed = Run("snmpset", kV1Write,
                              {E(".2.1.1.1.1.3.1"), "a", "255.0.0.0", kSysName, "s", "a b"});
    ASSERT_EQ(0, reversed.exitCode) << reversed.output;
    ASSERT_EQ(0, Run("snmpget", kV3Sha, {kSysName, kSysUpTime}).exitCode);

    std::vector<std::string> log = Command("log");
    // Exactly three lines, since "clearlog" emptied the log before the three requests.
    ASSERT_EQ(3u, log.size());
    const std::string root = "1.3.6.1.4.1.32473.10.37.44";
    EXPECT_THAT(log[0], ::testing::MatchesRegex(
        "SET v2c [0-9]+ " + root + "\\.4\\.2\\.3\\.0=integer:1 " + root + "\\.4\\.2\\.4\\.0=integer:0 " +
        root + "\\.4\\.2\\.1\\.0=integer:0"));
    EXPECT_THAT(log[1], ::testing::MatchesRegex(
        "SET v1 [0-9]+ " + root + "\\.2\\.1\\.1\\.1\\.1\\.3\\.1=ipaddress:255\\.0\\.0\\.0 "
        "1\\.3\\.6\\.1\\.2\\.1\\.1\\.5\\.0=string:\"a b\""));
    EXPECT_THAT(log[2], ::testing::MatchesRegex(
        "GET v3 [0-9]+ 1\\.3\\.6\\.1\\.2\\.1\\.1\\.5\\.0 1\\.3\\.6\\.1\\.2\\.1\\.1\\.3\\.0"));

    Command("clearlog");
    EXPECT_TRUE(Command("log").empty());
}

// A dropped request leaves no log line.
TEST_F(simControl, LogLeavesOutDroppedRequests) {
    Command("clearlog");
    Command("drop 1");
    EXPECT_FALSE(Answers("0.5"));
    EXPECT_TRUE(Command("log").empty());
}

TEST_F(simControl, QuitEndsTheProcessCleanly) {
    Command("quit");
    // The agent's output is attached so a failed exit shows its cause.
    EXPECT_EQ(0, sim_.WaitForExit()) << "a non-zero exit is also how a leak shows\n"
                                         << sim_.Output();
}

}  // namespace
}  // namespace simtest
