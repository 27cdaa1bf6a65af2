// The Web Redirection page against the simulated access point: the named
// accounts it lists and the rows they stand for (also with a free row
// between accounts), every write of Add, rewrite, Delete and Save as the
// device receives it, the limit and the name checks, and the AP mode lock.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "library/common/messages.h"
#include "pages/common/write_action.h"
#include "pages/common/walked_rows.h"
#include "pages/network/web_redirection_page.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_view.h"
#include "platform/ui/status_bar.h"
#include "sim/line_tokens.h"
#include "tests/pages/page_test_support.h"

namespace {

using pagetest::DeviceOid;
using pagetest::OpenedPage;
using Texts = std::vector<std::string>;
// How long a test waits for the page's reads and writes to end: the
// condition ends the wait, the bound only a page that hangs (a busy machine
// may take many seconds for a long walk).

constexpr char kApMode[] = "E.2.1.3.3.1.1.1.28.1";
// The feature's switch. "1" opens the page with Ckb_Status ticked, and Save writes "integer:1" or
// "integer:0" here.
constexpr char kStatus[] = "E.3.14.1.1.0";
// Folder of simulator fixture files. Tests that need the list with a free row restart the
// simulator on "web_gap.txt" from it.
const std::string kFixtures = VAP_NETWORK_FIXTURES;
// How the simulator shows an empty text.
const std::string kNoText = "\"\"";
// What a Save says that had nothing the user changed to write.
const std::string kNothingChanged = "Nothing was written: no setting was changed.";

std::string ListName(int row) { return "E.3.14.2.5.1.2." + std::to_string(row); }
std::string ListStatus(int row) { return "E.3.14.2.5.1.4." + std::to_string(row); }
// A single write in the form the log reports it: the device form of the oid, "=", then the typed
// value. Several fields sent in one request show as one logged entry joined by spaces.
std::string Field(const std::string& oid, const std::string& value) { return DeviceOid(oid) + "=" + value; }
// StatusSet(1) is the feature's switch written as "integer:1", as a Save that turns the feature on
// sends it.
std::string StatusSet(int value) { return Field(kStatus, "integer:" + std::to_string(value)); }
// RowStatusSet(3, 0) is row 3's own status column written as 0, which is how a Save or a rewrite
// disables the account in that row.
std::string RowStatusSet(int row, int value) { return Field(ListStatus(row), "integer:" + std::to_string(value)); }

// Fixture for the page tests. It can own one temporary fixture file, which its destructor removes.
class WebPageTest : public pagetest::PageTest {
protected:
    // An ASSERT inside this helper ends only the helper, so a test that opens a page that never
    // settles goes on, and its own checks then fail.
    void Open(OpenedPage<TFM_WebRedirection>& page) { ASSERT_TRUE(Settle(*page)); }

