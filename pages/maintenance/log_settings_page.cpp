/*
 * Loads and saves the log settings: syslog levels and server, e-mail notification, the mail
 * account, the e-mail schedule and an outgoing-server preset, each held in its own request group.
 * FormCreate makes and binds the groups, limits the edits, reads them and empties the placeholder
 * texts. It then records what is shown (AtLoad, shownLogServer_); that record later decides which
 * save checks count and which derived rows Save writes. Save plans the needed groups, checks,
 * mirrored rows and the password, then writes the groups row by row. Picking a preset writes it
 * alone, re-reads the mail groups without touching the notification switch, and then writes the
 * stored preset back.
 */
#include "pages/maintenance/log_settings_page.h"

#include <vector>

#include "pages/common/control_helpers.h"
#include "pages/common/page_controls.h"
#include "pages/common/write_action.h"
#include "pages/common/same_value.h"
#include "pages/maintenance/log_settings_page_vars.h"
#include "platform/os/exception.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/label.h"
#include "platform/ui/status_bar.h"

// Starts null; nothing in this file assigns it.
TLogSetForm* LogSetForm = nullptr;

const char* const LogSetOkText = "Set Success!";
const char* const LogSetErrorText = "Set Error!";

namespace {

constexpr int32_t kTimeout = Seconds(100);
constexpr int32_t kScheduleTimeout = Seconds(500);
constexpr int kEnabled = 1;  // CB_RemoteLogState
// Presets whose server sets its own security (CB_OutServer positions).
constexpr int kGmail = 1;
constexpr int kHotmail = 2;
constexpr int kAddressLength = 15;
constexpr int kEmailLength = 254;
constexpr int kAccountLength = 64;
constexpr int kPortLength = 5;
// The loop below builds 49 entries, from "0" to "24" in half-hour steps. Example: halfHours 3
// gives 3/2 = 1 with remainder 1, shown as "1.5".
constexpr int kScheduleHalfHours = 48;

// How a refusal names the field it checked: the label beside it.
const char* FieldLabelOf(LogField field) {
    switch (field) {
    case LogField::LogServer: return "Log Server / IP Address";
    case LogField::From: return "From Email Address";
    case LogField::To: return "To Email Address";
    case LogField::MailServer: return "Email Server Address";
    case LogField::Port: return "SMTP Port";
    case LogField::UserName: return "User Name";
    // Confirm, and any value outside the listed cases, falls through to "Confirm".
    case LogField::Confirm: break;
    }
    return "Confirm";
}

// Clears the edit only on an exact match with the placeholder text; any other value is left as it
// is.
void EmptyIf(ui::Edit* edit, const char* shown) {
    if (edit->Text() == shown) edit->SetText("");
}

}  // namespace

TLogSetForm::TLogSetForm(ui::Component* owner) : ui::Form(owner) {
    SetupPageForm(*this, "LogSetForm", "Status \\ Log \\  Log Settings", 420, 520);
    BuildControls();
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
}

void TLogSetForm::BuildControls() {
    GroupBox1 = NewGroupBox(this, "GroupBox1", "Log Settings", 8, 6, 404, 100);
    PlaceControls(GroupBox1, {
        {CheckBox_System, "CheckBox_System", "System Activity", 16, 20, 120},
        {CheckBox_Wireless, "CheckBox_Wireless", "Wireless Activity", 140, 20, 130},
        {CheckBox_Notice, "CheckBox_Notice", "Notice", 280, 20, 100},
        {Label1, "Label1", "Log Server / IP Address", 16, 58},
        {Ed_LogServerIp, "Ed_LogServerIp", 180, 54, 150},
    });
    // Hidden; Bt_ApplyClick sets its position from the log server edit before the syslog group is
    // written.
    CB_RemoteLogState = NewHiddenComboBox(this, "CB_RemoteLogState", OptSystemLogRemoteLogState);
    BuildMailBox();
    GroupBox3 = NewGroupBox(this, "GroupBox3", "Email Log Schdule", 8, 406, 404, 56);
    PlaceControls(GroupBox3, {
        {Label13, "Label13", "Schedule", 16, 26},
        {CB_Schedule, "CB_Schedule", 90, 22, 70},
        {Label14, "Label14", "hours or when Log is full", 170, 26},
    });
    CB_Schedule->SetStyle(ui::ComboStyle::DropDown);
    for (int halfHours = 0; halfHours <= kScheduleHalfHours; ++halfHours)
        CB_Schedule->AddItem(std::to_string(halfHours / 2) + (halfHours % 2 == 0 ? "" : ".5"));
    // The schedule group is bound to this hidden edit, not to CB_Schedule. ReadGroups copies the
    // value into the list, and Save copies it back before writing.
    Ed_Schdule = NewHiddenEdit(this, "Ed_Schdule");
    Bt_Apply = NewButton(this, "Bt_Apply", "Save", 120, 472, 75);
    Bt_Cancel = NewButton(this, "Bt_Cancel", "Cancel", 225, 472, 75);
    StatusBar = NewStatusBar(this, "StatusBar", 0);
    Bt_Apply->OnClick = [this](ui::Component* sender) { Bt_ApplyClick(sender); };
    Bt_Cancel->OnClick = [this](ui::Component* sender) { Bt_CancelClick(sender); };
}

