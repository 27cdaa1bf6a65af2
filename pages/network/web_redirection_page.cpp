#include "pages/network/web_redirection_page.h"

#include <vector>

#include "library/common/messages.h"
#include "pages/common/control_helpers.h"
#include "pages/common/page_controls.h"
#include "pages/common/write_action.h"
#include "pages/network/web_redirection_page_rules.h"
#include "pages/network/web_redirection_page_vars.h"
#include "platform/os/exception.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/status_bar.h"
#include "shell/mib_tables.h"

using namespace webredirect;

TFM_WebRedirection* FM_WebRedirection = nullptr;

namespace {

constexpr int kTimeout = Seconds(100);
constexpr int kWdsItem = 2;  // of OptDot11ApMode
constexpr int kWirelessClientItem = 3;
constexpr int kEnableItem = 1;  // of OptDot11WebRedirectionAccountStatus
constexpr int kDeleteItem = 0;  // of OptDot11WebRedirectionAccountAction
constexpr int kAddItem = 1;
constexpr int kTextLength = 64;
// The hidden list's cells: the caption is the row's index.
constexpr int kNameCell = 1;
constexpr int kStatusCell = 3;
// The visible list's cells: "Enable" as the check box's caption, then the name.
constexpr int kShownNameCell = 1;
constexpr char kEnabled[] = "Enable";

const char* const kNameLabel = "User Name";
const char* const kOneEnabledText = "When Web Redirection enable,at least 1 account must be enable!";
const char* const kNothingChangedText = "Nothing was written: no setting was changed.";

// How the end of a write names the account it carried.
std::string AccountName(const std::string& name) { return "account " + name; }

}  // namespace

TFM_WebRedirection::TFM_WebRedirection(ui::Component* owner)
    : ui::Form(owner), AccountRows(FreeWhenEmpty(kNameCell)) {
    SetupPageForm(*this, "FM_WebRedirection", "Advanced \\ Web Redirection", 420, 424);
    BuildControls();
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
    OnClose = [this](ui::Component* sender, ui::CloseAction& action) { FormClose(sender, action); };
}

void TFM_WebRedirection::BuildControls() {
    Ckb_Status = NewCheckBox(this, "Ckb_Status", "Enable Web Redirection", 16, 14, 200);
    GroupBox1 = NewGroupBox(this, "GroupBox1", "Add Web Redirection Account", 8, 40, 404, 116);
    PlaceControls(GroupBox1, {
                                 {La_Username, "La_Username", "User Name", 14, 26},
                                 {Ed_Username, "Ed_Username", 110, 22, 170},
                                 {La_Password, "La_Password", "Password", 14, 56},
                                 {Ed_Password, "Ed_Password", 110, 52, 170},
                                 {La_AccountStatus, "La_AccountStatus", "Status", 14, 86},
                                 {CB_AccountStatus, "CB_AccountStatus", 110, 82, 100},
                                 {Btn_Clear, "Btn_Clear", "Clear", 304, 20, 75},
                             });
    Ed_Password->SetPasswordChar('*');
    GroupBox2 = NewGroupBox(this, "GroupBox2", "Web Redirection Account List", 8, 162, 404, 206);
    LV_AccountToUser = NewListView(GroupBox2, "LV_AccountToUser", 14, 22, 306, 170);
    LV_AccountToUser->AddColumn("Status", 100);
    LV_AccountToUser->AddColumn("User Name", 200);
    LV_AccountToUser->SetCheckBoxes(true);
    PlaceControls(GroupBox2, {{Btn_Edit, "Btn_Edit", "Edit", 328, 22, 64}});
    PlaceControls(this, {
                            {Btn_Add, "Btn_Add", "Add", 60, 378, 75},
                            {Btn_Del, "Btn_Del", "Delete", 172, 378, 75},
                            {Btn_Save, "Btn_Save", "Save", 284, 378, 75},
                            {CB_ApMode, "CB_ApMode", 0, 0, 10},
                            {CB_Action, "CB_Action", 0, 0, 10},
                            {Ed_Index, "Ed_Index", 0, 0, 10},
                        });
    LV_AccountGet = NewListView(this, "LV_AccountGet", 0, 0, 10, 10);
    ShowControls({CB_ApMode, CB_Action, Ed_Index, LV_AccountGet}, false);
    StatusBar1 = NewStatusBar(this, "StatusBar1", 0);

    LV_AccountToUser->OnClick = [this](ui::Component* sender) { LV_AccountToUserClick(sender); };
    Btn_Edit->OnClick = [this](ui::Component* sender) { Btn_EditClick(sender); };
    Btn_Add->OnClick = [this](ui::Component* sender) { Btn_AddClick(sender); };
    Btn_Del->OnClick = [this](ui::Component* sender) { Btn_DelClick(sender); };
    Btn_Clear->OnClick = [this](ui::Component* sender) { Btn_ClearClick(sender); };
    Btn_Save->OnClick = [this](ui::Component* sender) { Btn_SaveClick(sender); };
}

