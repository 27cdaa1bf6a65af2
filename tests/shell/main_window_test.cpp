// The main window against the simulated access point: start-up, the lamps
// and the status line, the poll, the menu and its pages, Save and Activate,
// Discard Changes and the waiting dialog. Time runs 20 times faster.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "library/common/messages.h"
#include "library/snmp_binding/global_session.h"
#include "library/snmp/netsnmp_engine.h"
#include "library/snmp_binding/request.h"
#include "library/snmp_binding/request_to_edits.h"
#include "platform/os/clock.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/main_menu.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/timer.h"
#include "shell/command_follow.h"
#include "shell/command_write.h"
#include "shell/device_liveness.h"
#include "shell/device_wait_notice.h"
#include "shell/instance_guard.h"
#include "shell/main_form.h"
#include "shell/mib_tables.h"
#include "library/snmp/netsnmp_engine.h"
#include "shell/device_wait_notice.h"
#include "shell/main_window_vars.h"
#include "shell/mib_root.h"
#include "shell/page_openers.h"
#include "shell/startup_failure.h"
#include "shell/waiting_form.h"
#include "tests/platform/os/test_support.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/library/snmp/snmpd_agent.h"
#include "tests/shell/main_window_fixture.h"
#include "tests/shell/startup_test_support.h"
#include "tests/support/sim_process.h"

namespace {


constexpr char kSuccessPrefix[] = "Get: (ZuDUZU++) Ok!. Receive at ";

// What the waiting dialog of a device command showed while it was open.
struct DialogSeen {
    std::string firstCount;
    bool sendReboot = true;
    std::string notice;
    std::string powerNotice;
};

class MainWindowTest : public shell_test::MainWindowFixture {
protected:
    void Control(const std::string& command) {
        if (support::SilencesDevice(command)) ShortenDeviceTimeouts();
        if (support::RestoresDevice(command)) RestoreDeviceTimeouts();
        Arrange(command);
    }

    // A control command that leaves the device command unanswered (sets
    // lose, quietrestart), given without shortening the device's clock:
    // every exchange the device answers (the probe, the poll, the restart
    // wait's reads) keeps its whole time-out, which a busy simulator never
    // reaches; the command's own request waits what the test gave it.
    void Arrange(const std::string& command) {
        support::ControlReply reply = sim_.Control(command);
        EXPECT_TRUE(reply.ok) << command << ": " << reply.error;
    }

    std::vector<std::string> SetLines() {
        std::vector<std::string> sets;
        for (const std::string& line : sim_.Control("log").lines)
            if (line.rfind("SET ", 0) == 0) sets.push_back(line);
        return sets;
    }

    // Waits (real time) until the lamp has shown both colours.
    bool Blinks(const ui::Shape& lamp) {
        bool green = false;
        bool black = false;
        RunUntil([&] {
            green = green || (lamp.Visible() && lamp.BrushColor() == kLedGreen);
            black = black || (lamp.Visible() && lamp.BrushColor() == kLedBlack);
            return green && black;
        });
        return green && black;
    }

    // Clicks the entry and runs the loop until the command has ended: its
    // waiting dialog came and went, or `ended` holds (a box was shown). What
    // the dialog showed is copied while it shows.
    DialogSeen ClickAndWatchTheDialog(TMainForm& window, const std::string& entry,
                                      const std::function<bool()>& ended = [] { return false; });

    bool Answered(TMainForm& window) {
        return RunUntil([&] { return window.MainStatusBar->SimpleText().rfind(kSuccessPrefix, 0) == 0; });
    }
    // The window's probe was answered and its power lamp lit.
    bool Lit(TMainForm& window) {
        return Answered(window) && RunUntil([&] { return window.LED_Power->BrushColor() == kLedGreen; });
    }
};

// The menu entries that open pages, in menu order. Each opens the page
// registered under its own name (the pages live above the shell).
const char* const kPageEntries[] = {
    "Information1",
    "hWirelessBand1",
    "hLan1",
    "adPerformance1",
    "Mac1",
    "WLANPartition1",
    "Ad_MultiSSID",
    "DHCPServer1",
    "Intrusion1",
    "Scheduling1",
    "QosSetting1",
    "VlanSetting1",
    "mniAPArray1",
    "WebRedirection1",
    "ARPSpoofingPreventionSettings1",
    "mniLocalRADIUSServer1",
    "mniTrafficControl1",
    "tAdmin2",
    "tSystem2",
    "Firmware1",
    "Time",
    "tUpdate2",
    "stDeviceInfo2",
    "Client1",
    "WDSInformation1",
    "Ethernet1",
    "WLAN1",
    "ViewLog1",
    "LogSettings1",
};

ui::MenuItem* Entry(TMainForm& window, const std::string& name) {
    return dynamic_cast<ui::MenuItem*>(window.FindComponent(name));
}

// Clicks the entry and runs the loop until the command has ended: its
// waiting dialog came and went, or a box was shown. What the dialog showed is
// copied while it shows.
DialogSeen MainWindowTest::ClickAndWatchTheDialog(TMainForm& window, const std::string& entry,
                                                  const std::function<bool()>& ended) {
    DialogSeen seen;
    bool shown = false;
    ui::Timer watcher(nullptr);
    watcher.SetInterval(1);
    watcher.OnTimer = [&](ui::Component*) {
        if (FM_Waiting == nullptr || !FM_Waiting->Modal()) return;  // shown as its caller set it
        shown = true;
        if (seen.firstCount.empty()) seen.firstCount = FM_Waiting->La_Time->Caption();
        seen.sendReboot = FM_Waiting->SendReboot;
        seen.notice = FM_Waiting->Label2->Caption();
        seen.powerNotice = FM_Waiting->Label3->Caption();
    };
    watcher.SetEnabled(true);
    Entry(window, entry)->Click();
    EXPECT_TRUE(RunUntil([&] { return (shown && FM_Waiting == nullptr) || ended(); }, 60000))
        << "the command did not end";
    return seen;
}

std::string CommandSet(int apply, int discard) {
    const std::string root = MibDeviceRoot;
    return root + ".4.2.3.0=integer:" + std::to_string(apply) + " " + root +
           ".4.2.4.0=integer:" + std::to_string(discard) + " " + root + ".4.2.1.0=integer:0";
}

}  // namespace

TEST_F(MainWindowTest, StartsAgainstTheDeviceWithItsCaptionPictureAndLamps) {
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    EXPECT_EQ(window.Caption(), "VAP-7720 : 127.0.0.1");
    EXPECT_EQ(window.DeviceAddress, "127.0.0.1");
    EXPECT_EQ(window.LogDir, temp_ / "VAP-7720");
    EXPECT_EQ(window.ClientWidth(), 498);
    EXPECT_EQ(window.ClientHeight(), 97 + 19);
    EXPECT_TRUE(window.Image2->HasPicture());
    struct Place {
        ui::Shape* lamp;
        int left, top, width, height;
    } const places[] = {{window.LED_APstatus, 224, 39, 6, 6},
                        {window.LED_24GLan, 224, 47, 6, 6},
                        {window.LED_Power, 224, 55, 6, 6},
                        {window.LED_5GLan, 639, 23, 13, 9}};
    for (const Place& p : places) {
        EXPECT_EQ(p.lamp->Left(), p.left) << p.lamp->Name();
        EXPECT_EQ(p.lamp->Top(), p.top) << p.lamp->Name();
        EXPECT_EQ(p.lamp->Width(), p.width) << p.lamp->Name();
        EXPECT_EQ(p.lamp->Height(), p.height) << p.lamp->Name();
        EXPECT_EQ(p.lamp->Type(), ui::ShapeType::Circle);
        EXPECT_FALSE(p.lamp->HasPen());
    }
    EXPECT_EQ(window.Ed_SysIpaddress->Text(), sim_.Control("get " + std::string(MibDeviceRoot) +
                                                           ".5.1.2.1.1.2.1").lines.at(0));
    window.Show();
    ASSERT_TRUE(Answered(window));
    // The picture of the window shows every lamp lit.
    ASSERT_TRUE(RunUntil([&] {
        return window.LED_Power->BrushColor() == kLedGreen && window.LED_APstatus->BrushColor() == kLedGreen &&
               window.LED_24GLan->BrushColor() == kLedGreen;
    }));
    if (const char* picture = std::getenv("VAP_MAIN_WINDOW_PICTURE"))
        window.Widget()->window()->grab().save(QString::fromLocal8Bit(picture));
}

TEST_F(MainWindowTest, TheFilePagesFindThePcAddressFromTheMainWindowsDeviceAddress) {
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    ui::Edit target(&window);
    // The loopback interface (127.0.0.1/8) lies in a device network 127.0.0.0/8.
    window.IPAddressEdit->SetText("127.0.0.9");
    window.SubMaskEdit->SetText("255.0.0.0");
    EXPECT_TRUE(TMainForm::GetPCIPAddress(&target));
    EXPECT_EQ(target.Text(), "127.0.0.1");
    EXPECT_EQ(NetworkAddress("127.0.0.9", "255.0.0.0"), "127.0.0.0");
}

