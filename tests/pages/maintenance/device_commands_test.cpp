// The pages' commands that restart or reset the device (System Settings'
// Restart and Restore, the reboot that ends a configuration restore or a
// firmware install), against every way a device may meet them: answered,
// carried out but left unanswered (the device goes down first), lost on the
// way, refused. Each press reaches the device exactly once, causes at most
// one restart, and leaves a setting stored after it alone; the restart wait
// starts while the command still waits for its answer; and the end says
// success only when the device restarted (told by its up-time).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "library/snmp_binding/request_to_edits.h"
#include "pages/maintenance/config_file_page.h"
#include "pages/maintenance/firmware_page.h"
#include "pages/maintenance/system_page.h"
#include "platform/os/clock.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/timer.h"
#include "shell/command_follow.h"
#include "shell/device_liveness.h"
#include "shell/mib_tables.h"
#include "shell/waiting_form.h"
#include "library/snmp/netsnmp_engine.h"
#include "pages/maintenance/ssl_key_reboot_state.h"
#include "tests/pages/file_page_test_support.h"
#include "tests/support/case_name.h"

namespace {

using filepagetest::WriteFile;
using pagetest::DeviceOid;
using pagetest::OpenedPage;
using ui::Answer;

constexpr char kSysName[] = "1.3.6.1.2.1.1.5.0";
// The command's own time-out (hundredths of a second, on the device's
// clock): shorter than the pages' own; long enough that a resend (half-way,
// the time-out being shared by the sends) would come after the device's
// restart (8 s at the tests' scale of 0.05) and be logged, and that the
// restart wait shows while an unanswered command still waits (the wait's
// dialog first reads the device, which a device gone down leaves unanswered
// for its whole second). The restart wait itself (60 steps of 60 ms) lasts
// longer, so waiting it out costs nothing.
constexpr int kCommandTimeout = 300;
// A file page's reboot goes through the request that gave the step before
// it (the configuration applied, the firmware installed), which the device
// answers once its transfer is over: that request keeps a time-out a busy
// machine's transfer never reaches.
constexpr int kChainCommandTimeout = 3000;

enum class Meets { Answer, QuietRestart, Lost, Refusal };

struct Behaviour {
    const char* name;
    Meets meets;
};

const Behaviour kBehaviours[] = {
    {"answered", Meets::Answer},
    {"unanswered, restarting", Meets::QuietRestart},
    {"lost", Meets::Lost},
    {"refused", Meets::Refusal},
};

// The simulator's plan for the command: it is the press's SET number
// `before` + 1.
std::string Plan(Meets meets, int before) {
    const std::string after = " after " + std::to_string(before) + " for 1";
    switch (meets) {
    case Meets::QuietRestart: return "quietrestart 1";
    case Meets::Lost: return "sets lose" + after;
    case Meets::Refusal: return "sets genErr" + after;
    default: return "ping";
    }
}

// Calls `shown` as the restart wait's dialog shows (not the wait for a
// configuration file's update), for as long as it lives.
class RestartWaitWatch : public QObject {
public:
    explicit RestartWaitWatch(std::function<void()> shown) : shown_(std::move(shown)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~RestartWaitWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && FM_Waiting != nullptr && watched == FM_Waiting->Widget() &&
            FM_Waiting->Label3->Caption() != "Updating config file...")
            shown_();
        return false;
    }

private:
    std::function<void()> shown_;
};

class DeviceCommandsTest : public filepagetest::FilePageTest {
protected:
    ~DeviceCommandsTest() override { ForgetDeviceLiveness(); }

    int Boots() { return std::stoi(Sim().Control("boots").lines.at(0)); }

    // Counts the SETs that carry the command.
    size_t Sent(const std::string& commandSet) {
        size_t count = 0;
        for (const std::string& set : Logged("SET")) count += set.find(commandSet) != std::string::npos ? 1 : 0;
        return count;
    }

    // Presses (click), and runs the loop until the page settled; meanwhile
    // notes whether the restart wait's dialog showed while the command
    // request still waited for its answer. The note is taken as the dialog
    // shows, not by a look now and then, which a busy machine could make
    // only after the command's short time-out.
    template <class Page>
    void Press(Page& page, ui::Button* button, VkSNMPRequest2Controls* command) {
        waitedWithTheCommand = false;
        dialogShown = false;
        RestartWaitWatch watch([&] {
            dialogShown = true;
            waitedWithTheCommand = waitedWithTheCommand || command->busy;
        });
        button->Click();
        ASSERT_TRUE(Settle(page));
        ASSERT_TRUE(RunUntil([&] { return FM_Waiting == nullptr; }, 60000));
    }

    // Stores a setting right after the press, then runs the loop until the
    // command's own time-out has passed: a resend would have come by then.
    void StoreASettingAndOutwait(VkSNMPRequest2Controls& command) {
        SetValue(kSysName, "kept");
        EXPECT_TRUE(RunUntil([&] { return command.request.pendingCount == 0; }, 30000));
    }

