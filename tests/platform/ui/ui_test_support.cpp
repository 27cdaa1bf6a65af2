/*
 * Provides the UiTest fixture and the one application that every UI test runs in. A global gtest
 * environment builds a ui::Application, headless by default, before the first test and destroys it
 * after the last. Each fixture saves the time scales in force when it is built and restores them
 * when it ends, and it turns scripted-dialog failures into gtest failures. Its loop helpers pump
 * messages until a condition holds, until a time has passed, or until a form is active.
 */
#include "tests/platform/ui/ui_test_support.h"

#include <cstdlib>

#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/os/clock.h"

namespace uitest {

namespace {

// Every test runs headless unless told otherwise.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The last argument 0 keeps any QT_QPA_PLATFORM already set, so a run can still ask for a
        // real display.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        app_ = std::make_unique<ui::Application>(argc_, argv_);
        app_->SetTitle("UiTest");
    }
    void TearDown() override { app_.reset(); }

private:
    // argc and argv are members so that they live as long as the application built from them;
    // name_ is writable storage for argv[0].
    int argc_ = 1;
    char name_[16] = "ui_test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<ui::Application> app_;
};

// Registered during static initialisation, so gtest runs SetUp before the first test; gtest takes
// ownership of the environment.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace

UiTest::UiTest()
    : timeScale_(os::TimeScale()),
      deviceTimeScale_(os::DeviceTimeScale()),
      dialogs_(std::make_unique<ui::ScriptedDialogs>(
          [](const std::string& failure) { ADD_FAILURE() << failure; })) {}

UiTest::~UiTest() { RestoreTimeouts(); }

void UiTest::ShortenTimeouts() {
    // Both scales become a fifth of the saved general scale, so a saved scale of 1.0 gives 0.2 for
    // each.
    os::SetTimeScale(timeScale_ / 5);
    os::SetDeviceTimeScale(timeScale_ / 5);
}

void UiTest::ShortenDeviceTimeouts() {
    // This only lowers the device scale to the general one and never raises it.
    if (os::DeviceTimeScale() > timeScale_) os::SetDeviceTimeScale(timeScale_);
}

void UiTest::BoundDeviceTimeouts(int milliseconds) { os::SetLongestDeviceTimeout(milliseconds); }

void UiTest::RestoreDeviceTimeouts() {
    os::SetDeviceTimeScale(deviceTimeScale_);
    os::SetLongestDeviceTimeout(0);
}

void UiTest::RestoreTimeouts() {
    os::SetTimeScale(timeScale_);
    os::SetDeviceTimeScale(deviceTimeScale_);
    os::SetLongestDeviceTimeout(0);
}

// The condition is checked before each wait of at most 10 ms, so a condition already true returns
// at once; false means the deadline passed with the condition still false.
bool UiTest::RunUntil(const std::function<bool()>& done, int milliseconds) {
    uint64_t deadline = os::TickCount() + static_cast<uint64_t>(milliseconds);
    while (!done()) {
        if (os::TickCount() >= deadline) return false;
        App().WaitForMessages(10);
    }
    return true;
}

void UiTest::RunFor(int milliseconds) {
    uint64_t deadline = os::TickCount() + static_cast<uint64_t>(milliseconds);
    while (os::TickCount() < deadline) App().WaitForMessages(5);
}

void UiTest::ShowActive(ui::Form& form) {
    form.Show();
    form.Widget()->activateWindow();
    // A failed ASSERT here ends only this helper, and the calling test goes on after the failure
    // is recorded.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
}

void UiTest::Later(int milliseconds, std::function<void()> action) {
    QTimer::singleShot(milliseconds, std::move(action));
}

namespace {

void LookForActive(ui::Form& form, std::function<void()> action, uint64_t deadline) {
    // Checks every 20 ms from the loop and runs the action once the form is active, or anyway once
    // the deadline has passed; the form is captured by reference, so it must outlive the search.
    QTimer::singleShot(20, [&form, action, deadline] {
        if (form.Widget()->isActiveWindow() || os::TickCount() >= deadline) return action();
        LookForActive(form, action, deadline);
    });
}

}  // namespace

void UiTest::WhenActive(ui::Form& form, std::function<void()> action) {
    // After 60 s of waiting it stops waiting and runs the action anyway.
    LookForActive(form, std::move(action), os::TickCount() + 60000);
}

}  // namespace uitest
