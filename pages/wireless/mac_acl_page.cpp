/*
 * Builds and drives the Wireless MAC ACL form. It lays out the visible controls and the hidden
 * ones, binds each hidden control to an SNMP request group in MakeGroups, and on create reads the
 * mode values, asks the device to detect stations and walks the list. An addition or deletion goes
 * through a WriteAction: the address is checked, the access mode may be written first, then the
 * add or delete object is sent, and EndListWrite walks the list again. ListReady and ChainRunning
 * guard every button and the close. accessModeFromDevice_ decides whether Save also writes the
 * access mode.
 */
#include "pages/wireless/mac_acl_page.h"

#include "pages/common/completion_status.h"
#include "pages/common/control_helpers.h"
#include "pages/common/list_rows.h"
#include "pages/common/page_controls.h"
#include "pages/common/write_action.h"
#include "pages/wireless/mac_acl_page_rules.h"
#include "pages/wireless/mac_acl_page_vars.h"
#include "platform/os/exception.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/status_bar.h"
#include "shell/input_validators.h"
#include "shell/mib_tables.h"
#include "shell/new_req2edit.h"

TFM_FilterMACACL* FM_FilterMACACL = nullptr;

namespace {

constexpr int kClientWidth = 520;
constexpr int kClientHeight = 560;
// TFTP: one wait of 3 s for the device, 3 sends.
constexpr int kTftpTimeout = 300;
constexpr int kTftpSends = 3;

// A row holding this value is a free row. The visible walk skips such rows, and FillAclClientList
// drops stations that carry it.
constexpr char kNoMac[] = "000000000000";
constexpr char kRefreshing[] = "Refresh...";
constexpr char kGetOk[] = "Get OK!";
constexpr char kDetectTimedOut[] = "Detect timed out!";
constexpr char kDetectRefused[] = "Detect refused by the device!";
constexpr char kSaveOk[] = "Save OK!";
constexpr char kSaveFail[] = "Save Fail!";

// Positions in the access-mode combo (the option list's order).
constexpr int kReject = 1;
// ApplyApModeRule and the last deletion set the combo to this index, and Bt_AddClick writes index
// kReject; both depend on the option list keeping this order.
constexpr int kDisable = 2;
constexpr char kWirelessClient[] = "Wireless Client";

// Cells of a walked row: sub-item k is table row k + 1.
constexpr int kWalkedMacCell = 0;
// A client-table column read from table row 3, for example, is taken from sub-item 2.
constexpr int kClientMacCell = ClientRow::MacAddress - 1;
constexpr int kClientBandCell = ClientRow::Band - 1;
constexpr int kClientAuthenticationCell = ClientRow::Authentication - 1;
constexpr int kClientSignalCell = ClientRow::Rssi - 1;
constexpr int kClientSsidCell = ClientRow::SsidIndex - 1;
// The visible list: caption the running number, sub-item 0 the MAC.
constexpr int kListedMacCell = 0;

// Collects one sub-item column from every row, in row order. A row with too few sub-items is left
// out instead of being read past its end, and an empty view gives an empty vector.
std::vector<std::string> CellsOf(const ui::ListView* view, int cell) {
    std::vector<std::string> cells;
    for (int row = 0; row < view->ItemCount(); ++row) {
        const ui::ListItem* item = view->Item(row);
        if (cell < item->SubItemCount()) cells.push_back(item->SubItem(cell));
    }
    return cells;
}

}  // namespace

