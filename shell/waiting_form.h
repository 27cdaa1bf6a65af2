#pragma once
// The waiting dialog ("Please wait"). Modal, it counts down SecondsLeft steps
// of 1.2 s while the device saves or restarts, holds at the last step until
// the main window's 2.4 GHz lamp is green again (at most six more steps), and
// with SendReboot writes the device's reboot command on the second step.
// Without modality and with Timer1 off it is the "Please wait..." notice that
// pages show while one of their requests runs.
//
// Use: FM_Waiting = new TFM_Waiting(nullptr); FM_Waiting->Create(); set
// SecondsLeft, SendReboot and the texts of Label2 and Label3; ShowModal();
// then delete FM_Waiting and set it to null.
//
// The user can close a counting dialog (close box, Esc) only after it has
// been held at its last step for three steps.
//
// RunWaitingDialog does all of that in one call; what follows a device
// command gives it its own test of the device being back (DeviceBack) and
// may end the count early (EndNow) when the command was refused.

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/form.h"

namespace ui {
class Edit;
class Label;
class Timer;
}  // namespace ui
class VkSNMPRequest2Edits;

class TFM_Waiting : public ui::Form {
public:
    explicit TFM_Waiting(ui::Component* owner);
    ~TFM_Waiting() override;

    ui::Label* Label2;   // first line, set by the caller
    ui::Label* Label3;   // second line, set by the caller
    ui::Label* Label1;   // "Please wait for"
    ui::Label* La_Time;  // the steps left
    ui::Label* seconds;  // "seconds."
    ui::Edit* Ed_Reboot;
    ui::Edit* Ed_FwVer;
    ui::Timer* Timer1;

    // Whether the device is back, asked only while the count stands at its
    // last step; unset: the main window's 2.4 GHz lamp is green.
    std::function<bool()> DeviceBack;
    // Whether DeviceBack's read of the device is still on its way (optional).
    // A held step does not count while a read sent at an earlier step is:
    // its answer is waited for up to its own time-out, which is on the
    // device's clock, not the dialog's, so the last read is never left
    // unheard. A device that never answers still ends the hold after six
    // reads.
    std::function<bool()> DeviceAsked;

    int SecondsLeft = 20;
    // Whether the second step writes the reboot command. Off unless a caller
    // asks for it: nothing reboots the device unasked.
    bool SendReboot = false;
    bool RebootPending = true;
    int TicksBeforeReboot = 2;
    int StallTicks = 0;  // held steps that counted (no read on its way)
    int HeldTicks = 0;   // every step held at the last one
    std::unique_ptr<VkSNMPRequest2Edits> FwVersionRequest;
    std::unique_ptr<VkSNMPRequest2Edits> RebootRequest;

    void FormCreate(ui::Component* sender);
    void Timer1Timer(ui::Component* sender);
    void FormCloseQuery(ui::Component* sender, bool& canClose);
    // Ends the count now and closes the dialog.
    void EndNow();

private:
    void SendRebootCommand();
};

// The waiting dialog while one is open; null otherwise.
extern TFM_Waiting* FM_Waiting;

struct WaitingTexts {
    std::string caption;  // empty: the dialog's own "Please wait"
    std::string label2;   // empty: the dialog's own "Settings saved."
    std::string label3;   // empty: the dialog's own "The device is restarting."
};

// Puts the texts that are not empty into the dialog.
void ShowWaitingTexts(TFM_Waiting& dialog, const WaitingTexts& texts);

// The modal countdown of `steps` steps of 1.2 s with the caller's texts,
// held at its last step until the device is back (`back`, else the main
// window's lamp); it never writes the reboot command itself. opened (when
// set) gets the dialog once it is made, before it shows; FM_Waiting is the
// dialog meanwhile and null again afterwards.
void RunWaitingDialog(int steps, const WaitingTexts& texts, std::function<bool()> back = nullptr,
                      const std::function<void(TFM_Waiting&)>& opened = nullptr);
