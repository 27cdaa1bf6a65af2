// The AP Array page's actions: the scan and the two lists it fills, "Clear
// all" and Save.

#include <string>
#include <vector>

#include "library/common/messages.h"
#include "pages/common/control_helpers.h"
#include "pages/common/list_rows.h"
#include "pages/common/write_action.h"
#include "pages/wireless/ap_array_page.h"
#include "pages/wireless/ap_array_page_rules.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/status_bar.h"
#include "shell/new_req2edit.h"

const char* const ApArraySaveOkText = "Save OK!";
const char* const ApArraySaveFailText = "Save fail!";

namespace {

constexpr int kRefreshItem = 1;  // "refresh"
constexpr char kGetOk[] = "Get OK!";

std::vector<int> AllSwitches() {
    std::vector<int> rows;
    for (int row = 0; row < kApArraySyncSwitches; ++row) rows.push_back(row);
    return rows;
}

}  // namespace

// ---- scan -------------------------------------------------------------------

// Once the device has scanned, both lists are walked again.
void TFM_APArray::Bt_ScanClick(ui::Component*) {
    if (ScanRequest == nullptr) return;
    WriteAction scan(Groups, "Scan");
    Cbox_Scan->SetItemIndex(kRefreshItem);
    if (!scan.Command(*ScanRequest, {SingleRow::Value})) return scan.ShowEnd(*StatusBar1, kGetOk, "");
    scan.EndText(kGetOk, "");
    Groups.BeginLoad();
    StartListReads();
}

void TFM_APArray::StartListReads() {
    LV_CurrentMem->ClearItems();
    MembersRequest->RowNumber = 1;
    if (!Groups.StartRead(*MembersRequest)) {
        StatusBar1->ShowMessage(Groups.LoadText());
        ShowConnection();
    }
    if (!Groups.StartRead(*ScanListRequest)) StatusBar1->ShowMessage(Groups.LoadText());
}

// The walked list is copied whole into the list shown, measured and painted
// once (ShowRows), however many arrays the scan found.
void TFM_APArray::OnArrayScanListDone(VkSNMPError* result) {
    if (result->code == VK_OK) {
        std::vector<std::vector<std::string>> rows;
        for (int i = 0; i < LV_ApArrayList->ItemCount(); ++i) {
            const ui::ListItem& walked = *LV_ApArrayList->Item(i);
            std::vector<std::string>& row = rows.emplace_back(1, CellText(walked, ApArrayScanListRow::Name));
            for (int cell = ApArrayScanListRow::MasterIp; cell <= ApArrayScanListRow::Total; ++cell)
                row.push_back(CellText(walked, cell));
        }
        ShowRows(*LV_ApArrayListUser, rows);
    }
    ShowReadEnd(*result);
}

void TFM_APArray::OnArrayMembersDone(VkSNMPError* result) {
    ShowReadEnd(*result);
    ShowConnection();
}

// The connection follows from the members walked: nothing is shown unless
// the array's settings and the whole list were read (an empty list read
// from a device that answered its settings is a disconnection; a device
// that gave neither says nothing of it).
void TFM_APArray::ShowConnection() {
    const bool read = SettingsRequest != nullptr && Groups.WasRead(*SettingsRequest) && MembersRequest != nullptr &&
                      Groups.WasRead(*MembersRequest);
    if (!read) {
        Lb_ConnectStatus->SetCaption("");
        return;
    }
    Lb_ConnectStatus->SetCaption(LV_CurrentMem->ItemCount() >= 1 ? "Connect" : "Disconnect");
}

void TFM_APArray::ShowReadEnd(const VkSNMPError& result) {
    if (result.code != VK_OK) {
        StatusBar1->ShowMessage(result.text);
        return;
    }
    StatusBar1->ShowMessage(Groups.EndText(kGetOk));
}

// ---- Clear all and Save -----------------------------------------------------

void TFM_APArray::Btn_ClearallClick(ui::Component*) {
    for (ui::CheckBox* box : SyncCheckBoxes) box->SetChecked(false);
    ClearedAll = true;
}

// The name is checked first (also while the array is being turned off); then
// the settings and the switches are written, or nothing at all while either
// holds no values read from the device. The settings are read again after.
// A name the edit cannot show as the device means it is kept as the device
// has it: it is not the user's entry, so its check passes it by and the
// write leaves it out.
void TFM_APArray::Bt_ArraySaveClick(ui::Component*) {
    if (SettingsRequest == nullptr || SwitchesRequest == nullptr) return;
    RadioToRole();
    VkSNMPRequest2Edits& settings = *SettingsRequest;
    const ArrayNameRefusal refusal = CheckArrayName(Ed_APArrayName->Text());
    WriteAction save(Groups, "Save");
    save.Needs({SettingsRequest, SwitchesRequest});
    save.Checks({{"AP Array Name", [refusal] { return refusal.message.empty(); }, refusal.message, refusal.caption,
                  Ed_APArrayName, SettingsRequest, ApArraySettingsRow::Name}});
    save.Keep(settings, ApArraySettingsRow::Name,
              NameShownOtherwise && settings.ShowsLastShownValue(ApArraySettingsRow::Name));
    save.Secret(settings, ApArraySettingsRow::Password, Ed_APArrayPW);
    // Only the user types in the name and password edits: what they hold
    // is the user's, also once turning the array off disabled them.
    for (int row : {ApArraySettingsRow::Name, ApArraySettingsRow::Password})
        save.Mirror(settings, row, !settings.ShowsLastShownValue(row));
    // The hidden role combo follows the radio buttons.
    save.Mirror(settings, ApArraySettingsRow::ModeSelect, RadioGroup1->ItemIndex() != ShownRole);
    for (int row = 0; row < kApArraySyncSwitches; ++row)
        save.Derive(*SwitchesRequest, row, "Clear all clears every switch",
                    ClearedAll && !SyncCheckBoxes[row]->Visible());
    std::vector<int> rows = {ApArraySettingsRow::Name};
    if (!ArrayOffByApMode) rows.push_back(ApArraySettingsRow::Status);
    if (Cbox_ArrayMode->ItemIndex() >= 0) rows.push_back(ApArraySettingsRow::ModeSelect);
    rows.push_back(ApArraySettingsRow::Password);
    if (save.Begin()) {
        save.Write(settings, rows);
        save.Write(*SwitchesRequest, AllSwitches());
    }
    save.ShowEnd(*StatusBar1, ApArraySaveOkText, ApArraySaveFailText);
    if (save.RefusedByCheck()) return;
    Groups.BeginLoad();
    if (Groups.Read(settings) && Groups.WasRead(*ApModeRequest)) ApplyApModeRule();
    TakeSettings();
    EnableArrayControls(*this);
}
