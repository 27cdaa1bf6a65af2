#pragma once
// The System Settings page ("Tools \ System Settings"): three one-shot
// commands to the device, each confirmed first and written alone, without
// holding the window while the device answers (command_write.h): restart,
// restore the factory settings, clear the language pack. A restart or
// restore the device took, or left unanswered (the device may go down before
// its answer leaves), is followed by the 60-step waiting dialog and then by
// whether the device answers again (device_restart.h); a command the device
// refused or that was not sent shows its error in the status line, and
// nothing follows it. The page reads nothing.

#include <functional>

#include "library/snmp_binding/request_to_edits.h"
#include "pages/common/page_groups.h"
#include "pages/common/waiting_steps.h"
#include "shell/command_follow.h"
#include "platform/ui/form.h"

namespace ui {
class Button;
class ComboBox;
class Label;
class StatusBar;
}  // namespace ui

class TFM_Sytem : public ui::Form {
public:
    explicit TFM_Sytem(ui::Component* owner);

    ui::Label* Label1;
    ui::Label* Label2;
    ui::Label* Label3;
    ui::Button* Button1;           // "Restart"
    ui::Button* Button2;           // "Restore"
    ui::Button* Bt_LanguageClear;  // "Clear"
    ui::ComboBox* CB_Restart;      // hidden: the commands' values by position
    ui::ComboBox* CB_Restore;
    ui::ComboBox* Cbox_LanguagePack;
    ui::StatusBar* StatusBar;

    PageGroups Groups{this};
    // One group per command, each writing its own row alone.
    VkSNMPRequest2Edits* RestartRequest = nullptr;
    VkSNMPRequest2Edits* RestoreRequest = nullptr;
    VkSNMPRequest2Edits* LanguageClearRequest = nullptr;

    void FormCreate(ui::Component* sender);
    void Button1Click(ui::Component* sender);
    void Button2Click(ui::Component* sender);
    void Bt_LanguageClearClick(ui::Component* sender);

private:
    void BuildControls();
    void MakeGroup(VkSNMPRequest2Edits*& group, const char* name, int row, ui::ComboBox* combo);
    // Selects the command in its combo, asks the question and, once
    // confirmed, gives the command (sent once, followed with the wait when
    // it has steps); the end goes into the status line, and done runs with
    // it. The buttons are disabled until then.
    void SendAction(VkSNMPRequest2Edits* group, ui::ComboBox* combo, const char* question, DeviceCommand command,
                    const CommandWait& wait, const std::function<void(const CommandEnd&)>& done = nullptr);
    void EnableButtons(bool enabled);
};

extern TFM_Sytem* FM_Sytem;

// The waiting dialogs' captions and the restore's IP notice.
extern const char* const SystemRestartCaption;  // "System is rebooting, please waiting....."
extern const char* const SystemRestoreCaption;  // "System is rebooting, please waiting.....!"
extern const char* const SystemRestoreIpText;   // "The system IP will be 192.168.0.50 !"
constexpr int kSystemRestartSteps = 60;