    // "name +" for an enabled account, "name -" otherwise.
    static Texts Listed(const TFM_WebRedirection& page) {
        // Each list item holds the account's status text as its caption and the name as
        // SubItem(0); the tick is whether the account is enabled.
        Texts rows;
        for (int i = 0; i < page.LV_AccountToUser->ItemCount(); ++i) {
            const ui::ListItem& row = *page.LV_AccountToUser->Item(i);
            rows.push_back(row.SubItem(0) + (row.Checked() ? " +" : " -"));
        }
        return rows;
    }
    static void Select(TFM_WebRedirection& page, int position) {
        // Selecting alone is not taken as the user's click, so the list's click handler is called
        // here. Only after it are Edit and Delete enabled for the selection.
        page.LV_AccountToUser->Item(position)->SetSelected(true);
        page.LV_AccountToUser->OnClick(page.LV_AccountToUser);
    }
    static void Type(TFM_WebRedirection& page, const std::string& name, const std::string& password) {
        page.Ed_Username->SetText(name);
        page.Ed_Password->SetText(password);
    }
    void Act(TFM_WebRedirection& page, ui::Button* button) {
        // Clearing the log first makes Logged("SET") and Logged("GET") show only what this one
        // button caused.
        Control("clearlog");
        button->Click();
        // EXPECT rather than ASSERT, so a page that hangs is reported and the test's later checks
        // still run.
        EXPECT_TRUE(Settle(page));
    }
    // A fixture of 256 accounts, "user1" to "user256".
    std::string FullFixture() {
        // mkstemp needs the six X's and replaces them in place, giving a name no other run holds.
        char path[] = "/tmp/vap7720-web-full-XXXXXX";
        const int fd = mkstemp(path);
        // Only the name is kept; the file is opened again by path below, so the descriptor is
        // closed at once.
        if (fd >= 0) close(fd);
        std::ofstream out(path);
        for (int row = 1; row <= 256; ++row)
            out << ListName(row) << " \"user" << row << "\"\n" << ListStatus(row) << " 1\n";
        // Kept so the destructor deletes the file; a test calls this once.
        fullFixture_ = path;
        return path;
    }
    ~WebPageTest() override {
        // An empty path means no test of this fixture made a file.
        if (!fullFixture_.empty()) unlink(fullFixture_.c_str());
    }

private:
    std::string fullFixture_;
};

TEST_F(WebPageTest, OpensWithTheFeatureAndTheNamedAccounts) {
    ASSERT_TRUE(Started());
    // web_gap.txt has accounts in rows 1, 3 and 4, with row 2 free.
    RestartSim({"--fixture", kFixtures + "/web_gap.txt"});
    // Set after the restart, since the restart loads the fixture's values.
    SetValue(kStatus, "1");
    OpenedPage<TFM_WebRedirection> page(FM_WebRedirection);
    Open(page);
    EXPECT_EQ(page->Caption(), "Advanced \\ Web Redirection");
    EXPECT_TRUE(page->Ckb_Status->Checked());
    EXPECT_TRUE(page->Ckb_Status->Enabled());
    EXPECT_TRUE(page->SavedStatus);
    EXPECT_EQ(Listed(*page), (Texts{"guest +", "staff -", "ops +"})) << "the free row is not listed";
    // The list's positions map to device rows 1, 3, 4; the free row 2 is skipped, not counted.
    EXPECT_EQ(page->AccountRows.Indexes(), (Texts{"1", "3", "4"}));
    EXPECT_EQ(page->LV_AccountToUser->Item(0)->Caption(), "Enable");
    EXPECT_EQ(page->LV_AccountToUser->ColumnCaption(0), "Status");
    EXPECT_EQ(page->LV_AccountToUser->ColumnWidth(0), 100);
    EXPECT_EQ(page->LV_AccountToUser->ColumnCaption(1), "User Name");
    EXPECT_EQ(page->LV_AccountToUser->ColumnWidth(1), 200);
    EXPECT_EQ(pagetest::Items(page->CB_AccountStatus), (Texts{"Disable", "Enable"}));
    EXPECT_EQ(page->CB_AccountStatus->Text(), "Enable");
    EXPECT_FALSE(page->Btn_Edit->Enabled());
    EXPECT_FALSE(page->Btn_Del->Enabled());
    EXPECT_EQ(page->Ed_Username->MaxLength(), 64);
    EXPECT_EQ(page->Ed_Password->MaxLength(), 64);
    EXPECT_FALSE(page->LV_AccountGet->Visible());
    // A page that is not editing starts in Add mode, so Add creates an account.
    EXPECT_TRUE(page->AddMode);
    EXPECT_EQ(Status(*page), "Get OK!");
    SavePicture(*page, "web-redirection-page");
}

// The Disable shown in WDS and Wireless Client mode is the page's own, not
// the device's: Save leaves the switch and writes the accounts' states the
// user changed.
TEST_F(WebPageTest, WdsAndWirelessClientModesLockTheFeatureToDisable) {
    ASSERT_TRUE(Started());
    SetValue(kStatus, "1");
    for (const char* mode : {"3", "4"}) {
        SCOPED_TRACE(mode);
        // "3" and "4" are the two modes the test's name locks.
        SetValue(kApMode, mode);
        // Set again on each pass, because the previous pass's Save wrote 0 into row 1.
        SetValue(ListStatus(1), "1");
        OpenedPage<TFM_WebRedirection> page(FM_WebRedirection);
        Open(page);
        EXPECT_FALSE(page->Ckb_Status->Checked());
        EXPECT_FALSE(page->Ckb_Status->Enabled());
        // The locked, unticked switch differs from the device's 1, yet it is not a change the user
        // made, so nothing is sent.
        Act(*page, page->Btn_Save);
        EXPECT_TRUE(Logged("SET").empty());
        EXPECT_EQ(Status(*page), kNothingChanged);
        page->LV_AccountToUser->Item(0)->SetChecked(false);
        Act(*page, page->Btn_Save);
        // Only the account's own status is written; no write of the switch goes with it.
        EXPECT_EQ(Logged("SET"), Texts{RowStatusSet(1, 0)});
        EXPECT_EQ(Value(kStatus), "1");
        // The Save's message is replaced by the one from the read that follows a successful write.
        EXPECT_EQ(Status(*page), "Get OK!");
    }
}

// Values the page did not understand are left out of its writes; a Save
// with nothing changed sends nothing and says so (no "Save Ok!").
TEST_F(WebPageTest, ASaveWithNothingUnderstoodSendsNothingAndSaysSo) {
    ASSERT_TRUE(Started());
    // 7 is neither 0 nor 1, for the switch and for both accounts of the default fixture.
    for (const std::string& oid : {std::string(kStatus), ListStatus(1), ListStatus(2)}) SetValue(oid, "7");
    OpenedPage<TFM_WebRedirection> page(FM_WebRedirection);
    Open(page);
    ASSERT_EQ(page->LV_AccountToUser->ItemCount(), 2);
    Act(*page, page->Btn_Save);
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(Status(*page), kNothingChanged);
    // The device keeps the value the page could not read.
    EXPECT_EQ(Value(kStatus), "7");

    // An account the user enables is the user's pick: written, the other kept.
    page->LV_AccountToUser->Item(1)->SetChecked(true);
    Act(*page, page->Btn_Save);
    EXPECT_EQ(Logged("SET"), Texts{RowStatusSet(2, 1)});
    EXPECT_EQ(Value(ListStatus(1)), "7");
}

TEST_F(WebPageTest, AddWritesTheAccountWithActionAddAndAnEmptyPasswordNot) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_WebRedirection> page(FM_WebRedirection);
    Open(page);
    Type(*page, "visitor", "pw 1");
    pagetest::Select(page->CB_AccountStatus, "Disable");
    Act(*page, page->Btn_Add);
    // Add goes through the single-value fields, not a row: the name, the password quoted for its
    // space, status 0 for Disable, and 1 in the last field. All of it is one request, hence one
    // logged entry.
    EXPECT_EQ(Logged("SET"), Texts{Field("E.3.14.2.1.0", "string:visitor") + " " + Field("E.3.14.2.2.0", "string:" + sim::QuoteToken("pw 1")) +
                                   " " + Field("E.3.14.2.3.0", "integer:0") + " " +
                                   Field("E.3.14.2.4.0", "integer:1")});
    // The new account comes last, unticked, since it was added disabled.
    EXPECT_EQ(Listed(*page), (Texts{"guest +", "staff -", "visitor -"}));
    EXPECT_EQ(Status(*page), "Get OK!");