void TFM_WebRedirection::MakeGroups() {
    Groups.Make(WebModeRequest, {"AP mode", VarsDot11ApMode, MVT_SV, 0, kTimeout})
        .BindComboBox(SingleRow::Value, CB_ApMode);
    Groups.Make(WebStatusRequest, {"web redirection", VarsWebRedirectionStatus, SVT_SV, 0, kTimeout})
        .BindCheckBox(SingleRow::Value, Ckb_Status);

    VkSNMPRequest2Edits& account =
        Groups.Make(WebAccountRequest, {"account", VarsWebRedirectionAccount, SVT_SV, 0, kTimeout, true});
    account.BindEdits(WebAccountRow::Name, "%s", Ed_Username);
    account.BindEdits(WebAccountRow::Password, "%s", Ed_Password);
    account.BindComboBox(WebAccountRow::Status, CB_AccountStatus);
    account.BindComboBox(WebAccountRow::Action, CB_Action);

    VkSNMPRequest2Edits& list =
        Groups.Make(WebListRequest, {"account list", VarsWebRedirectionAccountList, MVT_UMV, 1, kTimeout, true});
    list.BindListView(LV_AccountGet, true);
    AccountRows.Use(list);
    list.BindEdits(WebListRow::Index, "%s", Ed_Index);
    list.BindEdits(WebListRow::Name, "%s", Ed_Username);
    list.BindEdits(WebListRow::Password, "%s", Ed_Password);
    list.BindComboBox(WebListRow::Status, CB_AccountStatus);
    list.OnGetDone = [this](VkSNMPRequest2Controls*, VkSNMPError* result) { WebListGetDone(result); };
    // The hidden controls have no label of their own.
    Groups.NameField(*WebModeRequest, SingleRow::Value, "AP mode");
    Groups.Serves(*WebModeRequest, *Ckb_Status);  // the mode turns the feature off
    Groups.NameField(account, WebAccountRow::Action, "Action");
    Groups.NameField(list, WebListRow::Index, "Index");
}

void TFM_WebRedirection::FormCreate(ui::Component*) {
    try {
        MakeGroups();
        Groups.BeginLoad();
        Groups.Read(*WebModeRequest);
        Groups.Read(*WebStatusRequest);
        SavedStatus = Ckb_Status->Checked();
        Groups.StartRead(*WebListRequest);
        StatusBar1->ShowMessage(Groups.LoadText());
    } catch (const os::Exception& error) {
        StatusBar1->ShowMessage(error.Message());
    }
    CB_AccountStatus->SetItemIndex(kEnableItem);
    EnableControls({Btn_Edit, Btn_Del}, false);
    const int mode = CB_ApMode->ItemIndex();
    const bool locked = mode == kWdsItem || mode == kWirelessClientItem;
    if (locked) Ckb_Status->SetChecked(false);
    Ckb_Status->SetEnabled(!locked);
    for (ui::Edit* edit : {Ed_Username, Ed_Password}) edit->SetMaxLength(kTextLength);
}

void TFM_WebRedirection::FormClose(ui::Component*, ui::CloseAction&) {
    // Answers still on their way reach nothing of the page.
    for (VkSNMPRequest2Edits** group : {&WebStatusRequest, &WebAccountRequest, &WebListRequest}) {
        Groups.Remove(*group);
        *group = nullptr;
    }
}

// ---- the lists ------------------------------------------------------------------

void TFM_WebRedirection::FillWebAccountList() {
    AccountRows.Show(*LV_AccountToUser, [](const ui::ListItem& walked, ui::ListItem& row) {
        row.SetCaption(kEnabled);
        row.AddSubItem(CellText(walked, kNameCell));
        row.SetChecked(CellText(walked, kStatusCell) == kEnabled);
    });
}

bool TFM_WebRedirection::SelectAccountRow(int visible) {
    ui::ListItem* walked = AccountRows.RowOfIndex(AccountRows.IndexAt(visible));
    if (walked == nullptr) return false;
    walked->SetSelected(true);
    return true;
}

void TFM_WebRedirection::LV_AccountToUserClick(ui::Component*) {
    const bool selected = LV_AccountToUser->Selected() != nullptr;
    EnableControls({Btn_Edit, Btn_Del}, selected);
    if (!selected) AddMode = true;
}

void TFM_WebRedirection::Btn_EditClick(ui::Component*) {
    const ui::ListItem* row = LV_AccountToUser->Selected();
    if (row == nullptr || !SelectAccountRow(row->Index())) return;
    AddMode = false;
}

