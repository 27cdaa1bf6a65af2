// The Administration page's Save: one write action, every check first, then
// the writes in their order, each group with the rows it means, under the
// wait notice from the console's write on.
#include <memory>

#include "pages/common/waiting_steps.h"
#include "pages/common/write_action.h"
#include "pages/maintenance/admin_page.h"
#include "pages/maintenance/admin_page_vars.h"
#include "platform/os/exception.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_view.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/status_bar.h"

namespace {

constexpr int kOn = 1;
constexpr int kApplyNow = 1;
constexpr char kNoticeText[] = "The settings are saving now.";

// How a refusal names the field it checked: the label beside it.
const char* FieldLabelOf(AdminField field) {
    switch (field) {
    case AdminField::VlanId: return "Limit Administrator VID";
    case AdminField::FromAddress: return "Limit Administrator IP";
    case AdminField::SystemName: return "System Name";
    case AdminField::Location: return "Location";
    case AdminField::User: return "User Name";
    case AdminField::NewPassword: return "New Password";
    case AdminField::TrapServer: return "Trap Server IP";
    case AdminField::None: break;
    }
    return "Old Password";
}

}  // namespace

AdminInput TFM_Admin2::SaveInput() const {
    AdminInput in;
    in.limitVlanId = CheckBox_VID->Checked();
    in.vlanId = Ed_VID->Text();
    in.limitAddress = CkBx_ManagerState->Checked();
    in.ranges = ListView_User->ItemCount();
    in.systemName = Ed_SysName->Text();
    in.location = Ed_Location->Text();
    in.user = Ed_Usr->Text();
    in.oldPassword = Ed_OPwd->Text();
    in.devicePassword = Ed_Pwd->Text();
    in.newPassword = Ed_NPwd->Text();
    in.confirmPassword = Ed_CNP->Text();
    in.trapEnabled = CB_TrapStatus->ItemIndex() == kOn;
    in.trapServer = Ed_TrapServerIp->Text();
    return in;
}

ui::Edit* TFM_Admin2::EditOf(AdminField field) const {
    switch (field) {
    case AdminField::VlanId: return Ed_VID;
    case AdminField::FromAddress: return Ed_FromIP;
    case AdminField::SystemName: return Ed_SysName;
    case AdminField::Location: return Ed_Location;
    case AdminField::User: return Ed_Usr;
    case AdminField::NewPassword: return Ed_NPwd;
    case AdminField::TrapServer: return Ed_TrapServerIp;
    case AdminField::None: break;
    }
    return nullptr;
}

// Whether the user can have entered what a check weighs. The limit and trap
// checks weigh a switch with its value (the box and its VLAN ID, the IP box
// and the ranges, the trap status and its server): they run once the user
// changed either since the load; a device's own state never blocks a Save.
bool TFM_Admin2::EnteredByUser(AdminField field) const {
    switch (field) {
    case AdminField::VlanId: return AtLoad.Changed({CheckBox_VID, Ed_VID});
    case AdminField::FromAddress: return AtLoad.Changed({CkBx_ManagerState});
    case AdminField::TrapServer: return AtLoad.Changed({CB_TrapStatus, Ed_TrapServerIp});
    default: return true;
    }
}

// Save's checks as the rules order them, each bound to the field it checks:
// a device text not read, kept as not understood or left as read is not
// checked. A refusal that resets the range input resets it before its box.
std::vector<FieldCheck> TFM_Admin2::SaveChecks() {
    std::vector<FieldCheck> checks;
    for (const AdminCheck& check : AdminSaveChecks()) {
        FieldCheck field;
        field.field = FieldLabelOf(check.field);
        field.passes = [this, check] {
            if (!EnteredByUser(check.field) || check.passes(SaveInput())) return true;
            if (check.resetRanges) ResetRangeInput();
            return false;
        };
        field.message = check.message;
        field.focus = EditOf(check.field);
        field.clear = check.clearField;
        if (check.field == AdminField::SystemName || check.field == AdminField::Location) {
            field.group = SystemNameRequest;
            field.row = check.field == AdminField::SystemName ? AdminSystemNameRow::Name : AdminSystemNameRow::Location;
        } else if (check.field == AdminField::User) {
            field.group = UserRequest;
            field.row = AdminUserRow::Name;
        }
        checks.push_back(field);
    }
    return checks;
}

// The groups Save writes: the console's time-out only with the console on,
// the limit only where the mode allows one.
std::vector<GroupNeed> TFM_Admin2::SaveNeeds() const {
    std::vector<GroupNeed> needs{TrapRequest, ConsoleRequest, UserRequest, SystemNameRequest};
    if (!limitsLocked_) needs.push_back(LimitRequest);
    if (CheckBox_Console->Checked() && (RB_Telnet->Checked() || RB_SHH->Checked()))
        needs.push_back(ConsoleTimeoutRequest);
    return needs;
}

