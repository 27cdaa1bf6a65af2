// A slow device is not a silent one. The main window runs against a device
// that answers at once, three seconds late, or not at all, while one kind of
// exchange meets it: the poll's reads, the probe alone, a page's 10-s
// reads (the LAN page opening) or a page's Save (Information, twice). Only
// the device that answers nothing is ever known silent (the lamps dark), and
// that within the probe's wait; every Save on the late device writes.

#include <gtest/gtest.h>

#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "library/common/messages.h"
#include "library/snmp/netsnmp_engine.h"
#include "library/snmp_binding/request_to_edits.h"
#include "pages/basic/information_page.h"
#include "pages/basic/lan_page.h"
#include "platform/os/clock.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/timer.h"
#include "shell/device_liveness.h"
#include "shell/led_rules.h"
#include "shell/main_form.h"
#include "tests/shell/main_window_fixture.h"

namespace {

constexpr char kAnswered[] = "Get: (ZuDUZU++) Ok!. Receive at ";
constexpr int kLateMs = 3000;

enum class Device { atOnce, late, silent };
enum class Meets { poll, probe, pageRead, pageSave };

struct Cell {
    Meets meets;
    Device device;
};

void PrintTo(const Cell& c, std::ostream* out) {
    const char* const meets[] = {"poll", "probe", "page read", "page Save"};
    const char* const device[] = {"device answering at once", "device 3 s late", "device not answering"};
    *out << meets[static_cast<int>(c.meets)] << ", " << device[static_cast<int>(c.device)];
}

class SlowDeviceTest : public shell_test::MainWindowFixture, public ::testing::WithParamInterface<Cell> {
protected:
    // Sets the device as the cell wants it: a silent one's time-outs run on
    // the test's clock, a late one's keep their real length (a 3-s answer is
    // within every time-out of an exchange whose end is told).
    void SetDevice(Device device) {
        if (device == Device::silent) ShortenDeviceTimeouts();
        // The simulator's delay runs on the test's clock: it is scaled back.
        const std::string late = "delay " + std::to_string(static_cast<int>(kLateMs / os::TimeScale()));
        const std::string command = device == Device::silent ? "down" : device == Device::late ? late : "delay 0";
        ASSERT_TRUE(sim_.Control(command).ok) << command;
    }

    // Whether the device was ever known silent, or the power lamp dark, since
    // the watch began (looked at whenever the loop runs, waits included).
    void Watch(TMainForm& window) {
        watch_ = std::make_unique<QTimer>();
        QObject::connect(watch_.get(), &QTimer::timeout, [this, &window] {
            everSilent_ = everSilent_ || DeviceKnownSilent() || window.LED_Power->BrushColor() == kLedBlack;
        });
        watch_->start(5);
    }

    // A probe answered after the line given: the status line shows the time
    // of an answer received since.
    bool AProbeAnsweredSince(TMainForm& window, const std::string& lineBefore) {
        return RunUntil([&] {
            const std::string line = window.MainStatusBar->SimpleText();
            return line.rfind(kAnswered, 0) == 0 && line != lineBefore;
        }, 60000);
    }

    int SetsNaming(const std::string& text) {
        int sets = 0;
        for (const std::string& line : sim_.Control("log").lines)
            if (line.rfind("SET ", 0) == 0 && line.find(text) != std::string::npos) ++sets;
        return sets;
    }

