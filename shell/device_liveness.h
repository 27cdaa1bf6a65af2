#pragma once
// What the module knows of the device's liveness, for the reads that would
// otherwise wait out their whole time-out against a device that does not
// answer. The main window's probe (every 2 s) reports each outcome; a read
// that got no answer at all reports that too, so that a device that fell
// silent between two probes costs one time-out, not one per read. Until a
// probe has run (no main window, as in the page tests) nothing is known and
// every read is made. While something is known, every exchange of the
// module that gets no answer (read, write or walk, synchronous or not: the
// SNMP engine reports it) makes the device known silent at once.
//
// A probe may also fail with an answer: the device refuses the module's
// requests (a wrong SNMPv3 pass phrase: an authentication failure). Nothing
// it is asked can succeed then either, so it counts as known silent too, but
// what pages say names the refusal and its text, not silence.
//
//   if (DeviceKnownSilent()) ... skip the read, say DeviceSilenceText("the settings were not read.")
//   NoteReadTimedOut();          // a read got no answer

#include <cstdint>
#include <functional>
#include <string>

// True while the last probe failed, or a read timed out after the last
// answered probe.
bool DeviceKnownSilent();

// The probe's outcome: answered or not (a time-out).
void NoteProbeOutcome(bool answered);
// The probe failed with that code and text: a time-out (VK_ERR_TIMEOUT)
// makes the device silent, any other failure one that refuses.
void NoteProbeFailure(int code, const std::string& text);
// An exchange got no answer at all; counts only once a probe has run.
void NoteReadTimedOut();
// The engine's report of an exchange handed to it at sentAt (os::TickCount())
// that got no answer: it makes the device silent unless the device answered
// anything since that exchange was sent (a command's late time-out says
// nothing of a device that is back).
void NoteExchangeUnanswered(uint64_t sentAt);
// The device answered an exchange (whatever its status) at the tick given:
// a device known silent answers again at once, without waiting for the
// probe, unless the answer came before the silence was known (its
// completion was held while a wait ran, the wait the silence ended).
void NoteDeviceAnswered(uint64_t answeredAt);
// Called when an exchange's silence (NoteReadTimedOut) makes a device that
// answered known silent, so that the main window's lamps and status line
// say so before its probe's own time-out; null: nobody.
void SetSilenceListener(std::function<void()> listener);
// Called when an answer makes a device known silent answer again (before the
// probe's own next answer); null: nobody.
void SetAnswerListener(std::function<void()> listener);
// Back to "nothing known" (the main window goes away).
void ForgetDeviceLiveness();

// What is said of a device known silent, then what was therefore not done
// (e.g. "the settings were not read."): "The device does not answer: ...",
// or for a device that refuses "The device refuses the module's requests
// (<the probe's failure>): ...".
std::string DeviceSilenceText(const std::string& notDone);
