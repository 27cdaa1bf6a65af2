// Adding, editing and deleting VLANs: the visible list chooses a table row
// by its walked index, a new VLAN goes to the first free row wherever it
// stands, the add form's buttons give each port's membership (a port the
// user left alone keeps what the form was loaded with), and every row write
// is followed by one walk of the table.

#include "pages/common/control_helpers.h"
#include "pages/common/write_action.h"
#include "pages/network/vlan_page.h"
#include "pages/network/vlan_page_texts.h"
#include "pages/network/vlan_page_vars.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_view.h"
#include "platform/ui/page_control.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/status_bar.h"

using namespace vlan;

// The free row becomes the target of the next save, its values shown
// emptied; a full table leaves no target at all.
void TFM_VlanSetting::SelectFreeRow() {
    LV_VlanList->SetSelected(VlanRows.FirstFree());
    Ed_VlanID->SetText("");
    Ed_VlanName->SetText("");
}

// The row a save writes: the one Edit loaded, else the free row chosen for
// a new VLAN; null when there is none.
ui::ListItem* TFM_VlanSetting::TargetRow() const {
    ui::ListItem* row = VlanRows.SelectedIf(LB_Index->Text());
    if (row == nullptr) return nullptr;
    return Editing != VlanRows.IsFreeRow(*row) ? row : nullptr;
}

std::vector<std::string> TFM_VlanSetting::OtherVids(const ui::ListItem* target) const {
    std::vector<std::string> vids;
    for (int i = 0; i < LV_VlanListUser->ItemCount(); ++i)
        if (target == nullptr || VlanRows.IndexAt(i) != target->Caption())
            vids.push_back(LV_VlanListUser->Item(i)->Caption());
    return vids;
}

void TFM_VlanSetting::LV_VlanListUserClick(ui::Component*) {
    ui::ListItem* row = VlanRows.ChosenRow(*LV_VlanListUser);
    if (row == nullptr) {
        EnableControls({Btn_VlanEdit, Btn_VlanDelete}, false);
        LV_VlanList->SetSelected(VlanRows.FirstFree());
        return;
    }
    row->SetSelected(true);
    Ed_VlanID->SetEnabled(false);
    EnableControls({Btn_VlanEdit, Btn_VlanDelete}, true);
}

void TFM_VlanSetting::Btn_VlanEditClick(ui::Component*) {
    if (!VlanOn()) {
        CB_VlanStatus->SetItemIndex(kEnableItem);
        TurnedOnByEdit = true;
    }
    if (FirstChange) ShowFirstChangeWarning();
    PageControl1->SetActivePageIndex(kEditTab);
    const ui::ListItem* row = LV_VlanList->Selected();
    if (row != nullptr && !VlanRows.IsFreeRow(*row)) {
        Ed_VlanID->SetText(CellText(*row, VlanGroupRow::Vid));
        Ed_VlanName->SetText(CellText(*row, VlanGroupRow::Name));
        LoadMemberships(*row);
        Editing = true;
    } else {
        ClearAddForm();
    }
    CB_VlanStatusChange(this);
}

// Each port's button of its membership; a value none of them stands for
// checks none (no choice).
void TFM_VlanSetting::LoadMemberships(const ui::ListItem& row) {
    for (int port = 0; port < kPortCount; ++port) {
        const int membership = MembershipOfCell(CellText(row, VlanGroupRow::FirstPort + port));
        for (ui::RadioButton* button : {RB_Untag[port], RB_Tag[port], RB_Not[port]}) button->SetChecked(false);
        if (membership == vlan::Tag) RB_Tag[port]->SetChecked(true);
        if (membership == vlan::Untag) RB_Untag[port]->SetChecked(true);
        if (membership == vlan::None) RB_Not[port]->SetChecked(true);
    }
    NoteShownMemberships();
}

void TFM_VlanSetting::NoteShownMemberships() {
    for (int port = 0; port < kPortCount; ++port) ShownMemberships[port] = CheckedMembership(port);
}

// The membership a port's checked button stands for; -1 with none checked.
int TFM_VlanSetting::CheckedMembership(int port) const {
    if (RB_Untag[port]->Checked()) return vlan::Untag;
    if (RB_Tag[port]->Checked()) return vlan::Tag;
    if (RB_Not[port]->Checked()) return vlan::None;
    return -1;
}

