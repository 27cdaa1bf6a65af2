// The window is never held while the module waits for a device it knows to
// be silent: the main window comes up against the simulated access point,
// the device then goes down and the probe finds it silent, and every menu
// command, every enabled button of every page the menu opens and of every
// generic view is pressed. Against a device known silent no action may begin
// a synchronous exchange (the window holds the user's input while one
// waits): it says at once that the device does not answer. The engine's own
// report of each wait judges that, not the machine's pace. The same visit
// against a device that has just fallen silent (not yet known) checks that
// the event loop runs in every wait the engine reports instead. Boxes are
// answered as their first button would, file dialogs cancelled, and windows
// a press opens on top of the page closed again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "library/snmp_binding/global_session.h"
#include "library/snmp_binding/request.h"
#include "library/snmp/netsnmp_engine.h"
#include "platform/os/clock.h"
#include "pages/all_pages.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/form.h"
#include "platform/ui/main_menu.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/timer.h"
#include "shell/device_liveness.h"
#include "shell/device_wait_notice.h"
#include "shell/main_form.h"
#include "shell/waiting_form.h"
#include "tests/platform/os/test_support.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/shell/main_window_fixture.h"
#include "tests/shell/startup_test_support.h"
#include "tests/support/sim_process.h"

namespace {


constexpr char kAnswered[] = "Get: (ZuDUZU++) Ok!. Receive at ";

// The entries that are not pressed: Exit ends the module.
const std::set<std::string> kNotPressed = {"Exit1"};
// Buttons that only close their window: the visit closes it in the end.
const std::set<std::string> kClosing = {"Close", "Cancel", "Exit"};

// What is noted of each action, by its label: told as each one begins.
class ActionLog {
public:
    virtual ~ActionLog() = default;
    virtual void Begin(const std::string& label) = 0;
};

// The synchronous exchanges each action began, by the action's label, and
// those in which the event loop never ran. The engine tells each wait as it
// begins and ends; a 10 ms timer marks the waits open when the loop runs (a
// wait that begins inside another can only begin from the loop). A wait that
// lasts its whole time-out (three seconds against a device that has fallen
// silent) sees the loop run, however busy the machine, unless the wait holds
// it. The main window's notice still follows every wait.
class DeviceWaitsPerAction : public ActionLog {
public:
    explicit DeviceWaitsPerAction(TMainForm& window) : window_(window) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { LoopRan(); });
        timer_.start(10);
        snmpengine::SetWaitHandler([this](const snmpengine::ExchangeWait& wait) {
            if (wait.waiting) Began();
            else Ended();
            window_.DeviceWaitNotice->Follow(wait);
        });
    }
    ~DeviceWaitsPerAction() override { InstallDeviceWaitNotice(window_.DeviceWaitNotice.get()); }
    DeviceWaitsPerAction(const DeviceWaitsPerAction&) = delete;
    DeviceWaitsPerAction& operator=(const DeviceWaitsPerAction&) = delete;

    void Begin(const std::string& label) override { label_ = label; }
    const std::map<std::string, int>& Waits() const { return waits_; }
    const std::map<std::string, int>& Held() const { return held_; }

private:
    struct OpenWait {
        std::string label;
        bool loopRan = false;
    };

    void LoopRan() {
        for (OpenWait& open : open_) open.loopRan = true;
    }
    void Began() {
        LoopRan();
        open_.push_back({label_});
        ++waits_[label_];
    }
    void Ended() {
        if (open_.empty()) return;
        if (!open_.back().loopRan) ++held_[open_.back().label];
        open_.pop_back();
    }

    TMainForm& window_;
    QTimer timer_;
    std::string label_ = "start";
    std::vector<OpenWait> open_;
    std::map<std::string, int> waits_;
    std::map<std::string, int> held_;
};

// Answers every box as its first button would and cancels file dialogs.
class AnsweringDialogs : public ui::DialogService {
public:
    AnsweringDialogs() : previous_(ui::SetDialogService(this)) {}
    ~AnsweringDialogs() override { ui::SetDialogService(previous_); }
    AnsweringDialogs(const AnsweringDialogs&) = delete;
    AnsweringDialogs& operator=(const AnsweringDialogs&) = delete;

    ui::Answer ShowMessageBox(const std::string&, const std::string&, ui::Buttons buttons, ui::Icon) override {
        return buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
    }
    bool ChooseOpenFile(const ui::FileDialogRequest&, std::string&) override { return false; }
    bool ChooseSaveFile(const ui::FileDialogRequest&, std::string&) override { return false; }
    void Beep() override {}

private:
    ui::DialogService* previous_;
};

