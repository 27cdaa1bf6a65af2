// The System Settings page against the simulated access point: each command
// alone on the wire after its confirmation, nothing after Cancel, the
// restart wait with every restart or restore sent (ended by a refusal),
// what the device did in the status line, nothing sent to a device known
// silent, an answer that comes after a command's end dropped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/snmp_binding/request.h"
#include "pages/maintenance/ssl_key_reboot_state.h"
#include "pages/maintenance/system_page.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/status_bar.h"
#include "shell/command_follow.h"
#include "shell/command_write.h"
#include "shell/device_liveness.h"
#include "shell/waiting_form.h"
#include "tests/pages/page_test_support.h"

#include <QObject>
#include <QTimer>

namespace {

using pagetest::OpenedPage;
using ui::Answer;

constexpr char kRestart[] = "E.4.2.1.0";
constexpr char kFactoryDefault[] = "E.4.2.2.0";
constexpr char kLanguagePackClear[] = "E.4.2.5.0";

std::string CommandSet(const char* oid) { return pagetest::DeviceOid(oid) + "=integer:1"; }

struct Command {
    const char* label;
    const char* oid;
    const char* question;
    ui::Button* TFM_Sytem::*button;
    // The waiting dialog's caption and second line; null: no dialog.
    const char* caption;
    const char* label3;
    DeviceCommand kind;
};

const Command kCommands[] = {
    {"restart", kRestart, "Device will reboot, continue?", &TFM_Sytem::Button1, SystemRestartCaption,
     "The device is restarting.", DeviceCommand::Restart},
    {"restore", kFactoryDefault, "Restore to Factory Default Settings?", &TFM_Sytem::Button2,
     SystemRestoreCaption, SystemRestoreIpText, DeviceCommand::FactoryDefault},
    {"clear", kLanguagePackClear, "Clear the language pack ?", &TFM_Sytem::Bt_LanguageClear, nullptr, nullptr,
     DeviceCommand::LanguagePackClear},
};

// How long a test waits for a restart wait whose reads the device leaves
// unanswered (each waits the probe's 30 s): a bound only against a hang.
constexpr int kUnansweredRestartWaitMs = 180000;

class SystemPageTest : public pagetest::PageTest {
protected:
    ~SystemPageTest() override { ForgetDeviceLiveness(); }

    // Clicks the command's button and runs the loop until the command has
    // ended (the buttons are enabled again). While the waiting dialog shows,
    // a timer copies what it shows: the test reads the copies, never the
    // dialog, which is gone by then.
    void Run(TFM_Sytem& page, const Command& command, int answerWaitMs = 20000) {
        caption.clear();
        label3.clear();
        steps = 0;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [this] {
            if (FM_Waiting == nullptr || !FM_Waiting->Modal() || !caption.empty()) return;
            caption = FM_Waiting->Caption();
            label3 = FM_Waiting->Label3->Caption();
            steps = FM_Waiting->SecondsLeft;
        });
        watch.start(5);
        (page.*command.button)->Click();
        EXPECT_TRUE(RunUntil([&] { return (page.*command.button)->Enabled() && FM_Waiting == nullptr; },
                             answerWaitMs))
            << "the command did not end";
    }

    std::string caption;
    std::string label3;
    int steps = 0;
};

TEST_F(SystemPageTest, EachCommandGoesAloneAfterItsConfirmation) {
    ASSERT_TRUE(Started());
    for (const Command& command : kCommands) {
        SCOPED_TRACE(command.label);
        SslKeyRebootState = kSslKeyWaitsForReboot;
        Control("clearlog");
        OpenedPage<TFM_Sytem> page(FM_Sytem);
        Dialogs().ExpectBox("Warning", command.question, Answer::Ok);
        Run(*page, command);
        EXPECT_EQ(Logged("SET"), std::vector<std::string>{CommandSet(command.oid)});
        EXPECT_EQ(caption, command.caption ? command.caption : "");
        EXPECT_EQ(label3, command.label3 ? command.label3 : "");
        if (command.caption) {
            EXPECT_GT(steps, 50);  // counting down from 60
        }
        EXPECT_EQ(FM_Waiting, nullptr);
        EXPECT_EQ(Status(*page), KindOf(command.kind).takenText) << "the device did it";
        bool restart = command.oid == std::string(kRestart);
        EXPECT_EQ(SslKeyRebootState, restart ? kSslKeyRebooted : kSslKeyWaitsForReboot);
    }
}

TEST_F(SystemPageTest, CancelSendsNothingAndLeavesNoMarkForTheNextCommand) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_Sytem> page(FM_Sytem);
    Control("clearlog");
    for (const Command& command : kCommands) {
        SCOPED_TRACE(command.label);
        Dialogs().ExpectBox("Warning", command.question, Answer::Cancel);
        Run(*page, command);
        EXPECT_EQ(caption, "");
    }
    EXPECT_TRUE(Logged("SET").empty());
    // A restart cancelled, then Clear: only languagePackClear is written.
    Dialogs().ExpectBox("Warning", kCommands[0].question, Answer::Cancel);
    Run(*page, kCommands[0]);
    Dialogs().ExpectBox("Warning", kCommands[2].question, Answer::Ok);
    Run(*page, kCommands[2]);
    EXPECT_EQ(Logged("SET"), std::vector<std::string>{CommandSet(kLanguagePackClear)});
}