void TLogSetForm::BuildMailBox() {
    GroupBox2 = NewGroupBox(this, "GroupBox2", "Email Notification ", 8, 112, 404, 288);
    PlaceControls(GroupBox2, {
        {Label2, "Label2", "Email Notification", 16, 24},
        {CheckBox_EMNotifca, "CheckBox_EMNotifca", "Enable", 180, 22, 100},
        {Label3, "Label3", "Outgoing mail server", 16, 50},
        {CB_OutServer, "CB_OutServer", 180, 46, 150},
        {Label4, "Label4", "From Email Address", 16, 76},
        {Edt_FEail, "Edt_FEail", 180, 72, 210},
        {Label5, "Label5", "To Email Address", 16, 102},
        {Ed_TMail, "Ed_TMail", 180, 98, 210},
        {Label6, "Label6", "Email Server Address", 16, 128},
        {Ed_MailServerIp, "Ed_MailServerIp", 180, 124, 150},
        {Label7, "Label7", "SMTP Port", 16, 154},
        {Ed_SntpPort, "Ed_SntpPort", 180, 150, 60},
        {Label8, "Label8", "Authentication", 16, 180},
        {Cbk_Auth, "Cbk_Auth", "Enable", 180, 178, 80},
        {Label9, "Label9", "Security (SSL/TLS)", 16, 204},
        {Cbk_SSL, "Cbk_SSL", "Enable", 180, 202, 80},
        {Label10, "Label10", "User Name", 16, 230},
        {Ed_UserName, "Ed_UserName", 180, 226, 150},
        {Label11, "Label11", "Password", 16, 256},
        {Ed_Password, "Ed_Password", 180, 252, 100},
        {Label12, "Label12", "Confirm", 286, 256},
        {Ed_Conpass, "Ed_Conpass", 330, 252, 64},
    });
    // Hidden, and bound to the preset group. The visible CB_OutServer is bound to the e-mail
    // group's server index instead.
    CB_OutServerSet = NewHiddenComboBox(this, "CB_OutServerSet", OptEmailNtfMailServerIndex);
    Ed_Password->SetPasswordChar('*');
    Ed_Conpass->SetPasswordChar('*');
    CheckBox_EMNotifca->OnClick = [this](ui::Component* sender) { CheckBox_EMNotifcaClick(sender); };
    CB_OutServer->OnChange = [this](ui::Component* sender) { CB_OutServerChange(sender); };
}

void TLogSetForm::FormCreate(ui::Component*) {
    try {
        MakeGroups();
        // The limits go after the bindings (binding an edit lifts its limit)
        // and before the reads: a device text longer than its edit takes is
        // then not understood (kept, named, left out of writes), never cut.
        SetEditLimits();
        ReadGroups();
        StatusBar->ShowMessage(Groups.LoadText());
    } catch (const os::Exception& error) {
        StatusBar->ShowMessage(error.Message());
    }
    SetEditLimits();  // also when making the groups failed
    // Applies the enabling for the notification state that was just read, or for the built state
    // if reading failed.
    CheckBox_EMNotifcaClick(this);
    // Placeholders are emptied before shownLogServer_ and AtLoad are taken, so later comparisons
    // are made against what the user actually sees.
    EmptyPlaceholders();
    shownLogServer_ = Ed_LogServerIp->Text();
    TakeShownState();
}