    // The status chosen stays chosen for the next account.
    Type(*page, "nopass", "");
    Act(*page, page->Btn_Add);
    // With an empty password its field is left out; status stays 0 because Disable was still
    // chosen.
    EXPECT_EQ(Logged("SET"), Texts{Field("E.3.14.2.1.0", "string:nopass") + " " + Field("E.3.14.2.3.0", "integer:0") +
                                   " " + Field("E.3.14.2.4.0", "integer:1")});
    // The account took row 4 after guest, staff and visitor, and its password column there is
    // empty.
    EXPECT_EQ(Value("E.3.14.2.5.1.3.4"), kNoText);

    // The simulator will refuse the write of the last field, which every Add sends.
    Control("error " + DeviceOid("E.3.14.2.4.0") + " genErr");
    Type(*page, "third", "");
    Act(*page, page->Btn_Add);
    EXPECT_EQ(Status(*page).rfind("Error! ", 0), 0u) << Status(*page);
    EXPECT_NE(Status(*page).find("(account third)"), std::string::npos) << "the failure names the account";
    // No read follows, so the list keeps what it showed.
    EXPECT_TRUE(Logged("GET").empty()) << "a failed add reads nothing";
}

TEST_F(WebPageTest, EditAndRewriteChangeTheAccountsOwnRowAcrossAFreeRow) {
    ASSERT_TRUE(Started());
    RestartSim({"--fixture", kFixtures + "/web_gap.txt"});
    OpenedPage<TFM_WebRedirection> page(FM_WebRedirection);
    Open(page);
    // Position 1 is staff, stored in device row 3.
    Select(*page, 1);
    EXPECT_TRUE(page->Btn_Edit->Enabled());
    page->Btn_Edit->Click();
    EXPECT_FALSE(page->AddMode);
    EXPECT_EQ(page->Ed_Username->Text(), "staff");
    // The password shown comes from the device's row, so an edit starts from the stored value.
    EXPECT_EQ(page->Ed_Password->Text(), "staff22");
    page->Ed_Username->SetText("staff2");
    Act(*page, page->Btn_Add);
    // A rewrite goes straight to the account's row: the name and the status (0, staff being
    // disabled) are written, the password only when it was changed.
    EXPECT_EQ(Logged("SET"), Texts{Field(ListName(3), "string:staff2") + " " + RowStatusSet(3, 0)})
        << "the unchanged password is not written back";
    EXPECT_EQ(Listed(*page), (Texts{"guest +", "staff2 -", "ops +"}));
    EXPECT_TRUE(page->AddMode) << "the read ends the edit";

    // Position 2 is ops in row 4. Its name is written although unchanged, and the new password
    // goes to row 4's own password column.
    Select(*page, 2);
    page->Btn_Edit->Click();
    page->Ed_Password->SetText("new pw");
    Act(*page, page->Btn_Add);
    EXPECT_EQ(Logged("SET"), Texts{Field(ListName(4), "string:ops") + " " +
                                   Field("E.3.14.2.5.1.3.4", "string:" + sim::QuoteToken("new pw")) + " " + RowStatusSet(4, 1)});

    // Another account's name is refused; the account's own passes.
    Select(*page, 2);
    page->Btn_Edit->Click();
    page->Ed_Username->SetText("guest");
    Dialogs().ExpectBox("Warning", "Can not use the same name!", ui::Answer::Ok);
    Act(*page, page->Btn_Add);
    EXPECT_TRUE(Logged("SET").empty());
}

