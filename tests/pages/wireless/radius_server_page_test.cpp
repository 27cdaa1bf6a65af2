// The Internal RADIUS Server page against the simulated access point: the
// accounts it lists, a new account, a replacement (its delete, then its add,
// without a password the user left alone), a rename to a listed name refused
// before anything is written, a failed delete that adds nothing now or later,
// Delete, the checks, and a close with a write outstanding.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pages/wireless/radius_server_page.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_view.h"
#include "platform/ui/status_bar.h"
#include "tests/pages/page_test_support.h"
#include "tests/pages/wireless/wireless_test_pdus.h"

namespace {

using pagetest::DeviceOid;
using pagetest::OpenedPage;
using Texts = std::vector<std::string>;

// Handed to DeviceOid for the simulator's error control; every delete and add below carries
// dot11LocalRadiusAction, 0 for a delete and 1 for an add, and the error tests aim at this object.
constexpr char kAction[] = "E.3.12.1.3.0";
// The Delete button asks this before writing: Cancel leaves the log empty, Ok sends the delete.
const char* const kDeleteQuestion = "Are you sure that you want to delete this entry?";


// The tests use these helpers in one order: seed the simulated table, open the page, Settle, then
// click through Act so the SET log holds only that click's writes.
class RadiusPageTest : public pagetest::PageTest {
protected:
    // Two accounts in the device's list (passwords in clear).
    void UseAccounts() {
        // Each pair is "column.row" under the user table with its value: column 2 the name, 3 the
        // status ("1" lists as Enable, "0" as Disable) and 4 the password, for device rows 1 and
        // 2.
        const char* const cells[][2] = {{"2.1", "alice"}, {"3.1", "1"}, {"4.1", "alicepass1"},
                                        {"2.2", "bob"},   {"3.2", "0"}, {"4.2", "bobpassword"}};
        for (const auto& cell : cells) SetValue(std::string("E.3.12.2.1.1.") + cell[0], cell[1]);
    }
    // "name|status" per visible row.
    static Texts Listed(const TFM_LRADIUSSer& page) {
        Texts rows;
        for (int i = 0; i < page.LV_RadiusAccountListUser->ItemCount(); ++i) {
            const ui::ListItem& row = *page.LV_RadiusAccountListUser->Item(i);
            // Caption is the name and SubItem(0) the status text, so alice reads "alice|Enable".
            rows.push_back(row.Caption() + "|" + row.SubItem(0));
        }
        return rows;
    }
    static void Select(TFM_LRADIUSSer& page, int position) {
        page.LV_RadiusAccountListUser->Item(position)->SetSelected(true);
        // OnClick is called after the selection so the page loads that row into Ed_Name, Ed_PWD
        // and Cbox_Status, as the first test checks for bob.
        page.LV_RadiusAccountListUser->OnClick(page.LV_RadiusAccountListUser);
    }
    static void Type(TFM_LRADIUSSer& page, const std::string& name, const std::string& password) {
        page.Ed_Name->SetText(name);
        page.Ed_PWD->SetText(password);
    }
    void Act(TFM_LRADIUSSer& page, ui::Button* button) {
        // Clearing the log first means Logged and Sets after the click see only this click's
        // requests; a failed Settle marks the test failed while it goes on.
        Control("clearlog");
        button->Click();
        EXPECT_TRUE(Settle(page));
    }
    Texts Sets() { return wirelesstest::Named(Logged("SET")); }
};

TEST_F(RadiusPageTest, OpensWithTheNamedAccounts) {
    ASSERT_TRUE(Started());
    UseAccounts();
    OpenedPage<TFM_LRADIUSSer> page(FM_LRADIUSSer);
    // The list comes from device reads, so nothing is checked before Settle returns.
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(page->Caption(), "Advanced \\ Internal RADIUS Server");
    EXPECT_EQ(Listed(*page), (Texts{"alice|Enable", "bob|Disable"}));
    // The page keeps each account's device row, here the row suffixes 1 and 2 seeded above.
    EXPECT_EQ(page->Accounts.Indexes(), (Texts{"1", "2"}));
    EXPECT_EQ(page->LV_RadiusAccountListUser->ColumnCaption(0), "Name ");
    EXPECT_EQ(page->LV_RadiusAccountListUser->ColumnWidth(1), 100);
    EXPECT_EQ(pagetest::Items(page->Cbox_Status), (Texts{"Disable", "Enable"}));
    EXPECT_EQ(page->Cbox_Status->Text(), "Enable");
    EXPECT_EQ(page->Ed_Name->MaxLength(), 64);
    EXPECT_FALSE(page->LV_RadiusAccountList->Visible());
    SavePicture(*page, "internal-radius-page");

    Select(*page, 1);
    EXPECT_EQ(page->Ed_Name->Text(), "bob");
    EXPECT_EQ(page->Ed_PWD->Text(), "bobpassword") << "the password as the device returns it";
    EXPECT_EQ(page->Cbox_Status->Text(), "Disable");
    // LoadedPassword keeps the password as read; a replacement compares Ed_PWD with it to decide
    // whether its delete carries the password.
    EXPECT_EQ(page->LoadedPassword, "bobpassword");
}

TEST_F(RadiusPageTest, SaveWithoutASelectionAddsAnAccount) {
    ASSERT_TRUE(Started());
    UseAccounts();
    OpenedPage<TFM_LRADIUSSer> page(FM_LRADIUSSer);
    ASSERT_TRUE(Settle(*page));
    Type(*page, "carol", "carolpass");
    pagetest::Pick(page->Cbox_Status, "Disable");
    Act(*page, page->Bt_RadiusAdd);
    // One SET makes the add: name, password, status 0 from the Disable pick and action 1.
    EXPECT_EQ(Sets(), Texts{"dot11LocalRadiusUserName=carol dot11LocalRadiusPassword=carolpass "
                            "dot11LocalRadiusNodeStatus=0 dot11LocalRadiusAction=1"});
    EXPECT_EQ(Listed(*page), (Texts{"alice|Enable", "bob|Disable", "carol|Disable"}));
    EXPECT_EQ(Status(*page), "Save OK!");
    // A successful save empties the name field.
    EXPECT_EQ(page->Ed_Name->Text(), "");
}

// Each row: name and password typed without a selection; the box.
TEST_F(RadiusPageTest, ChecksRefuseBeforeAnythingIsWritten) {
    ASSERT_TRUE(Started());
    UseAccounts();
    OpenedPage<TFM_LRADIUSSer> page(FM_LRADIUSSer);
    ASSERT_TRUE(Settle(*page));
    // nameEmptied says which field the refusal clears: the name after a name check, the password
    // after a length check.
    struct Case {
        const char* name;
        std::string password;
        const char* text;
        bool nameEmptied;
    } const cases[] = {
        {"", "password1", "Please input user name !", true},
        {"ALICE", "password1", "Can't use the same name !", true},
        {"dave", "seven77", "The length of password should be 8~64 !", false},
        {"dave", std::string(65, 'p'), "The length of password should be 8~64 !", false},
    };
    // Cleared once before the loop, so the check after it covers every refused case.
    Control("clearlog");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Type(*page, c.name, c.password);
        // Registered before each click, since the box opens inside Click and is answered Ok there.
        Dialogs().ExpectBox("Warning", c.text, ui::Answer::Ok);
        page->Bt_RadiusAdd->Click();
        // An empty name leaves the field empty whichever field is cleared; "ALICE" is refused
        // against the listed "alice", so the check ignores case and the name is emptied.
        EXPECT_EQ(page->Ed_Name->Text().empty(), c.nameEmptied || std::string(c.name).empty());
        // The password goes exactly when the name was not the cause: "seven77" has 7 characters
        // and the long one 65, so both keep "dave" and lose the password.
        EXPECT_EQ(page->Ed_PWD->Text().empty(), !c.nameEmptied);
    }
    EXPECT_TRUE(Logged("SET").empty());
    for (const std::string& password : {std::string(8, 'p'), std::string(64, 'p')}) {
        // The names len8 and len64 differ, so the second add is not refused as a listed name after
        // the first.
        Type(*page, "len" + std::to_string(password.size()), password);
        Act(*page, page->Bt_RadiusAdd);
        EXPECT_EQ(Logged("SET").size(), 1u) << password.size() << " characters are taken";
    }
}