// Baseline for EnteredByUser and the schedule mirror. It is taken again after a save that wrote
// every row.
void TLogSetForm::TakeShownState() {
    AtLoad.Take({CheckBox_EMNotifca, Ed_LogServerIp, Edt_FEail, Ed_TMail, Ed_MailServerIp, Ed_SntpPort, Ed_UserName,
                 CB_Schedule});
}

void TLogSetForm::MakeGroups() {
    // Each group's name is what load and error texts use. Only the schedule group gets the longer
    // kScheduleTimeout.
    Groups.Make(SyslogRequest, {"log settings", VarsLogSetSyslog, MVT_SV, 0, kTimeout});
    SyslogRequest->BindCheckBox(LogSyslogRow::SystemLevel, CheckBox_System);
    SyslogRequest->BindCheckBox(LogSyslogRow::WirelessLevel, CheckBox_Wireless);
    SyslogRequest->BindCheckBox(LogSyslogRow::NoticeLevel, CheckBox_Notice);
    SyslogRequest->BindEdits(LogSyslogRow::ServerAddress, "%s", Ed_LogServerIp);
    SyslogRequest->BindComboBox(LogSyslogRow::RemoteLogState, CB_RemoteLogState);
    Groups.NameFieldFedBy(*SyslogRequest, LogSyslogRow::RemoteLogState, *Ed_LogServerIp);
    Groups.Make(UserNameRequest, {"e-mail user name", VarsLogSetEmailUser, MVT_SV, 0, kTimeout});
    UserNameRequest->BindEdits(SingleRow::Value, "%s", Ed_UserName);
    Groups.Make(ScheduleRequest, {"e-mail schedule", VarsLogSetEmailSchedule, MVT_SV, 0, kScheduleTimeout});
    ScheduleRequest->BindEdits(SingleRow::Value, "%s", Ed_Schdule);
    Groups.NameFieldFedBy(*ScheduleRequest, SingleRow::Value, *CB_Schedule);
    Groups.Make(EmailRequest, {"e-mail notification", VarsLogSetEmail, MVT_SV, 0, kTimeout});
    EmailRequest->BindComboBox(LogEmailRow::MailServerIndex, CB_OutServer);
    EmailRequest->BindCheckBox(LogEmailRow::Status, CheckBox_EMNotifca);
    EmailRequest->BindEdits(LogEmailRow::From, "%s", Edt_FEail);
    EmailRequest->BindEdits(LogEmailRow::To, "%s", Ed_TMail);
    EmailRequest->BindEdits(LogEmailRow::ServerAddress, "%s", Ed_MailServerIp);
    EmailRequest->BindEdits(LogEmailRow::Password, "%s", Ed_Password);
    EmailRequest->BindEdits(LogEmailRow::Port, "%u", Ed_SntpPort);
    EmailRequest->BindCheckBox(LogEmailRow::Authentication, Cbk_Auth);
    EmailRequest->BindCheckBox(LogEmailRow::Ssl, Cbk_SSL);
    Groups.Make(MailServerRequest, {"mail server preset", VarsLogSetMailServer, MVT_SV, 0, kTimeout});
    MailServerRequest->BindComboBox(SingleRow::Value, CB_OutServerSet);
    Groups.NameFieldFedBy(*MailServerRequest, SingleRow::Value, *CB_OutServer);
    // All five groups report to the page's own status line.
    for (VkSNMPRequest2Edits* group :
         {SyslogRequest, UserNameRequest, ScheduleRequest, EmailRequest, MailServerRequest})
        group->SetStatusBar(StatusBar);
}

void TLogSetForm::ReadGroups() {
    Groups.BeginLoad();
    Groups.Read(*SyslogRequest);
    Groups.Read(*UserNameRequest);
    // Each copy runs only when its read succeeded. A failed read leaves the list, the confirm edit
    // or SavedServerIndex untouched.
    if (Groups.Read(*ScheduleRequest)) CB_Schedule->SetText(Ed_Schdule->Text());
    // The confirm edit mirrors the read password, so an unchanged password passes the confirmation
    // check.
    if (Groups.Read(*EmailRequest)) Ed_Conpass->SetText(Ed_Password->Text());
    // SavedServerIndex is the position that CB_OutServerChange writes back once the picked
    // preset's settings have been read.
    if (Groups.Read(*MailServerRequest)) SavedServerIndex = CB_OutServer->ItemIndex();
}

