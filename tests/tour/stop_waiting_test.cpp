// A wait for a device that has just fallen silent ends within a second of
// either way out: the user presses the notice's "Stop waiting", or the main
// window's probe, going on during the wait, finds the device silent (the
// lamps and the status line say so while the wait goes on). Either way
// nothing is sent after the stopped exchange and the text that ends the
// action names the silence, never a success. Over {opening a page, a page's
// Save, a file page's first step, a generic view's Set}.

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>
#include <string>

#include "library/common/messages.h"
#include "library/snmp/netsnmp_engine.h"
#include "library/snmp_binding/request_to_edits.h"
#include "pages/all_pages.h"
#include "pages/common/device_transfer.h"
#include "pages/maintenance/config_file_page.h"
#include "pages/wireless/performance_page.h"
#include "platform/os/clock.h"
#include "platform/ui/bitmap_button.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/edit.h"
#include "platform/ui/main_menu.h"
#include "platform/ui/memo.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/timer.h"
#include "shell/device_liveness.h"
#include "shell/device_wait_notice.h"
#include "shell/generic/config_form.h"
#include "shell/generic/ctrl_btn_panel.h"
#include "shell/generic/edits_panel.h"
#include "shell/generic/msg_panel.h"
#include "shell/generic/snmp_editor_panel.h"
#include "shell/led_rules.h"
#include "shell/main_form.h"
#include "shell/mib_tables.h"
#include "tests/platform/os/test_support.h"
#include "tests/shell/main_window_fixture.h"

namespace {

constexpr char kAnswered[] = "Get: (ZuDUZU++) Ok!. Receive at ";

enum class Action { opening, pageSave, fileFirstStep, genericSet };
enum class Way { stopPressed, probeSilent };

struct Case {
    const char* action;
    Action kind;
    Way way;
    const char* endNames;  // what the action's end text says
    // How the device falls silent just before the action: at once, or after
    // answering the exchanges of the action's first steps.
    const char* silence = "down";
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.action << (c.way == Way::stopPressed ? ", Stop waiting pressed" : ", the probe finds it silent");
}

// How one action is driven: the window it runs in, modal from `open` until
// the test closes it; when it is loaded and idle; the press that waits (none
// when opening waits); the text that ends the action (empty until there).
struct Steps {
    std::function<void()> open;
    std::function<ui::Form*()> window;
    std::function<bool()> ready;
    std::function<void()> press;
    std::function<std::string()> endText;
    int timeoutMs = 0;  // the action's time-out before scaling
};

// What the watch saw of the wait that was ended.
struct Seen {
    uint64_t waitBegan = 0, triggeredAt = 0, waitEnded = 0;
    uint64_t requestedAtTrigger = 0;
    std::string statusAtEnd;
    ui::Color powerAtEnd = kLedGreen;
    std::string endText;
    bool silenced = false, pressed = false, done = false;
    bool anyEnded = false;  // some wait ended after the device fell silent
};

class StopWaitingTest : public shell_test::MainWindowFixture, public ::testing::WithParamInterface<Case> {
protected:
    StopWaitingTest() : tftpPort_("VAP_TFTP_PORT", "0") {
        RegisterAllPages();
        // The file page finds the PC's address on the device's network
        // without asking the device.
        TransferHooks().pcAddress = [](std::string& address) {
            address = "127.0.0.1";
            return true;
        };
    }
    ~StopWaitingTest() override { TransferHooks().pcAddress = nullptr; }

    ui::MenuItem* Entry(TMainForm& window, const std::string& name) {
        ui::MenuItem* found = nullptr;
        std::function<void(const ui::Component&)> look = [&](const ui::Component& parent) {
            for (int i = 0; i < parent.ComponentCount() && found == nullptr; ++i) {
                auto* entry = dynamic_cast<ui::MenuItem*>(parent.ComponentAt(i));
                if (entry == nullptr) continue;
                if (entry->Name() == name) found = entry;
                else look(*entry);
            }
        };
        look(*window.MainMenu1);
        return found;
    }

    // A page the menu opens, whose own exchanges wait.
    Steps PageSteps(TMainForm& window, const char* entry, std::function<ui::Form*()> page) {
        Steps steps;
        steps.open = [this, &window, entry] {
            ui::MenuItem* item = Entry(window, entry);
            ASSERT_NE(item, nullptr) << entry;
            item->Click();
        };
        steps.window = page;
        steps.ready = [page] { return page() != nullptr && page()->Modal() && !snmpengine::ExchangeWaiting(); };
        return steps;
    }

