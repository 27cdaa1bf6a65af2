#include "pages/network/arp_spoofing_page.h"

#include "library/common/messages.h"
#include "pages/common/control_helpers.h"
#include "pages/common/page_controls.h"
#include "pages/common/walked_rows.h"
#include "pages/common/write_action.h"
#include "pages/network/arp_spoofing_page_rules.h"
#include "pages/network/arp_spoofing_page_vars.h"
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

using namespace arp;

TFM_ARPSpoofing* FM_ARPSpoofing = nullptr;

namespace {

constexpr int kTimeout = Seconds(100);
constexpr int kWirelessClientItem = 3;  // of OptDot11ApMode
constexpr int kDisableItem = 0;
constexpr int kEnableItem = 1;
constexpr int kDeleteItem = 0;  // of OptDot11ARPSpoofingPreventionAction
constexpr int kAddItem = 1;
// A free row of the gateway list reads 0.0.0.0; it is not a gateway.
constexpr char kUsedRowsOnly[] = "$1<>\"0.0.0.0\"";

// The list's cells: the caption is the row's index, then IP and MAC.
constexpr int kIpCell = 1;
constexpr int kMacCell = 2;

// How the end of a write names the gateway it carried.
std::string GatewayName(const ui::ListItem& row) { return "gateway " + CellText(row, kIpCell); }

// What the checks name the fields by: the labels beside them.
const char* const kIpLabel = "Gateway IP Address";
const char* const kMacLabel = "Gateway MAC Address";
// An add or a delete writes the entry scalars with their action.
const std::vector<int> kEntryRows = {ArpEntryRow::IpAddress, ArpEntryRow::MacAddress, ArpEntryRow::Action};

const char* const kSetOk = "Set OK!";
const char* const kSetError = "Set Error!";
const char* const kSaveOk = "Save OK!";
const char* const kSaveError = "Save Error!";
// A Save in Wireless Client mode: the switch shows the page's own Disable.
const char* const kModeLocksText =
    "Nothing was written: in Wireless Client mode ARP spoofing prevention stays as the device has it.";

}  // namespace

TFM_ARPSpoofing::TFM_ARPSpoofing(ui::Component* owner) : ui::Form(owner) {
    SetupPageForm(*this, "FM_ARPSpoofing", "Advanced \\ARP Spoofing Prevention", 400, 404);  // Save above the status bar
    BuildControls();
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
    OnClose = [this](ui::Component* sender, ui::CloseAction& action) { FormClose(sender, action); };
}

void TFM_ARPSpoofing::BuildControls() {
    PlaceControls(this, {
                            {La_Title, "La_Title", "ARP Spoofing Prevention", 16, 16},
                            {CB_APPstatus, "CB_APPstatus", 184, 12, 100},
                        });
    GroupBox1 = NewGroupBox(this, "GroupBox1", "Add Gateway Address", 8, 44, 384, 88);
    PlaceControls(GroupBox1, {
                                 {La_IpAddress, "La_IpAddress", "Gateway IP Address", 14, 26},
                                 {Ed_IpAddress, "Ed_IpAddress", 150, 22, 130},
                                 {La_MacAddress, "La_MacAddress", "Gateway MAC Address", 14, 56},
                                 {Ed_MacAddress, "Ed_MacAddress", 150, 52, 130},
                                 {Btn_Add, "Btn_Add", "Add", 296, 20, 75},
                                 {Btn_Clear, "Btn_Clear", "Clear", 296, 50, 75},
                             });
    GroupBox2 = NewGroupBox(this, "GroupBox2", "Gateway Address List", 8, 140, 384, 210);
    LV_ListViewUser = NewListView(GroupBox2, "LV_ListViewUser", 14, 22, 356, 144);
    LV_ListViewUser->AddColumn("Index", 40);
    LV_ListViewUser->AddColumn("Gateway IP Address", 150);
    LV_ListViewUser->AddColumn("Gateway MAC Address", 150);
    PlaceControls(GroupBox2, {
                                 {Btn_Del, "Btn_Del", "Delete", 14, 174, 75},
                                 {Btn_Delall, "Btn_Delall", "Delete all", 98, 174, 75},
                             });
    PlaceControls(this, {
                            {Btn_Save, "Btn_Save", "Save", 162, 358, 75},
                            {CB_ApMode, "CB_ApMode", 0, 0, 10},
                            {CB_Action, "CB_Action", 0, 0, 10},
                            {Ed_Index, "Ed_Index", 0, 0, 10},
                        });
    ShowControls({CB_ApMode, CB_Action, Ed_Index}, false);
    StatusBar1 = NewStatusBar(this, "StatusBar1", 0);

    CB_APPstatus->OnChange = [this](ui::Component* sender) { CB_APPstatusChange(sender); };
    LV_ListViewUser->OnClick = [this](ui::Component* sender) { LV_ListViewUserClick(sender); };
    Btn_Add->OnClick = [this](ui::Component* sender) { Btn_AddClick(sender); };
    Btn_Clear->OnClick = [this](ui::Component* sender) { Btn_ClearClick(sender); };
    Btn_Del->OnClick = [this](ui::Component* sender) { Btn_DelClick(sender); };
    Btn_Delall->OnClick = [this](ui::Component* sender) { Btn_DelallClick(sender); };
    Btn_Save->OnClick = [this](ui::Component* sender) { Btn_SaveClick(sender); };
}