TEST_F(MainWindowTest, LampsFollowTheLedModesWhileTheDeviceAnswers) {
    ASSERT_TRUE(started_);
    Control("leds 1 1 1");
    TMainForm& window = StartMainWindow();
    ASSERT_TRUE(Answered(window));
    EXPECT_TRUE(Blinks(*window.LED_24GLan));
    EXPECT_TRUE(Blinks(*window.LED_5GLan));
    EXPECT_EQ(window.LED_Power->BrushColor(), kLedGreen);
    EXPECT_EQ(window.LED_APstatus->BrushColor(), kLedGreen);
    EXPECT_TRUE(window.LED_APstatus->Visible());

    Control("leds 1 1 0");
    EXPECT_TRUE(RunUntil([&] { return !window.LED_APstatus->Visible(); }));
    EXPECT_EQ(window.LED_Power->BrushColor(), kLedGreen);

    Control("leds 0 1 1");
    EXPECT_TRUE(RunUntil([&] { return !window.LED_24GLan->Visible() && window.LED_APstatus->Visible(); }));
}

TEST_F(MainWindowTest, ADeviceThatStopsAnsweringTurnsEveryLampBlackUntilItAnswersAgain) {
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    ASSERT_TRUE(Answered(window));
    Control("down");
    const std::string timedOut = MessageText(-405);  // the request-timed-out text
    ASSERT_TRUE(RunUntil([&] { return window.MainStatusBar->SimpleText() == timedOut; }))
        << window.MainStatusBar->SimpleText();
    EXPECT_FALSE(DeviceOnline);
    for (ui::Shape* lamp : {window.LED_Power, window.LED_APstatus, window.LED_24GLan, window.LED_5GLan}) {
        EXPECT_EQ(lamp->BrushColor(), kLedBlack) << lamp->Name();
        EXPECT_TRUE(lamp->Visible()) << lamp->Name();
    }
    Control("up");
    EXPECT_TRUE(Answered(window)) << window.MainStatusBar->SimpleText();
    EXPECT_TRUE(DeviceOnline);
    EXPECT_TRUE(RunUntil([&] { return window.LED_Power->BrushColor() == kLedGreen; }));
}

// The notice as the user sees it, for the documentation (with
// VAP_PAGE_PICTURE_DIR set).
void SaveNoticePicture(TFM_DeviceWait& notice) {
    const char* folder = std::getenv("VAP_PAGE_PICTURE_DIR");
    if (folder == nullptr) return;
    notice.Widget()->repaint();
    EXPECT_TRUE(notice.Widget()->window()->grab().save(QString(folder) + "/device-wait-notice.png"));
}

// A page's synchronous read that got no answer. One that waited the
// probe's whole wait tells the whole module at once, before the probe's own
// time-out: the lamps go dark and the status line says the device does not
// answer. A shorter one (ten seconds) tells too little: the device is still
// taken to answer, and the probe, asked at once (its timer's next tick is
// minutes away), finds it silent within its own wait. While a read waits,
// the notice names the device and the longest wait, and the main status line
// says the module waits for the device, not the last probe's "Ok". The next
// answered probe lights the lamps again.
TEST_F(MainWindowTest, AnUnansweredReadShowsTheDeviceSilentOnlyAfterTheProbesWait) {
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    ASSERT_TRUE(Lit(window));
    window.Timer1->SetEnabled(false);
    window.LedStatus->SetInterval(3600000);  // a probe goes only when asked
    ASSERT_TRUE(RunUntil([&] { return window.LedStatus->Enabled() && snmpengine::OutstandingCount() == 0; }));
    Control("down");
    struct Row {
        const char* label;
        int timeout;  // hundredths of a second, before the device clock scales it
        bool silentAtOnce;
    } const rows[] = {{"ten seconds", 1000, false}, {"the probe's whole wait", kProbeTimeout, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        NoteProbeOutcome(true);  // the device is believed to answer
        window.LED_Power->SetBrushColor(kLedGreen);
        bool noticeShown = false;
        std::string noticeText, statusWhileWaiting;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!window.DeviceWaitNotice->Showing()) return;
            if (!noticeShown) SaveNoticePicture(*window.DeviceWaitNotice);
            noticeShown = true;
            noticeText = window.DeviceWaitNotice->La_Waiting->Caption() + " " + window.DeviceWaitNotice->La_Bound->Caption();
            statusWhileWaiting = window.MainStatusBar->SimpleText();
        });
        watch.start(10);
        VkSNMPRequest read;
        read.vars = VkSNMPVarList(VarsFirmwareVersion, SVT_SV, 0);
        read.timeout = row.timeout;
        read.retries = 0;
        bool ok = true;
        read.GetSync(ok, true);
        watch.stop();
        EXPECT_FALSE(ok);
        EXPECT_TRUE(noticeShown) << "the wait was noticed";
        EXPECT_EQ(noticeText, DeviceWaitText("127.0.0.1") + " " + DeviceWaitBoundText(os::DeviceTimeout(row.timeout * 10)));
        EXPECT_EQ(statusWhileWaiting.rfind(DeviceWaitText("127.0.0.1") + " (at most ", 0), 0u) << statusWhileWaiting;
        EXPECT_EQ(DeviceKnownSilent(), row.silentAtOnce);
        if (row.silentAtOnce) {
            EXPECT_EQ(window.LED_Power->BrushColor(), kLedBlack);
            EXPECT_EQ(window.MainStatusBar->SimpleText().rfind("The device does not answer: a request got no answer at ", 0), 0u)
                << window.MainStatusBar->SimpleText();
        } else {
            EXPECT_EQ(window.LED_Power->BrushColor(), kLedGreen);
            EXPECT_EQ(window.MainStatusBar->SimpleText().find("does not answer"), std::string::npos);
            EXPECT_TRUE(RunUntil([] { return DeviceKnownSilent(); })) << "the probe asked at once found it silent";
            EXPECT_EQ(window.MainStatusBar->SimpleText(), MessageText(VK_ERR_TIMEOUT));
        }
        EXPECT_TRUE(RunUntil([&] { return !window.DeviceWaitNotice->Showing(); })) << "the notice goes after the wait";
    }
    Control("up");
    window.LedStatus->SetInterval(2000);
    window.LedStatus->SetEnabled(true);
    EXPECT_TRUE(Answered(window));
    EXPECT_TRUE(RunUntil([&] { return window.LED_Power->BrushColor() == kLedGreen; }));
    EXPECT_FALSE(DeviceKnownSilent());
}

// An asynchronous exchange (a page's walk, a transfer command) left
// unanswered for the probe's whole wait tells the module as soon as its own
// time-out has passed: when
// its completion runs the device is already known silent, the lamps are dark
// and the status line says so; no probe had to find it (the probe is off).
TEST_F(MainWindowTest, AnUnansweredAsynchronousExchangeMakesTheDeviceSilentAtOnce) {
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    ASSERT_TRUE(Lit(window));
    ASSERT_TRUE(StopProbeAndPoll(window));  // no probe finds the silence
    ASSERT_FALSE(DeviceKnownSilent());
    Control("down");
    VkSNMPRequest read;
    read.vars = VkSNMPVarList(VarsFirmwareVersion, SVT_SV, 0);
    read.timeout = kProbeTimeout;  // it waits the probe's whole wait
    read.retries = 0;
    bool done = false;
    bool failed = false;
    bool silent = false;
    ui::Color lamp = kLedGreen;
    std::string status;
    read.GetAsync(
        [&](void*, VkSNMPError* result, VkSNMPVarList*) {
            done = true;
            failed = result != nullptr && result->code != 0;
            silent = DeviceKnownSilent();
            lamp = window.LED_Power->BrushColor();
            status = window.MainStatusBar->SimpleText();
        },
        nullptr, true);
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_TRUE(failed);
    EXPECT_TRUE(silent) << "known silent when the exchange's own completion runs";
    EXPECT_EQ(lamp, kLedBlack);
    EXPECT_EQ(status.rfind("The device does not answer: a request got no answer at ", 0), 0u) << status;
    Control("up");
    window.LedStatus->SetEnabled(true);
    EXPECT_TRUE(Answered(window));
    EXPECT_TRUE(RunUntil([] { return !DeviceKnownSilent(); }));
}

