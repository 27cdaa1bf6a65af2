#include "pages/wireless/radius_server_page.h"

#include <utility>

#include "library/common/messages.h"
#include "pages/common/completion_status.h"
#include "pages/common/control_helpers.h"
#include "pages/common/page_controls.h"
#include "pages/common/write_action.h"
#include "pages/wireless/radius_server_page_rules.h"
#include "platform/os/exception.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/status_bar.h"

TFM_LRADIUSSer* FM_LRADIUSSer = nullptr;

namespace {

constexpr int kTimeout = Seconds(100);
constexpr int kEnableItem = 1;  // of OptDot11LocalRadiusNodeStatus
constexpr int kDeleteItem = 0;  // of OptDot11LocalRadiusAction
constexpr int kAddItem = 1;
constexpr int kNameLength = 64;

const char* const kSaveOk = "Save OK!";
const char* const kDeleteOk = "Delete OK!";

}  // namespace

TFM_LRADIUSSer::TFM_LRADIUSSer(ui::Component* owner) : ui::Form(owner) {
    SetupPageForm(*this, "FM_LRADIUSSer", "Advanced \\ Internal RADIUS Server", 400, 330);
    BuildControls();
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
}

void TFM_LRADIUSSer::BuildControls() {
    GroupBox1 = NewGroupBox(this, "GroupBox1", "Internal RADIUS Server", 8, 6, 384, 294);
    GroupBox2 = NewGroupBox(GroupBox1, "GroupBox2", "Add RADIUS Account ", 10, 20, 364, 112);
    PlaceControls(GroupBox2, {
                                 {Lb_Name, "Lb_Name", "Name", 14, 26},
                                 {Ed_Name, "Ed_Name", 90, 22, 170},
                                 {Lb_PWD, "Lb_PWD", "Password", 14, 54},
                                 {Ed_PWD, "Ed_PWD", 90, 50, 170},
                                 {Lb_Status, "Lb_Status", "Status", 14, 82},
                                 {Cbox_Status, "Cbox_Status", 90, 78, 100},
                                 {Bt_RadiusAdd, "Bt_RadiusAdd", "Save", 276, 78, 75},
                             });
    Ed_PWD->SetPasswordChar('*');
    GroupBox3 = NewGroupBox(GroupBox1, "GroupBox3", "RADIUS Account list ", 10, 138, 364, 146);
    LV_RadiusAccountListUser = NewListView(GroupBox3, "LV_RadiusAccountListUser", 10, 20, 250, 116);
    LV_RadiusAccountListUser->AddColumn("Name ", 100);
    LV_RadiusAccountListUser->AddColumn("Status", 100);
    PlaceControls(GroupBox3, {{Bt_RadiusDel, "Bt_RadiusDel", "Delete", 276, 20, 75}});
    StatusBar1 = NewStatusBar(this, "StatusBar1", 400);
    LV_RadiusAccountList = NewListView(this, "LV_RadiusAccountList", 0, 0, 10, 10);
    LV_RadiusAccountList->SetVisible(false);
    Cbox_RadAction = NewHiddenComboBox(this, "Cbox_RadAction");

    LV_RadiusAccountListUser->OnClick = [this](ui::Component* sender) { LV_RadiusAccountListUserClick(sender); };
    Bt_RadiusAdd->OnClick = [this](ui::Component* sender) { Bt_RadiusAddClick(sender); };
    Bt_RadiusDel->OnClick = [this](ui::Component* sender) { Bt_RadiusDelClick(sender); };
}

void TFM_LRADIUSSer::MakeGroups() {
    VkSNMPRequest2Edits& user =
        Groups.Make(RadiusUserRequest, {"RADIUS account", VarsRadiusUser, SVT_SV, 0, kTimeout, true});
    user.BindEdits(RadiusUserRow::Name, "%s", Ed_Name);
    user.BindEdits(RadiusUserRow::Password, "%s", Ed_PWD);
    user.BindComboBox(RadiusUserRow::Status, Cbox_Status);
    user.BindComboBox(RadiusUserRow::Action, Cbox_RadAction);
    user.SetStatusMemo(StatusBar1, 0);

    VkSNMPRequest2Edits& list =
        Groups.Make(RadiusListRequest, {"RADIUS accounts", VarsRadiusUserList, MVT_UMV, 1, kTimeout, true});
    list.BindListView(LV_RadiusAccountList, false);
    Accounts.Use(list);
    list.SetStatusMemo(StatusBar1, 0);
    list.OnGetDone = [this](VkSNMPRequest2Controls*, VkSNMPError* result) { RadiusListGetDone(result); };
    Groups.Serves(list, *GroupBox3);  // the hidden walk fills the account list
}

