/*
 * Tests the dialog service. The fixture's scripted responder answers message boxes and file
 * dialogs in script order, records what each one was shown, and reports anything unexpected
 * through a failure callback. A scoped responder replaces the installed service while it lives and
 * puts the previous one back when it is destroyed. Pure helpers get table cases: the save suffix
 * rule and the filter conversion. The last group clears the service so that real Qt boxes run, and
 * a timer clicks them.
 */
#include "platform/ui/scripted_dialogs.h"

#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ui/qt_dialogs.h"
#include "platform/ui/timer.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

// Adds nothing to the base fixture; its Dialogs() is the scripted service that ui::Dialogs()
// returns during these tests.
class uiDialogs : public uitest::UiTest {};

TEST_F(uiDialogs, TheResponderAnswersInScriptOrderAndRecordsEachBox) {
    // ExpectBox takes the caption first, while ui::MessageBox takes the text first, so the two
    // calls list the same strings in opposite order.
    Dialogs().ExpectBox("Warning", "Save changes?", ui::Answer::No);
    Dialogs().ExpectBox("ERROR", "Set Error!", ui::Answer::Ok);
    EXPECT_EQ(ui::MessageBox("Save changes?", "Warning", ui::Buttons::YesNo, ui::Icon::Question),
              ui::Answer::No);
    EXPECT_EQ(ui::MessageBox("Set Error!", "ERROR"), ui::Answer::Ok);
    // Boxes() keeps one record per box shown, in order, with the buttons and icon it was called
    // with.
    ASSERT_EQ(Dialogs().Boxes().size(), 2u);
    EXPECT_EQ(Dialogs().Boxes()[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(Dialogs().Boxes()[0].icon, ui::Icon::Question);
    EXPECT_EQ(Dialogs().Boxes()[1].caption, "ERROR");
}

// Each way a box can go wrong is reported as a failure, and answered the way
// closing the box would.
TEST_F(uiDialogs, TheResponderReportsEveryBoxItDidNotExpect) {
    // Each case scripts a mismatch; answer is what MessageBox must still return and failure is the
    // single report expected.
    struct Case {
        const char* name;
        std::function<void(ui::ScriptedDialogs&)> script;
        ui::Buttons buttons;
        ui::Answer answer;
        const char* failure;
    };
    // With nothing scripted, an OkCancel box gets Cancel. With the wrong text, the scripted Yes is
    // still given. With an answer the buttons lack, Cancel is given instead.
    const Case cases[] = {
        {"nothing scripted", [](ui::ScriptedDialogs&) {}, ui::Buttons::OkCancel, ui::Answer::Cancel,
         "unexpected message box: [Warning] \"Really?\""},
        {"another text",
         [](ui::ScriptedDialogs& d) { d.ExpectBox("Warning", "Other", ui::Answer::Yes); },
         ui::Buttons::YesNo, ui::Answer::Yes,
         "message box [Warning] \"Really?\" where [Warning] \"Other\" was expected"},
        {"an answer the box lacks",
         [](ui::ScriptedDialogs& d) { d.ExpectBox("Warning", "Really?", ui::Answer::Yes); },
         ui::Buttons::OkCancel, ui::Answer::Cancel,
         "scripted answer is not a button of [Warning] \"Really?\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> failures;
        {
            // The inner braces end the local responder before failures are compared, so any report
            // made by its destructor is included too.
            ui::ScriptedDialogs local([&](const std::string& f) { failures.push_back(f); });
            c.script(local);
            EXPECT_EQ(ui::MessageBox("Really?", "Warning", c.buttons), c.answer);
        }
        EXPECT_EQ(failures, std::vector<std::string>{c.failure});
    }
}

TEST_F(uiDialogs, ScriptedBoxesThatNeverCameAreReportedAndTheServiceIsRestored) {
    std::vector<std::string> failures;
    {
        ui::ScriptedDialogs local([&](const std::string& f) { failures.push_back(f); });
        local.ExpectBox("Warning", "Never shown", ui::Answer::Ok);
        // Constructing a ScriptedDialogs installs it as the current service.
        EXPECT_EQ(&ui::Dialogs(), &local);
    }
    EXPECT_EQ(failures, std::vector<std::string>{"expected message box never shown: [Warning] \"Never shown\""});
    // Destruction reports the unused expectation and restores the fixture's service.
    EXPECT_EQ(&ui::Dialogs(), &Dialogs());
}

TEST_F(uiDialogs, FileDialogsAndBeepsAreScriptedAndRecorded) {
    // An empty scripted path stands for a cancelled dialog; the call then returns false and leaves
    // the caller's path untouched.
    Dialogs().ExpectFile("/tmp/firmware.bin");
    Dialogs().ExpectFile("");
    // The later checks show the second field is the filter and the fifth is the default suffix.
    ui::FileDialogRequest request{"Open firmware", "Firmware (*.bin)|*.bin", "/tmp", "", ""};
    std::string path = "unchanged";
    EXPECT_TRUE(ui::OpenFileDialog(request, path));
    EXPECT_EQ(path, "/tmp/firmware.bin");
    path = "unchanged";
    EXPECT_FALSE(ui::SaveFileDialog(request, path));
    EXPECT_EQ(path, "unchanged");
    // Open and save requests share one record list, in call order.
    ASSERT_EQ(Dialogs().FileRequests().size(), 2u);
    EXPECT_EQ(Dialogs().FileRequests()[0].filter, "Firmware (*.bin)|*.bin");
    ui::Beep();
    ui::Beep();
    EXPECT_EQ(Dialogs().BeepCount(), 2);
}

// The save dialog's path is the file that will be written: the default
// suffix is added unless the name ends in it, in any letter case (a folder's
// suffix does not count).
TEST(uiSaveFile, TheDefaultSuffixIsAddedUnlessTheNameEndsInIt) {
    struct Case {
        const char* chosen;
        const char* suffix;
        const char* written;
    };
    const Case cases[] = {
        {"/d/backup", ".dcf", "/d/backup.dcf"},      {"/d/backup.dcf", ".dcf", "/d/backup.dcf"},
        {"/d/BACKUP.DCF", ".dcf", "/d/BACKUP.DCF"},  {"/d/backup.txt", ".dcf", "/d/backup.txt.dcf"},
        {"/d.dcf/backup", ".dcf", "/d.dcf/backup.dcf"}, {"/d/list", ".acl", "/d/list.acl"},
        {"/d/plain", "", "/d/plain"},
    };
    // For "/d/backup.txt" with ".dcf", the name does not end in the suffix, so it becomes
    // "/d/backup.txt.dcf". An empty suffix changes nothing.
    for (const Case& c : cases) EXPECT_EQ(ui::WithDefaultSuffix(c.chosen, c.suffix), c.written) << c.chosen;
}

// A file that exists is replaced only after the user's Yes; No opens the
// dialog again on the name that would have been written.
class uiSaveFileOverExisting : public uiDialogs {
protected:
    uiSaveFileOverExisting() {
        // The process id keeps parallel runs from sharing the folder; backup.dcf exists before
        // each test starts.
        folder_ = std::filesystem::temp_directory_path() / ("vap7720-save-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "backup.dcf") << "earlier backup";
    }
    ~uiSaveFileOverExisting() override { std::filesystem::remove_all(folder_); }

    std::string In(const std::string& name) const { return (folder_ / name).string(); }
    // With the ".dcf" default suffix, a chosen "backup" becomes the existing backup.dcf, which
    // triggers the replace question.
    ui::FileDialogRequest Request() const { return {"", ".dcf document|*.dcf", "", "", ".dcf"}; }

    std::filesystem::path folder_;
};

TEST_F(uiSaveFileOverExisting, NoAsksAgainAndCancellingThenChoosesNothing) {
    // The user picks "backup"; after the suffix is added it names the existing file, so the
    // scripted question follows, and after No the scripted "" cancels the reopened dialog.
    Dialogs().ExpectFile(In("backup"));
    Dialogs().ExpectBox(ui::ReplaceQuestionCaption, ui::ReplaceQuestion("backup.dcf"), ui::Answer::No);
    Dialogs().ExpectFile("");
    std::string path = "unchanged";
    EXPECT_FALSE(ui::SaveFileDialog(Request(), path));
    EXPECT_EQ(path, "unchanged");
    ASSERT_EQ(Dialogs().FileRequests().size(), 2u);
    EXPECT_EQ(Dialogs().FileRequests()[0].defaultSuffix, ".dcf");
    // The reopened dialog starts on the suffixed name, not on what the user typed.
    EXPECT_EQ(Dialogs().FileRequests()[1].fileName, In("backup.dcf")) << "asked again on the name written";
    ASSERT_EQ(Dialogs().Boxes().size(), 1u);
    EXPECT_EQ(Dialogs().Boxes()[0].buttons, ui::Buttons::YesNo);
}

TEST_F(uiSaveFileOverExisting, YesGivesTheExistingFileAndANewNameAsksNothing) {
    Dialogs().ExpectFile(In("BACKUP.dcf"));  // another file: no question
    Dialogs().ExpectFile(In("backup"));
    Dialogs().ExpectBox(ui::ReplaceQuestionCaption, ui::ReplaceQuestion("backup.dcf"), ui::Answer::Yes);
    // The first call takes BACKUP.dcf with no box. The second chooses "backup", is asked, and Yes
    // returns the existing backup.dcf.
    std::string path;
    EXPECT_TRUE(ui::SaveFileDialog(Request(), path));
    EXPECT_EQ(path, In("BACKUP.dcf"));
    EXPECT_TRUE(Dialogs().Boxes().empty());
    EXPECT_TRUE(ui::SaveFileDialog(Request(), path));
    EXPECT_EQ(path, In("backup.dcf"));
    EXPECT_EQ(Dialogs().Boxes().size(), 1u);
}

// "description|patterns" pairs become "description (patterns)", with ';' turned into spaces and
// pairs joined by ";;". A description that already names its pattern keeps it, so the pattern
// appears twice.
TEST(uiFileFilter, PairsOfDescriptionAndPatternsBecomeQtFilters) {
    struct Case {
        const char* given;
        const char* expected;
    };
    const Case cases[] = {
        {"Firmware (*.bin)|*.bin", "Firmware (*.bin) (*.bin)"},
        {"Certificates|*.pem;*.crt|All files|*.*", "Certificates (*.pem *.crt);;All files (*.*)"},
        {"Only a description", "Only a description"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::QtFileFilter(c.given), c.expected) << c.given;
}

}  // namespace

namespace {

// The real Qt boxes, answered by a timer that clicks a button of the box on
// screen. Another timer keeps firing while the box runs its own loop.
class uiQtDialogs : public uitest::UiTest {
public:
    // Setting a null service makes ui::MessageBox show real Qt boxes; the previous service is
    // returned so the destructor can put it back.
    uiQtDialogs() : replaced_(ui::SetDialogService(nullptr)) {}
    ~uiQtDialogs() override { ui::SetDialogService(replaced_); }

private:
    ui::DialogService* replaced_;
};

TEST_F(uiQtDialogs, ARealBoxShowsItsTextPlainAndReturnsTheClickedButton) {
    struct Case {
        ui::Buttons buttons;
        QMessageBox::StandardButton click;
        ui::Answer answer;
    };
    const Case cases[] = {
        {ui::Buttons::Ok, QMessageBox::Ok, ui::Answer::Ok},
        {ui::Buttons::OkCancel, QMessageBox::Cancel, ui::Answer::Cancel},
        {ui::Buttons::YesNo, QMessageBox::Yes, ui::Answer::Yes},
        {ui::Buttons::YesNo, QMessageBox::No, ui::Answer::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.click));
        // A second timer ticking every 5 ms shows that timers keep firing while the box runs its
        // own loop.
        ui::Timer other(nullptr);
        int ticks = 0;
        other.SetInterval(5);
        other.OnTimer = [&](ui::Component*) { ++ticks; };
        QString seenText;
        QString seenCaption;
        int ticksWhileOpen = 0;
        // Retries every 10 ms through Later until a modal QMessageBox is active and at least 3
        // ticks have passed. The lambda reschedules itself through the reference it captures.
        std::function<void()> answer = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || ticks < 3) {
                Later(10, answer);
                return;
            }
            ticksWhileOpen = ticks;
            seenText = box->text();
            seenCaption = box->windowTitle();
            // The markup must reach the user as literal text, not rendered.
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            box->button(c.click)->click();
        };
        Later(10, answer);
        EXPECT_EQ(ui::MessageBox("<b>Set \xB0 Error!</b>", "ERROR", c.buttons, ui::Icon::Error), c.answer);
        // The expected text is the given bytes read as Latin-1, so MessageBox must convert its
        // text the same way.
        EXPECT_EQ(seenText, QString::fromLatin1("<b>Set \xB0 Error!</b>"));
        EXPECT_EQ(seenCaption, "ERROR");
        EXPECT_GE(ticksWhileOpen, 3);
    }
}

}  // namespace
