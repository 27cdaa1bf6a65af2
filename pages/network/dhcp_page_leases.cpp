// The current lease lists of the DHCP Server page: the device builds them
// on a refresh command; each table is walked once its refresh is taken.
// A refresh started while an earlier one's walks run takes their place.

#include "library/common/messages.h"
#include "library/snmp/var_entry.h"
#include "pages/common/control_helpers.h"
#include "pages/common/same_value.h"
#include "pages/common/write_action.h"
#include "pages/network/dhcp_page.h"
#include "pages/network/dhcp_page_texts.h"
#include "pages/network/dhcp_page_vars.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/status_bar.h"
#include "shell/new_req2edit.h"

using namespace dhcp;

namespace {

constexpr char kRefreshing[] = "Refresh...";
constexpr char kLeaseGetOk[] = "Get OK";

// A row of the device's lease table that holds no lease.
bool IsEmptyLease(const ui::ListItem& row) {
    return SameMacAddress(CellText(row, DhcpLeaseRow::Mac), kNoMac) ||
           SameAddress(CellText(row, DhcpLeaseRow::Ip), kNoAddress);
}

// A lease of 0, as a number or as the time-ticks text of the request layer.
bool IsNoLease(const std::string& lease) { return lease == "0" || lease == "0:00:00.00"; }

void FillLeaseList(const ui::ListView& walked, ui::ListView& shown, bool withLease) {
    shown.ClearItems();
    for (int i = 0; i < walked.ItemCount(); ++i) {
        const ui::ListItem& row = *walked.Item(i);
        if (IsEmptyLease(row)) continue;
        ui::ListItem* item = shown.AddItem();
        item->SetCaption(CellText(row, DhcpLeaseRow::HostName));
        item->AddSubItem(CellText(row, DhcpLeaseRow::Mac));
        item->AddSubItem(CellText(row, DhcpLeaseRow::Ip));
        if (!withLease) continue;
        const std::string lease = CellText(row, DhcpLeaseRow::Lease);
        item->AddSubItem(IsNoLease(lease) ? "TimeOut" : lease);
    }
}

}  // namespace

void TFM_DHCP::MakeLeaseWalk(New_req2Edit*& slot, bool dynamic) {
    New_req2Edit& walk = Groups.Make(slot, {dynamic ? "current dynamic leases" : "current static leases",
                                            dynamic ? VarsDhcpCurrentDynamic : VarsDhcpCurrentStatic, MVT_FMV, 1,
                                            kTimeout, true});
    walk.BindListView(dynamic ? LV_Dy : LV_Static, false);
    walk.SkipValue = kNoMac;
    walk.SkipColumn = DhcpLeaseRow::Mac;
    walk.OnGetDone = [this](VkSNMPRequest2Controls*, VkSNMPError* result) { OnLeaseListGetDone(result); };
}

void TFM_DHCP::MakeLeaseRequests() {
    Groups.Make(DynamicRefreshRequest, {"dynamic lease refresh", VarsDhcpDynamicRefresh, SVT_SV, 0, kTimeout, true})
        .BindComboBox(SingleRow::Value, CoboxDynamic);
    Groups.Make(StaticRefreshRequest, {"static lease refresh", VarsDhcpStaticRefresh, SVT_SV, 0, kTimeout, true})
        .BindComboBox(SingleRow::Value, CoboxStatic);
    MakeLeaseWalks();
}

void TFM_DHCP::MakeLeaseWalks() {
    MakeLeaseWalk(CurrentDynamicRequest, true);
    MakeLeaseWalk(CurrentStaticRequest, false);
}

// Gives each refresh command, then walks its table once the device took
// it. "Get OK" once both walks have listed their tables. The refresh runs
// whenever a tab is shown, not at the user's word: a failed Save before it
// stays in front of what the loads after it say (a tab's "Get OK!" never
// covers it), unless the refresh fails itself.
void TFM_DHCP::Bt_RefreshStaticPoolClick(ui::Component*) {
    if (DynamicRefreshRequest == nullptr) return;
    if (LeaseWalksPending > 0) MakeLeaseWalks();  // the earlier refresh's answers go nowhere
    StatusBar4->SetSimpleText(kRefreshing);
    LeaseWalksPending = 2;
    LeaseFailed = false;
    const std::string earlierFailure = Groups.ActionFailure();
    WriteAction refresh(Groups, "Refresh");
    CoboxDynamic->SetItemIndex(kRefreshItem);
    CoboxStatic->SetItemIndex(kRefreshItem);
    const std::pair<VkSNMPRequest2Edits*, New_req2Edit*> tables[] = {{DynamicRefreshRequest, CurrentDynamicRequest},
                                                                     {StaticRefreshRequest, CurrentStaticRequest}};
    for (const auto& [command, walk] : tables) {
        if (refresh.Command(*command, {SingleRow::Value}) && StartLeaseWalk(*walk)) continue;
        LeaseFailed = true;
        --LeaseWalksPending;
    }
    if (!refresh.AllWritten()) return StatusBar4->SetSimpleText(refresh.EndText("", kSetError));
    Groups.NoteActionEnd(earlierFailure);
    if (LeaseFailed) StatusBar4->SetSimpleText(Groups.LoadText());
}

bool TFM_DHCP::StartLeaseWalk(New_req2Edit& walk) {
    walk.RowNumber = 1;
    return Groups.StartRead(walk);
}

void TFM_DHCP::OnLeaseListGetDone(VkSNMPError* result) {
    FillLeaseLists();
    --LeaseWalksPending;
    if (result->code != VK_OK) {
        LeaseFailed = true;
        StatusBar4->SetSimpleText(result->text);
    } else if (LeaseWalksPending == 0 && !LeaseFailed) {
        StatusBar4->SetSimpleText(kLeaseGetOk);
    }
}

void TFM_DHCP::FillLeaseLists() {
    FillLeaseList(*LV_Dy, *LV_DynPool, true);
    FillLeaseList(*LV_Static, *LV_StaticPool, false);
}