    // The main window's probe, played: a read the device answers, and the
    // liveness record following every exchange from then on.
    void PlayAnsweredProbe() {
        NoteProbeOutcome(true);
        VkSNMPRequest read;
        read.vars = VkSNMPVarList(VarsFirmwareVersion, SVT_SV, 0);
        read.retries = 0;
        bool ok = false;
        read.GetSync(ok, true);
        EXPECT_TRUE(ok) << "the probe was answered";
    }

    bool waitedWithTheCommand = false;
    bool dialogShown = false;
};

// One case per way the device meets the commands.
class EachDeviceBehaviour : public DeviceCommandsTest, public ::testing::WithParamInterface<Behaviour> {};

TEST_P(EachDeviceBehaviour, EachPressReachesTheDeviceOnceAndSucceedsOnlyWhenItRestarted) {
    ASSERT_TRUE(Started());
    WriteFile(files.File("restore.dcf"), std::string(kSysName) + " \"from-file\"\n");
    WriteFile(files.File("fw.bin"), "7.7.7\nimage");
    const std::string reboot = DeviceOid("E.4.3.2.5.0") + "=integer:4";
    {
        const Behaviour& behaviour = GetParam();
        const bool restarts = behaviour.meets == Meets::Answer || behaviour.meets == Meets::QuietRestart;
        struct Command {
            const char* name;
            std::string set;  // the command's SET
            int before;       // SETs the press sends before it
            // Opens the page, presses, and checks what it said.
            std::function<void()> run;
        };
        const Command commands[] = {
            {"System Settings restart", DeviceOid("E.4.2.1.0") + "=integer:1", 0,
             [&] {
                 OpenedPage<TFM_Sytem> page(FM_Sytem);
                 page->RestartRequest->request.timeout = kCommandTimeout;
                 Dialogs().ExpectBox("Warning", "Device will reboot, continue?", Answer::Ok);
                 Press(*page, page->Button1, page->RestartRequest);
                 const std::string status = Status(*page);
                 EXPECT_EQ(status == KindOf(DeviceCommand::Restart).takenText, restarts) << status;
                 if (behaviour.meets == Meets::Lost) {
                     EXPECT_EQ(status, CommandNotRestartedText);
                 }
                 StoreASettingAndOutwait(*page->RestartRequest);
             }},
            {"restore to factory default", DeviceOid("E.4.2.2.0") + "=integer:1", 0,
             [&] {
                 OpenedPage<TFM_Sytem> page(FM_Sytem);
                 page->RestoreRequest->request.timeout = kCommandTimeout;
                 Dialogs().ExpectBox("Warning", "Restore to Factory Default Settings?", Answer::Ok);
                 Press(*page, page->Button2, page->RestoreRequest);
                 const std::string status = Status(*page);
                 EXPECT_EQ(status == KindOf(DeviceCommand::FactoryDefault).takenText, restarts) << status;
                 StoreASettingAndOutwait(*page->RestoreRequest);
             }},
            {"Configuration File restore", reboot, 3,
             [&] {
                 OpenedPage<TFM_CfgFile> page(FM_CfgFile);
                 page->UpgradeCommandRequest->request.timeout = kChainCommandTimeout;
                 Dialogs().ExpectBox(restarts ? "OK" : "ERROR",
                                     restarts ? CfgRestoreOkText : CfgAppliedNotRestartedText, Answer::Ok);
                 page->Ed_UpgFile->SetText(files.File("restore.dcf"));
                 Press(*page, page->Bt_OK, page->UpgradeCommandRequest);
                 EXPECT_EQ(Value(kSysName), "from-file") << "applied in any case";
                 StoreASettingAndOutwait(*page->UpgradeCommandRequest);
             }},
            {"Firmware install", reboot, 3,
             [&] {
                 OpenedPage<TFM_Firmware> page(FM_Firmware);
                 page->UpgradeCommandRequest->request.timeout = kChainCommandTimeout;
                 if (restarts) Dialogs().ExpectBox("OK", "Update firmware success!", Answer::Ok);
                 page->Ed_UpgFile->SetText(files.File("fw.bin"));
                 Press(*page, page->Bt_OK, page->UpgradeCommandRequest);
                 const std::string status = Status(*page);
                 if (restarts) {
                     EXPECT_EQ(status, "7.7.7");
                 }
                 // Installed, not restarted: never "press again", which would send the image again.
                 if (behaviour.meets == Meets::Lost) {
                     EXPECT_EQ(status, FwInstalledNotRestartedText);
                 }
                 StoreASettingAndOutwait(*page->UpgradeCommandRequest);
             }},
        };
        for (const Command& command : commands) {
            SCOPED_TRACE(std::string(command.name) + ", " + behaviour.name);
            Control("clearlog");
            // Only the command meets the plan, and it has a short time-out of
            // its own; every other exchange keeps its full one on the device's
            // clock (no shortening of that clock), which a busy simulator that
            // answers never reaches: the restart wait's reads are judged by
            // the device's up-time, not by the machine's pace.
            ASSERT_TRUE(Sim().Control(Plan(behaviour.meets, command.before)).ok);
            const int bootsBefore = Boots();
            command.run();
            Control("sets answer");
            Control("quietrestart 0");
            EXPECT_EQ(Sent(command.set), 1u) << "the command reached the device once";
            EXPECT_EQ(Boots() - bootsBefore, restarts ? 1 : 0);
            EXPECT_TRUE(dialogShown) << "the restart wait follows every command sent";
            if (behaviour.meets == Meets::QuietRestart || behaviour.meets == Meets::Lost) {
                EXPECT_TRUE(waitedWithTheCommand) << "the wait starts with the command, not after its time-out";
            }
            EXPECT_EQ(Value(kSysName), "kept") << "a setting stored after the press survives";
        }
    }
}