// Transfer is handed TftpServer, which the header declares first, so the server already exists
// when Transfer is built. The request groups are made only later, in FormCreate.
TFM_FilterMACACL::TFM_FilterMACACL(ui::Component* owner)
    : ui::Form(owner), TftpServer(this, kTftpTimeout, kTftpSends), Transfer(TftpServer) {
    SetupPageForm(*this, "FM_FilterMACACL", "Advanced \\ Wireless MAC ACL", kClientWidth, kClientHeight);
    BuildControls();
    BuildTransferControls();
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
    OnCloseQuery = [this](ui::Component* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
}

// Runs before the base form is torn down, so the chain is dropped while the form and its controls
// still exist.
TFM_FilterMACACL::~TFM_FilterMACACL() { Transfer.Drop(); }

void TFM_FilterMACACL::BuildControls() {
    PlaceControls(this, {
        {Label_Band, "Label_Band", "Band", 12, 14},
        {CB_Band, "CB_Band", 60, 10, 100},
        {Label_AccessControl, "Label_AccessControl", "Access Control", 190, 14},
        {CB_AccessControl, "CB_AccessControl", 290, 10, 110},
        {Label_MacAddress, "Label_MacAddress", "MAC Address", 12, 44},
        {Ed_MacAdd, "Ed_MacAdd", 100, 40, 140},
        {Btn_Add, "Btn_Add", "Add", 250, 38, 75},
    });
    // The MAC list and Delete sit inside this group box so MakeGroups can name the box as what the
    // hidden list and delete groups serve.
    GroupBox1 = NewGroupBox(this, "GroupBox1", "MAC Address", 8, 70, 504, 150);
    LV_UerMACAddress = NewListView(GroupBox1, "LV_UerMACAddress", 10, 20, 390, 120);
    LV_UerMACAddress->AddColumn("ID", 60);
    LV_UerMACAddress->AddColumn("MAC Address", 200);
    Bt_Del = NewButton(GroupBox1, "Bt_Del", "Delete", 414, 20, 75);
    PlaceControls(this, {
        {Label_Client, "Label_Client", "Current Client Information ", 12, 234},
        {Bt_Add, "Bt_Add", "Add", 437, 228, 75},
    });
    LV_ClientUser = NewListView(this, "LV_ClientUser", 8, 258, 504, 110);
    LV_ClientUser->AddColumn("MAC Address", 120);
    LV_ClientUser->AddColumn("SSID", 120);
    LV_ClientUser->AddColumn("Band", 50);
    LV_ClientUser->AddColumn("Authentication", 110);
    LV_ClientUser->AddColumn("Signal", 60);
    // With HideSelection off, a chosen row stays marked after focus moves to Delete or Add, and
    // both buttons act on that selection.
    for (ui::ListView* view : {LV_UerMACAddress, LV_ClientUser}) {
        view->SetGridLines(true);
        view->SetHideSelection(false);
    }
    // Stays off until LV_ClientUserClick sees a selected station while the mode is not Disable.
    Bt_Add->SetEnabled(false);

    // The groups write device values into these hidden controls. The page reads them back: the AP
    // mode text in ApplyApModeRule, the zone status for the warning, and LV_GetMAC for duplicate
    // checks and deletion.
    Cbox_ACLAPmode = NewHiddenComboBox(this, "Cbox_ACLAPmode");
    CB_ZoneStatus = NewHiddenComboBox(this, "CB_ZoneStatus");
    CB_GetInfo = NewHiddenComboBox(this, "CB_GetInfo");
    LA_Index = NewLabel(this, "LA_Index", "", 0, 0);
    Ed_MACAddr = NewHiddenEdit(this, "Ed_MACAddr");
    Ed_MacAdd2 = NewHiddenEdit(this, "Ed_MacAdd2");
    LV_GetMAC = NewListView(this, "LV_GetMAC", 0, 0, 10, 10);
    LV_ClientTable = NewListView(this, "LV_ClientTable", 0, 0, 10, 10);
    ShowControls({LA_Index, LV_GetMAC, LV_ClientTable}, false);

    // FormCreate calls CB_AccessControlChange directly, not through OnChange, so the flag there
    // keeps the value the read gave it.
    CB_AccessControl->OnChange = [this](ui::Component* sender) {
        accessModeFromDevice_ = true;  // the user's choice
        CB_AccessControlChange(sender);
    };
    Btn_Add->OnClick = [this](ui::Component* sender) { Btn_AddClick(sender); };
    LV_ClientUser->OnSelectItem = [this](ui::Component* sender, ui::ListItem*, bool) { LV_ClientUserClick(sender); };
    Bt_Add->OnClick = [this](ui::Component* sender) { Bt_AddClick(sender); };
    Bt_Del->OnClick = [this](ui::Component* sender) { Bt_DelClick(sender); };
}

// Each Make fills the named member pointer and returns the group so it can be bound. The walk
// hooks are set here, so every read or write in the page comes after FormCreate.
void TFM_FilterMACACL::MakeGroups() {
    Groups.Make(ZoneRequest, {"zone defence", VarsMacAclZoneDefence, MVT_SV, 0, Seconds(100)})
        .BindComboBox(SingleRow::Value, CB_ZoneStatus);
    Groups.Make(ApModeRequest, {"AP mode", VarsDot11ApMode3, MVT_SV, 0, Seconds(100)})
        .BindComboBox(SingleRow::Value, Cbox_ACLAPmode);
    Groups.Make(ModeRequest, {"access control", VarsMacAclMode, MVT_SV, 0, Seconds(100)})
        .BindComboBox(SingleRow::Value, CB_AccessControl);
    ModeRequest->SetStatusMemo(StatusBar1, 0);
    Groups.Make(BandRequest, {"band", VarsDot11Band, MVT_SV, 0, Seconds(100)}).BindComboBox(SingleRow::Value, CB_Band);

    Groups.Make(ClientTableRequest, {"client table", VarsClientTable, MVT_UMV, 1, Seconds(100), true})
        .BindListView(LV_ClientTable, false);
    ClientTableRequest->SetStatusMemo(StatusBar1, 0);
    // The table walk finishes asynchronously, and its answer arrives in OnAclClientTableDone.
    ClientTableRequest->OnGetDone = [this](auto*, VkSNMPError* result) { OnAclClientTableDone(result); };
    Groups.Make(ClientRefreshRequest, {"client refresh", VarsClientRefresh, MVT_SV, 0, Seconds(10), true})
        .BindComboBox(SingleRow::Value, CB_GetInfo);

    // The slot is a reference to the member pointer, so Make fills AddRequest, AddClientRequest
    // and DeleteRequest from inside the loop.
    struct Action {
        VkSNMPRequest2Edits*& slot;
        const char* name;
        const VkSNMPVarEntry* table;
        ui::Edit* edit;
    };
    // The typed addition and the addition from a station write the same object from separate
    // edits, so a picked station never overwrites what the user typed.
    for (const Action& action : {Action{AddRequest, "add", VarsMacAclAdd, Ed_MacAdd},
                                 Action{AddClientRequest, "add from client", VarsMacAclAdd, Ed_MacAdd2},
                                 Action{DeleteRequest, "delete", VarsMacAclDelete, Ed_MACAddr}}) {
        Groups.Make(action.slot, {action.name, action.table, MVT_SV, 0, Seconds(100), true})
            .BindEdits(SingleRow::Value, "%h", action.edit);
        action.slot->SetStatusMemo(StatusBar1, 0);
    }
    // Matches the 12-character length check in TypedMacChecks.
    Ed_MacAdd->SetMaxLength(12);
    Ed_MacAdd2->SetMaxLength(12);

    // Walks the same table as the visible list but with no skip value, so LV_GetMAC holds every
    // row, free ones included. Its MAC column is also bound to the delete edit Ed_MACAddr.
    VkSNMPRequest2Edits& hidden =
        Groups.Make(HiddenListRequest, {"hidden list", VarsMacAclList, MVT_UMV, 1, Seconds(20)});
    hidden.BindListView(LV_GetMAC, false);
    hidden.BindLabel(MacAclListRow::Index, LA_Index);
    hidden.BindEdits(MacAclListRow::MacAddress, "%h", Ed_MACAddr);
    // The visible walk drops rows whose MAC column equals kNoMac. ReadList resets RowNumber and
    // SkipValue before every walk.
    New_req2Edit& list = Groups.Make(ListRequest, {"MAC list", VarsMacAclList, MVT_UMV, 1, Seconds(100), true});
    list.SetStatusMemo(StatusBar1, 0);
    list.BindListView(LV_UerMACAddress, false);
    list.SkipValue = kNoMac;
    list.SkipColumn = MacAclListRow::MacAddress;
    list.OnGetDone = [this](auto*, VkSNMPError* result) { OnAclListGetDone(result); };
    // The zone defence and the AP mode decide the access control; the
    // stations fill the client list; the hidden list and the delete serve
    // the MAC list.
    for (VkSNMPRequest2Edits* group : {ZoneRequest, ApModeRequest}) Groups.Serves(*group, *CB_AccessControl);
    Groups.NameField(*ApModeRequest, SingleRow::Value, "AP mode");  // a value the page shows nowhere
    for (VkSNMPRequest2Edits* group : {ClientTableRequest, ClientRefreshRequest, AddClientRequest})
        Groups.Serves(*group, *Label_Client);
    for (VkSNMPRequest2Edits* group : {HiddenListRequest, DeleteRequest}) Groups.Serves(*group, *GroupBox1);
}

// Zone and AP mode are read before the access mode so that ApplyApModeRule, run after it, can
// override what the combo shows. BeginListChange comes before ReadList, so Save and Delete stay
// off until OnAclListGetDone. When Groups.Silent() is set, no station detection is sent.
void TFM_FilterMACACL::FormCreate(ui::Component*) {
    Groups.BeginLoad();
    try {
        MakeGroups();
        Groups.Read(*ZoneRequest);
        Groups.Read(*ApModeRequest);
        accessModeFromDevice_ = Groups.Read(*ModeRequest);
        Groups.Read(*BandRequest);
        CB_Band->SetEnabled(false);
        // The device rebuilds its station table; the walk follows the answer.
        CB_GetInfo->SetItemIndex(1);
        LV_ClientUser->ClearItems();
        if (!Groups.Silent()) DetectClients();
        Ed_MacAdd->SetText("");
        BeginListChange();
        ReadList();
        ApplyApModeRule();
        CB_AccessControlChange(this);
        CB_Band->SetEnabled(false);
        LV_ClientUserClick(this);
    } catch (const os::Exception& error) {
        StatusBar1->ShowMessage(error.Message());
        EndListChange();
    }
    MakeTransferGroups();
}

// In Wireless Client mode the access mode is shown as Disable and locked, and clearing the flag
// keeps Save from writing that shown value. In other modes Ed_MacAdd is left to
// CB_AccessControlChange, which FormCreate calls next.
void TFM_FilterMACACL::ApplyApModeRule() {
    if (Cbox_ACLAPmode->Text() == kWirelessClient) {
        CB_Band->SetEnabled(false);
        CB_AccessControl->SetItemIndex(kDisable);  // shown only: not the device's mode
        accessModeFromDevice_ = false;
        EnableControls({CB_AccessControl, Ed_MacAdd, Btn_Add}, false);
    } else {
        EnableControls({CB_AccessControl, Btn_Add}, true);
    }
}

// Zone defence is read again unless the groups are silent, so the warning compares against a
// current value. Any mode other than Disable enables typed additions, but Bt_Add is left to
// LV_ClientUserClick.
void TFM_FilterMACACL::CB_AccessControlChange(ui::Component*) {
    if (!Groups.Silent()) Groups.Read(*ZoneRequest);
    if (CB_AccessControl->ItemIndex() == kDisable) {
        EnableControls({Ed_MacAdd, Btn_Add, Bt_Add}, false);
    } else {
        EnableControls({Ed_MacAdd, Btn_Add}, true);
    }
    if (WarnsZoneDefence(CB_AccessControl->Text(), CB_ZoneStatus->Text()))
        ui::MessageBox("Zone defence would be disable!", "Warning");
}

// The hidden list includes free rows, while the visible one does not. Typed additions check for
// duplicates against WalkedMacs, and picked stations check against ListedMacs.
std::vector<std::string> TFM_FilterMACACL::WalkedMacs() const { return CellsOf(LV_GetMAC, kWalkedMacCell); }

std::vector<std::string> TFM_FilterMACACL::ListedMacs() const { return CellsOf(LV_UerMACAddress, kListedMacCell); }

// The checks of a typed address, in the page's order: its form, then room
// in the list (the hidden list holds every row walked).
std::vector<FieldCheck> TFM_FilterMACACL::TypedMacChecks() {
    // The lambda reads the edit when each check runs, not when the list is built. The checks run
    // in the listed order, so a wrong length is reported before a duplicate.
    const auto mac = [this] { return Ed_MacAdd->Text(); };
    const char* const field = "MAC Address";
    return {
        {field, [mac] { return CheckTypedMac(mac()) != AclRefusal::Length; }, "The length is 12 in MAC Address.",
         "Error", Ed_MacAdd},
        {field, [mac] { return CheckTypedMac(mac()) != AclRefusal::Zero; }, "Please input a valid MAC Address.",
         "Warning", Ed_MacAdd},
        {field, [mac] { return IsUsableMacAddress(mac()); }, InvalidMacAddressMessage, "Warning", Ed_MacAdd},
        {field, [this, mac] { return CheckAclRoom(LV_UerMACAddress->ItemCount(), WalkedMacs(), mac()) != AclRefusal::Full; },
         "Maximum number of MAC Address List is 256 !", "Warning", Ed_MacAdd, nullptr, -1, true},
        {field,
         [this, mac] { return CheckAclRoom(LV_UerMACAddress->ItemCount(), WalkedMacs(), mac()) != AclRefusal::Duplicate; },
         "Reject: The MAC already exists ", "Warning"},
    };
}

// BeginListChange runs only after the checks pass. EndListWrite runs in every case and reports the
// outcome.
void TFM_FilterMACACL::Btn_AddClick(ui::Component*) {
    if (!ListReady || ChainRunning) return;
    WriteAction add(Groups, "Add");
    add.Checks(TypedMacChecks());
    if (add.Begin()) {
        BeginListChange();
        add.Command(*AddRequest, {SingleRow::Value});
    }
    EndListWrite(add);
}
// The caption holds the station's MAC, because FillAclClientList puts it first. "  001122AABBCC "
// becomes "001122AABBCC", and a caption of only spaces becomes empty.
void TFM_FilterMACACL::LV_ClientUserClick(ui::Component*) {
    const ui::ListItem* selected = LV_ClientUser->Selected();
    if (selected == nullptr || CB_AccessControl->ItemIndex() == kDisable) {
        Bt_Add->SetEnabled(false);
        return;
    }
    std::string mac = selected->Caption();
    mac.erase(0, mac.find_first_not_of(' '));
    mac.erase(mac.find_last_not_of(' ') + 1);
    Ed_MacAdd2->SetText(mac);
    Bt_Add->SetEnabled(true);
}

// The whole form is disabled until EndListChange re-enables it. If the device refuses the Reject
// mode, the address is not sent, and EndListWrite decides from the action's outcome.
void TFM_FilterMACACL::Bt_AddClick(ui::Component*) {
    if (LV_ClientUser->Selected() == nullptr || !ListReady || ChainRunning) {
        Bt_Add->SetEnabled(false);
        return;
    }
    const auto mac = [this] { return Ed_MacAdd2->Text(); };
    WriteAction add(Groups, "Add");
    add.Checks({
        {"Current Client Information",
         [this, mac] { return CheckAclRoom(LV_UerMACAddress->ItemCount(), ListedMacs(), mac()) != AclRefusal::Full; },
         "Maximum number of MAC Address List is 256 !", "Warning"},
        {"Current Client Information",
         [this, mac] { return CheckAclRoom(LV_UerMACAddress->ItemCount(), ListedMacs(), mac()) != AclRefusal::Duplicate; },
         "The MAC already exists ", "Warning"},
    });
    // The client is added to be blocked: the list rejects its entries. The
    // address is added only once the device took that mode.
    PlanAccessMode(add, "adding a station writes the mode Reject");
    if (add.Begin()) {
        BeginListChange();
        SetEnabled(false);
        if (WriteAccessMode(add, kReject)) add.Command(*AddClientRequest, {SingleRow::Value});
        Bt_Add->SetEnabled(false);
    }
    EndListWrite(add);
}

// The address comes from the visible list, and the first row of the hidden list with the same MAC
// is selected before the delete is sent. When the list holds exactly one row, Disable is written
// first, and CB_AccessControlChange then updates the enabling.
void TFM_FilterMACACL::Bt_DelClick(ui::Component*) {
    const ui::ListItem* selected = LV_UerMACAddress->Selected();
    if (selected == nullptr || !ListReady || ChainRunning) return;
    if (ui::MessageBox("Are you sure that you want to delete this mac address?", "Warning",
                       ui::Buttons::OkCancel) != ui::Answer::Ok)
        return;
    const std::string mac = selected->SubItem(kListedMacCell);
    // An empty list in "Accept" mode would shut every station out: the mode
    // goes to "Disable" first, and the entry stays when that was refused.
    const bool last = LV_UerMACAddress->ItemCount() == 1;
    WriteAction del(Groups, "Delete");
    if (last) PlanAccessMode(del, "deleting the last address writes the mode Disable");
    if (del.Begin()) {
        for (int row = 0; row < LV_GetMAC->ItemCount(); ++row) {
            if (LV_GetMAC->Item(row)->SubItem(kWalkedMacCell) != mac) continue;
            LV_GetMAC->SetSelected(LV_GetMAC->Item(row));
            break;
        }
        BeginListChange();
        Ed_MACAddr->SetText(mac);
        // When this is not the last row, WriteAccessMode is never called and the mode is left as
        // it is.
        const bool modeWritten = !last || WriteAccessMode(del, kDisable);
        if (last && modeWritten) CB_AccessControlChange(this);
        if (modeWritten) del.Command(*DeleteRequest, {SingleRow::Value});
    }
    EndListWrite(del);
}

// The mode must have been read, and its new value is recorded as coming from the rule text, not
// from the user.
void TFM_FilterMACACL::PlanAccessMode(WriteAction& action, const std::string& rule) {
    action.Needs({ModeRequest});
    action.Derive(*ModeRequest, SingleRow::Value, rule);
}

// The bound group writes the combo's current index, so the index is set first and put back when
// the device refuses. For example, if the combo shows 2 and the write of 1 fails, it shows 2
// again.
bool TFM_FilterMACACL::WriteAccessMode(WriteAction& action, int item) {
    const int shown = CB_AccessControl->ItemIndex();
    CB_AccessControl->SetItemIndex(item);
    if (action.Write(*ModeRequest, {SingleRow::Value})) {
        accessModeFromDevice_ = true;
        return true;
    }
    CB_AccessControl->SetItemIndex(shown);
    return false;
}

// After an addition or a deletion: its end said; once the device took it,
// the list walked again and the address edits emptied, else the list given
// back as it was.
void TFM_FilterMACACL::EndListWrite(WriteAction& action) {
    // After a refusal nothing else runs here. When the writes did not all succeed, the list
    // controls come back without a new walk, and ListReady stays false until the new walk ends.
    action.ShowEnd(*StatusBar1, kRefreshing, kSaveFail);
    if (action.Refused()) return;
    if (!action.AllWritten()) return EndListChange();
    Groups.BeginLoad();
    ReadList();
    Ed_MacAdd->SetText("");
    Ed_MacAdd2->SetText("");
}

void TFM_FilterMACACL::BeginListChange() {
    ListReady = false;
    EnableControls({Bt_Apply, Bt_Del}, false);
}

void TFM_FilterMACACL::EndListChange() {
    // Also undoes the whole-form disable from Bt_AddClick.
    SetEnabled(true);
    ListReady = true;
    EnableControls({Bt_Apply, Bt_Del}, true);
}

// The hidden list is read before the visible walk starts, so the duplicate and delete lookups see
// the same rows. RowNumber 1 makes the walk start at the first row.
void TFM_FilterMACACL::ReadList() {
    StatusBar1->ShowMessage(kRefreshing);
    Groups.Read(*HiddenListRequest);
    ListRequest->RowNumber = 1;
    ListRequest->SkipValue = kNoMac;
    if (!Groups.StartRead(*ListRequest)) {
        // Nothing was sent: no answer will end the walk.
        EndListChange();
        StatusBar1->ShowMessage(Groups.LoadText());
    }
}

// Runs on success or failure, so the page can always be closed after a walk.
void TFM_FilterMACACL::OnAclListGetDone(VkSNMPError* result) {
    EndListChange();
    ShowCompletion(*ListRequest, *result, Groups.EndText(kGetOk));
}

// The device rebuilds its station table; the walk follows its answer.
void TFM_FilterMACACL::DetectClients() {
    WriteAction detect(Groups, "Detect");
    if (!detect.Command(*ClientRefreshRequest, {SingleRow::Value})) {
        // A time-out is named so; a refusal is not one.
        detect.ShowEnd(*StatusBar1, "", detect.Stopped() ? kDetectTimedOut : kDetectRefused);
        return;
    }
    detect.EndText("", "");
    StatusBar1->ShowMessage("Get Client info...!");
    if (!Groups.StartRead(*ClientTableRequest)) StatusBar1->ShowMessage(Groups.LoadText());
}

// Only a zero code refills the list, so after a failed walk the list stays empty as FormCreate
// left it.
void TFM_FilterMACACL::OnAclClientTableDone(VkSNMPError* result) {
    StatusBar1->ShowMessage(result->text);
    if (result->code == 0) FillAclClientList();
}

// Rows with no cell at the SSID position, or with a free MAC, are dropped. The order MAC, SSID,
// Band, Authentication, Signal matches the columns added in BuildControls. Bt_Add is then
// re-evaluated, since the previous selection may be gone.
void TFM_FilterMACACL::FillAclClientList() {
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < LV_ClientTable->ItemCount(); ++row) {
        const ui::ListItem* station = LV_ClientTable->Item(row);
        if (station->SubItemCount() <= kClientSsidCell || station->SubItem(kClientMacCell) == kNoMac) continue;
        rows.push_back({station->SubItem(kClientMacCell), station->SubItem(kClientSsidCell),
                        station->SubItem(kClientBandCell),
                        ClientAuthenticationText(station->SubItem(kClientAuthenticationCell)),
                        station->SubItem(kClientSignalCell)});
    }
    ShowRows(*LV_ClientUser, rows);
    LV_ClientUserClick(this);
}

void TFM_FilterMACACL::Bt_ApplyClick(ui::Component*) {
    if (!ListReady || ChainRunning) return;
    // The "Disable" the page shows by itself is not written; a mode never
    // read is named as not read (and nothing is written).
    const bool writeMode = accessModeFromDevice_ || !Groups.WasRead(*ModeRequest);
    WriteAction save(Groups, "Save");
    save.Needs({ApModeRequest});
    if (writeMode) save.Needs({ModeRequest});
    if (save.Begin()) {
        save.Write(*ApModeRequest, {SingleRow::Value});
        if (writeMode) save.Write(*ModeRequest, {SingleRow::Value});
    }
    save.ShowEnd(*StatusBar1, kSaveOk, kSaveFail);
}

// Closing is refused while a list walk or a transfer chain is still running.
void TFM_FilterMACACL::FormCloseQuery(ui::Component*, bool& canClose) { canClose = ListReady && !ChainRunning; }