TEST_F(RadiusPageTest, AReplacementDeletesTheStoredAccountThenAddsTheNewValues) {
    ASSERT_TRUE(Started());
    UseAccounts();
    OpenedPage<TFM_LRADIUSSer> page(FM_LRADIUSSer);
    ASSERT_TRUE(Settle(*page));
    // Row 0 is alice; only the name and status change, the password stays as loaded.
    Select(*page, 0);
    page->Ed_Name->SetText("alice2");
    pagetest::Pick(page->Cbox_Status, "Disable");
    Act(*page, page->Bt_RadiusAdd);
    // The delete names the stored account with the status now picked; the add carries the loaded
    // alicepass1 since Ed_PWD still equals LoadedPassword.
    EXPECT_EQ(Sets(), (Texts{"dot11LocalRadiusUserName=alice dot11LocalRadiusNodeStatus=0 "
                             "dot11LocalRadiusAction=0",
                             "dot11LocalRadiusUserName=alice2 dot11LocalRadiusPassword=alicepass1 "
                             "dot11LocalRadiusNodeStatus=0 dot11LocalRadiusAction=1"}))
        << "the delete carries no password the user left alone";
    // The list read again puts alice2 after bob, so position 0 is now bob.
    EXPECT_EQ(Listed(*page), (Texts{"bob|Disable", "alice2|Disable"}));
    EXPECT_EQ(Status(*page), "Save OK!");

    // A changed password goes with both halves.
    Select(*page, 0);
    // bob's loaded password is bobpassword; this differs, so the password joins the delete too.
    page->Ed_PWD->SetText("newpassword");
    Act(*page, page->Bt_RadiusAdd);
    EXPECT_EQ(Sets(), (Texts{"dot11LocalRadiusUserName=bob dot11LocalRadiusPassword=newpassword "
                             "dot11LocalRadiusNodeStatus=0 dot11LocalRadiusAction=0",
                             "dot11LocalRadiusUserName=bob dot11LocalRadiusPassword=newpassword "
                             "dot11LocalRadiusNodeStatus=0 dot11LocalRadiusAction=1"}));
}

