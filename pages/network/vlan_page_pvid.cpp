// The PVID tab: the ports' PVIDs by hand or assigned by the device, and its
// Save, which also writes the VLAN status.

#include "pages/common/write_action.h"
#include "pages/network/vlan_page.h"
#include "pages/network/vlan_page_rules.h"
#include "pages/network/vlan_page_texts.h"
#include "pages/network/vlan_page_vars.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/status_bar.h"

using namespace vlan;

void TFM_VlanSetting::CB_PvidAutoStatusChange(ui::Component*) {
    const bool byHand = !DynamicMode() && CB_PvidAutoStatus->ItemIndex() != kEnableItem;
    for (ui::Edit* edit : Ed_Pvid) edit->SetEnabled(byHand);
}

// The groups the PVID Save writes: the status alone with VLANs off; with
// VLANs on the automatic assignment too, and the PVIDs when typed by hand.
std::vector<GroupNeed> TFM_VlanSetting::PvidSaveNeeds(bool byHand) const {
    if (!VlanOn()) return {StatusRequest};
    if (!byHand) return {StatusRequest, PvidAutoAssignRequest};
    return {StatusRequest, PvidAutoAssignRequest, PvidRequest};
}

// A PVID the device holds outside 1..4094 while its edit still shows it as
// read is no entry of the user's: it is left out of the write, so that the
// device does not refuse the PVIDs the user changed with it, and named.
void TFM_VlanSetting::KeepPvidsOutOfRange(WriteAction& save) {
    for (int port = 0; port < kPortCount; ++port)
        save.Keep(*PvidRequest, port,
                  PvidRequest->ShowsLastShownValue(port) && IdValue(Ed_Pvid[port]->Text()) < 0);
}

// A PVID refused by its check stays as the user typed it. PVIDs written by
// hand are read again.
void TFM_VlanSetting::Btn_PvidApplyClick(ui::Component*) {
    const bool vlanOn = VlanOn();
    const bool byHand = vlanOn && CB_PvidAutoStatus->ItemIndex() != kEnableItem;
    WriteAction save(Groups, "Save");
    save.Needs(PvidSaveNeeds(byHand));
    if (byHand) {
        save.Checks(PvidChecks());
        KeepPvidsOutOfRange(save);
    }
    DeriveStatus(save);
    if (!save.Begin()) return save.ShowEnd(*StatusBar, kSetOk, kSetError);
    WriteStatus(save);
    if (vlanOn) save.Write(*PvidAutoAssignRequest, {SingleRow::Value});
    if (byHand) {
        std::vector<int> rows;
        for (int port = 0; port < kPortCount; ++port) rows.push_back(port);
        save.Write(*PvidRequest, rows);
    }
    if (save.AllWritten() && byHand) {
        Groups.BeginLoad();
        Groups.Read(*PvidRequest);
        FillPortListPvids();
    }
    save.ShowEnd(*StatusBar, kSetOk, kSetError);
    if (vlanOn || save.AllWritten()) ReturnToVlanList();
}
