// Restarts: the SET that asks for one is answered, then the device is silent
// for its restart time (the default 8 s, scaled by VAP_TIME_SCALE=0.25 to 2 s)
// and comes back with a new boot that SNMPv1 and SNMPv3 managers accept.

#include <chrono>

#include "tests/sim/sim_fixture.h"

namespace simtest {
namespace {

using Clock = std::chrono::steady_clock;
using support::ToolResult;

constexpr int kRestartMs = 2000;  // 8000 ms scaled by 0.25
// Waits for the device to come back last as long as its restart takes on a
// busy machine; only a device that never comes back meets this.
constexpr long kHangGuardMs = 60000;
// The rounding of two millisecond clocks (the test's and the device's).
constexpr long kTickMs = 2;

long Milliseconds(Clock::time_point since) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

class simRestart : public SimTest {
protected:
    simRestart() : SimTest(StandardSettingsWith({}, {"VAP_TIME_SCALE=0.25"})) {}

    // Polls with SNMPv1 until the device answers; false after `limitMs`, a
    // bound only against a device that never comes back. Each poll resends
    // every 0.2 s, short enough to see the device come back soon after its
    // silence, and takes an answer to any of its sends, so a busy simulator
    // that answers late is still heard.
    bool WaitUntilAnswering(long limitMs) {
        Clock::time_point start = Clock::now();
        while (Milliseconds(start) < limitMs)
            if (Run("snmpget", kV1Read, {kSysName}, 4, "0.2").exitCode == 0) return true;
        return false;
    }