TEST_F(RadiusPageTest, RenamingToAListedNameIsRefusedBeforeTheDelete) {
    ASSERT_TRUE(Started());
    UseAccounts();
    OpenedPage<TFM_LRADIUSSer> page(FM_LRADIUSSer);
    ASSERT_TRUE(Settle(*page));
    Select(*page, 0);
    page->Ed_Name->SetText("bob");
    // The refusal comes from the listed names before any request, answered Ok.
    Dialogs().ExpectBox("Warning", "The name has exist, please input username again!", ui::Answer::Ok);
    Act(*page, page->Bt_RadiusAdd);
    // No SET: the stored alice is not deleted when the new name is refused.
    EXPECT_TRUE(Logged("SET").empty());
    EXPECT_EQ(Listed(*page), (Texts{"alice|Enable", "bob|Disable"}));
}

TEST_F(RadiusPageTest, AFailedDeleteEndsTheReplacementAndNoLaterWriteReplaysIt) {
    ASSERT_TRUE(Started());
    UseAccounts();
    OpenedPage<TFM_LRADIUSSer> page(FM_LRADIUSSer);
    ASSERT_TRUE(Settle(*page));
    // The simulator refuses kAction with genErr; the replacement's delete is the first write after
    // this, while the carol add later in the test goes through.
    Control(std::string("error ") + DeviceOid(kAction) + " genErr");
    Select(*page, 0);
    page->Ed_Name->SetText("alice2");
    Act(*page, page->Bt_RadiusAdd);
    // Only the delete was sent; the add waits on its success.
    EXPECT_EQ(Logged("SET").size(), 1u) << "no add after the failed delete";
    EXPECT_NE(Status(*page).find("General Error"), std::string::npos) << Status(*page);
    EXPECT_EQ(page->Ed_Name->Text(), "alice2") << "the typed values stay for another try";

    // A plain add afterwards is one add, with its own values only.
    page->LV_RadiusAccountListUser->SetSelected(nullptr);
    // Deselecting first makes this save a plain add rather than a replacement of alice.
    Type(*page, "carol", "carolpass");
    Act(*page, page->Bt_RadiusAdd);
    // Status 1 because Cbox_Status still shows Enable from alice's earlier load; nothing of alice2
    // is sent.
    EXPECT_EQ(Sets(), Texts{"dot11LocalRadiusUserName=carol dot11LocalRadiusPassword=carolpass "
                            "dot11LocalRadiusNodeStatus=1 dot11LocalRadiusAction=1"});
    EXPECT_EQ(Listed(*page), (Texts{"alice|Enable", "bob|Disable", "carol|Enable"}));
}

