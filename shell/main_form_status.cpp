// The main window as a live status display: the liveness probe, the lamp
// rules and the poll of the LAN address and LED modes.

#include "library/common/messages.h"
#include "library/snmp_binding/global_session.h"
#include "library/snmp_binding/request.h"
#include "library/snmp_binding/request_to_edits.h"
#include "library/snmp/netsnmp_engine.h"
#include "library/snmp/status_line.h"
#include "platform/os/clock.h"
#include "platform/os/exception.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/timer.h"
#include "shell/debug_trace.h"
#include "shell/device_wait_notice.h"
#include "shell/device_liveness.h"
#include "shell/main_form.h"
#include "shell/probe_status_text.h"

namespace {

// While the device is known silent the probe waits less, so that its first
// answer after the device came back (a restart) is there within a few
// seconds, not only when a probe sent into the silence times out.
constexpr int kSilentProbeTimeout = 200;
// The address edits are cleared every this many poll ticks, so that a device
// that stopped answering the poll shows no address and its lamps go dark.
constexpr int kTicksBetweenClearings = 7;

LedLamp LampOf(const ui::Shape& shape) { return {shape.BrushColor(), shape.Visible()}; }

void ShowLamp(ui::Shape& shape, const LedLamp& lamp) {
    shape.SetBrushColor(lamp.color);
    shape.SetVisible(lamp.visible);
}

}  // namespace

// One probe. At most one is outstanding: LedStatus stays off until its
// completion. Its two tries share its time-out (the engine shares it for a
// send that completes during waits), so that it ends within 30 seconds
// whatever waits begin meanwhile. A send that cannot even start counts as a
// failed probe and re-arms the timer, like one that failed on the way.
void TMainForm::LedStatusTimer(ui::Component*) {
    if (!ProbeRequest || ending_) return;
    LedStatus->SetEnabled(false);
    ProbeRequest->timeout = DeviceKnownSilent() ? kSilentProbeTimeout : kProbeTimeout;
    probeSentAt_ = os::TickCount();
    try {
        ProbeRequest->GetAsync(
            [this](void*, VkSNMPError* result, VkSNMPVarList*) { LedProbeDone(*result); }, this, true);
    } catch (const os::Exception& error) {
        DeviceOnline = false;
        NoteProbeOutcome(false);
        ShowProbeFailure(error.Message());
        LedStatus->SetEnabled(true);
        EndWaitsOnSilence();
    }
}

// An exchange too short to tell went unanswered: the probe asks the device
// now, unless one is on its way already (or probing is off).
void TMainForm::ProbeNow() {
    if (LedStatus->Enabled()) LedStatusTimer(LedStatus);
}

// The probe's completion, also while a page waits for the device (it then
// runs inside that wait): a probe without an answer darkens the lamps and
// says so in the status line at once, and ends the page's wait as the
// notice's "Stop waiting" would: the page then goes on as after a time-out.
// Its time-out says nothing when the device answered anything since it was
// sent (a slow device answered a page's read meanwhile).
void TMainForm::LedProbeDone(const VkSNMPError& result) {
    if (ending_) return;
    LedStatus->SetEnabled(true);
    if (result.code == VK_ERR_TIMEOUT && DeviceAnsweredSince(probeSentAt_)) return;
    NoteProbeFailure(result.code, result.text);
    if (result.code != 0) {
        DeviceOnline = false;
        ShowProbeFailure(result.text);
        EndWaitsOnSilence();
    } else {
        DeviceOnline = true;
        ShowStatusLine(ProbeStatusText(VkSNMPStatusTemplates.Text(0), result.text, StatusTimeNow()));
        LedBlinkTimer(nullptr);
    }
}

// A page that still waits for a device the probe found silent would only
// wait out its own time-out.
void TMainForm::EndWaitsOnSilence() {
    if (DeviceKnownSilent() && snmpengine::ExchangeWaiting()) snmpengine::StopWaiting();
}

// Another exchange showed the device silent (it waited the probe's whole
// wait, or the user stopped it): the lamps and the status line say so now,
// not only after the probe's own time-out, and any other wait ends; the
// probe's next answer lights them again.
void TMainForm::DeviceFellSilent() {
    if (ending_) return;
    DeviceOnline = false;
    ShowProbeFailure(DeviceSilenceText("a request got no answer at " + StatusTimeNow() + "."));
    EndWaitsOnSilence();
}