void TLogSetForm::EmptyPlaceholders() {
    EmptyIf(Ed_MailServerIp, kNoAddress);
    EmptyIf(Ed_LogServerIp, kNoAddress);
    EmptyIf(Ed_SntpPort, "0");
}

void TLogSetForm::SetEditLimits() {
    Ed_LogServerIp->SetMaxLength(kAddressLength);
    Ed_MailServerIp->SetMaxLength(kAddressLength);
    Edt_FEail->SetMaxLength(kEmailLength);
    Ed_TMail->SetMaxLength(kEmailLength);
    Ed_UserName->SetMaxLength(kAccountLength);
    Ed_Password->SetMaxLength(kAccountLength);
    Ed_Conpass->SetMaxLength(kAccountLength);
    Ed_SntpPort->SetMaxLength(kPortLength);
}

// Every mail field and the preset list follow the notification switch; the security boxes then
// apply their own rule.
void TLogSetForm::CheckBox_EMNotifcaClick(ui::Component*) {
    EnableControls({Ed_MailServerIp, Edt_FEail, Ed_TMail, Ed_UserName, Ed_Password, Ed_Conpass, Ed_SntpPort,
                    CB_OutServer},
                   CheckBox_EMNotifca->Checked());
    UpdateSecurityBoxes();
}

void TLogSetForm::UpdateSecurityBoxes() {
    const int preset = CB_OutServer->ItemIndex();
    const bool presetSecurity = preset == kGmail || preset == kHotmail;
    // Example: with notification checked and preset position 1 or 2, both boxes are still
    // disabled.
    EnableControls({Cbk_Auth, Cbk_SSL}, CheckBox_EMNotifca->Checked() && !presetSecurity);
}

void TLogSetForm::Bt_CancelClick(ui::Component*) { Close(); }

// Built afresh on every check call, so a later check sees text an earlier one wrote, such as the
// default port.
LogSaveInput TLogSetForm::SaveInput() const {
    LogSaveInput in;
    in.logServer = Ed_LogServerIp->Text();
    in.notify = CheckBox_EMNotifca->Checked();
    in.from = Edt_FEail->Text();
    in.to = Ed_TMail->Text();
    in.mailServer = Ed_MailServerIp->Text();
    in.port = Ed_SntpPort->Text();
    in.userName = Ed_UserName->Text();
    in.password = Ed_Password->Text();
    in.confirm = Ed_Conpass->Text();
    return in;
}

ui::Edit* TLogSetForm::EditOf(LogField field) const {
    switch (field) {
    case LogField::LogServer: return Ed_LogServerIp;
    case LogField::From: return Edt_FEail;
    case LogField::To: return Ed_TMail;
    case LogField::MailServer: return Ed_MailServerIp;
    case LogField::Port: return Ed_SntpPort;
    case LogField::UserName: return Ed_UserName;
    case LogField::Confirm: break;
    }
    // Confirm, and any value outside the listed cases, maps to Ed_Conpass.
    return Ed_Conpass;
}

// The group and row a field's value comes from (none for the confirmation).
std::pair<VkSNMPRequest2Edits*, int> TLogSetForm::BindingOf(LogField field) const {
    switch (field) {
    case LogField::LogServer: return {SyslogRequest, LogSyslogRow::ServerAddress};
    case LogField::From: return {EmailRequest, LogEmailRow::From};
    case LogField::To: return {EmailRequest, LogEmailRow::To};
    case LogField::MailServer: return {EmailRequest, LogEmailRow::ServerAddress};
    case LogField::Port: return {EmailRequest, LogEmailRow::Port};
    case LogField::UserName: return {UserNameRequest, SingleRow::Value};
    case LogField::Confirm: break;
    }
    return {nullptr, -1};
}

