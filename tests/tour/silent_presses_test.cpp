// The window is never held while the module waits for a device it knows to
// be silent: the main window comes up against the simulated access point,
// the device then goes down and the probe finds it silent, and every menu
// command, every enabled button of every page the menu opens and of every
// generic view is pressed, while a timer measures how late the event loop
// runs. No press may hold the loop for more than a second (in the tests'
// scaled time, as every page test runs). Boxes are answered as their first
// button would, file dialogs cancelled, and windows a press opens on top of
// the page closed again.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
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
#include "pages/all_pages.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/form.h"
#include "platform/ui/main_menu.h"
#include "platform/ui/status_bar.h"
#include "shell/device_liveness.h"
#include "shell/main_form.h"
#include "shell/waiting_form.h"
#include "tests/platform/os/test_support.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/shell/main_window_fixture.h"
#include "tests/shell/startup_test_support.h"
#include "tests/support/sim_process.h"

namespace {


constexpr qint64 kMostLatenessMs = 1000;
constexpr char kAnswered[] = "Get: (ZuDUZU++) Ok!. Receive at ";

// The entries that are not pressed: Exit ends the module.
const std::set<std::string> kNotPressed = {"Exit1"};
// Buttons that only close their window: the visit closes it in the end.
const std::set<std::string> kClosing = {"Close", "Cancel", "Exit"};

// The longest gap between two runs of the event loop (a 10 ms timer) while
// each action was the last one begun, by the action's label.
class LoopLateness {
public:
    LoopLateness() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        clock_.start();
        timer_.start(10);
    }

    void Begin(const std::string& label) {
        Tick();
        label_ = label;
    }
    const std::map<std::string, qint64>& Worst() {
        Tick();
        return worst_;
    }

private:
    void Tick() {
        const qint64 now = clock_.elapsed();
        qint64& worst = worst_[label_];
        worst = std::max(worst, now - last_);
        last_ = now;
    }

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    std::string label_ = "start";
    std::map<std::string, qint64> worst_;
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
    explicit Presser(LoopLateness& lateness) : lateness_(lateness) {
        QObject::connect(&watch_, &QTimer::timeout, [this] { Watch(); });
        watch_.start(20);
    }

    // Runs action (a menu entry's click, a generic view's opening) with the
    // label; the window it shows modal, if any, is visited inside it.
    void Run(const std::string& label, const std::function<void()>& action) {
        label_ = label;
        page_ = nullptr;
        waiting_ = true;
        lateness_.Begin(label);
        action();
        waiting_ = false;
        lateness_.Begin("between actions");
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
        while (!buttons_.empty()) {
            QPointer<QAbstractButton> button = buttons_.front();
            buttons_.erase(buttons_.begin());
            if (page_ == nullptr || button == nullptr) continue;
            if (!button->isVisible() || !button->isEnabled() || kClosing.count(CaptionOf(*button)) > 0) continue;
            lateness_.Begin(label_ + " / " + button->objectName().toStdString() + " \"" + CaptionOf(*button) + "\"");
            button->click();
            lateness_.Begin(label_ + " after its presses");
            QTimer::singleShot(20, [this] { PressNext(); });
            return;
        }
        // Everything pressed: the window is closed as its close box closes
        // it, again while it refuses (an exchange of its own still running
        // against the silent device until its time-out), for a minute at most.
        QTimer::singleShot(200, [this] {
            lateness_.Begin(label_ + " closing");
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

    LoopLateness& lateness_;
    QTimer watch_;
    std::string label_;
    QPointer<QWidget> page_;
    std::vector<QPointer<QAbstractButton>> buttons_;
    bool waiting_ = false;
    int closeTries_ = 0;
};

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

    AnsweringDialogs dialogs;
    LoopLateness lateness;
    Presser presser(lateness);
    std::vector<ui::MenuItem*> entries;
    CollectEntries(*window.MainMenu1, entries);
    ASSERT_GE(entries.size(), 30u);
    for (ui::MenuItem* entry : entries) presser.Run(entry->Name(), [entry] { entry->Click(); });
    // The generic views, bound to no entry.
    const std::pair<const char*, void (TMainForm::*)(ui::Component*)> views[] = {
        {"adSecSettingKey1", &TMainForm::adSecSettingKey1Click}, {"Function1", &TMainForm::Function1Click},
        {"DynamicTable1", &TMainForm::DynamicTable1Click},       {"adStatic2", &TMainForm::adStatic2Click},
        {"adSecServSet1", &TMainForm::adSecServSet1Click},       {"dot11g1", &TMainForm::dot11g1Click},
        {"dot11b1", &TMainForm::dot11b1Click},                   {"N80211a3", &TMainForm::N80211a3Click},
        {"N80211g3", &TMainForm::N80211g3Click},
    };
    for (const auto& [name, open] : views)
        presser.Run(std::string("generic view ") + name, [&window, open = open] { (window.*open)(nullptr); });
    EXPECT_TRUE(DeviceKnownSilent());

    size_t pressed = 0;
    for (const auto& [label, worst] : lateness.Worst()) {
        if (label.find(" / ") != std::string::npos) ++pressed;
        EXPECT_LE(worst, kMostLatenessMs) << label << " held the event loop for " << worst << " ms";
    }
    EXPECT_GT(pressed, entries.size()) << "the pages' buttons were pressed";
    ASSERT_TRUE(sim_.Control("up").ok);
}

}  // namespace