// The notice's "Stop waiting" (a click on it, Escape, or the notice's close
// box) ends the wait at once: the read fails as unanswered, the device (which
// answered nothing since the read was sent) is known silent and the lamps say
// so. A click elsewhere meanwhile is held until the wait has ended, then
// delivered.
TEST_F(MainWindowTest, StopWaitingOnTheNoticeEndsTheWaitAtOnceWhileInputElsewhereWaits) {
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    ASSERT_TRUE(Answered(window));
    ASSERT_TRUE(StopProbeAndPoll(window));  // no probe finds the silence first
    ui::Form elsewhere(nullptr);
    elsewhere.SetClientSize(200, 60);
    auto* button = new ui::Button(&elsewhere);
    button->SetBounds(10, 10, 100, 25);
    int clicks = 0;
    bool clickedWhileWaiting = false;
    button->OnClick = [&](ui::Component*) {
        ++clicks;
        clickedWhileWaiting = clickedWhileWaiting || snmpengine::ExchangeWaiting();
    };
    ShowActive(elsewhere);
    const struct {
        const char* name;
        std::function<void(TFM_DeviceWait&)> press;
    } ways[] = {
        {"click", [](TFM_DeviceWait& notice) { QTest::mouseClick(notice.Btn_Stop->Widget(), Qt::LeftButton); }},
        {"Escape", [](TFM_DeviceWait& notice) { QTest::keyClick(notice.Btn_Stop->Widget(), Qt::Key_Escape); }},
        {"close box", [](TFM_DeviceWait& notice) { notice.Widget()->close(); }},
    };
    Control("down");
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        NoteProbeOutcome(true);  // the device is believed to answer
        window.LedBlinkTimer(nullptr);
        clicks = 0;
        uint64_t pressedAt = 0;
        bool noticeApart = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (pressedAt != 0 || !window.DeviceWaitNotice->Showing()) return;
            noticeApart = !window.DeviceWaitNotice->Widget()->frameGeometry().intersects(window.Widget()->frameGeometry());
            QTest::mouseClick(button->Widget(), Qt::LeftButton);  // held until the wait ends
            pressedAt = os::TickCount();
            way.press(*window.DeviceWaitNotice);
        });
        watch.start(10);
        VkSNMPRequest read;
        read.vars = VkSNMPVarList(VarsFirmwareVersion, SVT_SV, 0);
        read.timeout = static_cast<int32_t>(3000 / os::DeviceTimeScale());  // thirty seconds
        bool ok = true;
        read.GetSync(ok, true);
        const uint64_t endedAt = os::TickCount();
        watch.stop();
        ASSERT_NE(pressedAt, 0u) << "the notice showed and was pressed";
        EXPECT_TRUE(noticeApart) << "the notice leaves the main window's lamps and status line in sight";
        EXPECT_LT(endedAt - pressedAt, 1000u) << "the wait ended at once";
        EXPECT_FALSE(ok);
        EXPECT_EQ(read.Failure().code, VK_ERR_TIMEOUT) << "it ended as unanswered";
        EXPECT_TRUE(DeviceKnownSilent());
        EXPECT_EQ(window.LED_Power->BrushColor(), kLedBlack);
        EXPECT_EQ(window.MainStatusBar->SimpleText().rfind("The device does not answer: a request got no answer at ", 0),
                  0u) << window.MainStatusBar->SimpleText();
        EXPECT_FALSE(window.DeviceWaitNotice->Showing());
        EXPECT_TRUE(RunUntil([&] { return clicks == 1; })) << "the held click is delivered after the wait";
        EXPECT_FALSE(clickedWhileWaiting);
    }
    Control("up");
}

// A stopped wait counts as one the device left unanswered: it makes the
// device known silent unless the device answered anything since that
// exchange was sent, whatever the exchange's own time-out (ten seconds here,
// too short to tell by itself). Stopped while the probe is being answered
// (the read went where nothing answers), the device stays answering: the
// lamps stay lit, and the status line, which said meanwhile that the module
// waits (not the probe's "Ok" that came during the wait), shows the probe's
// answer again. Stopped while nothing answers, it is silent at once, until a
// probe is answered again.
TEST_F(MainWindowTest, AStoppedWaitMakesTheDeviceSilentOnlyWhenNothingAnsweredSince) {
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    ASSERT_TRUE(Lit(window));
    window.Timer1->SetEnabled(false);
    struct Row {
        const char* label;
        const char* address;  // of the read that is stopped
        bool probing;         // the probe goes on, answered, during the wait
        bool silentAfterStop;
    } const rows[] = {{"the probe answered meanwhile", "127.0.0.2", true, false},
                      {"nothing answered meanwhile", "127.0.0.1", false, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        ASSERT_TRUE(RunUntil([&] { return window.LedStatus->Enabled() && snmpengine::OutstandingCount() == 0; }));
        window.LedStatus->SetEnabled(row.probing);
        if (!row.probing) {
            ASSERT_TRUE(sim_.Control("down").ok);  // the read's own time-out stays ten seconds
        }
        uint64_t answeredBefore = 0;
        bool pressed = false;
        std::string statusWhileWaiting;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (pressed || !window.DeviceWaitNotice->Showing()) return;
            if (row.probing && snmpengine::Tally().answered == answeredBefore) return;  // no probe answered yet
            statusWhileWaiting = window.MainStatusBar->SimpleText();
            pressed = true;
            QTest::mouseClick(window.DeviceWaitNotice->Btn_Stop->Widget(), Qt::LeftButton);
        });
        watch.start(10);
        VkSNMPRequest read;
        read.vars = VkSNMPVarList(VarsFirmwareVersion, SVT_SV, 0);
        read.address = row.address;
        read.timeout = 1000;  // ten seconds
        answeredBefore = snmpengine::Tally().answered;
        bool ok = true;
        read.GetSync(ok, true);
        watch.stop();
        ASSERT_TRUE(pressed) << "the wait was stopped";
        EXPECT_EQ(read.Failure().code, VK_ERR_TIMEOUT) << "the stopped read ended unanswered";
        EXPECT_EQ(statusWhileWaiting.rfind(DeviceWaitText(row.address), 0), 0u) << statusWhileWaiting;
        EXPECT_EQ(DeviceKnownSilent(), row.silentAfterStop);
        EXPECT_EQ(window.LED_Power->BrushColor(), row.silentAfterStop ? kLedBlack : kLedGreen);
        if (!row.silentAfterStop) {
            EXPECT_EQ(window.MainStatusBar->SimpleText().rfind(kSuccessPrefix, 0), 0u) << window.MainStatusBar->SimpleText();
        }
        ASSERT_TRUE(sim_.Control("up").ok);
        window.LedStatus->SetEnabled(true);
        EXPECT_TRUE(RunUntil([] { return !DeviceKnownSilent(); })) << "a probe answered clears the silence";
        EXPECT_TRUE(Answered(window));
    }
}

// The probe goes on while a page waits, and one already on its way when a
// page's 100-s wait begins ends within its own wait (its two tries share 30
// seconds), not after a minute: when it finds no answer the lamps darken and
// the status line says so while the page still waits, and then the page's
// wait ends. Every device time-out is bounded at one and a half times the
// probe's wait, so that the read's own time-out would end the wait before a
// probe that waited 30 seconds for each try: a wait that ends with the device
// known silent was ended by the probe.
TEST_F(MainWindowTest, AProbeOnItsWayWhenAWaitBeginsEndsItWithinTheProbesWait) {
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    ASSERT_TRUE(Lit(window));
    ASSERT_TRUE(StopProbeAndPoll(window));
    Control("down");
    os::SetDeviceTimeScale(0.1);  // the probe's wait lasts three seconds
    os::SetLongestDeviceTimeout(os::DeviceTimeout(kProbeTimeout * 10) * 3 / 2);
    window.LedStatusTimer(nullptr);  // the probe is on its way when the read begins
    struct AtTheEnd {
        bool told = false;
        bool silent = false;
        std::string status;
        ui::Color power = 0;
    } atTheEnd;
    snmpengine::SetWaitHandler([&](const snmpengine::ExchangeWait& wait) {
        if (!wait.waiting && !atTheEnd.told) {
            atTheEnd = {true, DeviceKnownSilent(), window.MainStatusBar->SimpleText(), window.LED_Power->BrushColor()};
        }
        window.DeviceWaitNotice->Follow(wait);
    });
    VkSNMPRequest read;
    read.vars = VkSNMPVarList(VarsFirmwareVersion, SVT_SV, 0);
    read.timeout = 10000;  // a hundred seconds
    bool ok = true;
    read.GetSync(ok, true);
    InstallDeviceWaitNotice(window.DeviceWaitNotice.get());
    EXPECT_FALSE(ok);
    EXPECT_EQ(read.Failure().code, VK_ERR_TIMEOUT);
    ASSERT_TRUE(atTheEnd.told);
    EXPECT_TRUE(atTheEnd.silent) << "the probe ended the wait, not the read's own time-out";
    EXPECT_EQ(atTheEnd.status, MessageText(-405)) << "the probe's silence was said while the read waited";
    EXPECT_EQ(atTheEnd.power, kLedBlack);
    Control("up");
}

// The probe's time-out says nothing of a device that answered anything
// since the probe was sent: here the probe goes where nothing answers, a
// read is answered two seconds late after it, and the probe's time-out comes
// while a second read still waits for its late answer. The lamps stay lit,
// the device is not taken for silent, and the second read gets its answer.
TEST_F(MainWindowTest, TheProbesTimeOutAfterAnAnswerNeitherDarkensTheLampsNorEndsAWait) {
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    ASSERT_TRUE(Lit(window));
    window.Timer1->SetEnabled(false);
    ASSERT_TRUE(RunUntil([&] { return window.LedStatus->Enabled() && snmpengine::OutstandingCount() == 0; }));
    window.LedStatus->SetEnabled(false);
    os::SetDeviceTimeScale(0.1);  // the probe's wait lasts three seconds, a read's ten
    const int lateMs = 2000;
    ASSERT_TRUE(sim_.Control("delay " + std::to_string(static_cast<int>(lateMs / os::TimeScale()))).ok);
    window.ProbeRequest->address = "127.0.0.2";  // nothing answers there
    window.LedStatus->SetInterval(3600000);      // and no probe follows it
    window.LedStatusTimer(nullptr);
    bool everDark = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        everDark = everDark || DeviceKnownSilent() || window.LED_Power->BrushColor() == kLedBlack;
    });
    watch.start(5);
    for (const char* read : {"answered before the probe's time-out", "waiting when it comes"}) {
        SCOPED_TRACE(read);
        VkSNMPRequest late;
        late.vars = VkSNMPVarList(VarsFirmwareVersion, SVT_SV, 0);
        late.timeout = 10000;
        bool ok = false;
        late.GetSync(ok, true);
        EXPECT_TRUE(ok) << late.Failure().text;
    }
    watch.stop();
    EXPECT_TRUE(window.LedStatus->Enabled()) << "the probe's time-out came";
    EXPECT_FALSE(everDark);
    window.ProbeRequest->address = "127.0.0.1";
    ASSERT_TRUE(sim_.Control("delay 0").ok);
}