TEST_F(WebPageTest, DeleteWritesTheSelectedAccountsNameWithActionDelete) {
    ASSERT_TRUE(Started());
    RestartSim({"--fixture", kFixtures + "/web_gap.txt"});
    OpenedPage<TFM_WebRedirection> page(FM_WebRedirection);
    Open(page);
    // Position 2 is ops.
    Select(*page, 2);
    Act(*page, page->Btn_Del);
    // Delete names the account in the single-value fields with its current status (1, ops being
    // enabled) and 0 in the last field, where Add sends 1.
    EXPECT_EQ(Logged("SET"), Texts{Field("E.3.14.2.1.0", "string:ops") + " " + Field("E.3.14.2.3.0", "integer:1") +
                                   " " + Field("E.3.14.2.4.0", "integer:0")});
    EXPECT_EQ(Listed(*page), (Texts{"guest +", "staff -"}));
    // The deleted row becomes free while row 3 keeps its account.
    EXPECT_EQ(Value(ListName(4)), kNoText);
    EXPECT_EQ(Value(ListName(3)), "staff");
    EXPECT_EQ(Status(*page), "Get OK!");
}

// A Save writes what the user changed, and nothing else: the accounts left
// alone (a thousand of them, on a large device) are not rewritten.
TEST_F(WebPageTest, AnUntouchedSaveSendsNothing) {
    ASSERT_TRUE(Started());
    RestartSim({"--fixture", kFixtures + "/web_gap.txt"});
    SetValue(kStatus, "1");
    OpenedPage<TFM_WebRedirection> page(FM_WebRedirection);
    Open(page);
    ASSERT_EQ(Listed(*page), (Texts{"guest +", "staff -", "ops +"}));
    Act(*page, page->Btn_Save);
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(Status(*page), kNothingChanged);

    // A box ticked and ticked back is no change either.
    page->LV_AccountToUser->Item(1)->SetChecked(true);
    page->LV_AccountToUser->Item(1)->SetChecked(false);
    page->Ckb_Status->SetChecked(false);
    page->Ckb_Status->SetChecked(true);
    Act(*page, page->Btn_Save);
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(Status(*page), kNothingChanged);
}

