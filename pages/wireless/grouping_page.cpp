/*
 * Builds the Grouping page and reads and writes its load-balance switch and user limit. FormCreate
 * makes the user-limit, AP-mode and apply groups, binds them to the visible and hidden controls
 * and reads the first two. UpdateGroupingControls then enables load balance only in access-point
 * mode and makes the limit editable only while load balance is enabled; it runs after each read
 * and after each change of the combo. Apply checks the limit against 0 to 64 and writes the status
 * and the limit together, Refresh reads again, and Cancel closes the form.
 */
#include "pages/wireless/grouping_page.h"

#include <vector>

#include "library/common/text.h"
#include "pages/common/control_helpers.h"
#include "pages/common/page_controls.h"
#include "pages/common/waiting_steps.h"
#include "pages/common/write_action.h"
#include "pages/wireless/grouping_page_vars.h"
#include "platform/os/exception.h"
#include "platform/ui/button.h"
#include "platform/ui/color.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/status_bar.h"
#include "shell/mib_tables.h"

TFM_Group* FM_Group = nullptr;

const char* const GroupingSetOkText = "Setting OK!";
const char* const GroupingSetErrorText = "Setting Error!";
// The range in this text matches kMostUsers and the lower bound of 0 in the Apply check.
const char* const GroupingRangeText = "Please input a number between 0 and 64.";

namespace {

constexpr int kMostUsers = 64;
// The first item of the hidden AP mode combo.
constexpr int kAccessPoint = 0;
// The load-balance combo's item positions: 0 makes the limit read-only, 1 makes it editable.
constexpr int kDisableItem = 0;
constexpr int kEnableItem = 1;

}  // namespace

TFM_Group::TFM_Group(ui::Component* owner) : ui::Form(owner) {
    SetupPageForm(*this, "FM_Group", "Advanced \\ Grouping", 300, 168);
    BuildControls();
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
}

void TFM_Group::BuildControls() {
    PlaceControls(this, {
        {Label_Heading, "Label_Heading", "AP Grouping Settings:(For AP Mode Only)", 16, 14},
        {Label_LoadB, "Label_LoadB", "Load Balance", 32, 48},
        {CB_LoadB, "CB_LoadB", 160, 44, 110},
        {Label_UsrL, "Label_UsrL", "User Limit (0-64)", 32, 80},
        {Ed_UsrL, "Ed_UsrL", 160, 76, 110},
        {Bt_Apply, "Bt_Apply", "Apply", 16, 116, 75},
        {Bt_Refresh, "Bt_Refresh", "Refresh", 112, 116, 75},
        {Bt_Cancel, "Bt_Cancel", "Cancel", 208, 116, 75},
    });
    StatusBar = NewStatusBar(this, "StatusBar", 0);
    CB_APMode = NewHiddenComboBox(this, "CB_APMode");
    CB_DeviceApplySetting = NewHiddenComboBox(this, "CB_DeviceApplySetting");
    CB_LoadB->OnChange = [this](ui::Component* sender) { CB_LoadBChange(sender); };
    Bt_Apply->OnClick = [this](ui::Component* sender) { Bt_ApplyClick(sender); };
    Bt_Refresh->OnClick = [this](ui::Component* sender) { Bt_RefreshClick(sender); };
    Bt_Cancel->OnClick = [this](ui::Component* sender) { Bt_CancelClick(sender); };
}