void TFM_LRADIUSSer::FormCreate(ui::Component*) {
    try {
        MakeGroups();
        Groups.BeginLoad();
        Groups.StartRead(*RadiusListRequest);
        StatusBar1->ShowMessage(Groups.LoadText());
    } catch (const os::Exception& error) {
        StatusBar1->ShowMessage(error.Message());
    }
    Cbox_Status->SetItemIndex(kEnableItem);
    Ed_Name->SetMaxLength(kNameLength);
}

// ---- the list -----------------------------------------------------------------------

void TFM_LRADIUSSer::FillRadiusAccountList() {
    Accounts.Show(*LV_RadiusAccountListUser, [](const ui::ListItem& walked, ui::ListItem& shown) {
        shown.SetCaption(CellText(walked, RadiusListRow::Name));
        shown.AddSubItem(CellText(walked, RadiusListRow::Status));
    });
}

// The walked row of the selected visible account; null when none is selected.
ui::ListItem* TFM_LRADIUSSer::LoadedRow() const { return Accounts.ChosenRow(*LV_RadiusAccountListUser); }

void TFM_LRADIUSSer::LV_RadiusAccountListUserClick(ui::Component*) {
    ui::ListItem* walked = LoadedRow();
    if (walked == nullptr) return;
    LV_RadiusAccountList->SetSelected(walked);
    Ed_Name->SetText(CellText(*walked, RadiusListRow::Name));
    Cbox_Status->SetItemIndex(IndexOfText(Cbox_Status, CellText(*walked, RadiusListRow::Status)));
    Ed_PWD->SetText(CellText(*walked, RadiusListRow::Password));
    LoadedPassword = Ed_PWD->Text();
}

// ---- Save and Delete ------------------------------------------------------------------

// The account's check in the page's order (rules file); the account
// object is never read: what the edits hold is the user's entry.
std::vector<FieldCheck> TFM_LRADIUSSer::AccountChecks() {
    RadiusAccountInput in;
    in.name = Ed_Name->Text();
    in.password = Ed_PWD->Text();
    for (int i = 0; i < LV_RadiusAccountListUser->ItemCount(); ++i)
        in.listed.push_back(LV_RadiusAccountListUser->Item(i)->Caption());
    const ui::ListItem* selected = LV_RadiusAccountListUser->Selected();
    in.replacing = selected != nullptr ? selected->Index() : -1;
    const RadiusRefusal refusal = CheckRadiusAccount(in);
    ui::Edit* edit = refusal.field == RadiusField::Password ? Ed_PWD : Ed_Name;
    return {{refusal.field == RadiusField::Password ? "Password" : "User Name",
             [refusal] { return refusal.field == RadiusField::None; }, refusal.message, "Warning", edit, nullptr, -1,
             true}};
}

// What every account write needs: the list it is chosen from read whole
// (the account object itself is never read), and its action.
void TFM_LRADIUSSer::PlanAccountAction(WriteAction& action, const std::string& rule) {
    action.Needs({{RadiusUserRequest, RadiusListRequest}});
    action.Derive(*RadiusUserRequest, RadiusUserRow::Action, rule);
    // A delete names the account the user chose in the list, as stored, with
    // the status the list shows for it.
    action.Mirror(*RadiusUserRequest, RadiusUserRow::Name, true);
    if (LoadedRow() != nullptr) action.Mirror(*RadiusUserRequest, RadiusUserRow::Status, true);
}