void TFM_WebRedirection::Btn_ClearClick(ui::Component*) {
    Ed_Username->SetText("");
    Ed_Password->SetText("");
}

void TFM_WebRedirection::ReadList() { Groups.StartRead(*WebListRequest); }

// ---- Add ------------------------------------------------------------------------

std::vector<std::string> TFM_WebRedirection::AccountNames(const ui::ListItem* except) const {
    std::vector<std::string> names;
    for (int i = 0; i < LV_AccountGet->ItemCount(); ++i) {
        const ui::ListItem* walked = LV_AccountGet->Item(i);
        if (walked != except) names.push_back(CellText(*walked, kNameCell));
    }
    return names;
}

// The checks of an account typed, in the page's order: its fields, room in
// the list for a new one, then no other account with its name. A new
// account's entry is wholly the user's: every check runs. For a rewritten
// account a field still showing the account as listed is not checked.
std::vector<FieldCheck> TFM_WebRedirection::AccountChecks(const ui::ListItem* rewritten) {
    const VkSNMPRequest2Edits* row = rewritten != nullptr ? WebListRequest : nullptr;
    const auto name = [this] { return Ed_Username->Text(); };
    const auto password = [this] { return Ed_Password->Text(); };
    std::vector<FieldCheck> checks = {
        {kNameLabel, [name] { return !name().empty(); }, "The User Name can not be blank!", "Warning", Ed_Username, row,
         WebListRow::Name},
        {"Password", [password] { return PasswordAcceptable(password()); },
         "The first character and last character can't be blank.", "Warning", Ed_Password, row, WebListRow::Password},
    };
    if (rewritten == nullptr)
        checks.push_back({"Web Redirection Account List", [this] { return !AccountListFull(AccountCount()); },
                          "The max number is 256,is full now!", "Warning"});
    checks.push_back({kNameLabel, [this, name, rewritten] { return !NameTaken(name(), AccountNames(rewritten)); },
                      "Can not use the same name!", "Warning", Ed_Username, row, WebListRow::Name});
    return checks;
}

// What every press on the account scalars needs: the list shown whole (not
// still being walked), and the scalars, whose values the list and the user
// give.
void TFM_WebRedirection::PlanAccountAction(WriteAction& action) {
    action.Requires(!WebListRequest->busy, WalkRunningText);
    action.Needs({{WebAccountRequest, WebListRequest}});
}

void TFM_WebRedirection::Btn_AddClick(ui::Component*) {
    if (AddMode)
        AddAccount();
    else
        RewriteAccount();
}

// An empty password is not written.
void TFM_WebRedirection::AddAccount() {
    WriteAction add(Groups, "Add");
    PlanAccountAction(add);
    add.Checks(AccountChecks(nullptr));
    add.Derive(*WebAccountRequest, WebAccountRow::Action, "Add writes the action add");
    if (add.Begin()) {
        CB_Action->SetItemIndex(kAddItem);
        std::vector<int> rows = {WebAccountRow::Name, WebAccountRow::Status, WebAccountRow::Action};
        if (!Ed_Password->Text().empty()) rows.push_back(WebAccountRow::Password);
        add.Write(*WebAccountRequest, rows, AccountName(Ed_Username->Text()));
    }
    EndAccountWrite(add);
}

// Writes the loaded account into its own row (the one Edit selected by its
// walked index); the password only when it was typed. Before the list was
// ever read, Add only reads it.
void TFM_WebRedirection::RewriteAccount() {
    const ui::ListItem* loaded = LV_AccountGet->Selected();
    if (loaded == nullptr) return ReadList();
    WriteAction rewrite(Groups, "Add");
    rewrite.Requires(!WebListRequest->busy, WalkRunningText).Needs({WebListRequest});
    rewrite.Checks(AccountChecks(loaded));
    rewrite.Secret(*WebListRequest, WebListRow::Password, Ed_Password);
    if (rewrite.Begin()) {
        Ed_Index->SetText(loaded->Caption());
        rewrite.Write(*WebListRequest, {WebListRow::Name, WebListRow::Password, WebListRow::Status},
                      AccountName(CellText(*loaded, kNameCell)));
    }
    EndAccountWrite(rewrite);
}

// The end of an add, a rewrite or a delete; the list is read again once the
// device took what was sent.
void TFM_WebRedirection::EndAccountWrite(WriteAction& action) {
    action.ShowEnd(*StatusBar1, MessageText(VK_OK), "Error!");
    if (action.AllWritten() && !action.NothingSent()) ReadList();
}

// ---- Delete and Save --------------------------------------------------------------