// The stored account was deleted and its new values refused: the box and
// the status line name the account now gone, and the list read again no
// longer has it.
TEST_F(RadiusPageTest, ARewriteWhoseAddIsRefusedNamesTheAccountThatIsGone) {
    ASSERT_TRUE(Started());
    UseAccounts();
    OpenedPage<TFM_LRADIUSSer> page(FM_LRADIUSSer);
    ASSERT_TRUE(Settle(*page));
    // "after 1" lets the first write pass: the delete goes through and the add is refused, hence
    // two SETs.
    Control(std::string("error ") + DeviceOid(kAction) + " genErr after 1");
    Select(*page, 0);
    page->Ed_Name->SetText("alice2");
    Dialogs().ExpectBox("Error",
                        "The account \"alice\" was deleted, but its changed settings could not be added: "
                        "(SNMP) Cannot perform operation, General Error!",
                        ui::Answer::Ok);
    Act(*page, page->Bt_RadiusAdd);
    EXPECT_EQ(Logged("SET").size(), 2u);
    EXPECT_EQ(Listed(*page), Texts{"bob|Disable"});
    EXPECT_NE(Status(*page).find("Not written: the changed account \"alice\", deleted and not added again."),
              std::string::npos)
        << Status(*page);
    // No "OK" of any kind in the status after this partial write.
    EXPECT_EQ(Status(*page).find("OK"), std::string::npos) << Status(*page);
}

TEST_F(RadiusPageTest, DeleteRemovesTheLoadedAccount) {
    ASSERT_TRUE(Started());
    UseAccounts();
    OpenedPage<TFM_LRADIUSSer> page(FM_LRADIUSSer);
    ASSERT_TRUE(Settle(*page));
    Select(*page, 1);
    // The typed name is thrown away on Cancel; the Select below reloads bob before the real
    // delete.
    page->Ed_Name->SetText("someone");
    Dialogs().ExpectBox("Warning", kDeleteQuestion, ui::Answer::Cancel);
    Act(*page, page->Bt_RadiusDel);
    EXPECT_TRUE(Logged("SET").empty());

    Select(*page, 1);
    Dialogs().ExpectBox("Warning", kDeleteQuestion, ui::Answer::Ok);
    Act(*page, page->Bt_RadiusDel);
    // The delete carries the name and the box's status, here bob's stored 0, and no password.
    EXPECT_EQ(Sets(), Texts{"dot11LocalRadiusUserName=bob dot11LocalRadiusNodeStatus=0 dot11LocalRadiusAction=0"})
        << "the delete carries no password the user left alone";
    EXPECT_EQ(Listed(*page), Texts{"alice|Enable"});
    EXPECT_EQ(Status(*page), "Delete OK!");
}