TEST_F(MainWindowTest, AProbeThatCannotBeSentCountsAsFailedAndTheProbingGoesOn) {
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    ASSERT_TRUE(Answered(window));
    ASSERT_TRUE(RunUntil([&] { return window.LedStatus->Enabled(); }));
    window.ProbeRequest->address = "no-such-host.invalid";
    window.LedStatusTimer(nullptr);
    EXPECT_EQ(window.MainStatusBar->SimpleText(), MessageText(VK_ERR_BAD_ADDRESS));
    EXPECT_FALSE(DeviceOnline);
    EXPECT_EQ(window.LED_Power->BrushColor(), kLedBlack);
    EXPECT_TRUE(window.LedStatus->Enabled());
    window.ProbeRequest->address = "127.0.0.1";
    EXPECT_TRUE(Answered(window));
}

TEST_F(MainWindowTest, ThePollClearsOnlyTheLanAddressAndTheLampsGoDarkWhenItStaysEmpty) {
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    ASSERT_TRUE(RunUntil([&] { return !window.IPAddressEdit->Text().empty(); }));
    const std::string deviceIp = window.Ed_SysIpaddress->Text();
    const std::string lanAddress = window.IPAddressEdit->Text();
    const std::string mask = window.SubMaskEdit->Text();
    ASSERT_FALSE(deviceIp.empty());
    // The address read goes unanswered from now on while the probe answers.
    window.LanAddressRequest->request.address = "127.0.0.2";
    ASSERT_TRUE(RunUntil([&] { return window.IPAddressEdit->Text().empty(); }));
    EXPECT_TRUE(window.SubMaskEdit->Text().empty());
    EXPECT_EQ(window.Ed_SysIpaddress->Text(), deviceIp);
    // A file page looking for the PC's address meanwhile still finds the
    // device's network as last read, also after later clearings that found
    // the edits empty.
    EXPECT_EQ(window.LanAddress(), lanAddress);
    EXPECT_EQ(window.SubnetMask(), mask);
    window.Timer1->SetEnabled(false);
    for (int tick = 0; tick < 14; ++tick) window.Timer1Timer(window.Timer1);
    EXPECT_EQ(window.LanAddress(), lanAddress);
    EXPECT_EQ(window.SubnetMask(), mask);
    window.Timer1->SetEnabled(true);
    EXPECT_TRUE(RunUntil([&] {
        return !window.LED_24GLan->Visible() && !window.LED_APstatus->Visible() &&
               window.LED_Power->BrushColor() == kLedGreen;
    }));
}

