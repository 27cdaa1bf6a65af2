/*
 * Builds the System Settings page's three buttons with their hidden command combos, and gives each
 * command its own group over the system action variables, limited to that command's single row.
 * Every button goes through SendAction, which selects position 1 in its combo, asks for
 * confirmation and hands the group to FollowDeviceCommand. The buttons stay disabled until the
 * command's end comes back through the callback. Restart and restore pass kSystemRestartSteps as
 * their wait, and the language pack clear passes an empty one. Only a restart the device took
 * changes SslKeyRebootState.
 */
#include "pages/maintenance/system_page.h"

#include <string>

#include "pages/common/page_controls.h"
#include "pages/maintenance/ssl_key_reboot_state.h"
#include "pages/maintenance/system_page_vars.h"
#include "shell/mib_option_lists.h"
#include "platform/os/exception.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/label.h"
#include "platform/ui/status_bar.h"

TFM_Sytem* FM_Sytem = nullptr;

const char* const SystemRestartCaption = "System is rebooting, please waiting.....";
const char* const SystemRestoreCaption = "System is rebooting, please waiting.....!";
const char* const SystemRestoreIpText = "The system IP will be 192.168.0.50 !";

namespace {

constexpr int kActionPosition = 1;  // the command's value 1 in each list

}  // namespace

TFM_Sytem::TFM_Sytem(ui::Component* owner) : ui::Form(owner) {
    SetupPageForm(*this, "FM_Sytem", "Tools \\ System Settings", 345, 155);
    BuildControls();
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
}

void TFM_Sytem::BuildControls() {
    Label1 = NewLabel(this, "Label1", "Restart the Device", 24, 24);
    Button1 = NewButton(this, "Button1", "Restart", 246, 19, 75);
    Button1->OnClick = [this](ui::Component* sender) { Button1Click(sender); };
    Label2 = NewLabel(this, "Label2", "Restore to Factory Default Settings", 24, 59);
    Button2 = NewButton(this, "Button2", "Restore", 246, 54, 75);
    Button2->OnClick = [this](ui::Component* sender) { Button2Click(sender); };
    Label3 = NewLabel(this, "Label3", "Clear Language Pack", 24, 94);
    Bt_LanguageClear = NewButton(this, "Bt_LanguageClear", "Clear", 246, 89, 75);
    Bt_LanguageClear->OnClick = [this](ui::Component* sender) { Bt_LanguageClearClick(sender); };
    CB_Restart = NewHiddenComboBox(this, "CB_Restart", OptDeviceRestart);
    CB_Restore = NewHiddenComboBox(this, "CB_Restore", OptDeviceFactoryDefault);
    Cbox_LanguagePack = NewHiddenComboBox(this, "Cbox_LanguagePack", OptLanguagePackClear);
    StatusBar = NewStatusBar(this, "StatusBar", 50);
}

void TFM_Sytem::FormCreate(ui::Component*) {
    try {
        // The groups are made in order. One that throws leaves itself and the later groups null,
        // and SendAction returns at once for a null group.
        MakeGroup(RestartRequest, "restart", SystemActionRow::Restart, CB_Restart);
        MakeGroup(RestoreRequest, "factory default", SystemActionRow::FactoryDefault, CB_Restore);
        MakeGroup(LanguageClearRequest, "language pack clear", SystemActionRow::LanguagePackClear,
                  Cbox_LanguagePack);
    } catch (const os::Exception& error) {
        StatusBar->ShowMessage(error.Message());
    }
}

void TFM_Sytem::MakeGroup(VkSNMPRequest2Edits*& group, const char* name, int row, ui::ComboBox* combo) {
    // Each command group has a time-out of Seconds(100).
    Groups.Make(group, {name, VarsSystemActions, SVT_SV, 0, Seconds(100)});
    // Limiting the group to one row makes a write send only this command, not the other rows of
    // VarsSystemActions.
    UseOnlyRows(*group, {row});
    group->BindComboBox(row, combo);
}

void TFM_Sytem::EnableButtons(bool enabled) {
    // All three buttons change together, so no second command can start while one is still being
    // followed.
    for (ui::Button* button : {Button1, Button2, Bt_LanguageClear}) button->SetEnabled(enabled);
}

// The command goes out asynchronously, once (shell/command_follow.h), not on
// the page's synchronous write road: a device that restarts often goes down
// before its answer leaves, and a synchronous wait would hold the window for
// the whole time-out. The restart wait starts with the command; the buttons
// stay disabled until the end is known.
void TFM_Sytem::SendAction(VkSNMPRequest2Edits* group, ui::ComboBox* combo, const char* question,
                           DeviceCommand command, const CommandWait& wait,
                           const std::function<void(const CommandEnd&)>& done) {
    if (group == nullptr) return;
    // The position is set before the question, so a cancelled dialog leaves position 1 selected
    // but sends nothing.
    combo->SetItemIndex(kActionPosition);
    if (ui::MessageBox(question, "Warning", ui::Buttons::OkCancel) != ui::Answer::Ok) return;
    // Clears the previous command's end text before the new command goes out.
    StatusBar->ShowMessage("");
    EnableButtons(false);
    // done is captured by value because the callback can run after SendAction has returned. The
    // callback re-enables the buttons before it shows the end text and calls done.
    FollowDeviceCommand(*group, command, wait, [this, done](const CommandEnd& end) {
        EnableButtons(true);
        StatusBar->ShowMessage(end.text);
        if (done) done(end);
    });
}

void TFM_Sytem::Button1Click(ui::Component*) {
    SendAction(RestartRequest, CB_Restart, "Device will reboot, continue?", DeviceCommand::Restart,
               {kSystemRestartSteps, {SystemRestartCaption, "", ""}}, [](const CommandEnd& end) {
                   // Only a restart the device took sets the reboot state. A refused or unsent
                   // restart leaves it unchanged.
                   if (end.Taken()) SslKeyRebootState = kSslKeyRebooted;
               });
}

void TFM_Sytem::Button2Click(ui::Component*) {
    SendAction(RestoreRequest, CB_Restore, "Restore to Factory Default Settings?", DeviceCommand::FactoryDefault,
               {kSystemRestartSteps, {SystemRestoreCaption, "", SystemRestoreIpText}});
}

void TFM_Sytem::Bt_LanguageClearClick(ui::Component*) {
    // The CommandWait is empty and has no steps, so no waiting dialog follows and the end goes
    // straight to the status line.
    SendAction(LanguageClearRequest, Cbox_LanguagePack, "Clear the language pack ?", DeviceCommand::LanguagePackClear,
               {});
}