// The device finds the account by its name; its password is not sent.
void TFM_WebRedirection::Btn_DelClick(ui::Component*) {
    const ui::ListItem* row = LV_AccountToUser->Selected();
    if (row == nullptr) return;
    WriteAction del(Groups, "Delete");
    PlanAccountAction(del);
    del.Checks({{"Web Redirection Account List",
                 [this] { return DeleteKeepsAnAccount(LV_AccountToUser->ItemCount(), SavedStatus); }, kOneEnabledText,
                 "Warning"}});
    // The account is the one the user chose in the list.
    del.Mirror(*WebAccountRequest, WebAccountRow::Name, true).Mirror(*WebAccountRequest, WebAccountRow::Status, true);
    del.Derive(*WebAccountRequest, WebAccountRow::Action, "Delete writes the action del");
    if (del.Begin()) {
        if (!SelectAccountRow(row->Index())) return;  // the walk no longer holds it
        CB_Action->SetItemIndex(kDeleteItem);
        del.Write(*WebAccountRequest, {WebAccountRow::Name, WebAccountRow::Status, WebAccountRow::Action},
                  AccountName(Ed_Username->Text()));
    }
    EndAccountWrite(del);
}

// In WDS and Wireless Client mode the feature shows the page's own Disable,
// locked: what it shows there is not the device's value.
bool TFM_WebRedirection::StatusLocked() const {
    const int mode = CB_ApMode->ItemIndex();
    return mode == kWdsItem || mode == kWirelessClientItem;
}

bool TFM_WebRedirection::AccountStateChanged(int visible) const {
    const ui::ListItem* walked = AccountRows.RowOfIndex(AccountRows.IndexAt(visible));
    const bool listedEnabled = walked != nullptr && CellText(*walked, kStatusCell) == kEnabled;
    return LV_AccountToUser->Item(visible)->Checked() != listedEnabled;
}

// Writes what the user changed: the feature's switch (unless the mode locks
// it) when it differs from what was read or last saved, then each account
// whose check box the user changed, into its own row. Each is a write of
// its own: one the device refuses does not keep the others back, and every
// one not written is named. Refused while the walk is still filling the
// list (the visible rows and their indexes are not all there yet). A Save
// that sent nothing says so and reads nothing.
void TFM_WebRedirection::Btn_SaveClick(ui::Component*) {
    WriteAction save(Groups, "Save");
    save.Requires(!WebListRequest->busy, WalkRunningText).Needs({WebStatusRequest, WebListRequest});
    save.NothingToWriteText(kNothingChangedText);
    save.Checks({{"Enable Web Redirection",
                  [this] {
                      std::vector<bool> enabled;
                      for (int i = 0; i < LV_AccountToUser->ItemCount(); ++i)
                          enabled.push_back(LV_AccountToUser->Item(i)->Checked());
                      return SaveKeepsAnAccountEnabled(Ckb_Status->Checked(), enabled);
                  },
                  kOneEnabledText, "Warning"}});
    if (save.Begin()) {
        const bool switchChanged = !StatusLocked() && Ckb_Status->Checked() != SavedStatus;
        if (switchChanged && save.Write(*WebStatusRequest, {SingleRow::Value})) SavedStatus = Ckb_Status->Checked();
        WriteAccountStates(save);
    }
    save.ShowEnd(*StatusBar1, "Save Ok!", "Save Error!");
    if (!save.Refused() && !save.NothingSent()) ReadList();
}

// Each account whose check box the user changed, its state as the box
// shows it (also over a state the page did not understand); the accounts
// left alone are not written.
void TFM_WebRedirection::WriteAccountStates(WriteAction& save) {
    for (int visible = 0; visible < AccountCount(); ++visible) {
        if (!AccountStateChanged(visible)) continue;
        const ui::ListItem& shown = *LV_AccountToUser->Item(visible);
        const std::string account = AccountName(CellText(shown, kShownNameCell));
        if (!SelectAccountRow(visible)) {
            save.Fail("The list no longer holds " + account + ".");
            continue;
        }
        save.Mirror(*WebListRequest, WebListRow::Status, true);
        CB_AccountStatus->SetItemIndex(shown.Checked() ? kEnableItem : 0);
        WebListRequest->NotePicked(CB_AccountStatus);
        save.Write(*WebListRequest, {WebListRow::Status}, account);
    }
}

// ---- answers ----------------------------------------------------------------------

// What a load could not read, or the end of a failed press, stays in view:
// the walk alone is no "OK".
void TFM_WebRedirection::WebListGetDone(VkSNMPError* result) {
    AddMode = true;
    Btn_ClearClick(this);
    FillWebAccountList();
    EnableControls({Btn_Edit, Btn_Del}, false);
    StatusBar1->ShowMessage(result->code != VK_OK ? Groups.FailureText("Get Error!") : Groups.EndText("Get OK!"));
}
