#pragma once
// Shared by the window-layer tests: one application object for the whole test
// program (made before the first test, deleted after the last), a fixture that
// installs a scripted dialog service failing the test on any unexpected box,
// and helpers that run the message loop until something happens.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/scripted_dialogs.h"

namespace uitest {

class UiTest : public ::testing::Test {
protected:
    UiTest();
    ~UiTest() override;

    ui::Application& App() { return *ui::Application::Instance(); }
    ui::ScriptedDialogs& Dialogs() { return *dialogs_; }

    // Runs the message loop until `done` holds or `milliseconds` of real time
    // pass; returns whether `done` held. The bound is generous: a machine
    // busy with other work may take many times the usual while, and a
    // condition that holds ends the wait at once.
    bool RunUntil(const std::function<bool()>& done, int milliseconds = 60000);
    // Runs the message loop for `milliseconds` of real time.
    void RunFor(int milliseconds);
    // Shows the form non-modally and waits until it is the active window, so
    // that focus and clicks behave as for the user.
    void ShowActive(ui::Form& form);
    // Runs `action` from the message loop after `milliseconds` (for driving a
    // modal loop from the outside).
    static void Later(int milliseconds, std::function<void()> action);
    // Runs `action` from the message loop once the form is the active window
    // (a modal form is shown and activated inside its loop, as late as a busy
    // machine makes it); looks every 20 ms, and after a minute without it
    // runs `action` all the same, so that the test's checks say what failed.
    static void WhenActive(ui::Form& form, std::function<void()> action);

    // A device's time-outs are not shortened with the test's clock: a busy
    // machine's simulator always gets its whole time to answer.
    // For a test that waits out a silent device: the module's waits and the
    // device's time-outs started from now on pass at a fifth of the test's
    // scale (the usual scales come back with the next test).
    void ShortenTimeouts();
    // For a test that waits out a silent device's time-outs and keeps the
    // test's scale for the module's own waits: the device's time-outs pass
    // at the test's scale (or shorter, after ShortenTimeouts).
    void ShortenDeviceTimeouts();
    // For a test that waits out a wait for the device far longer than any
    // exchange's (a transfer the device stopped half-way): every device
    // time-out lasts at most `milliseconds` of the device's clock, until
    // RestoreDeviceTimeouts.
    void BoundDeviceTimeouts(int milliseconds);
    // The usual scales again, for a test that waits out a silent device in
    // one case of a table and talks to an answering one in the next.
    void RestoreTimeouts();
    // The device's time-outs of the test's start, for a test whose device
    // answers again (the module's own waits keep their scale).
    void RestoreDeviceTimeouts();

private:
    double timeScale_;        // the scales the test began with
    double deviceTimeScale_;
    std::unique_ptr<ui::ScriptedDialogs> dialogs_;
};

}  // namespace uitest
