// Save and Activate, Discard Changes: one SET of the three device command
// objects, sent once and followed from the press (command_follow.h): the
// waiting dialog counts while the device works, and what the device did is
// said in a box once it is known.

#include <string>
#include <utility>

#include "library/snmp_binding/global_session.h"
#include "library/snmp_binding/request_to_edits.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog_service.h"
#include "shell/command_follow.h"
#include "shell/main_form.h"

namespace {

constexpr int kActivateSteps = 20;
constexpr int kDiscardSteps = 50;
constexpr char kPowerNotice[] = "Please DO NOT POWER OFF the device";

// Without a write community of the user's (the session's note on its
// writes says so) a command the device never got was most likely ignored
// for that: the note follows the end's text.
std::string EndText(const CommandEnd& end) {
    const bool neverGotIt = end.outcome == CommandEnd::Outcome::Unanswered ||
                            end.outcome == CommandEnd::Outcome::NotRestarted;
    return neverGotIt && !GlobalSNMPWriteNote.empty() ? end.text + " " + GlobalSNMPWriteNote : end.text;
}

}  // namespace

void TMainForm::SaveandActivate1Click(ui::Component*) {
    SendDeviceCommand(1, 0, DeviceCommand::SaveAndActivate, {kActivateSteps, {"", "The device is activate...", kPowerNotice}});
}

void TMainForm::DiscardChanges1Click(ui::Component*) {
    SendDeviceCommand(0, 1, DeviceCommand::DiscardChanges,
                      {kDiscardSteps, {"", "The device is rebooting...", kPowerNotice}});
}

// apply and discard are the item indexes of Cbox_SaveAct and Cbox_Discard
// (0 "nothing", 1 "apply"); the restart is always "nothing". The command is
// the user's: all three objects are written whatever the start-up read of
// them found (the selections count as picked). A command still waiting for
// its answer makes a second press say so; nothing is sent then. Every end
// is said in a box: "OK" only when the device did it (for Discard Changes:
// restarted), else "Warning" with what happened.
void TMainForm::SendDeviceCommand(int apply, int discard, DeviceCommand command, const CommandWait& wait) {
    if (!DeviceCommandRequest) return;
    if (!DeviceCommandRequest->busy) {
        const std::pair<ui::ComboBox*, int> selections[] = {{Cbox_SaveAct, apply}, {Cbox_Discard, discard},
                                                             {Cbox_Restart, 0}};
        for (const auto& [combo, index] : selections) {
            combo->SetItemIndex(index);
            DeviceCommandRequest->NotePicked(combo);
        }
    }
    FollowDeviceCommand(*DeviceCommandRequest, command, wait, [this](const CommandEnd& end) {
        if (ending_) return;
        ui::MessageBox(EndText(end), end.Taken() ? "OK" : "Warning");
    });
}