// The hidden combos of the console switches and of the limit status mirror
// the boxes and radio buttons; the password goes out only as typed anew.
void TFM_Admin2::PlanSave(WriteAction& save) {
    save.Needs(SaveNeeds()).Checks(SaveChecks());
    const bool consoleChanged = AtLoad.Changed({CheckBox_Console, RB_Telnet, RB_SHH});
    save.Mirror(*ConsoleRequest, AdminConsoleRow::Telnet, consoleChanged)
        .Mirror(*ConsoleRequest, AdminConsoleRow::Ssh, consoleChanged)
        .Mirror(*LimitRequest, AdminLimitRow::Status, AtLoad.Changed({CheckBox_VID, CkBx_ManagerState}))
        .Mirror(*UserRequest, AdminUserRow::Password, Ed_NPwd->Text() != Ed_Pwd->Text())
        .Secret(*UserRequest, AdminUserRow::Password, Ed_Pwd);
}

void TFM_Admin2::OKClick(ui::Component*) {
    if (LimitRequest == nullptr || TrapRequest == nullptr) return;  // the groups were never made
    WriteAction save(Groups, "Save");
    PlanSave(save);
    if (!save.Begin()) return save.ShowEnd(*StatusBar, AdminSetOkText, AdminSetErrorText);
    std::unique_ptr<WaitNotice> notice;
    try {
        if (CB_TrapStatus->ItemIndex() == kOn) {
            save.Write(*TrapRequest, {AdminTrapRow::Status, AdminTrapRow::Server});
        } else {
            save.Write(*TrapRequest, {AdminTrapRow::Status});
        }
        notice = std::make_unique<WaitNotice>(this, "Please wait...", kNoticeText);
        WriteConsole(save);
        CB_DeviceApplySetting->SetItemIndex(kApplyNow);
        WriteUser(save);
        save.Write(*SystemNameRequest, {AdminSystemNameRow::Name, AdminSystemNameRow::Location});
        if (!limitsLocked_) WriteLimit(save);
    } catch (const os::Exception& error) {
        notice.reset();
        StatusBar->ShowMessage(error.Message());
        return;
    }
    notice.reset();
    if (save.AllWritten()) {
        ResetRangeInput();
        Groups.Read(*ConsoleRequest);
        TakeShownState();
    }
    save.ShowEnd(*StatusBar, AdminSetOkText, AdminSetErrorText);
}

// The limit status from the two boxes, and the VLAN ID with its box checked.
void TFM_Admin2::WriteLimit(WriteAction& save) {
    CB_managerIpAddressStatus->SetItemIndex(
        LimitStatusFromBoxes({CheckBox_VID->Checked(), CkBx_ManagerState->Checked()}));
    if (CheckBox_VID->Checked())
        save.Write(*LimitRequest, {AdminLimitRow::Status, AdminLimitRow::VlanTag});
    else
        save.Write(*LimitRequest, {AdminLimitRow::Status});
}

// Telnet or SSH on writes that switch alone and then the time-out; the
// console off writes both switches off and no time-out.
void TFM_Admin2::WriteConsole(WriteAction& save) {
    const bool on = CheckBox_Console->Checked();
    const int chosen = !on                  ? -1
                       : RB_Telnet->Checked() ? AdminConsoleRow::Telnet
                       : RB_SHH->Checked()    ? AdminConsoleRow::Ssh
                                              : -1;
    if (chosen < 0) {
        CB_Telnet->SetItemIndex(0);
        CB_SHH->SetItemIndex(0);
        save.Write(*ConsoleRequest, {AdminConsoleRow::Telnet, AdminConsoleRow::Ssh});
        return;
    }
    (chosen == AdminConsoleRow::Telnet ? CB_Telnet : CB_SHH)->SetItemIndex(kOn);
    save.Write(*ConsoleRequest, {chosen});
    save.Write(*ConsoleTimeoutRequest, {SingleRow::Value});
}

// The password goes with the name only when the user typed a new one; the
// page takes it as the device's current password only once the device took
// it.
void TFM_Admin2::WriteUser(WriteAction& save) {
    const std::string current = Ed_Pwd->Text();
    const std::string typed = Ed_NPwd->Text();
    if (typed == current) {
        save.Write(*UserRequest, {AdminUserRow::Name});
        return;
    }
    Ed_Pwd->SetText(typed);
    if (save.Write(*UserRequest, {AdminUserRow::Name, AdminUserRow::Password})) {
        Ed_OPwd->SetText(typed);
        return;
    }
    Ed_Pwd->SetText(current);
}