TEST_F(MainWindowTest, TheMenuShowsItsEntriesAndHidesTheHiddenOnes) {
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    const char* const shown[] = {"Home1", "Information1", "hWirelessBand1", "hLan1", "advanced2",
                                 "adPerformance1", "adFilter", "Mac1", "WLANPartition1", "Ad_MultiSSID",
                                 "DHCPServer1", "Intrusion1", "Scheduling1", "QosSetting1",
                                 "VlanSetting1", "mniAPArray1", "ARPSpoofingPreventionSettings1",
                                 "tools2", "tAdmin2", "tSystem2", "Firmware1", "Time", "tUpdate2",
                                 "Configuration1", "SaveandActivate1", "DiscardChanges1", "status2",
                                 "stDeviceInfo2", "Client1", "WDSInformation1", "stStats1", "Ethernet1",
                                 "WLAN1", "SystemLog", "ViewLog1", "LogSettings1", "Help", "About1"};
    const char* const hidden[] = {"WebRedirection1", "mniLocalRADIUSServer1", "mniTrafficControl1",
                                  "WirelessLan", "ACLManagement1", "Test11"};
    for (const char* name : shown) {
        ui::MenuItem* entry = Entry(window, name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_TRUE(entry->Visible()) << name;
    }
    for (const char* name : hidden) {
        ui::MenuItem* entry = Entry(window, name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_FALSE(entry->Visible()) << name;
    }
    EXPECT_EQ(Entry(window, "SaveandActivate1")->Caption(), "Save and Activate");
    EXPECT_TRUE(Entry(window, "mniAPArray1")->RadioItem());
}

TEST_F(MainWindowTest, AWirelessClientHidesTheArpSpoofingEntry) {
    ASSERT_TRUE(started_);
    Control("set " + std::string(MibDeviceRoot) + ".2.1.3.3.1.1.1.28.1 4");
    TMainForm& window = StartMainWindow();
    EXPECT_FALSE(window.ARPSpoofingPreventionSettings1->Visible());
}

TEST_F(MainWindowTest, EachPageEntryOpensWhatItsPageRegisteredAndNothingWithoutIt) {
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    std::vector<std::string> opened;
    auto click = [&](const std::string& name) {
        ui::MenuItem* entry = Entry(window, name);
        ASSERT_NE(entry, nullptr) << name;
        if (entry->Visible())
            entry->Click();
        else
            entry->OnClick(entry);  // what the entry would do, were it shown
    };
    std::vector<std::string> expected;
    for (const std::string name : kPageEntries) {
        click(name);  // nothing registered: nothing opens
        RegisterPageOpener(name, [&opened, name] { opened.push_back(name); });
        click(name);
        RegisterPageOpener(name, nullptr);
        expected.push_back(name);
    }
    // The Grouping page has no entry: its handler opens what "UserLimit" names.
    RegisterPageOpener("UserLimit", [&opened] { opened.push_back("UserLimit"); });
    window.UserLimitClick(&window);
    RegisterPageOpener("UserLimit", nullptr);
    expected.push_back("UserLimit");
    EXPECT_EQ(opened, expected);
}

TEST_F(MainWindowTest, ClosingTheWirelessPageReadsTheBandAgain) {
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    Control("clearlog");
    bool opened = false;
    RegisterPageOpener("hWirelessBand1", [&opened] { opened = true; });
    Entry(window, "hWirelessBand1")->Click();
    RegisterPageOpener("hWirelessBand1", nullptr);
    EXPECT_TRUE(opened);
    const std::string band = std::string(MibDeviceRoot) + ".2.1.3.3.1.1.1.34.1";
    int bandReads = 0;
    for (const std::string& line : sim_.Control("log").lines)
        if (line.rfind("GET ", 0) == 0 && line.find(band) != std::string::npos) ++bandReads;
    EXPECT_EQ(bandReads, 1);
}

// While the probe finds the device silent, the band is not read after the
// Wireless page (it would only wait out its time-out); once the probe is
// answered again it is.
TEST_F(MainWindowTest, WhileTheProbeFindsTheDeviceSilentTheBandIsNotReadAgain) {
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    ASSERT_TRUE(Answered(window));
    EXPECT_FALSE(DeviceKnownSilent());
    Control("down");
    ASSERT_TRUE(RunUntil([] { return DeviceKnownSilent(); }));
    RegisterPageOpener("hWirelessBand1", [] {});
    const int errorsBefore = window.BandRequest->request.ErrorCount();
    Entry(window, "hWirelessBand1")->Click();
    EXPECT_EQ(window.BandRequest->request.ErrorCount(), errorsBefore) << "the band read was sent";

    Control("up");
    ASSERT_TRUE(Answered(window));
    EXPECT_FALSE(DeviceKnownSilent());
    Control("clearlog");
    Entry(window, "hWirelessBand1")->Click();
    RegisterPageOpener("hWirelessBand1", nullptr);
    const std::string band = std::string(MibDeviceRoot) + ".2.1.3.3.1.1.1.34.1";
    int bandReads = 0;
    for (const std::string& line : sim_.Control("log").lines)
        if (line.rfind("GET ", 0) == 0 && line.find(band) != std::string::npos) ++bandReads;
    EXPECT_EQ(bandReads, 1);
}

// What is known of the device's liveness lives as long as the main window:
// a device silent from the start is known so once the probe's wait has
// passed, and nothing is known once the window is gone.
TEST_F(MainWindowTest, TheStartupReadsSilenceIsKnownAndForgottenWithTheWindow) {
    ASSERT_TRUE(started_);
    Control("down");
    DeviceOnline = true;  // as an earlier window in this process may leave it
    TMainForm& window = StartMainWindow();
    // The start-up's first read waits a second: the probe sent before it
    // finds the device silent within its own wait.
    EXPECT_TRUE(RunUntil([] { return DeviceKnownSilent(); }));
    // A device that never answered this window never shows a green lamp.
    ASSERT_TRUE(RunUntil([&] { return window.MainStatusBar->SimpleText() == MessageText(VK_ERR_TIMEOUT); }));
    EXPECT_FALSE(DeviceOnline);
    for (ui::Shape* lamp : {window.LED_Power, window.LED_APstatus, window.LED_24GLan, window.LED_5GLan})
        EXPECT_NE(lamp->BrushColor(), kLedGreen) << lamp->Name();
    delete MainForm;
    EXPECT_FALSE(DeviceKnownSilent());
}

TEST_F(MainWindowTest, SaveAndActivateSendsOneSetAndCountsTwentySteps) {
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    Control("clearlog");
    Dialogs().ExpectBox("OK", KindOf(DeviceCommand::SaveAndActivate).takenText, ui::Answer::Ok);
    DialogSeen seen = ClickAndWatchTheDialog(window, "SaveandActivate1");
    EXPECT_EQ(FM_Waiting, nullptr);
    EXPECT_EQ(seen.firstCount, "20");  // 20 steps, shown from the start
    EXPECT_FALSE(seen.sendReboot);
    EXPECT_EQ(seen.notice, "The device is activate...");
    EXPECT_EQ(seen.powerNotice, "Please DO NOT POWER OFF the device");
    std::vector<std::string> sets = SetLines();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_NE(sets[0].find(CommandSet(1, 0)), std::string::npos) << sets[0];
}

TEST_F(MainWindowTest, DiscardChangesSendsOneSetAndCountsFiftySteps) {
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    Control("clearlog");
    Dialogs().ExpectBox("OK", KindOf(DeviceCommand::DiscardChanges).takenText, ui::Answer::Ok);
    DialogSeen seen = ClickAndWatchTheDialog(window, "DiscardChanges1");
    EXPECT_EQ(seen.firstCount, "50");
    EXPECT_FALSE(seen.sendReboot);
    EXPECT_EQ(seen.notice, "The device is rebooting...");
    EXPECT_EQ(seen.powerNotice, "Please DO NOT POWER OFF the device");
    std::vector<std::string> sets = SetLines();
    ASSERT_GE(sets.size(), 1u);
    EXPECT_NE(sets[0].find(CommandSet(0, 1)), std::string::npos) << sets[0];
}

// Without "/W" the module writes with the library's default write
// community, which this device does not know: the status line says so from
// the start, and a command the device therefore ignores ends saying it was
// not taken, with that likely cause (a discard: the device answers without
// having restarted).
TEST_F(MainWindowTest, WithoutAWriteCommunityTheStatusLineAndAnUnansweredCommandSaySo) {
    ASSERT_TRUE(started_);
    const std::string note =
        "No write community was given (/W): writes use the default one, \"vambril\", which a device that does "
        "not know it leaves unanswered.";
    TMainForm& window = StartMainWindow({"/I127.0.0.1", "/Rpublic", "/v1"});
    const std::string& line = window.MainStatusBar->SimpleText();
    ASSERT_TRUE(Answered(window)) << line;
    // The commands' writes go unanswered: they alone wait a second (of the
    // device's clock, in hundredths); the reads that judge them, which the
    // device answers, keep their whole time, however busy the machine.
    window.DeviceCommandRequest->request.timeout = 100;
    EXPECT_EQ(line.substr(line.size() - note.size()), note) << line;
    const struct {
        const char* entry;
        std::string text;
        const char* count;
    } commands[] = {{"SaveandActivate1", CommandUnansweredText, "20"},
                    {"DiscardChanges1", CommandNotRestartedText, "50"}};
    for (const auto& command : commands) {
        SCOPED_TRACE(command.entry);
        ASSERT_TRUE(RunUntil([] { return !DeviceKnownSilent(); }, 30000));
        Control("clearlog");
        const size_t boxesBefore = Dialogs().Boxes().size();
        Dialogs().ExpectBox("Warning", command.text + " " + note, ui::Answer::Ok);
        DialogSeen seen =
            ClickAndWatchTheDialog(window, command.entry, [&] { return Dialogs().Boxes().size() > boxesBefore; });
        EXPECT_EQ(seen.firstCount, command.count) << "counted from the press";
        EXPECT_EQ(SetLines().size(), 1u) << "the command went out once, and the device ignored it";
    }
}

// Every answer a device may give a command, for both commands: the command
// reaches the device once (no resend, whatever the answer), the waiting
// dialog starts with the command (while it still waits for its answer), a
// second press meanwhile says so and sends nothing, and the end is judged by
// what the device did: Discard Changes took only when the device restarted
// (told by its up-time), Save and Activate only when the device answered it.
// Only a taken command changes the device's settings, and a setting stored
// after the end survives the command's time-out (a resend of Discard would
// throw it away). Refused (genErr, or notWritable as a device without the
// command objects answers), the count ends at once, also when the refusal
// comes while the count shows (the device delays its answers): it never
// reaches its last step.
TEST_F(MainWindowTest, EveryAnswerToACommandIsJudgedByWhatTheDeviceDid) {
    ASSERT_TRUE(started_);
    using Outcome = CommandEnd::Outcome;
    struct Case {
        const char* entry;
        DeviceCommand command;
        int apply, discard;  // the command the entry writes
        const char* plan;    // the simulator's plan for the command's SET
        Outcome outcome;
        std::string text;  // the box's text
        int boots;         // restarts the press caused
    } const cases[] = {
        {"SaveandActivate1", DeviceCommand::SaveAndActivate, 1, 0, "sets answer", Outcome::Taken,
         KindOf(DeviceCommand::SaveAndActivate).takenText, 0},
        {"SaveandActivate1", DeviceCommand::SaveAndActivate, 1, 0, "sets lose for 1", Outcome::Unanswered,
         CommandUnansweredText, 0},
        {"SaveandActivate1", DeviceCommand::SaveAndActivate, 1, 0, "sets genErr for 1", Outcome::Refused,
         MessageText(-105), 0},
        {"SaveandActivate1", DeviceCommand::SaveAndActivate, 1, 0, "sets notWritable for 1", Outcome::Refused,
         MessageText(-117), 0},
        {"DiscardChanges1", DeviceCommand::DiscardChanges, 0, 1, "sets answer", Outcome::Taken,
         KindOf(DeviceCommand::DiscardChanges).takenText, 1},
        {"DiscardChanges1", DeviceCommand::DiscardChanges, 0, 1, "quietrestart 1", Outcome::Taken,
         KindOf(DeviceCommand::DiscardChanges).takenText, 1},
        {"DiscardChanges1", DeviceCommand::DiscardChanges, 0, 1, "sets lose for 1", Outcome::NotRestarted,
         CommandNotRestartedText, 0},
        {"DiscardChanges1", DeviceCommand::DiscardChanges, 0, 1, "sets genErr for 1", Outcome::Refused,
         MessageText(-105), 0},
    };
    const std::string root = MibDeviceRoot;
    const std::set<std::string> commandObjects = {root + ".4.2.3.0", root + ".4.2.4.0", root + ".4.2.1.0"};
    const std::string sysName = "1.3.6.1.2.1.1.5.0";
    // The device's settings: every value but counters, clocks and the command objects.
    auto settings = [&] {
        std::map<std::string, std::string> values;
        for (const std::string& line : sim_.Control("values").lines) {
            const std::string oid = line.substr(0, line.find('='));
            if (line.find("=counter") == std::string::npos && line.find("=timeticks") == std::string::npos &&
                commandObjects.count(oid) == 0 && oid != sysName)
                values[oid] = line;
        }
        return values;
    };
    auto boots = [&] { return std::stoi(sim_.Control("boots").lines.at(0)); };
    TMainForm& window = StartMainWindow();
    // Six seconds of the device's clock: longer than the window's poll waits
    // for a device down in its restart, so the count starts while the
    // command still waits.
    window.DeviceCommandRequest->request.timeout = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + ", " + c.plan);
        ASSERT_TRUE(RunUntil([] { return !DeviceKnownSilent(); }, 30000));
        Control("clearlog");
        Arrange(c.plan);
        const int bootsBefore = boots();
        const std::map<std::string, std::string> before = settings();
        const bool pending = c.outcome == Outcome::Unanswered || c.outcome == Outcome::NotRestarted ||
                             std::string(c.plan) == "quietrestart 1";
        // A refusal comes while the count shows: the device holds the
        // requests until the watcher below has seen the count take a step.
        const bool refused = c.outcome == Outcome::Refused;
        bool released = false;
        int firstCount = 0;         // the steps left when first seen
        bool atLastStep = false;    // the count stood at its last step (where it holds)
        if (refused) {
            ASSERT_TRUE(sim_.Control("hold").ok);
        }
        bool waitedWithTheCommand = false;
        bool pressedAgain = false;
        auto expectEnd = [&] {
            Dialogs().ExpectBox(c.outcome == Outcome::Taken ? "OK" : "Warning", c.text, ui::Answer::Ok);
        };
        ui::Timer watcher(nullptr);
        watcher.SetInterval(1);
        watcher.OnTimer = [&](ui::Component*) {
            if (FM_Waiting == nullptr || !FM_Waiting->Modal() || pressedAgain) return;
            waitedWithTheCommand = waitedWithTheCommand || window.DeviceCommandRequest->busy;
            if (firstCount == 0) firstCount = FM_Waiting->SecondsLeft;
            atLastStep = atLastStep || FM_Waiting->SecondsLeft == 1;
            if (refused && !released && FM_Waiting->SecondsLeft < firstCount) released = sim_.Control("release").ok;
            if (!pending) return;
            pressedAgain = true;
            Dialogs().ExpectBox("Warning", CommandAlreadyWaitingText, ui::Answer::Ok);
            Entry(window, c.entry)->Click();
            expectEnd();
        };
        watcher.SetEnabled(true);
        if (!pending) expectEnd();
        const size_t boxesBefore = Dialogs().Boxes().size();
        DialogSeen seen = ClickAndWatchTheDialog(window, c.entry, [&] {
            return Dialogs().Boxes().size() > boxesBefore + (pending ? 1 : 0);
        });
        watcher.SetEnabled(false);
        if (refused && !released) {
            ADD_FAILURE() << "the count never showed";
            sim_.Control("release");
        }
        Control("sets answer");
        if (refused) {
            EXPECT_TRUE(waitedWithTheCommand) << "the count showed while the command still waited for its answer";
            EXPECT_FALSE(atLastStep) << "the refusal ended the count before its last step";
        }
        EXPECT_EQ(seen.firstCount, c.command == DeviceCommand::SaveAndActivate ? "20" : "50")
            << "the dialog starts with the command";
        if (pending) {
            EXPECT_TRUE(waitedWithTheCommand) << "counted while the command still waited for its answer";
            EXPECT_TRUE(pressedAgain);
        }
        // A setting stored after the end survives the command's time-out.
        Control("set " + sysName + " kept");
        ASSERT_TRUE(RunUntil([&] { return window.DeviceCommandRequest->request.pendingCount == 0; }, 30000));
        ASSERT_TRUE(RunUntil([] { return !DeviceKnownSilent(); }, 30000));
        const std::vector<std::string> sets = SetLines();
        ASSERT_EQ(sets.size(), 1u) << "the command reached the device once";
        EXPECT_NE(sets[0].find(CommandSet(c.apply, c.discard)), std::string::npos) << sets[0];
        EXPECT_EQ(boots() - bootsBefore, c.boots);
        EXPECT_EQ(sim_.Control("get " + sysName).lines.at(0), "kept");
        if (c.outcome != Outcome::Taken || c.command == DeviceCommand::SaveAndActivate) {
            EXPECT_EQ(settings(), before) << "nothing of the device changed";
        }
    }
}