// Each port's checked button into its hidden membership combo (the item
// index is the value): a new VLAN's every port, by the form's rule where the
// user left it; an edited VLAN's ports the user changed. A port the user
// left alone in an edited VLAN goes out as the device holds it (a value not
// understood is left out and named).
void TFM_VlanSetting::PutMemberships(WriteAction& add, bool newVlan) {
    for (int port = 0; port < kPortCount; ++port) {
        const int membership = CheckedMembership(port);
        const bool changed = membership != ShownMemberships[port];
        const int row = VlanGroupRow::FirstPort + port;
        add.Derive(*VlanListRequest, row, "a new VLAN starts with every port untagged", newVlan && !changed);
        add.Mirror(*VlanListRequest, row, changed);
        if (membership < 0 || !(newVlan || changed)) continue;
        CB_Membership[port]->SetItemIndex(membership);
        VlanListRequest->NotePicked(CB_Membership[port]);
    }
}

void TFM_VlanSetting::SelectColumn(PortGroup group, Membership column) {
    const PortRange ports = PortsOf(group);
    for (int port = ports.first; port < ports.end; ++port)
        (column == vlan::Untag ? RB_Untag : column == vlan::Tag ? RB_Tag : RB_Not)[port]->SetChecked(true);
}

void TFM_VlanSetting::SelectUntaggedEverywhere() {
    for (PortGroup group : {PortGroup::Port, PortGroup::Mssid, PortGroup::Wds}) SelectColumn(group, vlan::Untag);
}

void TFM_VlanSetting::ClearAddForm() {
    Ed_VlanID->SetText("");
    Ed_VlanName->SetText("");
    SelectUntaggedEverywhere();
    NoteShownMemberships();
}

// Checks first; then the status, and only once the device took it the VLAN
// into its row (the free one, or the one Edit loaded); the table is walked
// again after a row the device took.
void TFM_VlanSetting::AddButtonClick(ui::Component*) {
    if (!VlanListRead || VlanListRequest->busy) return;
    ui::ListItem* target = TargetRow();
    const bool newVlan = !Editing;
    WriteAction add(Groups, "Add");
    add.Needs({StatusRequest, VlanListRequest}).Checks(EntryChecks(target));
    DeriveStatus(add);
    if (!add.Begin() || target == nullptr) {  // no target: an edited row the last walk no longer holds
        add.ShowEnd(*StatusBar, kSetOk, kSetError);
        return;
    }
    PutMemberships(add, newVlan);
    if (!WriteStatus(add)) {  // the form stays as it is for another try
        add.ShowEnd(*StatusBar, kSetOk, kSetError);
        return;
    }
    Ed_VlanID->SetEnabled(true);
    Editing = false;
    std::vector<int> rows = {VlanGroupRow::Vid, VlanGroupRow::Name};
    for (int port = 0; port < kPortCount; ++port) rows.push_back(VlanGroupRow::FirstPort + port);
    add.Write(*VlanListRequest, rows);
    add.ShowEnd(*StatusBar, kSetOk, kSetError);
    PageControl1->SetActivePageIndex(kVlanListTab);
    EnableControls({Btn_VlanEdit, Btn_VlanDelete}, false);
    if (add.AllWritten()) WalkAgain();
}

void TFM_VlanSetting::Btn_VlanDeleteClick(ui::Component*) {
    if (LV_VlanListUser->Selected() == nullptr || !VlanListRead || VlanListRequest->busy) return;
    if (ui::ListItem* row = VlanRows.ChosenRow(*LV_VlanListUser)) {
        row->SetSelected(true);
        const std::string question = "Are you sure you want to delete " + CellText(*row, VlanGroupRow::Name) + "?";
        if (ui::MessageBox(question, "warning", ui::Buttons::OkCancel) == ui::Answer::Ok) DeleteChosenRow();
    }
    Editing = false;
    LV_VlanListUser->SetSelected(nullptr);
    EnableControls({Btn_VlanEdit, Btn_VlanDelete}, false);
}

// The chosen row's own delete action, alone.
void TFM_VlanSetting::DeleteChosenRow() {
    WriteAction del(Groups, "Delete");
    del.Needs({VlanListRequest});
    CB_VlanItemDel->SetItemIndex(kDeleteItem);
    if (del.Begin()) del.Command(*VlanListRequest, {VlanGroupRow::Delete});
    del.ShowEnd(*StatusBar, kSetOk, kSetError);
    if (del.AllWritten()) WalkAgain();
}

void TFM_VlanSetting::WalkAgain() {
    Groups.BeginLoad();
    StartVlanWalk();
}