TEST_F(WebPageTest, SaveWritesTheFeatureThenEachChangedAccountsStateIntoItsOwnRow) {
    ASSERT_TRUE(Started());
    RestartSim({"--fixture", kFixtures + "/web_gap.txt"});
    OpenedPage<TFM_WebRedirection> page(FM_WebRedirection);
    Open(page);
    page->Ckb_Status->SetChecked(true);
    page->LV_AccountToUser->Item(0)->SetChecked(false);
    page->LV_AccountToUser->Item(1)->SetChecked(true);
    Act(*page, page->Btn_Save);
    // The switch goes first, then rows in device order. Staff is written to row 3, its own row,
    // not to row 2.
    EXPECT_EQ(Logged("SET"), (Texts{StatusSet(1), RowStatusSet(1, 0), RowStatusSet(3, 1)}))
        << "ops, left alone, is not written";
    EXPECT_EQ(Listed(*page), (Texts{"guest -", "staff +", "ops +"}));
    EXPECT_EQ(Value(ListStatus(2)), "0") << "the free row is left alone";
    EXPECT_TRUE(page->SavedStatus);
    EXPECT_EQ(Status(*page), "Get OK!");

    // Each account is a write of its own: the device refuses two of three,
    // the third is written all the same, and both refused are named.
    for (int visible : {0, 1, 2})
        page->LV_AccountToUser->Item(visible)->SetChecked(!page->LV_AccountToUser->Item(visible)->Checked());
    Control("error " + DeviceOid(ListStatus(1)) + " genErr");
    Control("error " + DeviceOid(ListStatus(4)) + " genErr");
    Act(*page, page->Btn_Save);
    EXPECT_EQ(Logged("SET"), (Texts{RowStatusSet(1, 1), RowStatusSet(3, 0), RowStatusSet(4, 0)}));
    EXPECT_EQ(Value(ListStatus(3)), "0") << "the account after the refused one is written";
    EXPECT_EQ(Value(ListStatus(4)), "1");
    // Each account is written even after one is refused, so three writes are logged although two
    // fail.
    EXPECT_EQ(Status(*page).rfind("Save Error! ", 0), 0u) << Status(*page);
    EXPECT_NE(Status(*page).find("(account guest)"), std::string::npos) << "the failure is named: " << Status(*page);
    EXPECT_NE(Status(*page).find("Not written: account guest, account ops."), std::string::npos)
        << "every account not written is named: " << Status(*page);

    // A refused switch does not keep the accounts back.
    ASSERT_EQ(Listed(*page), (Texts{"guest -", "staff -", "ops +"}));
    page->Ckb_Status->SetChecked(false);
    page->LV_AccountToUser->Item(0)->SetChecked(true);
    Control("error " + DeviceOid(kStatus) + " genErr");
    Act(*page, page->Btn_Save);
    // The switch is refused, and guest's row is still written after it.
    EXPECT_EQ(Logged("SET"), (Texts{StatusSet(0), RowStatusSet(1, 1)}));
    EXPECT_EQ(Value(ListStatus(1)), "1");
    EXPECT_TRUE(page->SavedStatus) << "the switch was not saved";
    EXPECT_NE(Status(*page).find("(web redirection)"), std::string::npos) << Status(*page);
    EXPECT_NE(Status(*page).find("Not written: web redirection."), std::string::npos) << Status(*page);
}

TEST_F(WebPageTest, SaveIsRefusedWhileTheListIsBeingWalked) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_WebRedirection> page(FM_WebRedirection);
    Open(page);
    // Slows each answer of the simulator so the walk is still running when Save is pressed.
    Control("delay 300");
    Type(*page, "visitor", "");
    page->Btn_Add->Click();  // its answer starts a walk of the list
    // Waits for the state where the Add's write has been answered and the list walk it starts has
    // not yet ended.
    ASSERT_TRUE(RunUntil([&] { return page->WebListRequest->busy && !page->WebAccountRequest->busy; }));
    Control("clearlog");
    page->Btn_Save->Click();
    EXPECT_EQ(Status(*page), WalkRunningText);
    // Lets the walk finish so the page can settle.
    Control("delay 0");
    ASSERT_TRUE(Settle(*page));
    EXPECT_TRUE(Logged("SET").empty());
    // The account added with the default Enable status is listed ticked.
    EXPECT_EQ(Listed(*page), (Texts{"guest +", "staff -", "visitor +"}));
    EXPECT_EQ(Status(*page), WalkRunningText) << "the walk's end does not cover the refusal";
}