// Another exchange got an answer while the device was known silent: the
// lamps light and the status line says so at once, before the probe's own
// next answer.
void TMainForm::DeviceAnswersAgain() {
    if (ending_) return;
    DeviceOnline = true;
    ShowStatusLine("The device answers again (" + StatusTimeNow() + ").");
    LedBlinkTimer(nullptr);
}

// A failure is news: it shows at once, also over a wait's line.
void TMainForm::ShowProbeFailure(const std::string& message) {
    LedLamps lamps = ReadLamps();
    DarkenLeds(lamps);
    ShowLamps(lamps);
    statusText_ = message;
    PutStatusLine(message);
}

// The line that stands outside waits. While the notice shows that a page
// waits, the status line says so instead; the probe's answers meanwhile
// light the lamps, and their text shows when the wait ends.
void TMainForm::ShowStatusLine(const std::string& text) {
    statusText_ = text;
    if (!waitShowing_) PutStatusLine(text);
}

void TMainForm::WaitShowing(bool showing) {
    if (ending_) return;
    waitShowing_ = showing;
    PutStatusLine(showing ? DeviceWaitNotice->StatusText() : statusText_);
}

// The status line also goes to the debug trace, so that a developer sees
// what a module started by a script shows. The session's note on its writes
// (no write community given) stands after every text.
void TMainForm::PutStatusLine(const std::string& text) {
    const std::string& note = GlobalSNMPWriteNote;
    const std::string line = note.empty() ? text : text.empty() ? note : text + "  " + note;
    MainStatusBar->SetSimpleText(line);
    DebugTrace("Status line: %s\n", line.c_str());
}

void TMainForm::LedBlinkTimer(ui::Component*) {
    if (!DeviceOnline) return;
    if (!LedBlink->Enabled()) LedBlink->SetEnabled(true);
    LedModes modes;
    modes.radio24 = CB_Led2dot4G->ItemIndex();
    modes.radio5 = CB_Led5G->ItemIndex();
    modes.lan = CB_LedLan->ItemIndex();
    modes.addressKnown = !IPAddressEdit->Text().empty();
    modes.modesRead = LedModesRead;
    LedLamps lamps = ReadLamps();
    ApplyLedRules(modes, lamps);
    ShowLamps(lamps);
}

// The poll. The clearing takes only the two LAN edits: the device's own
// interface address (Ed_SysIpaddress) is read once at start-up and must stay
// for the local-address discovery. A read still on its way (a device that
// answers late) is not asked again: its answer is waited for.
void TMainForm::Timer1Timer(ui::Component*) {
    if (!LanAddressRequest || !LedRequest || ending_) return;
    if (PollTicks == kTicksBetweenClearings) {
        // What was last read stays for the file pages until the next answer
        // fills the edits again, also over clearings that find them empty
        // (a device that answers later than a clearing's period).
        if (!IPAddressEdit->Text().empty()) {
            LanAddressBeforeClearing = IPAddressEdit->Text();
            SubnetMaskBeforeClearing = SubMaskEdit->Text();
        }
        IPAddressEdit->SetText("");
        SubMaskEdit->SetText("");
        PollTicks = 0;
    }
    for (VkSNMPRequest2Edits* poll : {LanAddressRequest.get(), LedRequest.get()})
        if (!poll->busy) poll->Get();
    ++PollTicks;
}

std::string TMainForm::LanAddress() const {
    return IPAddressEdit->Text().empty() ? LanAddressBeforeClearing : IPAddressEdit->Text();
}

std::string TMainForm::SubnetMask() const {
    return SubMaskEdit->Text().empty() ? SubnetMaskBeforeClearing : SubMaskEdit->Text();
}

LedLamps TMainForm::ReadLamps() const {
    return {LampOf(*LED_Power), LampOf(*LED_APstatus), LampOf(*LED_24GLan), LampOf(*LED_5GLan)};
}

void TMainForm::ShowLamps(const LedLamps& lamps) {
    ShowLamp(*LED_Power, lamps.power);
    ShowLamp(*LED_APstatus, lamps.apStatus);
    ShowLamp(*LED_24GLan, lamps.radio24);
    ShowLamp(*LED_5GLan, lamps.radio5);
}
