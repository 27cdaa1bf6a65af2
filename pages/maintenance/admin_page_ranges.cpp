// The Administration page's administrator address ranges: the two lists,
// Add into the first free row, Delete by the row's own index, and the limit
// status kept in step with them.
#include "library/common/messages.h"
#include "pages/common/control_helpers.h"
#include "pages/common/walked_rows.h"
#include "pages/common/write_action.h"
#include "pages/maintenance/admin_page.h"
#include "pages/maintenance/admin_page_vars.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/status_bar.h"
#include "shell/new_req2edit.h"

namespace {

constexpr int32_t kTimeout = Seconds(100);
constexpr char kFreeAddress[] = "0.0.0.0";
constexpr int kStartCell = 1;
constexpr int kEndCell = 2;
constexpr int kAddressLimit = 2;  // what the IP limit adds to the status position

// How the end of an Add names the range it carried.
std::string RangeName(const std::string& from, const std::string& to) { return "range " + from + " - " + to; }

}  // namespace

void TFM_Admin2::MakeRangeGroups() {
    VkSNMPRequest2Edits& pool =
        Groups.Make(PoolRequest, {"address ranges", VarsAdminManagerPool, MVT_UMV, 1, kTimeout, true});
    pool.BindListView(ListView_IpRange, true);
    pool.BindLabel(AdminRangeRow::Index, LA_Index);
    pool.BindEdits(AdminRangeRow::Start, "%s", Ed_From);
    pool.BindEdits(AdminRangeRow::End, "%s", Ed_To);

    New_req2Edit& list =
        Groups.Make(PoolListRequest, {"address range list", VarsAdminManagerPoolList, MVT_UMV, 1, kTimeout, true});
    list.BindListView(ListView_User, true);

    VkSNMPRequest2Edits& remove =
        Groups.Make(DeleteRequest, {"range delete", VarsAdminManagerDelete, SVT_SV, 0, kTimeout, true});
    remove.BindEdits(SingleRow::Value, "%s", Ed_delete);
}

void TFM_Admin2::RefreshRangeLists() {
    if (PoolRequest == nullptr || PoolListRequest == nullptr) return;
    ListView_IpRange->ClearItems();
    Groups.StartRead(*PoolRequest);
    ListView_User->ClearItems();
    PoolListRequest->RowNumber = 1;
    PoolListRequest->SkipColumn = AdminRangeRow::Start;
    PoolListRequest->SkipValue = kFreeAddress;
    Groups.StartRead(*PoolListRequest);
}

std::vector<RangeRow> TFM_Admin2::DeviceRanges() const {
    std::vector<RangeRow> rows;
    for (int i = 0; i < ListView_IpRange->ItemCount(); ++i) {
        const ui::ListItem& item = *ListView_IpRange->Item(i);
        rows.push_back({CellText(item, 0), CellText(item, kStartCell), CellText(item, kEndCell)});
    }
    return rows;
}

void TFM_Admin2::ListView_UserClick(ui::Component*) {
    if (ListView_User->Selected() == nullptr) {
        Btn_Del->SetEnabled(false);
        return;
    }
    Btn_Del->SetEnabled(true);
    CkBx_ManagerStateClick(this);
}

// The held limit status: what the device took last (its last read, or the
// last write of it); -1 when it is none of the four positions.
int TFM_Admin2::HeldLimitStatus() const {
    const VkSNMPVarItem& status = *LimitRequest->request.vars.Item(AdminLimitRow::Status);
    return status.options != nullptr ? status.options->IndexOfText(status.value) : -1;
}

// The checks of a typed range, in the page's order: the list's room, both
// addresses, their order and network, then the device's rows (a range it
// overlaps, a free row). The range is the user's own: every check runs.
std::vector<FieldCheck> TFM_Admin2::RangeChecks() {
    std::vector<FieldCheck> checks;
    for (const RangeCheck& check : NewRangeChecks()) {
        const RangeRefusal& refusal = check.refusal;
        FieldCheck field;
        field.field = refusal.focus == RangeRefusal::To ? "To:" : "From:";
        field.passes = [this, check] {
            if (check.passes(ListView_User->ItemCount(), Ed_FromIP->Text(), Ed_ToIP->Text())) return true;
            // A refusal without a field to correct empties both.
            if (check.refusal.focus == RangeRefusal::None && check.refusal.clearFrom) {
                Ed_FromIP->SetText("");
                Ed_ToIP->SetText("");
            }
            return false;
        };
        field.message = refusal.message;
        field.focus = refusal.focus == RangeRefusal::From ? Ed_FromIP
                      : refusal.focus == RangeRefusal::To ? Ed_ToIP
                                                          : nullptr;
        field.clear = refusal.focus == RangeRefusal::From ? refusal.clearFrom : refusal.clearTo;
        checks.push_back(field);
    }
    const auto slot = [this] { return FindRangeSlot(DeviceRanges(), Ed_FromIP->Text(), Ed_ToIP->Text()).outcome; };
    checks.push_back({"From:", [slot] { return slot() != RangeSlot::Overlap; }, RangeInvalidText, "Warning",
                      Ed_FromIP});
    checks.push_back({"IP Range", [slot] { return slot() != RangeSlot::NoFreeRow; }, RangeNoFreeRowText, "Warning"});
    return checks;
}