    Steps StepsFor(TMainForm& window, Action action) {
        if (action == Action::opening || action == Action::pageSave) {
            Steps steps = PageSteps(window, "adPerformance1", [] { return FM_Performace; });
            if (action == Action::pageSave) steps.press = [] { FM_Performace->Bt_Apply_a->Click(); };
            steps.endText = [] {
                return FM_Performace->StatusBar->Visible() ? FM_Performace->StatusBar->SimpleText() : std::string();
            };
            steps.timeoutMs = 100000;  // the page's exchanges
            return steps;
        }
        if (action == Action::fileFirstStep) {
            Steps steps = PageSteps(window, "tUpdate2", [] { return FM_CfgFile; });
            steps.press = [this] {
                Dialogs().ExpectBox("ERROR", CfgFailText, ui::Answer::Ok);
                FM_CfgFile->Ed_SaveFile->SetText(temp_.Path() + "/saved.dcf");
                FM_CfgFile->Bt_Upload->Click();
            };
            steps.endText = [] { return FM_CfgFile->StatusBar->Message(); };
            steps.timeoutMs = 100000;  // the write of the server's address and the file's name
            return steps;
        }
        return GenericSteps();
    }

    // A generic view over the device's LAN address group, its request given
    // a 50-second time-out (a page's longer waits are like it): the Set of
    // its second row, ticked and typed.
    Steps GenericSteps() {
        Steps steps;
        steps.timeoutMs = 50000;
        steps.open = [this, timeout = steps.timeoutMs] {
            generic_ = std::make_unique<TConfigForm>(nullptr);
            auto* request = new VkSNMPRequest2Edits(generic_.get());
            request->request.vars = VkSNMPVarList(VarsLanAddress, MVT_SV, 0);
            request->request.timeout = timeout / 10;
            view_ = generic_->SetEditorRequest(request);
            generic_->ShowModal();  // the window reads when it shows
            view_ = nullptr;
            generic_.reset();
        };
        steps.window = [this] { return generic_.get(); };
        steps.ready = [this] {
            return generic_ != nullptr && generic_->Modal() && view_->MsgPanel->Memo->LineCount() > 0 &&
                   !view_->Request->busy;
        };
        steps.press = [this] {
            UISnmpVar& row = view_->EditsPanel->Rows.at(1);
            row.check->SetChecked(true);
            dynamic_cast<ui::Edit*>(row.control)->SetText("255.255.0.0");
            view_->Buttons->SetCheckedButton->Click();
        };
        steps.endText = [this] {
            const ui::Memo& memo = *view_->MsgPanel->Memo;
            return memo.LineCount() > 1 ? memo.Line(memo.LineCount() - 1) : std::string();
        };
        return steps;
    }

