// Save and Activate, Discard Changes: one SET of the three device command
// objects, written without holding the window (command_write.h); once the
// device took it (or restarted before answering a discard), the waiting
// dialog counts while the device works.

#include <utility>

#include "library/common/messages.h"
#include "library/snmp_binding/global_session.h"
#include "library/snmp_binding/request_to_edits.h"
#include "library/snmp/snmp_status.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/label.h"
#include "shell/command_write.h"
#include "shell/device_answers.h"
#include "shell/main_form.h"
#include "shell/waiting_form.h"

namespace {

constexpr int kActivateSteps = 20;
constexpr int kDiscardSteps = 50;
constexpr char kPowerNotice[] = "Please DO NOT POWER OFF the device";

// Shows the waiting dialog's count; FM_Waiting is null again afterwards.
void WaitForDevice(int steps, const std::string& notice) {
    FM_Waiting = new TFM_Waiting(nullptr);
    try {
        FM_Waiting->Create();
        FM_Waiting->SecondsLeft = steps;
        FM_Waiting->SendReboot = false;
        FM_Waiting->Label2->SetCaption(notice);
        FM_Waiting->Label3->SetCaption(kPowerNotice);
        FM_Waiting->ShowModal();
    } catch (...) {
        delete FM_Waiting;
        FM_Waiting = nullptr;
        throw;
    }
    delete FM_Waiting;
    FM_Waiting = nullptr;
}

}  // namespace

void TMainForm::SaveandActivate1Click(ui::Component*) {
    SendDeviceCommand(1, 0, kActivateSteps, "The device is activate...");
}

void TMainForm::DiscardChanges1Click(ui::Component*) {
    SendDeviceCommand(0, 1, kDiscardSteps, "The device is rebooting...");
}

// apply and discard are the item indexes of Cbox_SaveAct and Cbox_Discard
// (0 "nothing", 1 "apply"); the restart is always "nothing". The command is
// the user's: all three objects are written whatever the start-up read of
// them found (the selections count as picked). A SET the device refused or
// did not answer, or that was not sent (the device known silent, nothing to
// send), is shown in a "Warning" box, and then there is nothing to wait for.
// But Discard Changes restarts the device, which may go down before its
// answer leaves: left unanswered, it goes on to the wait like one the device
// took (unless no write community was given); after the wait of a discard
// the device must answer again, or a "Warning" box says it did not.
// A command still on its way makes a second one wait for it: nothing is sent.
void TMainForm::SendDeviceCommand(int apply, int discard, int steps, const std::string& notice) {
    if (!DeviceCommandRequest || DeviceCommandRequest->busy) return;
    const std::pair<ui::ComboBox*, int> selections[] = {{Cbox_SaveAct, apply}, {Cbox_Discard, discard},
                                                         {Cbox_Restart, 0}};
    for (const auto& [combo, index] : selections) {
        combo->SetItemIndex(index);
        DeviceCommandRequest->NotePicked(combo);
    }
    const bool restarts = discard == 1;
    WriteCommand(*DeviceCommandRequest, [this, steps, notice, restarts](const VkSNMPError& result) {
        if (ending_) return;
        // Without a write community of the user's (a note on the session's
        // writes says so) an unanswered write is most likely one the device
        // ignored: a failure like any other, its text naming the likely cause.
        const bool wentDown = restarts && result.code == VK_ERR_TIMEOUT && GlobalSNMPWriteNote.empty();
        if (result.code != 0 && !wentDown) {
            ui::MessageBox(result.text.empty() ? MessageText(result.code) : result.text, "Warning");
            return;
        }
        WaitForDevice(steps, notice);
        std::string version;
        if (restarts && !ending_ && !DeviceAnswers(version)) ui::MessageBox(DeviceNotBackText, "Warning");
    });
}