// Rows by their index: accounts in rows 2, 5 and 7 with free rows before and
// between them; Delete names the chosen account, as stored, and no other.
TEST_F(RadiusPageTest, DeleteNamesTheChosenAccountBetweenFreeRows) {
    ASSERT_TRUE(Started());
    const struct {
        const char* row;
        const char* name;
    } accounts[] = {{"2", "carol"}, {"5", "dave"}, {"7", "erin"}};
    for (const auto& account : accounts) {
        SetValue(std::string("E.3.12.2.1.1.2.") + account.row, account.name);
        SetValue(std::string("E.3.12.2.1.1.3.") + account.row, "1");
        SetValue(std::string("E.3.12.2.1.1.4.") + account.row, std::string(account.name) + "pass1");
    }
    OpenedPage<TFM_LRADIUSSer> page(FM_LRADIUSSer);
    ASSERT_TRUE(Settle(*page));
    // The page lists the three without gaps, so position 1 is dave at device row 5.
    ASSERT_EQ(Listed(*page), (Texts{"carol|Enable", "dave|Enable", "erin|Enable"}));
    Select(*page, 1);
    Dialogs().ExpectBox("Warning", kDeleteQuestion, ui::Answer::Ok);
    Act(*page, page->Bt_RadiusDel);
    // Only dave is named, with his stored status 1.
    EXPECT_EQ(Sets(), Texts{"dot11LocalRadiusUserName=dave dot11LocalRadiusNodeStatus=1 dot11LocalRadiusAction=0"});
    EXPECT_EQ(Listed(*page), (Texts{"carol|Enable", "erin|Enable"}));
}

TEST_F(RadiusPageTest, ClosingWithTheReadAfterAWriteOutstandingLeavesNothingBehind) {
    ASSERT_TRUE(Started());
    UseAccounts();
    OpenedPage<TFM_LRADIUSSer> page(FM_LRADIUSSer);
    ASSERT_TRUE(Settle(*page));
    // Slows the simulator so the list read that follows the rewrite is still pending at the close;
    // RunFor(600) then lets the late answers arrive.
    Control("delay 300");
    Select(*page, 0);
    page->Ed_Name->SetText("alice2");
    page->Bt_RadiusAdd->Click();
    ASSERT_TRUE(page->RadiusListRequest->busy) << "the list is read again after the rewrite";
    page.Close();
    RunFor(600);
    // The page's global pointer is cleared on close and stays so once the late answers come.
    EXPECT_EQ(FM_LRADIUSSer, nullptr);
}

// A device that lists the accounts' passwords masked: a rewrite would add
// the account again with the asterisks for its password, so it is refused
// before anything is sent, saying why; with the password typed again it
// goes, the new password with both halves.
TEST_F(RadiusPageTest, ARewriteNeverAddsTheAccountWithAMaskedPassword) {
    ASSERT_TRUE(Started());
    RestartSim({"--mask-secrets"});
    ASSERT_TRUE(Started());
    UseAccounts();
    OpenedPage<TFM_LRADIUSSer> page(FM_LRADIUSSer);
    ASSERT_TRUE(Settle(*page));
    Select(*page, 0);
    ASSERT_EQ(page->Ed_PWD->Text(), "**********") << "the device lists the password masked";
    pagetest::Pick(page->Cbox_Status, "Disable");
    Act(*page, page->Bt_RadiusAdd);
    // Refused before the delete, so alice stays listed as stored.
    EXPECT_EQ(Sets(), Texts{}) << "neither the delete nor an add with the mask";
    EXPECT_EQ(Status(*page),
              "The device does not show the password of \"alice\": type the password again to save the account.");
    EXPECT_EQ(Listed(*page), (Texts{"alice|Enable", "bob|Disable"}));

    // Only the password is retyped; the Disable pick stays, so both requests carry status 0.
    page->Ed_PWD->SetText("alicepass2");
    Act(*page, page->Bt_RadiusAdd);
    EXPECT_EQ(Sets(), (Texts{"dot11LocalRadiusUserName=alice dot11LocalRadiusPassword=alicepass2 "
                             "dot11LocalRadiusNodeStatus=0 dot11LocalRadiusAction=0",
                             "dot11LocalRadiusUserName=alice dot11LocalRadiusPassword=alicepass2 "
                             "dot11LocalRadiusNodeStatus=0 dot11LocalRadiusAction=1"}));
    EXPECT_EQ(Status(*page), "Save OK!");
}

}  // namespace