// Whether the user can have entered what a check weighs: a field weighed
// with the notification switch is checked once the user changed either
// since the load, and never while it holds a value kept as not understood.
bool TLogSetForm::EnteredByUser(LogField field) const {
    const auto [group, row] = BindingOf(field);
    // A value kept as not understood is never weighed: the check passes without looking at it.
    if (group != nullptr && group->KeepsDeviceValue(row)) return false;
    // Confirm is always weighed. Any other field is weighed once either it or the notification
    // switch differs from AtLoad; toggling notification alone therefore makes every mail field
    // count.
    return field == LogField::Confirm || AtLoad.Changed({CheckBox_EMNotifca, EditOf(field)});
}

// Save's checks as the rules order them, each on what the user entered.
std::vector<FieldCheck> TLogSetForm::SaveChecks() {
    std::vector<FieldCheck> checks;
    for (const LogCheck& check : LogSaveChecks()) {
        const LogRefusal refusal = check.refusal;
        FieldCheck field;
        field.field = FieldLabelOf(refusal.focus);
        // The check passes when the user cannot have entered the value, or when the rule accepts
        // it. A DefaultPort refusal also writes DefaultSmtpPort into the edit before failing.
        field.passes = [this, check] {
            if (!EnteredByUser(check.refusal.focus) || check.passes(SaveInput())) return true;
            if (check.refusal.edit == LogRefusal::DefaultPort) EditOf(check.refusal.focus)->SetText(DefaultSmtpPort);
            return false;
        };
        field.message = refusal.message;
        field.focus = EditOf(refusal.focus);
        // Marks refusals whose field is to be cleared.
        field.clear = refusal.edit == LogRefusal::Clear;
        checks.push_back(field);
    }
    return checks;
}

// What the page sets itself: the remote-log switch follows a log server the
// user changed, the schedule's hidden edit the schedule list, the preset's
// settings come with the preset; the password goes out only as retyped.
void TLogSetForm::PlanSave(WriteAction& save) {
    std::vector<GroupNeed> needs{SyslogRequest, EmailRequest, ScheduleRequest};
    // The user name group is needed only with notification on, matching WriteGroups, which writes
    // it only then.
    if (CheckBox_EMNotifca->Checked()) needs.push_back(UserNameRequest);
    save.Needs(needs).Checks(SaveChecks());
    // The remote-log row goes out only when the log server differs from what was shown; the
    // schedule row goes out only when the list changed since AtLoad.
    save.Mirror(*SyslogRequest, LogSyslogRow::RemoteLogState, Ed_LogServerIp->Text() != shownLogServer_)
        .Mirror(*ScheduleRequest, SingleRow::Value, AtLoad.Changed({CB_Schedule}))
        .Secret(*EmailRequest, LogEmailRow::Password, Ed_Password);
}

void TLogSetForm::Bt_ApplyClick(ui::Component*) {
    // Null when making the groups failed, so there is nothing to save.
    if (SyslogRequest == nullptr) return;
    const bool notify = CheckBox_EMNotifca->Checked();
    WriteAction save(Groups, "Save");
    PlanSave(save);
    // If needs or checks refuse, only the end text is shown and nothing is written.
    if (!save.Begin()) return save.ShowEnd(*StatusBar, LogSetOkText, LogSetErrorText);
    const std::string server = Ed_LogServerIp->Text();
    // Runs only when the server changed from what was shown: clearing it selects position 0, and
    // any non-empty server selects kEnabled.
    if (server != shownLogServer_) CB_RemoteLogState->SetItemIndex(server.empty() ? 0 : kEnabled);
    Ed_Schdule->SetText(CB_Schedule->Text());
    // An empty edit stands for no server, unless it shows a device value the
    // page did not understand: that one is kept as the device has it.
    NoServerIfEmpty(*Ed_LogServerIp, *SyslogRequest, LogSyslogRow::ServerAddress);
    // The mail server gets the placeholder only with notification on, because only then is its row
    // written.
    if (notify) NoServerIfEmpty(*Ed_MailServerIp, *EmailRequest, LogEmailRow::ServerAddress);
    WriteGroups(save);
    // SavedServerIndex changes only when the preset list's row was written.
    if (notify) SavedServerIndex = CB_OutServer->ItemIndex();
    // Restores the blank display for the placeholders that NoServerIfEmpty may have written before
    // the write.
    EmptyIf(Ed_LogServerIp, kNoAddress);
    EmptyIf(Ed_MailServerIp, kNoAddress);
}