TEST_F(WebPageTest, TheFeatureNeedsAnEnabledAccount) {
    ASSERT_TRUE(Started());
    SetValue(kStatus, "1");
    OpenedPage<TFM_WebRedirection> page(FM_WebRedirection);
    Open(page);
    // With the feature saved on, unticking guest leaves no enabled account, so Save is refused.
    page->LV_AccountToUser->Item(0)->SetChecked(false);
    Dialogs().ExpectBox("Warning", "When Web Redirection enable,at least 1 account must be enable!", ui::Answer::Ok);
    Act(*page, page->Btn_Save);
    EXPECT_TRUE(Logged("SET").empty());

    // Deleting the last account while the feature was saved enabled.
    Select(*page, 1);
    Act(*page, page->Btn_Del);
    ASSERT_EQ(page->AccountCount(), 1);
    Select(*page, 0);
    Dialogs().ExpectBox("Warning", "When Web Redirection enable,at least 1 account must be enable!", ui::Answer::Ok);
    Act(*page, page->Btn_Del);
    EXPECT_TRUE(Logged("SET").empty());
}

TEST_F(WebPageTest, EachInputCheckRefusesWithItsMessageAndFocus) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_WebRedirection> page(FM_WebRedirection);
    Open(page);
    // The page is shown as the active window before focus is checked.
    ShowActive(*page);
    struct Case {
        const char* name;
        const char* password;
        const char* message;
        // A pointer to the edit box that should hold focus after the refusal, read from the page
        // below.
        ui::Edit* TFM_WebRedirection::*focus;
    } const cases[] = {
        {"", "pw", "The User Name can not be blank!", &TFM_WebRedirection::Ed_Username},
        {"new", " pw", "The first character and last character can't be blank.", &TFM_WebRedirection::Ed_Password},
        {"new", "pw ", "The first character and last character can't be blank.", &TFM_WebRedirection::Ed_Password},
        {"guest", "pw", "Can not use the same name!", &TFM_WebRedirection::Ed_Username},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.password);
        Type(*page, c.name, c.password);
        Dialogs().ExpectBox("Warning", c.message, ui::Answer::Ok);
        Act(*page, page->Btn_Add);
        EXPECT_TRUE(Logged("SET").empty());
        EXPECT_TRUE(((*page).*(c.focus))->Focused());
    }
    // Every expected warning was shown; none is left waiting.
    EXPECT_EQ(Dialogs().PendingCount(), 0u);
}

TEST_F(WebPageTest, The257thAccountIsRefused) {
    ASSERT_TRUE(Started());
    RestartSim({"--fixture", FullFixture()});
    OpenedPage<TFM_WebRedirection> page(FM_WebRedirection);
    Open(page);
    // 256 is the limit, so the list is already full before anything is typed.
    ASSERT_EQ(page->AccountCount(), 256);
    Type(*page, "one more", "");
    Dialogs().ExpectBox("Warning", "The max number is 256,is full now!", ui::Answer::Ok);
    Act(*page, page->Btn_Add);
    EXPECT_TRUE(Logged("SET").empty());
}

TEST_F(WebPageTest, AddBeforeTheListIsReadOnlyReadsTheList) {
    ASSERT_TRUE(Started());
    OpenedPage<TFM_WebRedirection> page(FM_WebRedirection);
    // Add is pressed before any settle, while the page's first read of the list is still running.
    Type(*page, "early", "");
    Control("clearlog");
    page->Btn_Add->Click();
    ASSERT_TRUE(Settle(*page));
    EXPECT_TRUE(Logged("SET").empty());
    // The default fixture's two accounts are read, and "early" is not added.
    EXPECT_EQ(page->AccountCount(), 2);
}

}  // namespace