void TFM_ARPSpoofing::MakeGroups() {
    Groups.Make(ArpModeRequest, {"AP mode", VarsDot11ApMode, MVT_SV, 0, kTimeout})
        .BindComboBox(SingleRow::Value, CB_ApMode);
    Groups.Make(ArpStatusRequest, {"ARP spoofing prevention", VarsArpSpoofingStatus, SVT_SV, 0, kTimeout})
        .BindComboBox(SingleRow::Value, CB_APPstatus);

    VkSNMPRequest2Edits& entry =
        Groups.Make(ArpEntryRequest, {"gateway entry", VarsArpSpoofingEntry, SVT_SV, 0, kTimeout, true});
    entry.BindEdits(ArpEntryRow::IpAddress, "%s", Ed_IpAddress);
    entry.BindEdits(ArpEntryRow::MacAddress, "%h", Ed_MacAddress);
    entry.BindComboBox(ArpEntryRow::Action, CB_Action);

    VkSNMPRequest2Edits& list =
        Groups.Make(ArpListRequest, {"gateway list", VarsArpSpoofingList, MVT_UMV, 1, kTimeout, true});
    list.BindListView(LV_ListViewUser, true);
    list.BindEdits(ArpListRow::Index, "%s", Ed_Index);
    list.BindEdits(ArpListRow::IpAddress, "%s", Ed_IpAddress);
    list.BindEdits(ArpListRow::MacAddress, "%h", Ed_MacAddress);
    list.request.rowFilter = kUsedRowsOnly;
    list.OnGetDone = [this](VkSNMPRequest2Controls*, VkSNMPError* result) { ArpListGetDone(result); };
    // The hidden controls have no label of their own.
    Groups.NameField(*ArpModeRequest, SingleRow::Value, "AP mode");
    Groups.Serves(*ArpModeRequest, *CB_APPstatus);  // the mode locks the switch
    Groups.NameField(entry, ArpEntryRow::Action, "Action");
    Groups.NameField(list, ArpListRow::Index, "Index");
}

void TFM_ARPSpoofing::FormCreate(ui::Component*) {
    try {
        MakeGroups();
        Groups.BeginLoad();
        Groups.Read(*ArpModeRequest);
        Groups.Read(*ArpStatusRequest);
        Groups.StartRead(*ArpListRequest);
        StatusBar1->ShowMessage(Groups.LoadText());
    } catch (const os::Exception& error) {
        StatusBar1->ShowMessage(error.Message());
    }
    if (CB_ApMode->ItemIndex() == kWirelessClientItem) {
        CB_APPstatus->SetItemIndex(kDisableItem);
        CB_APPstatus->SetEnabled(false);
    }
    CB_APPstatusChange(this);
    Ed_MacAddress->SetMaxLength(kMacLength);
}

void TFM_ARPSpoofing::FormClose(ui::Component*, ui::CloseAction&) {
    // Answers still on their way reach nothing of the page.
    for (VkSNMPRequest2Edits** group : {&ArpStatusRequest, &ArpEntryRequest, &ArpListRequest}) {
        Groups.Remove(*group);
        *group = nullptr;
    }
}

void TFM_ARPSpoofing::CB_APPstatusChange(ui::Component*) {
    const bool enabled = CB_APPstatus->ItemIndex() == kEnableItem;
    EnableControls({GroupBox1, GroupBox2, Btn_Clear}, enabled);
    Btn_Add->SetEnabled(enabled && ListRead);
    Btn_Delall->SetEnabled(enabled && LV_ListViewUser->ItemCount() > 0);
    if (!enabled) Btn_Del->SetEnabled(false);
}

void TFM_ARPSpoofing::LV_ListViewUserClick(ui::Component*) {
    const bool selected = LV_ListViewUser->Selected() != nullptr;
    Btn_Del->SetEnabled(selected && CB_APPstatus->ItemIndex() == kEnableItem);
    AddMode = !selected;
}