void TLogSetForm::NoServerIfEmpty(ui::Edit& address, const VkSNMPRequest2Edits& group, int row) {
    // The placeholder goes in only for an empty edit whose row does not hold a device value kept
    // as not understood.
    if (address.Text().empty() && !group.KeepsDeviceValue(row)) address.SetText(kNoAddress);
}

void TLogSetForm::WriteGroups(WriteAction& save) {
    const bool notify = CheckBox_EMNotifca->Checked();
    save.Write(*SyslogRequest, {LogSyslogRow::SystemLevel, LogSyslogRow::WirelessLevel, LogSyslogRow::NoticeLevel,
                                LogSyslogRow::ServerAddress, LogSyslogRow::RemoteLogState});
    // Status is always written, so switching notification off is saved. The other mail rows, the
    // password included, go out only with notification on.
    std::vector<int> mailRows{LogEmailRow::Status};
    if (notify)
        mailRows.insert(mailRows.end(), {LogEmailRow::MailServerIndex, LogEmailRow::From, LogEmailRow::To,
                                         LogEmailRow::ServerAddress, LogEmailRow::Port, LogEmailRow::Authentication,
                                         LogEmailRow::Ssl, LogEmailRow::Password});
    save.Write(*EmailRequest, mailRows);
    if (notify) save.Write(*UserNameRequest, {SingleRow::Value});
    save.Write(*ScheduleRequest, {SingleRow::Value});
    // After a partial failure the old baseline stays, so the fields that were not saved still
    // count as entered at the next Save.
    if (save.AllWritten()) {
        Ed_Conpass->SetText(Ed_Password->Text());
        TakeShownState();
    }
    save.ShowEnd(*StatusBar, LogSetOkText, LogSetErrorText);
}

// Writes a preset position on its own (the hidden combo's group): the one
// the user picked, or the stored one back once the picked one's settings
// were read.
bool TLogSetForm::WritePreset(int position, bool picked) {
    WriteAction preset(Groups, "Preset");
    preset.Needs({MailServerRequest})
        .Mirror(*MailServerRequest, SingleRow::Value, picked)
        .Derive(*MailServerRequest, SingleRow::Value,
                "the stored preset is written back once the picked one's settings were read", !picked);
    // The hidden combo is set only once Begin has accepted, right before it is written.
    if (preset.Begin()) {
        CB_OutServerSet->SetItemIndex(position);
        preset.Write(*MailServerRequest, {SingleRow::Value});
    }
    preset.EndText("", "");
    // Callers learn only whether the preset row was written; what the user sees comes from their
    // own texts.
    return preset.AllWritten();
}

void TLogSetForm::CB_OutServerChange(ui::Component*) {
    // Does nothing until the groups exist and the preset group has been read.
    if (EmailRequest == nullptr || !Groups.WasRead(*MailServerRequest)) return;
    if (WritePreset(CB_OutServer->ItemIndex(), true)) {
        // The user's notification choice stays as it is on the page.
        SetRowAccess(*EmailRequest, {LogEmailRow::Status}, VkSNMPAccess::invalid);
        // Only the e-mail and user name groups are re-read, so the other fields keep the user's
        // edits.
        Groups.BeginLoad();
        Groups.Read(*EmailRequest);
        Groups.Read(*UserNameRequest);
        SetRowAccess(*EmailRequest, {LogEmailRow::Status}, VkSNMPAccess::readwrite);
        // The confirm edit follows the newly read password, and the placeholders are cleared
        // again, as at load.
        Ed_Conpass->SetText(Ed_Password->Text());
        EmptyIf(Ed_MailServerIp, kNoAddress);
        EmptyIf(Ed_SntpPort, "0");
        StatusBar->ShowMessage(Groups.LoadText());
    } else {
        StatusBar->ShowMessage(LogSetErrorText);
    }
    UpdateSecurityBoxes();
    // The stored preset is written back whether or not the pick succeeded; a failure there
    // overrides the status text.
    if (!WritePreset(SavedServerIndex, false)) StatusBar->ShowMessage(LogSetErrorText);
}