// A new account is added; a loaded one is rewritten: checked whole first,
// its stored version deleted, the new values added only once the delete was
// taken, and a failed add names the account now gone.
void TFM_LRADIUSSer::Bt_RadiusAddClick(ui::Component*) {
    const ui::ListItem* loaded = LoadedRow();
    const bool passwordChanged = Ed_PWD->Text() != LoadedPassword;
    WriteAction save(Groups, "Save");
    PlanAccountAction(save, loaded == nullptr ? "Save adds a new account" : "a rewritten account is deleted, then added");
    save.Checks(AccountChecks());
    // Added again, the account keeps the password it had unless the user
    // typed a new one.
    save.Derive(*RadiusUserRequest, RadiusUserRow::Password, "a rewritten account keeps its password",
                loaded != nullptr && !passwordChanged);
    // It cannot keep one the device listed masked: added again with the
    // mask, the account would have the asterisks for its password.
    if (loaded != nullptr && !passwordChanged && RadiusPasswordMasked(LoadedPassword))
        save.Requires(false, RadiusMaskedPasswordText(CellText(*loaded, RadiusListRow::Name)));
    if (!save.Begin()) return save.ShowEnd(*StatusBar1, kSaveOk, "");
    const std::string name = Ed_Name->Text();
    const std::string password = Ed_PWD->Text();
    const int status = Cbox_Status->ItemIndex();
    bool deleted = true;
    std::string replaced;
    if (loaded != nullptr) {
        // The delete half names the stored account; the password goes only
        // when it was changed.
        replaced = CellText(*loaded, RadiusListRow::Name);
        Ed_Name->SetText(replaced);
        deleted = WriteUser(save, kDeleteItem, RadiusReplaceRows(passwordChanged), "delete of account \"" + replaced + "\"");
        Ed_Name->SetText(name);
        if (deleted) {
            LV_RadiusAccountListUser->DeleteItem(LV_RadiusAccountListUser->Selected()->Index());
            LV_RadiusAccountListUser->SetSelected(nullptr);
            Ed_Name->SetText(name);
            Ed_PWD->SetText(password);
            Cbox_Status->SetItemIndex(status);
        }
    }
    const std::string what = replaced.empty() ? "account \"" + name + "\""
                                              : "the changed account \"" + replaced + "\", deleted and not added again";
    if (deleted && !WriteUser(save, kAddItem, {RadiusUserRow::Name, RadiusUserRow::Password, RadiusUserRow::Status}, what) &&
        !replaced.empty())
        ui::MessageBox("The account \"" + replaced + "\" was deleted, but its changed settings could not be added: " +
                           RadiusUserRequest->request.Failure().text,
                       "Error");
    const std::string text = save.EndText(kSaveOk, "");
    StatusBar1->ShowMessage(text);
    // A refused delete deletes nothing and adds nothing: the typed values
    // stay for another try.
    if (!deleted) return;
    Ed_Name->SetText("");
    Ed_PWD->SetText("");
    if (save.AllWritten() || !replaced.empty()) ReadList(text);
}

void TFM_LRADIUSSer::Bt_RadiusDelClick(ui::Component*) {
    const ui::ListItem* loaded = LoadedRow();
    if (loaded == nullptr) return;
    if (ui::MessageBox("Are you sure that you want to delete this entry?", "Warning", ui::Buttons::OkCancel) ==
        ui::Answer::Ok) {
        WriteAction del(Groups, "Delete");
        PlanAccountAction(del, "Delete writes the action delete");
        const std::string name = CellText(*loaded, RadiusListRow::Name);
        // The password goes only when the user typed one.
        const std::vector<int> rows = RadiusReplaceRows(Ed_PWD->Text() != LoadedPassword);
        if (del.Begin()) {
            Ed_Name->SetText(name);
            WriteUser(del, kDeleteItem, rows, "delete of account \"" + name + "\"");
        }
        const std::string text = del.EndText(kDeleteOk, "");
        if (del.AllWritten())
            ReadList(text);
        else
            StatusBar1->ShowMessage(text);
    }
    Ed_Name->SetText("");
    Ed_PWD->SetText("");
}

// Writes the rows with the action in one SET; the other rows are left out of
// this write only.
bool TFM_LRADIUSSer::WriteUser(WriteAction& action, int item, const std::vector<int>& rows, const std::string& what) {
    Cbox_RadAction->SetItemIndex(item);
    std::vector<int> written = rows;
    written.push_back(RadiusUserRow::Action);
    return action.Write(*RadiusUserRequest, written, what);
}

// ---- answers ----------------------------------------------------------------------------

void TFM_LRADIUSSer::ReadList(const std::string& outcome) {
    afterRead_ = outcome;
    Groups.BeginLoad();
    if (!Groups.StartRead(*RadiusListRequest)) {
        StatusBar1->ShowMessage(afterRead_);
        afterRead_.clear();
    }
}

void TFM_LRADIUSSer::RadiusListGetDone(VkSNMPError* result) {
    const std::string outcome = std::exchange(afterRead_, std::string());
    if (result->code != VK_OK) {
        // The list stays as it was; the failure says why.
        ShowCompletion(*RadiusListRequest, *result, std::string());
        return;
    }
    FillRadiusAccountList();
    if (!outcome.empty()) StatusBar1->ShowMessage(outcome);
}