// Discard Changes to a device that falls silent during the count and answers
// none of the dialog's reads: the end says what the device answered. One
// that answered the command went down on it and did not come back; one that
// left the command unanswered but answered the probe after it (the lamps
// green) and then stopped is not said to have been silent since the press:
// whether it restarted is not known. Neither is told that the command was
// not taken or to press again.
TEST_F(MainWindowTest, DiscardChangesToADeviceThatFallsSilentDuringTheCountSaysWhatItAnswered) {
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    ASSERT_TRUE(Answered(window));
    const struct {
        const char* name;
        const char* plan;             // the simulator's plan for the command's SET
        int commandWait;              // the command's time-out (hundredths, device clock): a lost one ends in the count
        bool answersAfterTheCommand;  // goes down only once it answered an exchange after the command's end
        const char* text;
    } cases[] = {
        {"answered the command, then down", "sets answer", 600, false, DeviceNotBackText},
        {"the command lost, the probe answered after it, then down", "sets lose for 1", 100, true,
         CommandAnsweredThenSilentText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(RunUntil([] { return !DeviceKnownSilent(); }, 30000));
        window.DeviceCommandRequest->request.timeout = c.commandWait;
        Arrange(c.plan);
        // The device goes down before the count's last step, where the
        // dialog's reads begin: none of them is answered.
        uint64_t commandEndedAt = 0;
        bool wentDown = false;
        ui::Timer goesDown(nullptr);
        goesDown.SetInterval(1);
        goesDown.OnTimer = [&](ui::Component*) {
            if (wentDown || FM_Waiting == nullptr || !FM_Waiting->Modal() || window.DeviceCommandRequest->busy ||
                snmpengine::ExchangeWaiting() || FM_Waiting->SecondsLeft <= 1)
                return;
            if (commandEndedAt == 0) commandEndedAt = os::TickCount();
            if (c.answersAfterTheCommand && !DeviceAnsweredSince(commandEndedAt)) return;
            Control("down");
            wentDown = true;
        };
        goesDown.SetEnabled(true);
        Control("clearlog");
        const size_t boxesBefore = Dialogs().Boxes().size();
        Dialogs().ExpectBox("Warning", c.text, ui::Answer::Ok);
        ClickAndWatchTheDialog(window, "DiscardChanges1", [&] { return Dialogs().Boxes().size() > boxesBefore; });
        goesDown.SetEnabled(false);
        EXPECT_TRUE(wentDown) << "down before the count's last step, after the device answered";
        Control("up");
        Control("sets answer");
        EXPECT_EQ(SetLines().size(), 1u) << "the command went out once";
    }
}

// The command is the user's: it is written whole even when the start-up read
// of the command objects gave nothing the window understands.
TEST_F(MainWindowTest, ACommandIsWrittenWholeWhateverTheStartupReadFound) {
    ASSERT_TRUE(started_);
    for (const char* oid : {".4.2.3.0", ".4.2.4.0", ".4.2.1.0"})
        Control("set " + std::string(MibDeviceRoot) + oid + " 7");
    TMainForm& window = StartMainWindow();
    ASSERT_TRUE(Answered(window));
    Control("clearlog");
    Dialogs().ExpectBox("OK", KindOf(DeviceCommand::SaveAndActivate).takenText, ui::Answer::Ok);
    DialogSeen seen = ClickAndWatchTheDialog(window, "SaveandActivate1");
    EXPECT_EQ(seen.firstCount, "20");
    std::vector<std::string> sets = SetLines();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_NE(sets[0].find(CommandSet(1, 0)), std::string::npos) << sets[0];
}

// Debian's snmpd over SNMPv2c has none of the device's objects: the start-up
// read of the command objects fails, and the agent refuses their SET. Save
// and Activate is still sent, whole, and the refusal is shown; nothing is
// counted.
TEST_F(MainWindowTest, SaveAndActivateAgainstAnAgentWithoutTheCommandObjectsShowsItsRefusal) {
    snmptest::SnmpdAgent agent;
    ASSERT_TRUE(agent.Started()) << agent.Log();
    shell_test::WriteSettingsFile(temp_ / "127.0.0.1.cfg",
                                  {"AgentPort=" + std::to_string(agent.Port()), "Version=1", "SecurityModel=2",
                                   "SecurityLevel=0", "AuthProtocol=0", "PrivProtocol=0"});
    TMainForm& window = StartMainWindow({"/I127.0.0.1", "/Rrdcomm", "/Wwrcomm", "/v1"});
    ASSERT_TRUE(Answered(window)) << window.MainStatusBar->SimpleText();
    EXPECT_FALSE(window.DeviceCommandRequest->lastReadOk);
    EXPECT_FALSE(window.LED_24GLan->Visible() && window.LED_24GLan->BrushColor() == kLedGreen)
        << "no lamp for LED modes never read";
    Dialogs().ExpectBox("Warning", MessageText(-117), ui::Answer::Ok);  // notWritable
    ClickAndWatchTheDialog(window, "SaveandActivate1", [&] { return !Dialogs().Boxes().empty(); });
    ASSERT_EQ(Dialogs().Boxes().size(), 1u) << "the refusal is shown";
    EXPECT_EQ(FM_Waiting, nullptr) << "the count ended with the refusal";
}

// Against a device the probe finds silent, a command says so at once, before
// the click returns, and sends nothing.
TEST_F(MainWindowTest, ACommandToADeviceKnownSilentSaysSoAtOnce) {
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    ASSERT_TRUE(Answered(window));
    Control("down");
    ASSERT_TRUE(RunUntil([] { return DeviceKnownSilent(); }));
    Control("clearlog");
    for (const char* entry : {"SaveandActivate1", "DiscardChanges1"}) {
        SCOPED_TRACE(entry);
        const size_t boxesBefore = Dialogs().Boxes().size();
        Dialogs().ExpectBox("Warning", DeviceKnownSilentCommandText, ui::Answer::Ok);
        Entry(window, entry)->Click();
        EXPECT_EQ(Dialogs().Boxes().size(), boxesBefore + 1) << "said at once";
        EXPECT_EQ(FM_Waiting, nullptr);
    }
    Control("up");
    EXPECT_TRUE(SetLines().empty());
}

TEST_F(MainWindowTest, EveryRequestOfTheWindowHasItsTimeOutModeAndKind) {
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    struct Expected {
        const char* name;
        VkSNMPRequest2Edits* request;
        int timeout;  // hundredths of a second per try
        bool async;
        // Scalars get ".0" appended, instances are sent as written; a request
        // of the wrong kind asks for an object the device does not have.
        VkSNMPVarListKind kind;
    } const requests[] = {
        {"LanAddressRequest", window.LanAddressRequest.get(), kLeastToldTimeout, true, MVT_SV},
        {"DhcpControlRequest", window.DhcpControlRequest.get(), 100, false, SVT_SV},
        {"DeviceIpRequest", window.DeviceIpRequest.get(), 1000, false, MVT_SV},
        {"BandRequest", window.BandRequest.get(), 10000, false, MVT_SV},
        {"DeviceCommandRequest", window.DeviceCommandRequest.get(), 10000, false, SVT_SV},
        {"LedRequest", window.LedRequest.get(), kLeastToldTimeout, true, MVT_SV},
        {"ApModeRequest", window.ApModeRequest.get(), 1000, false, MVT_SV},
    };
    for (const Expected& e : requests) {
        ASSERT_NE(e.request, nullptr) << e.name;
        EXPECT_EQ(e.request->request.timeout, e.timeout) << e.name;
        EXPECT_EQ(e.request->async, e.async) << e.name;
        EXPECT_EQ(e.request->request.vars.kind, e.kind) << e.name;
        EXPECT_EQ(e.request->request.vars.keyCount, 0) << e.name << ": no table is walked";
    }
    // The probe asks with its 30 s whenever it is sent, also inside a page's
    // wait (what a wait needs of it, its tries sharing that time, is the
    // engine's): here one is sent while a read waits.
    ASSERT_NE(window.ProbeRequest, nullptr);
    EXPECT_EQ(window.ProbeRequest->vars.kind, SVT_SV);
    ASSERT_TRUE(RunUntil([&] { return window.LedStatus->Enabled(); }));
    window.LedStatus->SetEnabled(false);
    bool sentDuringTheWait = false;
    snmpengine::SetWaitHandler([&](const snmpengine::ExchangeWait& wait) {
        if (!wait.waiting || sentDuringTheWait) return;
        window.ProbeRequest->timeout = 0;
        window.LedStatusTimer(nullptr);
        sentDuringTheWait = snmpengine::ExchangeWaiting();
    });
    bool ok = true;
    window.DhcpControlRequest->request.GetSync(ok, true);
    InstallDeviceWaitNotice(window.DeviceWaitNotice.get());
    EXPECT_TRUE(sentDuringTheWait);
    EXPECT_FALSE(DeviceKnownSilent());
    EXPECT_EQ(window.ProbeRequest->timeout, 3000);
}

// A silent device keeps the start-up reads going only until the probe sent
// before them finds it silent: the read waiting then ends, and the reads
// after it are not sent.
TEST_F(MainWindowTest, ASilentDeviceStopsTheStartupReadsOnceTheProbeFindsItSilent) {
    ASSERT_TRUE(started_);
    Control("down");
    TMainForm& window = StartMainWindow();
    EXPECT_TRUE(DeviceKnownSilent());
    EXPECT_EQ(window.MainStatusBar->SimpleText(), MessageText(VK_ERR_TIMEOUT));
    // The reads in their order: those sent went unanswered, and once one was
    // not sent (the device known silent) none after it was.
    const VkSNMPRequest2Edits* const reads[] = {window.DhcpControlRequest.get(), window.DeviceIpRequest.get(),
                                                window.BandRequest.get(), window.DeviceCommandRequest.get(),
                                                window.ApModeRequest.get()};
    size_t sent = 0;
    while (sent < std::size(reads) && reads[sent]->request.ErrorCount() > 0) ++sent;
    EXPECT_GE(sent, 1u) << "the first read was sent";
    EXPECT_LT(sent, std::size(reads)) << "the probe's silence ended the reads";
    for (size_t i = 0; i < std::size(reads); ++i) {
        EXPECT_FALSE(reads[i]->lastReadOk) << i;
        if (i > sent) {
            EXPECT_EQ(reads[i]->request.ErrorCount(), 0) << "read " << i << " was sent after one that was not";
        }
    }
    EXPECT_FALSE(window.LedRequest->busy);  // not sent either
    EXPECT_TRUE(window.ARPSpoofingPreventionSettings1->Visible());  // as for a failed read
    EXPECT_TRUE(window.Timer1->Enabled());
    // The device coming back is found by the probe and the poll.
    Control("up");
    EXPECT_TRUE(Answered(window)) << window.MainStatusBar->SimpleText();
    EXPECT_TRUE(RunUntil([&] { return !window.IPAddressEdit->Text().empty(); }));
}

// A device that answers later than the start-up's shortest read (the DHCP
// control's second) but within the others' waits is read whole: that read's
// time-out only asks the probe, which the device answers. A wireless client
// then hides the ARP Spoofing entry, which a skipped read would leave shown.
TEST_F(MainWindowTest, ALateDeviceIsReadWholeAtStartUp) {
    ASSERT_TRUE(started_);
    Control("set " + std::string(MibDeviceRoot) + ".2.1.3.3.1.1.1.28.1 4");
    constexpr int kLateMs = 2500;
    // Late, not silent: every exchange keeps its whole time-out.
    Arrange("delay " + std::to_string(static_cast<int>(kLateMs / os::TimeScale())));
    TMainForm& window = StartMainWindow();
    EXPECT_GT(window.DhcpControlRequest->request.ErrorCount(), 0) << "the 1-s read went unanswered";
    for (const VkSNMPRequest2Edits* read : {window.DeviceIpRequest.get(), window.BandRequest.get(),
                                            window.DeviceCommandRequest.get(), window.ApModeRequest.get()})
        EXPECT_TRUE(read->lastReadOk);
    EXPECT_FALSE(window.ARPSpoofingPreventionSettings1->Visible());
    EXPECT_FALSE(DeviceKnownSilent());
    EXPECT_NE(window.MainStatusBar->SimpleText(), MessageText(VK_ERR_TIMEOUT));
    Arrange("delay 0");
}

TEST_F(MainWindowTest, ThePollClearsTheAddressOnTheEighthTickAndThenEverySeventh) {
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    for (ui::Timer* timer : {window.LedStatus, window.LedBlink, window.Timer1}) timer->SetEnabled(false);
    // Nothing is sent, so only the clearing changes the edits.
    window.LanAddressRequest->request.enabled = false;
    window.LedRequest->request.enabled = false;
    ASSERT_EQ(window.PollTicks, 0);
    std::vector<int> cleared;
    for (int tick = 1; tick <= 22; ++tick) {
        window.IPAddressEdit->SetText("192.168.0.50");
        window.SubMaskEdit->SetText("255.255.255.0");
        window.Timer1Timer(window.Timer1);
        if (window.IPAddressEdit->Text().empty()) {
            cleared.push_back(tick);
            EXPECT_TRUE(window.SubMaskEdit->Text().empty()) << tick;
        }
    }
    EXPECT_EQ(cleared, (std::vector<int>{8, 15, 22}));
}

TEST_F(MainWindowTest, EveryMenuEntryHasItsCaptionAndParent) {
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    struct Row {
        const char* name;
        const char* caption;
        const char* parent;
    } const rows[] = {
        {"Home1", "Home", "MainMenu1"},
        {"Information1", "Information", "Home1"},
        {"hWirelessBand1", "Wireless", "Home1"},
        {"hLan1", "LAN", "Home1"},
        {"advanced2", "Advanced", "MainMenu1"},
        {"adPerformance1", "Performance", "advanced2"},
        {"adFilter", "Filter", "advanced2"},
        {"Mac1", "Wireless MAC ACL", "adFilter"},
        {"WLANPartition1", "WLAN Partition", "adFilter"},
        {"Ad_MultiSSID", "Multi-SSID", "advanced2"},
        {"DHCPServer1", "DHCP Server", "advanced2"},
        {"Intrusion1", "Intrusion", "advanced2"},
        {"Scheduling1", "Schedule", "advanced2"},
        {"QosSetting1", "QoS", "advanced2"},
        {"VlanSetting1", "VLAN", "advanced2"},
        {"mniAPArray1", "AP Array", "advanced2"},
        {"WebRedirection1", "Web Redirection", "advanced2"},
        {"ARPSpoofingPreventionSettings1", "ARP Spoofing Prevention", "advanced2"},
        {"mniLocalRADIUSServer1", "Internal RADIUS Server", "advanced2"},
        {"mniTrafficControl1", "Traffic Control", "advanced2"},
        {"tools2", "Tools", "MainMenu1"},
        {"tAdmin2", "Administration", "tools2"},
        {"tSystem2", "System Settings", "tools2"},
        {"Firmware1", "Firmware and SSL", "tools2"},
        {"Time", "Time and Date", "tools2"},
        {"tUpdate2", "Configuration File", "tools2"},
        {"Configuration1", "Configuration", "MainMenu1"},
        {"SaveandActivate1", "Save and Activate", "Configuration1"},
        {"DiscardChanges1", "Discard Changes", "Configuration1"},
        {"status2", "Status", "MainMenu1"},
        {"stDeviceInfo2", "Device Information", "status2"},
        {"Client1", "Client Information", "status2"},
        {"WDSInformation1", "WDS Information", "status2"},
        {"stStats1", "Stats", "status2"},
        {"Ethernet1", "Ethernet", "stStats1"},
        {"WLAN1", "WLAN", "stStats1"},
        {"SystemLog", "Log", "status2"},
        {"ViewLog1", "View Log", "SystemLog"},
        {"LogSettings1", "Log Settings", "SystemLog"},
        {"Help", "Help", "MainMenu1"},
        {"About1", "About", "Help"},
        {"WirelessLan", "Wireless LAN", "MainMenu1"},
        {"ACLManagement1", "AP Management", "MainMenu1"},
        {"Test11", "MIB II", "MainMenu1"},
        {"IPCounters1", "IP Counters", "Test11"},
        {"IPRouting1", "IP Routing", "Test11"},
        {"IPAddressTable1", "IP Address Table", "Test11"},
        {"ICMPCounters1", "ICMP Counters", "Test11"},
        {"UDPCounters1", "UDP Counters", "Test11"},
        {"SNMPCounters1", "SNMP Counters", "Test11"},
        {"Exit1", "Exit", "Test11"},
    };
    for (const Row& row : rows) {
        ui::MenuItem* entry = Entry(window, row.name);
        ASSERT_NE(entry, nullptr) << row.name;
        EXPECT_EQ(entry->Caption(), row.caption) << row.name;
        ASSERT_NE(entry->Owner(), nullptr) << row.name;
        EXPECT_EQ(entry->Owner()->Name(), row.parent) << row.name;
    }
    // No entry beyond the table.
    std::function<int(const ui::Component&)> count = [&](const ui::Component& owner) {
        int entries = 0;
        for (int i = 0; i < owner.ComponentCount(); ++i) {
            const ui::Component* child = owner.ComponentAt(i);
            if (dynamic_cast<const ui::MenuItem*>(child) != nullptr) entries += 1 + count(*child);
        }
        return entries;
    };
    EXPECT_EQ(count(*window.MainMenu1), static_cast<int>(std::size(rows)));
}

namespace {

// The waiting dialog over a main window whose lamps the test sets itself.
class WaitingDialogTest : public MainWindowTest {
protected:
    // A probe's answer lights the lamps and sends the next probe: the first
    // answer comes first, and the timers stop only once no probe is on its
    // way (one the probe timer sent meanwhile would light the lamp the test
    // turned dark).
    TMainForm& QuietMainWindow() {
        TMainForm& window = StartMainWindow();
        EXPECT_TRUE(Answered(window));
        EXPECT_TRUE(RunUntil([&] { return window.ProbeRequest->pendingCount == 0; }))
            << "the probe on its way when the lamps are set by hand has answered";
        window.LedStatus->SetEnabled(false);
        window.LedBlink->SetEnabled(false);
        window.Timer1->SetEnabled(false);
        window.LED_24GLan->SetBrushColor(kLedBlack);
        return window;
    }

    // Opens the dialog modally; watch runs every few milliseconds while it
    // is open. The dialog is deleted afterwards; its last state is returned.
    struct Outcome {
        int secondsLeft;
        int stallTicks;
        int heldTicks;
        int ticks;  // of the dialog's timer, counted here
    };
    Outcome RunDialog(int steps, bool sendReboot, std::function<void(TFM_Waiting&)> watch) {
        FM_Waiting = new TFM_Waiting(nullptr);
        FM_Waiting->Create();
        FM_Waiting->SecondsLeft = steps;
        FM_Waiting->SendReboot = sendReboot;
        ticks_ = 0;
        ui::NotifyEvent tick = FM_Waiting->Timer1->OnTimer;
        FM_Waiting->Timer1->OnTimer = [this, tick](ui::Component* sender) {
            ++ticks_;
            tick(sender);
        };
        ui::Timer watcher(nullptr);
        watcher.SetInterval(1);
        watcher.OnTimer = [&](ui::Component*) {
            if (FM_Waiting) watch(*FM_Waiting);
        };
        FM_Waiting->ShowModal();
        watcher.SetEnabled(false);
        Outcome outcome{FM_Waiting->SecondsLeft, FM_Waiting->StallTicks, FM_Waiting->HeldTicks, ticks_};
        delete FM_Waiting;
        FM_Waiting = nullptr;
        return outcome;
    }

    int ticks_ = 0;  // of the open dialog's timer so far
};

}  // namespace

// Also while a read of the device stays on its way (its steps then do not
// count towards the dialog's own end): a held count is the user's to end.
TEST_F(WaitingDialogTest, TheUserCanCloseOnlyAfterThreeHeldSteps) {
    ASSERT_TRUE(started_);
    QuietMainWindow();
    for (bool readOnItsWay : {false, true}) {
        SCOPED_TRACE(readOnItsWay ? "a read on its way" : "no read");
        int refusedWhileHolding = 0;
        Outcome outcome = RunDialog(2, false, [&](TFM_Waiting& dialog) {
            if (readOnItsWay && !dialog.DeviceAsked) dialog.DeviceAsked = [] { return true; };
            if (dialog.HeldTicks > 0 && dialog.HeldTicks <= 2) ++refusedWhileHolding;
            dialog.Close();  // the close box, as often as it goes
        });
        EXPECT_GT(refusedWhileHolding, 0);
        EXPECT_EQ(outcome.heldTicks, 3);
        EXPECT_EQ(outcome.stallTicks, readOnItsWay ? 0 : 3);
        EXPECT_EQ(outcome.secondsLeft, 0);
    }
}

TEST_F(WaitingDialogTest, AHeldCountClosesWhenTheLampTurnsGreenOrAfterSixSteps) {
    ASSERT_TRUE(started_);
    TMainForm& window = QuietMainWindow();
    Outcome neverGreen = RunDialog(2, false, [](TFM_Waiting&) {});
    EXPECT_EQ(neverGreen.stallTicks, 6);
    EXPECT_EQ(neverGreen.ticks, 1 + 6);  // one counting step, six held
    Outcome green = RunDialog(3, false, [&](TFM_Waiting& dialog) {
        if (dialog.StallTicks == 2) window.LED_24GLan->SetBrushColor(kLedGreen);
    });
    EXPECT_EQ(green.stallTicks, 2);
    EXPECT_EQ(green.secondsLeft, 0);
    EXPECT_EQ(green.ticks, 2 + 2 + 1);  // two counting steps, two held, the last
}

TEST_F(WaitingDialogTest, TheRebootIsWrittenOnTheSecondStepOnlyWhenAsked) {
    ASSERT_TRUE(started_);
    TMainForm& window = QuietMainWindow();
    window.LED_24GLan->SetBrushColor(kLedGreen);
    const std::string reboot = std::string(MibDeviceRoot) + ".4.3.2.5.0=integer:4";
    for (bool asked : {false, true}) {
        Control("clearlog");
        int ticksWhenDone = -1;
        RunDialog(4, asked, [&](TFM_Waiting& dialog) {
            if (!dialog.RebootPending && ticksWhenDone < 0) ticksWhenDone = ticks_;
        });
        EXPECT_EQ(ticksWhenDone, 2) << asked;
        int reboots = 0;
        RunUntil([&] {
            reboots = 0;
            for (const std::string& line : SetLines())
                if (line.find(reboot) != std::string::npos) ++reboots;
            return reboots > 0 || !asked;
        }, 2000);
        EXPECT_EQ(reboots, asked ? 1 : 0) << asked;
    }
}

// Ends the test program's application object, after which no modal loop
// runs: gtest runs suites in the order they first appear, so this suite of
// its own comes last.
class MainWindowEndTest : public MainWindowTest {};

TEST_F(MainWindowEndTest, AMissingSettingsKeyEndsTheModuleWithOneMessage) {
    ASSERT_TRUE(started_);
    shell_test::WriteSettingsFile(temp_ / "127.0.0.1.cfg", {"Version=1", "SecurityModel=2",
                                                            "SecurityLevel=0", "AuthProtocol=0",
                                                            "PrivProtocol=0"});
    Dialogs().ExpectBox("UiTest",
                        "The settings file " + (temp_ / "127.0.0.1.cfg") +
                            ": AgentPort (section [Program Information]) is missing or empty; a whole number "
                            "is expected.",
                        ui::Answer::Ok);
    ForgetFailedStartup();
    TMainForm& window = StartMainWindow();
    EXPECT_TRUE(App().Terminated());
    EXPECT_TRUE(StartupFailed()) << "a refused start ends with a non-zero exit status";
    ForgetFailedStartup();
    for (ui::Timer* timer : {window.LedStatus, window.LedBlink, window.Timer1})
        EXPECT_FALSE(timer->Enabled()) << timer->Name();
    EXPECT_EQ(window.ProbeRequest, nullptr);
    EXPECT_EQ(window.LedRequest, nullptr);
    window.Timer1Timer(nullptr);  // a late tick finds nothing to use
    window.LedStatusTimer(nullptr);
    EXPECT_EQ(Dialogs().Boxes().size(), 1u);
}

TEST_F(MainWindowEndTest, WithoutParametersTheModuleEndsAfterItsMessageReadingNothing) {
    ASSERT_TRUE(started_);
    Dialogs().ExpectBox("UiTest", "This module is only used in the Vistrel or HP-Openview.", ui::Answer::Ok);
    TMainForm& window = StartMainWindow({});
    EXPECT_TRUE(App().Terminated());
    for (ui::Timer* timer : {window.LedStatus, window.LedBlink, window.Timer1})
        EXPECT_FALSE(timer->Enabled()) << timer->Name();
    EXPECT_EQ(window.ProbeRequest, nullptr);
    EXPECT_EQ(window.LanAddressRequest, nullptr);
    EXPECT_EQ(window.ApModeRequest, nullptr);
    EXPECT_EQ(window.LogDir, "");
    EXPECT_EQ(os_test::FileText(temp_ / "VAP-7720"), "<missing>");
    EXPECT_EQ(Dialogs().Boxes().size(), 1u);
}

TEST_F(MainWindowEndTest, ASecondCopyForTheDeviceEndsAfterTheWarningReadingNothing) {
    ASSERT_TRUE(started_);
    ASSERT_TRUE(TakeInstanceGuard(DeviceCaption("VAP-7720", "127.0.0.1")));  // the first copy
    Control("clearlog");
    Dialogs().ExpectBox("Warning", "SNMP Timeout or another VAP-7720 module is running!", ui::Answer::Ok);
    ForgetFailedStartup();
    TMainForm& window = StartMainWindow();
    EXPECT_TRUE(App().Terminated());
    EXPECT_TRUE(StartupFailed()) << "a refused start ends with a non-zero exit status";
    ForgetFailedStartup();
    for (ui::Timer* timer : {window.LedStatus, window.LedBlink, window.Timer1})
        EXPECT_FALSE(timer->Enabled()) << timer->Name();
    EXPECT_EQ(window.ProbeRequest, nullptr);
    EXPECT_EQ(window.LanAddressRequest, nullptr);
    EXPECT_EQ(window.LogDir, "");
    EXPECT_TRUE(sim_.Control("log").lines.empty());
    EXPECT_EQ(Dialogs().Boxes().size(), 1u);
}