    // A restart by a SET: answered, silent, back.
    void RestartBy(const std::vector<std::string>& setArguments) {
        ToolResult set = Run("snmpset", kV2Write, setArguments, 0);
        ASSERT_EQ(0, set.exitCode) << "the SET is answered before the device goes down\n" << set.output;
        ASSERT_TRUE(WaitUntilAnswering(kHangGuardMs));
    }
};

struct RestartTrigger {
    const char* name;
    std::vector<std::string> set;  // the SET that restarts the device
    const char* command;           // or the control command
};

void PrintTo(const RestartTrigger& t, std::ostream* out) { *out << t.name; }

class simRestartTrigger : public simRestart, public ::testing::WithParamInterface<RestartTrigger> {};

// The device goes down when the trigger arrives and boots again no sooner
// than its restart time after it. Each bound is one the machine's load can
// only make easier to meet: the silence is measured from before the trigger
// was sent, and the new boot's up-time is compared with the time since then,
// read after the up-time was (the old boot began before the trigger).
TEST_P(simRestartTrigger, SilencesTheDeviceThenBootsItAgain) {
    const RestartTrigger& trigger = GetParam();
    Command("leds 0 0 0");
    ASSERT_EQ("1", Value(kV3ShaDes, kEngineBoots));

    Clock::time_point triggered = Clock::now();
    if (trigger.command != nullptr) {
        Command(trigger.command);
    } else {
        ToolResult set = Run("snmpset", kV2Write, trigger.set, 0);
        ASSERT_EQ(0, set.exitCode) << "the SET is answered before the device goes down\n" << set.output;
    }
    ASSERT_TRUE(WaitUntilAnswering(kHangGuardMs));
    EXPECT_GE(Milliseconds(triggered), kRestartMs) << "the device answered before its restart time had passed";

    EXPECT_EQ("2", Value(kV3ShaDes, kEngineBoots)) << "a new boot";
    EXPECT_EQ("2", Value(kV3Sha, kEngineBoots));
    EXPECT_EQ(Command("boots"), std::vector<std::string>{"1"}) << "counted for the tests";
    ToolResult uptime = Run("snmpget", kV3Md5Des, {"-Oqvt", kSysUpTime});
    const long sinceTrigger = Milliseconds(triggered);
    ASSERT_EQ(0, uptime.exitCode) << uptime.output;
    EXPECT_LE(std::stol(uptime.output) * 10, sinceTrigger - kRestartMs + kTickMs)
        << "sysUpTime counts from the new boot, at least the restart time after the trigger";
    EXPECT_EQ("1", Value(kV1Read, E(".5.1.2.1.1.6.1"))) << "2.4 GHz LED on after the boot";
    EXPECT_EQ("0", Value(kV1Read, E(".5.1.2.1.1.7.1"))) << "5 GHz LED follows the band (2.4 GHz)";
    EXPECT_EQ("1", Value(kV1Read, E(".5.1.2.1.1.14.1"))) << "LAN LED on after the boot";
}

const RestartTrigger kTriggers[] = {
    {"deviceRestart", {E(".4.2.1.0"), "i", "1"}, nullptr},
    {"deviceSettingDiscard", {E(".4.2.4.0"), "i", "1"}, nullptr},
    {"deviceFactoryDefault", {E(".4.2.2.0"), "i", "1"}, nullptr},
    {"tftpUpgradeReboot", {E(".4.3.2.5.0"), "i", "4"}, nullptr},
    {"controlRestart", {}, "restart"},
};

INSTANTIATE_TEST_SUITE_P(sim, simRestartTrigger, ::testing::ValuesIn(kTriggers),
                         [](const auto& info) { return std::string(info.param.name); });

// A quiet restart carries the SET out but the device goes down before its
// answer leaves: the manager times out, the device boots again, and the
// restarts after the quiet ones are answered as usual.
TEST_F(simRestart, AQuietRestartGoesDownWithoutAnsweringItsSet) {
    Command("quietrestart 1");
    ToolResult set = Run("snmpset", kV2Write, {E(".4.3.2.5.0"), "i", "4"}, 0, "0.5");
    EXPECT_NE(0, set.exitCode) << set.output;
    EXPECT_NE(std::string::npos, set.output.find("Timeout")) << set.output;
    ASSERT_TRUE(WaitUntilAnswering(kHangGuardMs));
    EXPECT_EQ("2", Value(kV3Sha, kEngineBoots)) << "restarted all the same";

    RestartBy({E(".4.2.1.0"), "i", "1"});
    EXPECT_EQ("3", Value(kV3Sha, kEngineBoots));
}

TEST_F(simRestart, SaveAndActivateWithZeroesDoesNotRestart) {
    ToolResult save = Run("snmpset", kV2Write,
                          {E(".4.2.3.0"), "i", "1", E(".4.2.4.0"), "i", "0", E(".4.2.1.0"), "i", "0"});
    ASSERT_EQ(0, save.exitCode) << save.output;
    EXPECT_EQ(0, Run("snmpget", kV1Read, {kSysName}, 0).exitCode) << "no silence";
    EXPECT_EQ("1", Value(kV3Sha, kEngineBoots));
    EXPECT_EQ(Command("boots"), std::vector<std::string>{"0"});
}

TEST_F(simRestart, DiscardReturnsToTheSettingsLastActivated) {
    // The apply travels before the value in its PDU: it still activates it.
    ASSERT_EQ(0, Run("snmpset", kV2Write, {E(".4.2.3.0"), "i", "1", kSysName, "s", "kept"}).exitCode);
    ASSERT_EQ(0, Run("snmpset", kV2Write, {kSysName, "s", "dropped"}).exitCode);
    EXPECT_EQ("\"dropped\"", Value(kV2Read, kSysName)) << "reads return the last written value";

    RestartBy({E(".4.2.4.0"), "i", "1"});
    EXPECT_EQ("\"kept\"", Value(kV2Read, kSysName));
}

TEST_F(simRestart, FactoryDefaultRestoresTheInitialValues) {
    ASSERT_EQ(0, Run("snmpset", kV2Write,
                     {kSysName, "s", "mine", E(".2.1.1.1.1.2.1"), "a", "10.0.0.9", E(".4.2.3.0"), "i", "1"})
                     .exitCode);
    RestartBy({E(".4.2.2.0"), "i", "1"});
    EXPECT_EQ("\"VAP-7720\"", Value(kV2Read, kSysName));
    EXPECT_EQ("192.168.0.50", Value(kV2Read, E(".2.1.1.1.1.2.1")));
}

TEST_F(simRestart, RestartKeepsTheSettings) {
    ASSERT_EQ(0, Run("snmpset", kV2Write, {kSysName, "s", "mine"}).exitCode);
    RestartBy({E(".4.2.1.0"), "i", "1"});
    EXPECT_EQ("\"mine\"", Value(kV2Read, kSysName));
}

constexpr long kApplyDownMs = 1000;  // 4000 ms scaled by 0.25

class simApplyPause : public simRestart {
protected:
    simApplyPause() {
        sim_.Settings().arguments.insert(sim_.Settings().arguments.end(), {"--apply-down-time", "4000"});
    }
};

// The silence is measured from before the apply was sent, so the machine's
// load can only make the bound easier to meet.
TEST_F(simApplyPause, ApplyingSilencesTheDeviceForItsTimeWithoutANewBoot) {
    Clock::time_point sent = Clock::now();
    ToolResult apply = Run("snmpset", kV2Write, {E(".4.2.3.0"), "i", "1"}, 0);
    ASSERT_EQ(0, apply.exitCode) << apply.output;
    ASSERT_TRUE(WaitUntilAnswering(kHangGuardMs));
    EXPECT_GE(Milliseconds(sent), kApplyDownMs) << "the device answered before its apply time had passed";
    EXPECT_EQ("1", Value(kV3Sha, kEngineBoots));
}

}  // namespace
}  // namespace simtest