// Writes the limit status for the boxes; a status the page does not
// understand is kept as the device holds it.
bool TFM_Admin2::WriteLimitStatus(WriteAction& action, const LimitBoxes& boxes) {
    if (HeldLimitStatus() >= 0) CB_managerIpAddressStatus->SetItemIndex(LimitStatusFromBoxes(boxes));
    return action.Write(*LimitRequest, {AdminLimitRow::Status});
}

// Both lists shown whole: a row is found free or by its range only in a
// list the walk finished.
void TFM_Admin2::PlanRangeAction(WriteAction& action) {
    action.Requires(!PoolRequest->busy && !PoolListRequest->busy, WalkRunningText);
}

// Checks first: both groups the Add writes (the range row, then the limit
// status) read, the typed range, its place; then the row is written and the
// IP limit switched on. The VLAN limit is Save's, with its VLAN ID: Add
// keeps it as the device holds it.
void TFM_Admin2::Btn_AddClick(ui::Component*) {
    if (PoolRequest == nullptr) return;  // the groups were never made
    WriteAction add(Groups, "Add");
    PlanRangeAction(add);
    add.Needs({PoolRequest, LimitRequest}).Checks(RangeChecks());
    const std::string from = Ed_FromIP->Text();
    const std::string to = Ed_ToIP->Text();
    // The typed range goes into the hidden row edits.
    add.Mirror(*PoolRequest, AdminRangeRow::Start, true).Mirror(*PoolRequest, AdminRangeRow::End, true);
    add.Derive(*LimitRequest, AdminLimitRow::Status, "an added range switches the IP limit on");
    bool rangeWritten = false;
    if (add.Begin()) {
        const std::vector<RangeRow> rows = DeviceRanges();
        const RangeSlot slot = FindRangeSlot(rows, from, to);
        ListView_IpRange->SetSelected(ListView_IpRange->Item(slot.row));
        LA_Index->SetCaption(rows[slot.row].index);
        Ed_From->SetText(from);
        Ed_To->SetText(to);
        rangeWritten = add.Write(*PoolRequest, {AdminRangeRow::Start, AdminRangeRow::End}, RangeName(from, to));
        if (rangeWritten) {
            const std::optional<LimitBoxes> held = LimitBoxesFromStatus(HeldLimitStatus());
            WriteLimitStatus(add, {held && held->vlanId, true});
        }
    }
    add.ShowEnd(*StatusBar, AdminSetOkText, AdminSetErrorText);
    // A range the device did not take stays typed for another try.
    if (!rangeWritten) return;
    Ed_FromIP->SetText("");
    Ed_ToIP->SetText("");
    RefreshRangeLists();
}

// Deletes the row holding the selected range, by its own index. The last
// range with the IP limit on goes only once the limit is off: deleting it
// with the limit still on would lock every PC out, so a limit the device
// did not switch off keeps the range.
void TFM_Admin2::Btn_DelClick(ui::Component*) {
    const ui::ListItem* selected = ListView_User->Selected();
    if (selected == nullptr || DeleteRequest == nullptr) return;
    const std::string start = CellText(*selected, kStartCell);
    const std::string end = CellText(*selected, kEndCell);
    const int status = HeldLimitStatus();
    const bool lastRange = ListView_User->ItemCount() == 1 && status >= kAddressLimit;
    WriteAction del(Groups, "Delete");
    PlanRangeAction(del);
    if (lastRange) del.Needs({LimitRequest});
    del.Checks({{"IP Range", [this, start, end] { return FindRange(DeviceRanges(), start, end) >= 0; },
                 RangeNotFoundText, "Warning"}});
    del.Derive(*LimitRequest, AdminLimitRow::Status, "deleting the last range switches the IP limit off first",
               lastRange);
    if (del.Begin()) {
        const std::vector<RangeRow> rows = DeviceRanges();
        Ed_delete->SetText(rows[FindRange(rows, start, end)].index);
        if (!lastRange || SwitchAddressLimitOff(del, status)) del.Command(*DeleteRequest, {SingleRow::Value});
    }
    del.ShowEnd(*StatusBar, AdminDeleteOkText, AdminDeleteErrorText);
    if (!del.AllWritten()) return;
    ResetRangeInput();
    RefreshRangeLists();
}

// Says so, clears the IP box (the VLAN box as the device holds it) and
// writes the status; true when the device took it.
bool TFM_Admin2::SwitchAddressLimitOff(WriteAction& del, int status) {
    ui::MessageBox(AdminLastRangeText, "Warning", ui::Buttons::Ok);
    CkBx_ManagerState->SetChecked(false);
    CkBx_ManagerStateClick(this);
    const std::optional<LimitBoxes> boxes = LimitBoxesFromStatus(status - kAddressLimit);
    if (boxes) {
        CheckBox_VID->SetChecked(boxes->vlanId);
        CkBx_ManagerState->SetChecked(boxes->address);
    }
    return WriteLimitStatus(del, boxes.value_or(LimitBoxes{}));
}