void TFM_Group::FormCreate(ui::Component*) {
    try {
        VkSNMPRequest2Edits& limit = Groups.Make(UserLimitRequest, {"user limit", VarsGroupUserLimit, MVT_SV});
        limit.BindComboBox(GroupUserLimitRow::Status, CB_LoadB);
        limit.BindEdits(GroupUserLimitRow::UserLimit, "%u", Ed_UsrL);
        limit.SetStatusBar(StatusBar);
        Groups.Make(ApModeRequest, {"AP mode", VarsDot11ApMode3, MVT_SV}).BindComboBox(SingleRow::Value, CB_APMode);
        ApModeRequest->SetStatusBar(StatusBar);  // failures in the status line, not in boxes
        // The apply group is bound and named on the heading, but ReadGroups does not read it.
        Groups.Make(ApplyRequest, {"apply", VarsDeviceSettingApply, SVT_SV, 0, Seconds(10), true})
            .BindComboBox(SingleRow::Value, CB_DeviceApplySetting);
        // The settings are for AP mode only, as the heading says.
        for (VkSNMPRequest2Edits* group : {ApModeRequest, ApplyRequest}) Groups.Serves(*group, *Label_Heading);
        Groups.NameField(*ApModeRequest, SingleRow::Value, "AP mode");  // a value the page shows nowhere
        ReadGroups();
        // Two characters: "64" fits, while "100" cannot be typed.
        Ed_UsrL->SetMaxLength(2);
    } catch (const os::Exception& error) {
        StatusBar->ShowMessage(error.Message());
    }
    // This runs after a failed load too, so the controls reflect whatever the combo boxes hold.
    UpdateGroupingControls(*this);
}

void TFM_Group::ReadGroups() {
    Groups.BeginLoad();
    Groups.Read(*UserLimitRequest);
    Groups.Read(*ApModeRequest);
    StatusBar->ShowMessage(Groups.LoadText());
}

void UpdateGroupingControls(TFM_Group& page) {
    // An unread AP mode leaves the index at -1, which also disables load balance.
    const bool accessPoint = page.CB_APMode->ItemIndex() == kAccessPoint;
    page.CB_LoadB->SetEnabled(accessPoint);
    page.CB_LoadB->SetBackgroundColor(accessPoint ? ui::kColorWhite : ui::kColorButtonFace);
    const int loadBalance = page.CB_LoadB->ItemIndex();
    // Any other index, such as -1 with nothing selected, leaves the edit's state unchanged.
    if (loadBalance == kEnableItem) {
        page.Ed_UsrL->SetReadOnly(false);
        page.Ed_UsrL->SetBackgroundColor(ui::kColorWhite);
    } else if (loadBalance == kDisableItem) {
        page.Ed_UsrL->SetReadOnly(true);
        page.Ed_UsrL->SetBackgroundColor(ui::kColorButtonFace);
    }
}

void TFM_Group::CB_LoadBChange(ui::Component*) { UpdateGroupingControls(*this); }

void TFM_Group::Bt_RefreshClick(ui::Component*) {
    if (UserLimitRequest == nullptr) return;
    Groups.NoteRefreshPressed();
    ReadGroups();
    UpdateGroupingControls(*this);
}

void TFM_Group::Bt_CancelClick(ui::Component*) { Close(); }

void TFM_Group::Bt_ApplyClick(ui::Component*) {
    // Whether the field was empty is captured before it is replaced, so the Derive call below can
    // mark the 0 as the page's own value.
    const bool empty = Ed_UsrL->Text().empty();
    if (empty) Ed_UsrL->SetText("0");
    SelectText(CB_DeviceApplySetting, "apply");
    // A failed FormCreate leaves this pointer null; the error is shown and nothing is written.
    if (UserLimitRequest == nullptr) {
        StatusBar->ShowMessage(GroupingSetErrorText);
        return;
    }
    // Refused when the settings were not read: nothing is sent, and they are named.
    WriteAction apply(Groups, "Apply");
    apply.Needs({UserLimitRequest});
    apply.Checks({{"User Limit",
                   [this] {
                       int users = -1;
                       // "65" and "abc" fail this check; an empty field cannot reach it, since it
                       // was set to "0" above.
                       return TryStrToInt(Ed_UsrL->Text(), users) && users >= 0 && users <= kMostUsers;
                   },
                   GroupingRangeText, "Error", Ed_UsrL, UserLimitRequest, GroupUserLimitRow::UserLimit, true}});
    apply.Derive(*UserLimitRequest, GroupUserLimitRow::UserLimit, "an empty user limit is written 0", empty);
    if (apply.Begin()) {
        // The notice lives only for the scope of the Write call.
        WaitNotice notice(this, "Please wait...", "The settings are saving now.");
        apply.Write(*UserLimitRequest, {GroupUserLimitRow::Status, GroupUserLimitRow::UserLimit});
    }
    // The result is shown whether the apply was refused or written.
    apply.ShowEnd(*StatusBar, GroupingSetOkText, GroupingSetErrorText);
}