TEST_F(SystemPageTest, ACommandTheDeviceRefusesShowsItsErrorAndNothingFollows) {
    ASSERT_TRUE(Started());
    for (const Command& command : kCommands) {
        SCOPED_TRACE(command.label);
        SslKeyRebootState = kSslKeyWaitsForReboot;
        OpenedPage<TFM_Sytem> page(FM_Sytem);
        Control(std::string("error ") + command.oid + " genErr");
        Dialogs().ExpectBox("Warning", command.question, Answer::Ok);
        Run(*page, command);
        EXPECT_NE(Status(*page), "");
        EXPECT_NE(Status(*page), KindOf(command.kind).takenText);
        EXPECT_EQ(SslKeyRebootState, kSslKeyWaitsForReboot);
    }
    EXPECT_TRUE(Sim().Control("ping").ok);
    EXPECT_EQ(Value(kRestart), "0");
}

// The device may go down before its answer to Restart or Restore leaves:
// the command goes on to the restart wait, and whether the device answers
// again decides. A restart the device came back from clears the SSL key's
// reminder.
TEST_F(SystemPageTest, AnUnansweredRestartOrRestoreGoesOnToTheRestartWait) {
    ASSERT_TRUE(Started());
    for (const Command& command : {kCommands[0], kCommands[1]}) {
        SCOPED_TRACE(command.label);
        SslKeyRebootState = kSslKeyWaitsForReboot;
        OpenedPage<TFM_Sytem> page(FM_Sytem);
        page->RestartRequest->request.timeout = 1000;
        page->RestoreRequest->request.timeout = 1000;
        Control("clearlog");
        Control("quietrestart 2");
        Dialogs().ExpectBox("Warning", command.question, Answer::Ok);
        Run(*page, command, 60000);
        EXPECT_FALSE(Logged("SET").empty());
        EXPECT_EQ(caption, command.caption) << "the restart wait follows an unanswered command";
        EXPECT_EQ(Status(*page), KindOf(command.kind).takenText) << "the device restarted";
        const bool restart = command.oid == std::string(kRestart);
        EXPECT_EQ(SslKeyRebootState, restart ? kSslKeyRebooted : kSslKeyWaitsForReboot);
        Control("quietrestart 0");
    }
}

// An answer that comes after a command's end is dropped. The device holds
// every request from the first Restart on: the command keeps its own
// time-out, and the end is said once the restart wait's reads went
// unanswered (nothing follows the device here, so none of that makes it
// known silent). That answer is then of no more use: a second Restart sends
// its command at once, not "already waiting" until the first one's
// time-out, and once both are on their way the device answers them in
// order, the first refused, the second taken: the second press is judged
// on its own answer, and the device restarted.
TEST_F(SystemPageTest, AnAnswerAfterACommandsEndIsDroppedAndTheNextPressIsJudgedOnItsOwn) {
    ASSERT_TRUE(Started());
    const Command& restart = kCommands[0];
    OpenedPage<TFM_Sytem> page(FM_Sytem);
    const VkSNMPRequest& command = page->RestartRequest->request;
    Control("clearlog");
    Control("sets genErr for 1");
    Control("hold");
    Dialogs().ExpectBox("Warning", restart.question, Answer::Ok);
    Run(*page, restart, kUnansweredRestartWaitMs);
    ASSERT_EQ(Status(*page), CommandNothingAnsweredText);
    ASSERT_EQ(command.pendingCount, 1) << "the first Restart still waits for its answer after its end";

    bool released = false;
    QTimer releases;
    QObject::connect(&releases, &QTimer::timeout, [&] {
        if (released || command.pendingCount < 2) return;
        released = true;
        Control("release");
    });
    releases.start(1);
    Dialogs().ExpectBox("Warning", restart.question, Answer::Ok);
    Run(*page, restart, kUnansweredRestartWaitMs);
    releases.stop();
    if (!released) Control("release");
    EXPECT_TRUE(released) << "the second Restart went out while the first still waited";
    EXPECT_EQ(Status(*page), KindOf(restart.kind).takenText);
    ASSERT_TRUE(RunUntil([&] { return command.pendingCount == 0; }));
    EXPECT_EQ(Logged("SET"), (std::vector<std::string>{CommandSet(kRestart), CommandSet(kRestart)}))
        << "each press sent its Restart once";
}

// Against a device the module knows to be silent nothing is sent: each
// command fails at once with the reason, and no restart wait follows.
TEST_F(SystemPageTest, ACommandNotSentToASilentDeviceFailsAtOnce) {
    ASSERT_TRUE(Started());
    for (const Command& command : kCommands) {
        SCOPED_TRACE(command.label);
        SslKeyRebootState = kSslKeyWaitsForReboot;
        OpenedPage<TFM_Sytem> page(FM_Sytem);
        NoteProbeOutcome(false);
        Control("clearlog");
        Dialogs().ExpectBox("Warning", command.question, Answer::Ok);
        Run(*page, command);
        EXPECT_TRUE(Logged("SET").empty());
        EXPECT_EQ(caption, "");
        EXPECT_EQ(Status(*page), DeviceKnownSilentCommandText);
        EXPECT_EQ(SslKeyRebootState, kSslKeyWaitsForReboot);
        ForgetDeviceLiveness();
    }
}

}  // namespace