    os_test::ScopedEnv tftpPort_;
    std::unique_ptr<TConfigForm> generic_;
    TSNMPEditorPanel* view_ = nullptr;
};

TEST_P(StopWaitingTest, TheWaitEndsAtOnceNothingMoreIsSentAndTheEndNamesIt) {
    const Case c = GetParam();
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    ASSERT_TRUE(RunUntil([&] { return window.MainStatusBar->SimpleText().rfind(kAnswered, 0) == 0; }, 30000));
    ASSERT_TRUE(StopProbeAndPoll(window));
    // A wait the user stops lasts as long as it would with a real device; one
    // the probe ends lasts as long as the probe needs to find the silence:
    // the device's clock runs three times the module's own, so that the probe
    // (its timer on the module's clock) and the wait it ends stay far apart
    // on a busy machine.
    if (c.way == Way::probeSilent) os::SetDeviceTimeScale(os::TimeScale() * 3);
    const Steps steps = StepsFor(window, c.kind);

    Seen seen;
    auto fallSilent = [&] {
        ASSERT_TRUE(sim_.Control(c.silence).ok);
        seen.silenced = true;
    };
    // The wait ended is the one under way when Stop was pressed, or the one
    // that ended with the device known silent (the probe's completion ended
    // it: the status line and the lamps then tell whether it was the probe).
    snmpengine::SetWaitHandler([&](const snmpengine::ExchangeWait& wait) {
        if (seen.silenced && wait.waiting && seen.waitEnded == 0) {
            seen.waitBegan = os::TickCount();
            // The probe's timer runs during waits, as it always does.
            if (c.way == Way::probeSilent) window.LedStatus->SetEnabled(true);
        }
        if (seen.silenced && !wait.waiting) seen.anyEnded = true;
        const bool ended = c.way == Way::stopPressed ? seen.triggeredAt != 0 : DeviceKnownSilent();
        if (seen.silenced && !wait.waiting && seen.waitEnded == 0 && ended) {
            seen.waitEnded = os::TickCount();
            seen.statusAtEnd = window.MainStatusBar->SimpleText();
            seen.powerAtEnd = window.LED_Power->BrushColor();
            if (c.way == Way::probeSilent) {
                seen.triggeredAt = seen.waitEnded;
                seen.requestedAtTrigger = snmpengine::Tally().requested;
                window.ProbeRequest->enabled = false;  // no probe after it is counted
            }
        }
        window.DeviceWaitNotice->Follow(wait);
    });
    if (!steps.press) fallSilent();

    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Pressed once a wait for the silent device is under way: the notice
        // may still show after the page's load (it goes only after a quiet
        // second), and a press between two waits only takes it away.
        if (c.way == Way::stopPressed && seen.silenced && seen.waitBegan != 0 && seen.triggeredAt == 0 &&
            window.DeviceWaitNotice->Showing()) {
            seen.requestedAtTrigger = snmpengine::Tally().requested;
            seen.triggeredAt = os::TickCount();
            // As the window system delivers it, so that a modal page would block it.
            QWidget* stop = window.DeviceWaitNotice->Btn_Stop->Widget();
            QTest::mouseClick(stop->window()->windowHandle(), Qt::LeftButton, {},
                              stop->mapTo(stop->window(), stop->rect().center()));
            return;
        }
        if (!steps.ready()) return;
        if (steps.press && !seen.pressed) {
            seen.pressed = true;
            fallSilent();
            QTimer::singleShot(0, [&] {
                steps.press();
                seen.done = true;
            });
            return;
        }
        if ((steps.press && !seen.done) || !seen.anyEnded) return;
        seen.endText = steps.endText();
        if (!seen.endText.empty()) steps.window()->Close();
    });
    watch.start(10);
    steps.open();
    watch.stop();
    InstallDeviceWaitNotice(window.DeviceWaitNotice.get());

    ASSERT_NE(seen.waitBegan, 0u) << "the action waited for the silent device";
    ASSERT_NE(seen.triggeredAt, 0u) << "the wait was ended";
    ASSERT_NE(seen.waitEnded, 0u);
    if (c.way == Way::stopPressed) {
        EXPECT_LT(seen.waitEnded - seen.triggeredAt, 1000u) << "the wait ended within a second of the press";
    } else {
        EXPECT_LT(seen.waitEnded - seen.waitBegan, static_cast<uint64_t>(os::DeviceTimeout(steps.timeoutMs)))
            << "the probe ended the wait before its own time-out";
        EXPECT_EQ(seen.statusAtEnd, MessageText(-405)) << "the status line said it while the action waited";
        EXPECT_EQ(seen.powerAtEnd, kLedBlack) << "the lamps were dark while the action waited";
    }
    EXPECT_EQ(snmpengine::Tally().requested, seen.requestedAtTrigger) << "nothing was sent after the stopped exchange";
    EXPECT_TRUE(DeviceKnownSilent()) << window.MainStatusBar->SimpleText();
    EXPECT_NE(seen.endText.find(c.endNames), std::string::npos) << seen.endText;
    for (const char* success : {"OK", "Ok!", "Success", "success"})
        EXPECT_EQ(seen.endText.find(success), std::string::npos) << seen.endText;
    ASSERT_TRUE(sim_.Control("up").ok);
}

// The Configuration File page's save: its notice reads the device first,
// then the chain writes the server's address and the file's name. Stopped
// during that read, the chain sends nothing more; with the read answered, the
// probe ends the write's wait.
INSTANTIATE_TEST_SUITE_P(
    Actions, StopWaitingTest,
    ::testing::Values(
        Case{"opening Performance", Action::opening, Way::stopPressed, "not read, from Advanced Wireless Settings on"},
        Case{"opening Performance", Action::opening, Way::probeSilent, "not read, from Advanced Wireless Settings on"},
        Case{"Performance's Save", Action::pageSave, Way::stopPressed, "may or may not have taken"},
        Case{"Performance's Save", Action::pageSave, Way::probeSilent, "may or may not have taken"},
        Case{"Configuration File's save", Action::fileFirstStep, Way::stopPressed, "no file was moved"},
        Case{"Configuration File's save", Action::fileFirstStep, Way::probeSilent, "may or may not have taken", "drop 100000 after 1"},
        Case{"a generic view's Set", Action::genericSet, Way::stopPressed, "may or may not have taken"},
        Case{"a generic view's Set", Action::genericSet, Way::probeSilent, "may or may not have taken"}));

}  // namespace
