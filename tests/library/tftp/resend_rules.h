#pragma once
// The rules a session's sends keep, judged from what the device saw (a
// RawClient's log: what came, by its arrival stamp and the tick it was read,
// and what the device sent, in the order the two happened) and from the
// passes of the loop (loop_passes.h), never from a window of wall-clock
// time: a busy machine makes a device answer late and a server act late,
// and a resend the device's lateness earned is no fault.
//
// Each check adds a failure for every packet that breaks it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/library/tftp/loop_passes.h"
#include "tests/library/tftp/tftp_test_support.h"

namespace tftptest {

using Arrival = RawClient::Arrival;

// A session's times for its device after the device clock, as a server of
// the tests sets them (timeout in units of 10 ms, the most sends).
struct SessionTimes {
    uint64_t wait;
    uint64_t patience;
    uint64_t leastFirstResend;  // the first resend time when the device's pace is not known
};
SessionTimes TimesOf(int timeout, int sends);

// The copies of packet the device got (its first send first).
std::vector<Arrival> CopiesOf(const RawClient& device, const std::string& packet);
// The first copy of the packet with that opcode and number (block or code).
std::optional<Arrival> FirstOf(const RawClient& device, uint16_t opcode, uint16_t number);
// What came after the device's send numbered `send` (0: its first).
std::vector<Arrival> ArrivalsAfter(const RawClient& device, size_t send);

// No packet goes again once its answer has come: no copy of a DATA block of
// a read (an ACK of a write) came after the device sent its ACK (the next
// DATA block).
void ExpectNoCopyAfterItsAnswer(const RawClient& device, bool write);

// Resends of a packet wait their time: each copy came no sooner than the
// resend time after the copy before, the first `leastFirst` after it and
// each further one twice the one before, at most the patience. (For a device
// that sends nothing that could shorten the session's resend time.)
void ExpectNoEarlyResend(const std::vector<Arrival>& copies, uint64_t leastFirst, uint64_t patience);

// Resends come in time: each copy came by the loop's first pass after the
// latest resend time after the copy before (the first `mostFirst`, each
// further one twice the one before, at most the patience). With giveUpFrom
// (the device never answered: the earliest tick the session may give up),
// no resend was due by a pass that ended before then and none came.
void ExpectResendsInTime(const std::vector<Arrival>& copies, uint64_t mostFirst, uint64_t patience,
                         const LoopPasses& passes, std::optional<uint64_t> giveUpFrom = std::nullopt);

// The session gave up (at `gaveUpAt`) once its patience had passed since the
// device's send that last moved a block (`progressSend`), and by the loop's
// first pass after the patience had passed since the device read the packet
// it then waited to be answered (`stalledRead`).
void ExpectGaveUpInTime(uint64_t gaveUpAt, uint64_t progressSend, uint64_t stalledRead, uint64_t patience,
                        const LoopPasses& passes);

// The first resend time the session may set from what the device showed
// of its pace: twice its answer time `answerMs` (at least the least first
// resend time, at most a wait).
uint64_t FirstResendFor(const SessionTimes& times, uint64_t answerMs);

}  // namespace tftptest