    std::unique_ptr<QTimer> watch_;
    bool everSilent_ = false;
};

TEST_P(SlowDeviceTest, OnlyADeviceThatAnswersNothingIsKnownSilent) {
    const Cell c = GetParam();
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    ASSERT_TRUE(RunUntil([&] { return window.MainStatusBar->SimpleText().rfind(kAnswered, 0) == 0; }, 30000));
    ASSERT_TRUE(RunUntil([&] { return window.LedModesRead && window.LED_Power->BrushColor() == kLedGreen; }));
    if (c.meets == Meets::probe) window.Timer1->SetEnabled(false);  // the probe alone
    ASSERT_TRUE(RunUntil([] { return snmpengine::OutstandingCount() == 0; }));

    // Information is read while the device still answers at once.
    std::unique_ptr<TFM_Information> information;
    if (c.meets == Meets::pageSave) {
        FM_Information = new TFM_Information(nullptr);
        information.reset(FM_Information);
        information->Create();
        ASSERT_TRUE(RunUntil([&] { return information->StatusBar->SimpleText() == InformationGetOkText; }));
    }
    SetDevice(c.device);
    Watch(window);

    switch (c.meets) {
    case Meets::poll: {
        // The poll's reads of the lamp modes are answered by a device that
        // answers, however late (the lamps go on following the modes), and go
        // unanswered on the silent one; a probe was answered after them.
        int answered = 0;
        const VkSNMPDoneEvent lampsRead = window.LedRequest->OnGetDone;
        window.LedRequest->OnGetDone = [&answered, lampsRead](VkSNMPRequest2Controls* sender, VkSNMPError* result) {
            lampsRead(sender, result);
            answered += result->code == 0 ? 1 : 0;
        };
        if (c.device == Device::silent) {
            ASSERT_TRUE(RunUntil([&] { return !window.LedModesRead; }, 60000));
        } else {
            ASSERT_TRUE(RunUntil([&] { return answered >= 2; }, 60000)) << "two poll reads answered";
            EXPECT_TRUE(window.LedModesRead);
            EXPECT_TRUE(AProbeAnsweredSince(window, window.MainStatusBar->SimpleText()));
        }
        window.LedRequest->OnGetDone = lampsRead;
        break;
    }
    case Meets::probe:
        // A probe sent once the device had become late was answered.
        if (c.device == Device::late) RunFor(kLateMs);
        if (c.device != Device::silent) {
            EXPECT_TRUE(AProbeAnsweredSince(window, window.MainStatusBar->SimpleText()));
        }
        break;
    case Meets::pageRead: {
        FM_LanCfg = new TFM_LanCfg(nullptr);
        std::unique_ptr<TFM_LanCfg> lan(FM_LanCfg);
        const uint64_t began = os::TickCount();
        lan->Create();  // reads the page's groups, each with ten seconds to answer
        if (c.device == Device::late) {
            EXPECT_GE(os::TickCount() - began, static_cast<uint64_t>(kLateMs)) << "the reads waited for the answers";
        }
        EXPECT_EQ(lan->Groups.WasRead(*lan->AddressRequest), c.device != Device::silent)
            << lan->StatusBar->Message();
        lan.reset();
        FM_LanCfg = nullptr;
        break;
    }
    case Meets::pageSave:
        for (const char* name : {"first", "second"}) {
            SCOPED_TRACE(name);
            information->Ed_SN->SetText(name);
            information->Btn_Sa->Click();
            const std::string status = information->StatusBar->SimpleText();
            if (c.device == Device::silent) {
                EXPECT_NE(status.find("may or may not have taken"), std::string::npos) << status;
                break;  // the first Save's silence refuses the next at once
            }
            EXPECT_EQ(status, InformationSaveOkText);
            EXPECT_EQ(SetsNaming(std::string("string:") + name), 1) << "the Save reached the device once";
        }
        break;
    }
    if (c.device == Device::silent) {
        EXPECT_TRUE(RunUntil([] { return DeviceKnownSilent(); }, 30000)) << "found silent within the probe's wait";
        EXPECT_TRUE(RunUntil([&] { return window.LED_Power->BrushColor() == kLedBlack; }));
        if (c.meets == Meets::probe) {
            EXPECT_TRUE(RunUntil([&] { return window.MainStatusBar->SimpleText() == MessageText(VK_ERR_TIMEOUT); }))
                << "the probe found it";
        }
    } else {
        EXPECT_FALSE(everSilent_) << "a device that answers was taken for a silent one";
    }
    watch_.reset();
    information.reset();
    FM_Information = nullptr;
    ASSERT_TRUE(sim_.Control(c.device == Device::silent ? "up" : "delay 0").ok);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SlowDeviceTest,
    ::testing::Values(Cell{Meets::poll, Device::atOnce}, Cell{Meets::poll, Device::late}, Cell{Meets::poll, Device::silent},
                      Cell{Meets::probe, Device::atOnce}, Cell{Meets::probe, Device::late},
                      Cell{Meets::probe, Device::silent}, Cell{Meets::pageRead, Device::atOnce},
                      Cell{Meets::pageRead, Device::late}, Cell{Meets::pageRead, Device::silent},
                      Cell{Meets::pageSave, Device::atOnce}, Cell{Meets::pageSave, Device::late},
                      Cell{Meets::pageSave, Device::silent}));

}  // namespace
