#pragma once
// A device command followed from its press to what the device did. The
// command is sent once (device_commands.h) and, when the caller gives a
// wait, the waiting dialog starts at once, not after the command's answer or
// time-out: a device that restarts often goes down before it answers. The
// dialog counts its steps and holds at the last one until the device
// answers a read again (device_boot_watch.h), at most six steps more (a step
// while a read is still on its way does not count: its answer is heard). Then:
//
// - a command the device refused, or that was not sent, is named as such
//   (a refusal that arrives while the dialog counts ends the count);
// - a command that restarts the device took only when the device's up-time
//   says it booted after the press; a device answering without having
//   restarted never got it ("press again"); one that answered the command
//   and never answers again within the dialog did not come back; of one
//   that left the command unanswered and the dialog's reads too, whether it
//   restarted is not known, and the end says what the liveness record
//   (device_liveness.h) knows: that it answered other exchanges after the
//   command and then stopped, or that it answered nothing at all since the
//   press (it may have been down before it);
// - any other command took only when the device answered it without an
//   error; one left unanswered may or may not have been taken.
//
// Without a wait (no steps) the end is the command's answer. A command still
// waiting for its answer makes a second press say so and send nothing.
//
//   FollowDeviceCommand(*RestartRequest, DeviceCommand::Restart, {60, {caption, "", ""}},
//                       [this](const CommandEnd& end) { StatusBar->ShowMessage(end.text); });

#include <functional>
#include <string>

#include "shell/device_commands.h"
#include "shell/waiting_form.h"

struct CommandWait {
    int steps = 0;  // 0: no waiting dialog
    WaitingTexts texts;
};

struct CommandEnd {
    enum class Outcome {
        Taken,           // the device did it (restarted, or answered without error)
        AlreadyWaiting,  // a command of this request still waits: nothing sent
        NotSent,         // not sent (the device known silent, the request would not send)
        Refused,         // the device answered with an error
        Unanswered,      // no answer: may or may not have been taken
        NotRestarted,    // answered again without having restarted: never got it
        NotBack,         // answered the command, then did not answer again after the restart
        RestartNotKnown, // answered neither the command nor the dialog's reads: restart not known
    };
    Outcome outcome = Outcome::NotSent;
    std::string text;       // what to say: the command kind's text when taken
    std::string version;    // the firmware version the device answered after the command
    bool Taken() const { return outcome == Outcome::Taken; }
};

using CommandEndDone = std::function<void(const CommandEnd& end)>;

extern const char* const CommandAlreadyWaitingText;  // "A command is already waiting for the device: ..."
extern const char* const CommandUnansweredText;      // "The device did not answer the command: ..."
extern const char* const CommandNotRestartedText;    // "The device did not restart: ..."
extern const char* const DeviceNotBackText;          // "The device did not answer again after the restart."
extern const char* const CommandNothingAnsweredText; // "The device did not answer the command and has not ..."
extern const char* const CommandAnsweredThenSilentText;  // "The device did not answer the command; it answered ..."

void FollowDeviceCommand(VkSNMPRequest2Controls& request, DeviceCommand command, const CommandWait& wait,
                         const CommandEndDone& done);