int TFM_ARPSpoofing::GatewayCount() const { return LV_ListViewUser->ItemCount(); }

// The listed gateways but `except` (the row being rewritten).
std::vector<Gateway> TFM_ARPSpoofing::ListedGateways(const ui::ListItem* except) const {
    std::vector<Gateway> gateways;
    for (int i = 0; i < LV_ListViewUser->ItemCount(); ++i) {
        const ui::ListItem& row = *LV_ListViewUser->Item(i);
        if (&row != except) gateways.push_back({CellText(row, kIpCell), CellText(row, kMacCell)});
    }
    return gateways;
}

// The checks of a typed gateway, in the page's order: its fields, room in
// the list for a new one, then no other listed gateway with its IP or MAC.
// A new gateway's entry is wholly the user's: every check runs. For a
// rewritten row a field still showing the row as listed is not checked.
std::vector<FieldCheck> TFM_ARPSpoofing::GatewayChecks(const ui::ListItem* rewritten) {
    const VkSNMPRequest2Edits* row = rewritten != nullptr ? ArpListRequest : nullptr;
    const int ipRow = ArpListRow::IpAddress;
    const int macRow = ArpListRow::MacAddress;
    const auto ip = [this] { return Ed_IpAddress->Text(); };
    const auto mac = [this] { return Ed_MacAddress->Text(); };
    const auto others = [this, rewritten] { return ListedGateways(rewritten); };
    std::vector<FieldCheck> checks = {
        {kIpLabel, [ip] { return !ip().empty(); }, "The IP Address can not be blank!", "Warning", Ed_IpAddress, row,
         ipRow},
        {kIpLabel, [ip] { return IsValidHostAddress(ip()); }, "Please input valid IP Address.", "Warning",
         Ed_IpAddress, row, ipRow, true},
        {kMacLabel, [mac] { return mac().size() == static_cast<size_t>(kMacLength); }, "The length is 12 MAC Address.",
         "Error", Ed_MacAddress, row, macRow, true},
        {kMacLabel, [mac] { return IsUsableMacAddress(mac()); }, InvalidMacAddressMessage, "Warning", Ed_MacAddress,
         row, macRow},
    };
    if (rewritten == nullptr)
        checks.push_back({"Gateway Address List", [this] { return !GatewayListFull(GatewayCount()); },
                          "The Max number is 8,is full now!", "Warning"});
    checks.push_back({kIpLabel, [ip, others] { return !IpListed(ip(), others()); },
                      "The IP Address has already been added in the list!", "Warning", Ed_IpAddress, row, ipRow});
    checks.push_back({kMacLabel, [mac, others] { return !MacListed(mac(), others()); },
                      "The MAC Address has already been added in the list!", "Warning", Ed_MacAddress, row, macRow});
    return checks;
}

// What every press on the list needs: the list shown whole (not still being
// walked), and the entry scalars, whose values the list and the user give.
void TFM_ARPSpoofing::PlanListAction(WriteAction& action) {
    action.Requires(!ArpListRequest->busy, WalkRunningText);
    action.Needs({{ArpEntryRequest, ArpListRequest}});
}

void TFM_ARPSpoofing::Btn_AddClick(ui::Component*) {
    if (!ListRead) return;
    ui::ListItem* selected = LV_ListViewUser->Selected();
    AddMode = selected == nullptr;
    if (AddMode)
        AddGateway();
    else
        RewriteGateway(*selected);
}

void TFM_ARPSpoofing::AddGateway() {
    WriteAction add(Groups, "Add");
    PlanListAction(add);
    add.Checks(GatewayChecks(nullptr));
    add.Derive(*ArpEntryRequest, ArpEntryRow::Action, "Add writes the action add");
    if (add.Begin()) {
        CB_Action->SetItemIndex(kAddItem);
        add.Write(*ArpEntryRequest, kEntryRows);
    }
    EndEntryWrite(add);
}

// Writes the IP and MAC columns of the selected row, addressed by its index
// as walked, then reads the list again.
void TFM_ARPSpoofing::RewriteGateway(ui::ListItem& row) {
    WriteAction rewrite(Groups, "Add");
    rewrite.Requires(!ArpListRequest->busy, WalkRunningText).Needs({ArpListRequest});
    rewrite.Checks(GatewayChecks(&row));
    if (rewrite.Begin()) {
        Ed_Index->SetText(row.Caption());
        rewrite.Write(*ArpListRequest, {ArpListRow::IpAddress, ArpListRow::MacAddress}, GatewayName(row));
    }
    rewrite.ShowEnd(*StatusBar1, kSetOk, "");
    if (rewrite.Refused()) return;
    ListChanged();
    if (rewrite.AllWritten()) Groups.StartRead(*ArpListRequest);
}