void PrintTo(const Behaviour& behaviour, std::ostream* out) { *out << behaviour.name; }

INSTANTIATE_TEST_SUITE_P(Devices, EachDeviceBehaviour, ::testing::ValuesIn(kBehaviours),
                         [](const auto& info) { return support::CaseName(info.param.name); });

// A device back from its restart that answers the restart wait's reads of
// its up-time seconds late, later than the wait's last held steps last (on
// the module's own clock) and later than any read shorter than the probe's
// wait would wait: the wait hears that answer, and the restart is taken,
// not called "not back".
TEST_F(DeviceCommandsTest, TheRestartWaitHearsALateAnswerToItsReads) {
    ASSERT_TRUE(Started());
    constexpr int kLateMs = 3000;  // far past six held steps of 60 ms
    OpenedPage<TFM_Sytem> page(FM_Sytem);
    page->RestartRequest->request.timeout = kCommandTimeout;
    Dialogs().ExpectBox("Warning", "Device will reboot, continue?", Answer::Ok);
    const int bootsBefore = Boots();
    // Once the device is back (a restart clears its delays) and the wait
    // nears its last step, the device answers late.
    bool late = false;
    ui::Timer makeLate(nullptr);
    makeLate.SetInterval(5);
    makeLate.OnTimer = [&](ui::Component*) {
        if (late || FM_Waiting == nullptr || !FM_Waiting->Modal() || FM_Waiting->SecondsLeft > 5) return;
        // The simulator's delay runs on the tests' time scale.
        late = Sim().Control("delay " + std::to_string(static_cast<int>(kLateMs / os::TimeScale()))).ok;
    };
    makeLate.SetEnabled(true);
    Press(*page, page->Button1, page->RestartRequest);
    makeLate.SetEnabled(false);
    ASSERT_TRUE(late) << "the device answered late at the wait's end";
    ASSERT_TRUE(Sim().Control("delay 0").ok);
    EXPECT_EQ(Boots() - bootsBefore, 1) << "the device restarted";
    EXPECT_EQ(Status(*page), KindOf(DeviceCommand::Restart).takenText)
        << "the restart is told by the late answer, not ended as not back";
}

// A restart after which the device answers nothing: one that answered the
// command went down on it and is named not back; of one that answered
// nothing since the press (it was down before it, never got the command and
// did not boot) no restart is claimed, only that it is not known. Neither
// is told to press again. The test plays the main window's probe (one read,
// answered before the press), so the liveness record follows every exchange
// and holds an answer from before the press, which says nothing of after it.
TEST_F(DeviceCommandsTest, ADeviceSilentAfterARestartIsNeverSaidToHaveRestartedOrToPressAgain) {
    ASSERT_TRUE(Started());
    const struct {
        const char* name;
        bool downBeforeThePress;  // else down once the command was answered
        const char* text;
    } cases[] = {
        {"down before the press", true, CommandNothingAnsweredText},
        {"answered the command, then silent", false, DeviceNotBackText},
    };
    SslKeyRebootState = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayAnsweredProbe();
        OpenedPage<TFM_Sytem> page(FM_Sytem);
        page->RestartRequest->request.timeout = kCommandTimeout;
        const int bootsBefore = Boots();
        if (c.downBeforeThePress) Control("down");
        bool wentDownAfterTheAnswer = false;
        ui::Timer downAfterTheAnswer(nullptr);
        downAfterTheAnswer.SetInterval(1);
        downAfterTheAnswer.OnTimer = [&](ui::Component*) {
            if (c.downBeforeThePress || FM_Waiting == nullptr || !FM_Waiting->Modal() ||
                page->RestartRequest->busy || snmpengine::ExchangeWaiting())
                return;
            downAfterTheAnswer.SetEnabled(false);
            Control("down");
            wentDownAfterTheAnswer = true;
        };
        downAfterTheAnswer.SetEnabled(true);
        Dialogs().ExpectBox("Warning", "Device will reboot, continue?", Answer::Ok);
        Press(*page, page->Button1, page->RestartRequest);
        Control("up");
        EXPECT_EQ(Status(*page), c.text);
        if (c.downBeforeThePress) {
            EXPECT_EQ(Boots(), bootsBefore) << "the device never got the command";
        } else {
            EXPECT_TRUE(wentDownAfterTheAnswer) << "the command was answered before the device fell silent";
        }
        EXPECT_NE(SslKeyRebootState, kSslKeyRebooted) << "no restart is counted";
    }
}

}  // namespace
