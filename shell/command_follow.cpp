#include "shell/command_follow.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "library/common/messages.h"
#include "library/snmp_binding/request_to_controls.h"
#include "platform/os/clock.h"
#include "platform/ui/post.h"
#include "shell/device_boot_watch.h"
#include "shell/device_liveness.h"

const char* const CommandAlreadyWaitingText =
    "A command is already waiting for the device: nothing was sent.";
const char* const CommandUnansweredText =
    "The device did not answer the command: it may or may not have taken it.";
const char* const DeviceNotBackText = "The device did not answer again after the restart.";
const char* const CommandNothingAnsweredText =
    "The device did not answer the command and has not answered since: whether it restarted is not known.";
const char* const CommandAnsweredThenSilentText =
    "The device did not answer the command; it answered after the command, then did not answer again: whether it "
    "restarted is not known.";
const char* const CommandNotRestartedText =
    "The device did not restart: the command was not taken; press again.";

namespace {

using Outcome = CommandEnd::Outcome;

// What the command's answer and the dialog share.
struct Follow {
    uint64_t sentAt = 0;  // os::TickCount() at the press
    bool ended = false;   // the command's done ran
    VkSNMPError result;
    TFM_Waiting* dialog = nullptr;
};

bool Refusal(const VkSNMPError& result) { return result.code != 0 && result.code != VK_ERR_TIMEOUT; }

std::string TextOf(const VkSNMPError& result) { return result.text.empty() ? MessageText(result.code) : result.text; }

CommandEnd End(Outcome outcome, std::string text) {
    CommandEnd end;
    end.outcome = outcome;
    end.text = std::move(text);
    return end;
}

// The end told by the command's own answer.
CommandEnd AnswerEnd(const VkSNMPError& result, const DeviceCommandKind& kind) {
    if (result.code == 0) return End(Outcome::Taken, kind.takenText);
    if (result.code == VK_ERR_TIMEOUT) return End(Outcome::Unanswered, CommandUnansweredText);
    return End(result.code == VK_ERR_NOT_SENT ? Outcome::NotSent : Outcome::Refused, TextOf(result));
}

// Whether the device answered the command (a refusal ends the count before).
bool CommandAnswered(const Follow& follow) { return follow.ended && follow.result.code == 0; }

// The end of a device that answered none of the dialog's reads: one that
// answered the command went down on it and did not come back; of one that
// did not, the liveness record tells whether it answered anything after the
// press (then stopped) or nothing at all (it may never have had the command).
CommandEnd SilentEnd(const Follow& follow) {
    if (CommandAnswered(follow)) return End(Outcome::NotBack, DeviceNotBackText);
    return End(Outcome::RestartNotKnown,
               DeviceAnsweredSince(follow.sentAt) ? CommandAnsweredThenSilentText : CommandNothingAnsweredText);
}

// The end once the dialog closed: a refusal stands; a restart is told by
// the device's up-time, and without an answer to it by what else the device
// answered since the press.
CommandEnd Verdict(const Follow& follow, const DeviceCommandKind& kind, const BootWatch& watch) {
    if (follow.ended && Refusal(follow.result)) return End(Outcome::Refused, TextOf(follow.result));
    CommandEnd end;
    if (!kind.restarts) {
        end = follow.ended ? AnswerEnd(follow.result, kind) : End(Outcome::Unanswered, CommandUnansweredText);
    } else if (!watch.Answered()) {
        end = SilentEnd(follow);
    } else {
        end = watch.Restarted() ? End(Outcome::Taken, kind.takenText)
                                : End(Outcome::NotRestarted, CommandNotRestartedText);
    }
    end.version = watch.FirmwareVersion();
    return end;
}

}  // namespace

void FollowDeviceCommand(VkSNMPRequest2Controls& request, DeviceCommand command, const CommandWait& wait,
                         const CommandEndDone& done) {
    if (request.busy) return done(End(Outcome::AlreadyWaiting, CommandAlreadyWaitingText));
    const DeviceCommandKind& kind = KindOf(command);
    auto follow = std::make_shared<Follow>();
    const bool waits = wait.steps > 0;
    follow->sentAt = os::TickCount();
    WriteDeviceCommand(request, command, [follow, waits, done, &kind](const VkSNMPError& result) {
        follow->ended = true;
        follow->result = result;
        if (!waits) return done(AnswerEnd(result, kind));
        if (follow->dialog != nullptr && Refusal(result)) follow->dialog->EndNow();
    });
    if (!waits) return;
    // Nothing answers inside the call: an end already known is a command never sent.
    if (follow->ended) return done(End(Outcome::NotSent, TextOf(follow->result)));
    // The wait runs from the message loop, not inside the caller: a chain
    // gives its Reboot from the completion of the step before, and no other
    // completion (the command's answer, the up-time reads) runs inside one.
    auto waitAndJudge = [&request, follow, &kind, wait, done] {
        BootWatch watch(follow->sentAt);
        RunWaitingDialog(wait.steps, wait.texts, [&watch] { return watch.Back(); }, [follow, &watch](TFM_Waiting& dialog) {
            follow->dialog = &dialog;
            dialog.DeviceAsked = [&watch] { return watch.Reading(); };
            // Refused before the dialog showed: end it once it shows.
            if (follow->ended && Refusal(follow->result)) ui::Post(&dialog, [&dialog] { dialog.EndNow(); });
        });
        follow->dialog = nullptr;
        // Judged: an answer still on its way is of no more use (and a
        // second press must not wait for it).
        if (request.busy) request.DropOutstanding();
        done(Verdict(*follow, kind, watch));
    };
    if (request.owner != nullptr) ui::Post(request.owner, waitAndJudge);
    else waitAndJudge();
}