// Every entry of the menu with a handler, depth first.
void CollectEntries(const ui::Component& parent, std::vector<ui::MenuItem*>& entries) {
    for (int i = 0; i < parent.ComponentCount(); ++i) {
        auto* entry = dynamic_cast<ui::MenuItem*>(parent.ComponentAt(i));
        if (entry == nullptr) continue;
        if (entry->OnClick && kNotPressed.count(entry->Name()) == 0) entries.push_back(entry);
        CollectEntries(*entry, entries);
    }
}

std::string CaptionOf(const QAbstractButton& button) { return button.text().remove('&').trimmed().toStdString(); }

// Presses the enabled buttons of the window that shows modal once an action
// has begun, one per turn of the loop, and closes the window after them.
// Windows a press opens on top of it are closed again as soon as they show.
class Presser {
public:
    explicit Presser(ActionLog& log) : log_(log) {
        QObject::connect(&watch_, &QTimer::timeout, [this] { Watch(); });
        watch_.start(20);
    }

    // Runs before each action and each press (and is told its label).
    std::function<void(const std::string&)> beforeEach = [](const std::string&) {};

    // Runs action (a menu entry's click, a generic view's opening) with the
    // label; the window it shows modal, if any, is visited inside it.
    void Run(const std::string& label, const std::function<void()>& action) {
        label_ = label;
        page_ = nullptr;
        waiting_ = true;
        beforeEach(label);
        log_.Begin(label);
        action();
        waiting_ = false;
        log_.Begin("between actions");
    }

private:
    void Watch() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || IsWaitingDialog(modal)) return;
        if (waiting_ && page_ == nullptr) {
            page_ = modal;
            for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) buttons_.push_back(button);
            QTimer::singleShot(0, [this] { PressNext(); });
            return;
        }
        if (modal != page_) CloseOnTop(modal);
    }

    static bool IsWaitingDialog(QWidget* widget) {
        return FM_Waiting != nullptr && widget->objectName() == QString::fromStdString(FM_Waiting->Name());
    }

    void CloseOnTop(QWidget* window) {
        if (++closeTries_ > 50) {
            window->hide();
            closeTries_ = 0;
            return;
        }
        window->close();
    }

    void PressNext() {
        // A user's click waits while the module waits for the device.
        if (snmpengine::ExchangeWaiting()) return (void)QTimer::singleShot(20, [this] { PressNext(); });
        while (!buttons_.empty()) {
            QPointer<QAbstractButton> button = buttons_.front();
            buttons_.erase(buttons_.begin());
            if (page_ == nullptr || button == nullptr) continue;
            if (!button->isVisible() || !button->isEnabled() || kClosing.count(CaptionOf(*button)) > 0) continue;
            const std::string label = label_ + " / " + button->objectName().toStdString() + " \"" + CaptionOf(*button) + "\"";
            beforeEach(label);
            log_.Begin(label);
            button->click();
            log_.Begin(label_ + " after its presses");
            QTimer::singleShot(20, [this] { PressNext(); });
            return;
        }
        // Everything pressed: the window is closed as its close box closes
        // it, again while it refuses (an exchange of its own still running
        // against the silent device until its time-out), for a minute at most.
        QTimer::singleShot(200, [this] {
            log_.Begin(label_ + " closing");
            CloseWindow(page_, label_, 3000);
        });
    }

    void CloseWindow(QPointer<QWidget> window, const std::string& label, int triesLeft) {
        if (window == nullptr) return;
        if (triesLeft == 0) {
            ADD_FAILURE() << label << " would not close";
            return window->hide();
        }
        window->close();
        QTimer::singleShot(20, [this, window, label, triesLeft] { CloseWindow(window, label, triesLeft - 1); });
    }

    ActionLog& log_;
    QTimer watch_;
    std::string label_;
    QPointer<QWidget> page_;
    std::vector<QPointer<QAbstractButton>> buttons_;
    bool waiting_ = false;
    int closeTries_ = 0;
};

// Which part of the menu a visit takes: the entries whose place modulo
// `of` is `part`.
struct Shard {
    int part = 0;
    int of = 1;
    bool Takes(size_t place) const { return static_cast<int>(place % static_cast<size_t>(of)) == part; }
};

// Every menu entry with a handler, then the generic views bound to no entry,
// each visited by the presser; returns the number of entries in the shard.
size_t VisitEverything(TMainForm& window, Presser& presser, Shard shard) {
    std::vector<ui::MenuItem*> entries;
    CollectEntries(*window.MainMenu1, entries);
    EXPECT_GE(entries.size(), 30u);
    const std::pair<const char*, void (TMainForm::*)(ui::Component*)> views[] = {
        {"adSecSettingKey1", &TMainForm::adSecSettingKey1Click}, {"Function1", &TMainForm::Function1Click},
        {"DynamicTable1", &TMainForm::DynamicTable1Click},       {"adStatic2", &TMainForm::adStatic2Click},
        {"adSecServSet1", &TMainForm::adSecServSet1Click},       {"dot11g1", &TMainForm::dot11g1Click},
        {"dot11b1", &TMainForm::dot11b1Click},                   {"N80211a3", &TMainForm::N80211a3Click},
        {"N80211g3", &TMainForm::N80211g3Click},
    };
    size_t place = 0, taken = 0;
    for (ui::MenuItem* entry : entries) {
        if (!shard.Takes(place++)) continue;
        ++taken;
        presser.Run(entry->Name(), [entry] { entry->Click(); });
    }
    for (const auto& [name, open] : views) {
        if (!shard.Takes(place++)) continue;
        presser.Run(std::string("generic view ") + name, [&window, open = open] { (window.*open)(nullptr); });
    }
    return taken;
}