void TFM_ARPSpoofing::Btn_ClearClick(ui::Component*) {
    Ed_IpAddress->SetText("");
    Ed_MacAddress->SetText("");
}

// Deletes the selected gateway: its own IP and MAC, whatever the edits hold.
void TFM_ARPSpoofing::Btn_DelClick(ui::Component*) {
    ui::ListItem* row = LV_ListViewUser->Selected();
    if (row == nullptr) return;
    WriteAction del(Groups, "Delete");
    PlanListAction(del);
    // The gateway is the one the user chose in the list.
    del.Mirror(*ArpEntryRequest, ArpEntryRow::IpAddress, true).Mirror(*ArpEntryRequest, ArpEntryRow::MacAddress, true);
    del.Derive(*ArpEntryRequest, ArpEntryRow::Action, "Delete writes the action del");
    if (del.Begin()) {
        Ed_IpAddress->SetText(CellText(*row, kIpCell));
        Ed_MacAddress->SetText(CellText(*row, kMacCell));
        CB_Action->SetItemIndex(kDeleteItem);
        del.Write(*ArpEntryRequest, kEntryRows, GatewayName(*row));
    }
    EndEntryWrite(del);
}

// Deletes every listed gateway, one write each, then reads the list again.
// A refused delete is named and the others still go out; one left
// unanswered ends it, the gateways after it are named as not deleted.
void TFM_ARPSpoofing::Btn_DelallClick(ui::Component*) {
    WriteAction deleteAll(Groups, "Delete all");
    PlanListAction(deleteAll);
    const char* const rule = "Delete all deletes every listed gateway";
    deleteAll.Derive(*ArpEntryRequest, ArpEntryRow::IpAddress, rule)
        .Derive(*ArpEntryRequest, ArpEntryRow::MacAddress, rule)
        .Derive(*ArpEntryRequest, ArpEntryRow::Action, rule);
    if (!deleteAll.Begin()) return deleteAll.ShowEnd(*StatusBar1, kSetOk, kSetError);
    if (ui::MessageBox("Are you sure delete all the rules?", "Warning", ui::Buttons::OkCancel) != ui::Answer::Ok)
        return;
    CB_Action->SetItemIndex(kDeleteItem);
    for (int i = 0; i < LV_ListViewUser->ItemCount(); ++i) {
        ui::ListItem& row = *LV_ListViewUser->Item(i);
        row.SetSelected(true);  // its IP and MAC into the edits
        deleteAll.Write(*ArpEntryRequest, kEntryRows, GatewayName(row));
    }
    Btn_ClearClick(this);
    AddMode = true;
    if (LV_ListViewUser->ItemCount() > 0) deleteAll.ShowEnd(*StatusBar1, kSetOk, kSetError);
    Groups.StartRead(*ArpListRequest);
}

// Locked off in Wireless Client mode, the switch shows the page's own
// Disable: Save leaves the device's value.
void TFM_ARPSpoofing::Btn_SaveClick(ui::Component*) {
    const bool locked = CB_ApMode->ItemIndex() == kWirelessClientItem;
    WriteAction save(Groups, "Save");
    save.Needs({ArpStatusRequest});
    if (locked) save.NothingToWriteText(kModeLocksText);
    if (save.Begin() && !locked) save.Write(*ArpStatusRequest, {SingleRow::Value});
    save.ShowEnd(*StatusBar1, kSaveOk, kSaveError);
}

// After an add or a delete: its end said, and once something was sent the
// edits emptied, the next Add adding, and after a success the list read
// again. A refused press keeps the entry for correcting.
void TFM_ARPSpoofing::EndEntryWrite(WriteAction& action) {
    action.ShowEnd(*StatusBar1, MessageText(VK_OK), kSetError);
    if (action.Refused()) return;
    Btn_ClearClick(this);
    AddMode = true;
    if (action.AllWritten()) Groups.StartRead(*ArpListRequest);
}

void TFM_ARPSpoofing::ListChanged() {
    AddMode = true;
    Btn_ClearClick(this);
    Btn_Del->SetEnabled(false);
    CB_APPstatusChange(this);
}

// A failed read is said after the end of a failed press, which stays in view.
void TFM_ARPSpoofing::ArpListGetDone(VkSNMPError* result) {
    if (result->code == VK_OK) ListRead = true;
    ListChanged();
    if (result->code != VK_OK) StatusBar1->ShowMessage(Groups.FailureText(result->text));
}
