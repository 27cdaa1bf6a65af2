#pragma once
// What the module knows of the device's liveness, for the reads that would
// otherwise wait out their whole time-out against a device that does not
// answer. Until the main window follows the device (or a test plays its
// probe) nothing is known and every read is made.
//
// Silence is known from evidence, by one rule for every exchange the SNMP
// engine reports (read, write or walk, synchronous or not, the probe's own):
// an exchange left unanswered says nothing when the device answered
// anything since it was sent, however late that answer came. Otherwise it
// makes the device known silent when it waited at least the probe's whole
// wait (kProbeTimeout) or the user stopped waiting for it; a shorter one (the
// poll's 1-s reads, a page's 10-s read) only asks the probe to ask the device
// now, and the probe's own wait decides. Where nothing probes (no main
// window, as in the page tests) a shorter one decides by itself. Any answer
// clears a silence at once.
//
// A probe may also fail with an answer: the device refuses the module's
// requests (a wrong SNMPv3 pass phrase: an authentication failure). Nothing
// it is asked can succeed then either, so it counts as known silent too, but
// what pages say names the refusal and its text, not silence.
//
//   if (DeviceKnownSilent()) ... skip the read, say DeviceSilenceText("the settings were not read.")

#include <cstdint>
#include <functional>
#include <string>

namespace snmpengine {
struct UnansweredExchange;
}

// The probe's whole wait for its answer, its two tries sharing it, in
// hundredths of a second: an exchange that waited as long without any
// answer shows the device silent.
constexpr int kProbeTimeout = 3000;

// The least wait of an exchange whose end the module tells the user (a
// page's read named as not read, a write named as unanswered), in hundredths
// of a second: a device that answers some seconds late is read and written
// whole, and a wait this short still shows nothing of the device's silence
// by itself (only kProbeTimeout does).
constexpr int kLeastToldTimeout = 1000;

// True while the device is known silent or refusing.
bool DeviceKnownSilent();
// Whether a read left unanswered, sent at the tick given (os::TickCount()),
// ends what it was part of (a page's load: the reads after it are not
// made): the device is known silent now (by the rule above, or by the probe
// it asked), the user stopped a wait since that tick, or nothing follows the
// device (nothing else could judge, so the time-out decides alone). A shorter
// read on a device the probe judges ends as timed out and nothing more: the
// reads after it are made, and the probe's silence would end their waits.
bool UnansweredEndsReading(uint64_t sentAt);
// Whether the device answered any exchange after the tick given
// (os::TickCount()).
bool DeviceAnsweredSince(uint64_t tick);

// The main window begins to follow the device: it is taken to answer until
// an exchange shows otherwise, and every exchange's end counts from now on.
void FollowDevice();
// The probe's verdict (a test plays it too): answered, or silent.
void NoteProbeOutcome(bool answered);
// The probe failed with that code and text: a time-out (VK_ERR_TIMEOUT)
// makes the device silent, any other failure one that refuses. The main
// window tells a time-out only when it counts (DeviceAnsweredSince).
void NoteProbeFailure(int code, const std::string& text);
// The engine's report of an exchange that got no answer (the rule above).
void NoteExchangeUnanswered(const snmpengine::UnansweredExchange& exchange);
// The device answered an exchange (whatever its status) at the tick given:
// a device known silent answers again at once, without waiting for the
// probe, unless the answer came before the silence was known (its
// completion was held while a wait ran, the wait the silence ended).
void NoteDeviceAnswered(uint64_t answeredAt);
// Called when an exchange makes a device that answered known silent, so
// that the main window's lamps and status line say so before its probe's
// own time-out, and its waits end; null: nobody.
void SetSilenceListener(std::function<void()> listener);
// Called when an answer makes a device known silent answer again (before the
// probe's own next answer); null: nobody.
void SetAnswerListener(std::function<void()> listener);
// Called when an exchange too short to tell went unanswered: the probe asks
// the device now. Null: nothing probes, and such an exchange decides alone.
void SetProbeListener(std::function<void()> listener);
// Back to "nothing known" (the main window goes away).
void ForgetDeviceLiveness();

// What is said of a device known silent, then what was therefore not done
// (e.g. "the settings were not read."): "The device does not answer: ...",
// or for a device that refuses "The device refuses the module's requests
// (<the probe's failure>): ...".
std::string DeviceSilenceText(const std::string& notDone);