class SilentPressesTest : public shell_test::MainWindowFixture {
protected:
    SilentPressesTest() { RegisterAllPages(); }
};

TEST_F(SilentPressesTest, NoPressHoldsTheWindowWhileTheDeviceIsKnownSilent) {
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    ASSERT_TRUE(RunUntil([&] { return window.MainStatusBar->SimpleText().rfind(kAnswered, 0) == 0; }, 30000));
    ShortenDeviceTimeouts();
    ASSERT_TRUE(sim_.Control("down").ok);
    ASSERT_TRUE(RunUntil([] { return DeviceKnownSilent(); }, 30000));
    // The probe and the poll stop once nothing of theirs is on its way: the
    // device stays known silent (no answer can come), and no wait of theirs
    // is counted for a press.
    ASSERT_TRUE(StopProbeAndPoll(window));

    AnsweringDialogs dialogs;
    DeviceWaitsPerAction waits(window);
    Presser presser(waits);
    size_t pressed = 0;
    presser.beforeEach = [&](const std::string& label) { pressed += label.find(" / ") != std::string::npos ? 1 : 0; };
    const size_t entries = VisitEverything(window, presser, {0, 1});
    EXPECT_TRUE(DeviceKnownSilent());
    EXPECT_GT(pressed, entries) << "the pages' buttons were pressed";
    for (const auto& [label, count] : waits.Waits())
        ADD_FAILURE() << label << " held the window: it began " << count
                      << " synchronous exchange(s) with the device known silent";
    ASSERT_TRUE(sim_.Control("up").ok);
}

// The same with a device that has just stopped answering and is not yet
// known silent: before each action and press the module believes it answers
// (the probe is stopped), so the first exchange of each waits out its whole
// time-out, three seconds, and the event loop must run while it waits. The
// menu is visited in shards (ctest runs them side by side: the waits cost
// time, not work).
class FallingSilentTest : public SilentPressesTest, public ::testing::WithParamInterface<int> {};

constexpr int kShards = 4;
constexpr int kEveryTimeOutMs = 3000;

TEST_P(FallingSilentTest, NoPressHoldsTheWindowWhileTheDeviceIsNotYetKnownSilent) {
    ASSERT_TRUE(started_);
    TMainForm& window = StartMainWindow();
    ASSERT_TRUE(RunUntil([&] { return window.MainStatusBar->SimpleText().rfind(kAnswered, 0) == 0; }, 30000));
    ASSERT_TRUE(StopProbeAndPoll(window));  // no probe finds the silence first
    os::SetDeviceTimeScale(1000);
    os::SetLongestDeviceTimeout(kEveryTimeOutMs);
    ASSERT_TRUE(sim_.Control("down").ok);

    AnsweringDialogs dialogs;
    DeviceWaitsPerAction waits(window);
    Presser presser(waits);
    std::set<std::string> metSilence;
    bool noticeShown = false;
    std::string last;
    presser.beforeEach = [&](const std::string& label) {
        if (DeviceKnownSilent()) metSilence.insert(last);
        NoteProbeOutcome(true);
        last = label;
    };
    QTimer noticeWatch;
    QObject::connect(&noticeWatch, &QTimer::timeout, [&] {
        if (window.DeviceWaitNotice != nullptr && window.DeviceWaitNotice->Showing()) noticeShown = true;
    });
    noticeWatch.start(50);
    VisitEverything(window, presser, {GetParam(), kShards});
    presser.beforeEach("end");
    for (const auto& [label, count] : waits.Held())
        ADD_FAILURE() << label << " held the event loop through " << count << " wait(s) for the device";
    // The path was taken: presses met the silent device and waited for it.
    EXPECT_GE(metSilence.size(), 5u) << "actions that waited out a time-out";
    EXPECT_GE(waits.Waits().size(), 5u) << "actions whose synchronous exchanges waited";
    EXPECT_TRUE(noticeShown) << "the notice that the module waits for the device";
    os::SetLongestDeviceTimeout(0);
    ASSERT_TRUE(sim_.Control("up").ok);
}

INSTANTIATE_TEST_SUITE_P(Shards, FallingSilentTest, ::testing::Range(0, kShards));

}  // namespace
