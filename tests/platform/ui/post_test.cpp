/*
 * Tests ui::Post, which queues a call on a control to run later from the event loop. The call runs
 * after the posting handler returns. It is dropped when its control is deleted first. An exception
 * it throws is shown in a box titled with the application's title. PostedCallsPending counts it
 * until it has run or been dropped. Two tests also drive key input: a posted SelectNextControl
 * that moves focus, and a BitmapButton that reports keys with its shift flags.
 */
#include "platform/ui/post.h"

#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/bitmap_button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

// The fixture needs only what UiTest gives: the shared application, the loop helpers and the
// scripted dialogs.
class uiPost : public uitest::UiTest {};

TEST_F(uiPost, APostedCallRunsAfterTheHandlerReturns) {
    ui::Form form(nullptr);
    std::vector<std::string> log;
    // The call is only queued here, so the handler's own push lands in the log first and the
    // posted one follows once the loop runs.
    ui::Post(&form, [&] { log.push_back("posted"); });
    log.push_back("handler goes on");
    EXPECT_TRUE(RunUntil([&] { return log.size() == 2; }));
    EXPECT_EQ(log, (std::vector<std::string>{"handler goes on", "posted"}));
}

TEST_F(uiPost, ACallPostedToADeletedControlIsDropped) {
    auto* form = new ui::Form(nullptr);
    auto* edit = new ui::Edit(form);
    bool ran = false;
    ui::Post(edit, [&] { ran = true; });
    // Deleting the form deletes the edit it owns before the loop has had a chance to run the
    // posted call; the 30 ms after give the loop time in which a stray call would set the flag.
    delete form;
    RunFor(30);
    EXPECT_FALSE(ran);
}

TEST_F(uiPost, AnExceptionInAPostedCallIsShown) {
    ui::Form form(nullptr);
    bool ran = false;
    // The box is scripted before the post, with the title UiTest that the test environment gives
    // the application and the exception's message as its text, answered Ok.
    Dialogs().ExpectBox("UiTest", "late failure", ui::Answer::Ok);
    ui::Post(&form, [&] {
        ran = true;
        throw std::runtime_error("late failure");
    });
    EXPECT_TRUE(RunUntil([&] { return ran; }));
}

// The focus moves on from a posted call, as an edit that is full does.
TEST_F(uiPost, SelectNextControlMovesTheFocusInTabOrder) {
    ui::Form form(nullptr);
    auto* first = new ui::Edit(&form);
    auto* second = new ui::Edit(&form);
    second->SetTop(40);
    ShowActive(form);
    first->SetFocus();
    first->OnChange = [&](ui::Component*) {
        // Posting rather than calling SelectNextControl directly moves the focus only after this
        // change handler has returned, which is why the focus is still on the first edit right
        // after the key clicks.
        if (first->Text().size() == 2) ui::Post(&form, [&] { form.SelectNextControl(); });
    };
    QTest::keyClicks(first->Widget(), "12");
    EXPECT_TRUE(first->Focused());
    EXPECT_TRUE(RunUntil([&] { return second->Focused(); }));
}

TEST_F(uiPost, AButtonSeesItsKeysWithTheShiftState) {
    ui::Form form(nullptr);
    auto* ok = new ui::BitmapButton(&form);
    std::vector<std::pair<int, unsigned>> keys;
    ok->OnKeyDown = [&](ui::Component* sender, int& key, unsigned shift) {
        EXPECT_EQ(sender, ok);
        keys.emplace_back(key, shift);
    };
    QTest::keyClick(ok->Widget(), Qt::Key_F3, Qt::ShiftModifier | Qt::AltModifier);
    QTest::keyClick(ok->Widget(), Qt::Key_A, Qt::ControlModifier);
    using Key = std::pair<int, unsigned>;
    // Both modifiers of the first click arrive together in one shift value, and the second key
    // reports Ctrl alone.
    EXPECT_EQ(keys, (std::vector<Key>{{114, ui::kShift | ui::kAlt}, {'A', ui::kCtrl}}));
    // A file that cannot be loaded gives false and leaves the button without a glyph.
    EXPECT_FALSE(ok->LoadGlyph("/nonexistent/refresh.bmp"));
    EXPECT_FALSE(ok->HasGlyph());
}

// Pending covers a call not yet run or running, a handler waiting inside the
// loop meanwhile (its calls held), and ends once the call ran or was dropped.
TEST_F(uiPost, PendingHoldsUntilEveryPostedCallRanOrWasDropped) {
    ASSERT_FALSE(ui::PostedCallsPending());
    ui::Form form(nullptr);
    bool ran = false;
    ui::Post(&form, [&] {
        EXPECT_TRUE(ui::PostedCallsPending());
        ran = true;
    });
    EXPECT_TRUE(ui::PostedCallsPending());
    ASSERT_TRUE(RunUntil([&] { return ran; }));
    EXPECT_FALSE(ui::PostedCallsPending());

    bool pendingWhileWaiting = false;
    ui::Post(&form, [&] {
        // Waiting inside the posted call pumps the loop while that call is still running, so the
        // pending flag is read from within an unfinished call.
        App().WaitForMessagesExceptInput(5);
        pendingWhileWaiting = ui::PostedCallsPending();
    });
    ASSERT_TRUE(RunUntil([&] { return !ui::PostedCallsPending(); }));
    EXPECT_TRUE(pendingWhileWaiting);

    auto* dropped = new ui::Edit(&form);
    ui::Post(dropped, [] {});
    EXPECT_TRUE(ui::PostedCallsPending());
    // The call is dropped along with its control, and that alone must bring pending back to false.
    delete dropped;
    EXPECT_TRUE(RunUntil([&] { return !ui::PostedCallsPending(); }));
}

}  // namespace
