// A page's wait for a device that has just fallen silent ends within a
// second of either way out: the user presses the notice's "Stop waiting",
// or the main window's probe, going on during the wait, finds the device
// silent (the lamps and the status line say so while the page still waits).
// Either way nothing is sent after the stopped exchange and the page's text
// names the silence, never a success. Over {opening a page, a page's Save}.

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <string>

#include "library/common/messages.h"
#include "library/snmp/netsnmp_engine.h"
#include "pages/all_pages.h"
#include "pages/wireless/performance_page.h"
#include "platform/os/clock.h"
#include "platform/ui/button.h"
#include "platform/ui/main_menu.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/timer.h"
#include "shell/device_liveness.h"
#include "shell/device_wait_notice.h"
#include "shell/led_rules.h"
#include "shell/main_form.h"
#include "tests/shell/main_window_fixture.h"

namespace {

constexpr char kAnswered[] = "Get: (ZuDUZU++) Ok!. Receive at ";
constexpr int kPageTimeoutMs = 100000;  // Performance's exchanges

enum class Way { stopPressed, probeSilent };

struct Case {
    const char* action;
    bool save;  // the page's Save, else its opening
    Way way;
    const char* endNames;  // what the page's text says at the end
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.action << (c.way == Way::stopPressed ? ", Stop waiting pressed" : ", the probe finds it silent");
}

class StopWaitingTest : public shell_test::MainWindowFixture, public ::testing::WithParamInterface<Case> {
protected:
    StopWaitingTest() { RegisterAllPages(); }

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
};

// What the watch saw of the wait that was ended.
struct Seen {
    uint64_t waitBegan = 0, triggeredAt = 0, waitEnded = 0;
    uint64_t requestedAtTrigger = 0;
    std::string statusAtEnd;
    ui::Color powerAtEnd = kLedGreen;
    std::string pageText;
    bool silenced = false, pressed = false, done = false;
};

TEST_P(StopWaitingTest, TheWaitEndsAtOnceNothingMoreIsSentAndTheEndNamesIt) {
    const Case c = GetParam();
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    ASSERT_TRUE(RunUntil([&] { return window.MainStatusBar->SimpleText().rfind(kAnswered, 0) == 0; }, 30000));
    window.LedStatus->SetEnabled(false);
    window.Timer1->SetEnabled(false);
    ASSERT_TRUE(RunUntil([] { return snmpengine::OutstandingCount() == 0; }));
    ShortenDeviceTimeouts();

    Seen seen;
    auto fallSilent = [&] {
        ASSERT_TRUE(sim_.Control("down").ok);
        seen.silenced = true;
        if (c.way == Way::probeSilent) window.LedStatusTimer(nullptr);  // the probe is on its way
    };
    snmpengine::SetWaitHandler([&](const snmpengine::ExchangeWait& wait) {
        if (seen.silenced && wait.waiting && seen.waitBegan == 0) seen.waitBegan = os::TickCount();
        if (seen.silenced && !wait.waiting && seen.waitEnded == 0) {
            seen.waitEnded = os::TickCount();
            seen.statusAtEnd = window.MainStatusBar->SimpleText();
            seen.powerAtEnd = window.LED_Power->BrushColor();
            if (c.way == Way::probeSilent && seen.triggeredAt == 0) {
                seen.triggeredAt = seen.waitEnded;  // the probe's completion ended it
                seen.requestedAtTrigger = snmpengine::Tally().requested;
                window.ProbeRequest->enabled = false;  // no probe after it is counted
            }
        }
        window.DeviceWaitNotice->Follow(wait);
    });
    if (!c.save) fallSilent();

    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        TFM_Performace* page = FM_Performace;
        if (c.way == Way::stopPressed && seen.silenced && seen.triggeredAt == 0 && window.DeviceWaitNotice->Showing()) {
            seen.requestedAtTrigger = snmpengine::Tally().requested;
            seen.triggeredAt = os::TickCount();
            // As the window system delivers it, so that a modal page would block it.
            QWidget* stop = window.DeviceWaitNotice->Btn_Stop->Widget();
            QTest::mouseClick(stop->window()->windowHandle(), Qt::LeftButton, {},
                              stop->mapTo(stop->window(), stop->rect().center()));
            return;
        }
        if (page == nullptr || !page->Modal() || snmpengine::ExchangeWaiting()) return;
        if (c.save && !seen.pressed) {
            seen.pressed = true;
            fallSilent();
            QTimer::singleShot(0, [&] {
                if (FM_Performace != nullptr) FM_Performace->Bt_Apply_a->Click();
                seen.done = true;
            });
            return;
        }
        if ((c.save && !seen.done) || seen.waitEnded == 0 || !page->StatusBar->Visible()) return;
        seen.pageText = page->StatusBar->SimpleText();
        page->Close();
    });
    watch.start(10);
    ui::MenuItem* entry = Entry(window, "adPerformance1");
    ASSERT_NE(entry, nullptr);
    entry->Click();
    watch.stop();
    InstallDeviceWaitNotice(window.DeviceWaitNotice.get());

    ASSERT_NE(seen.waitBegan, 0u) << "the action waited for the silent device";
    ASSERT_NE(seen.triggeredAt, 0u) << "the wait was ended";
    ASSERT_NE(seen.waitEnded, 0u);
    if (c.way == Way::stopPressed) {
        EXPECT_LT(seen.waitEnded - seen.triggeredAt, 1000u) << "the wait ended within a second of the press";
    } else {
        EXPECT_LT(seen.waitEnded - seen.waitBegan, static_cast<uint64_t>(os::DeviceTimeout(kPageTimeoutMs)))
            << "the probe ended the wait before its own time-out";
        EXPECT_EQ(seen.statusAtEnd, MessageText(-405)) << "the status line said it while the page waited";
        EXPECT_EQ(seen.powerAtEnd, kLedBlack) << "the lamps were dark while the page waited";
    }
    EXPECT_EQ(snmpengine::Tally().requested, seen.requestedAtTrigger) << "nothing was sent after the stopped exchange";
    EXPECT_TRUE(DeviceKnownSilent());
    EXPECT_NE(seen.pageText.find(c.endNames), std::string::npos) << seen.pageText;
    for (const char* success : {"OK", "Success", "success"})
        EXPECT_EQ(seen.pageText.find(success), std::string::npos) << seen.pageText;
    ASSERT_TRUE(sim_.Control("up").ok);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, StopWaitingTest,
    ::testing::Values(Case{"opening Performance", false, Way::stopPressed, "The device does not answer"},
                      Case{"opening Performance", false, Way::probeSilent, "The device does not answer"},
                      Case{"Performance's Save", true, Way::stopPressed, "may or may not have taken"},
                      Case{"Performance's Save", true, Way::probeSilent, "may or may not have taken"}));

}  // namespace
