/*
 * Checks the timing of the server's resends as seen by a raw device. TimesOf derives a session's
 * wait, patience and least first resend from its timeout option. The Expect functions hold each
 * copy's stamps against a schedule that doubles per resend up to the patience. Early resends are
 * judged by arrival stamps plus the least schedule. Late ones are judged by LoopPasses, the end of
 * the first loop pass after the due time, rather than by wall clock.
 */
#include "tests/library/tftp/resend_rules.h"

#include <algorithm>

#include "library/tftp/tftp_packet.h"
#include "library/tftp/tftp_session.h"
#include "platform/os/clock.h"

namespace tftptest {

namespace {

// The latest resend time of copy `copy` (1: the first resend) from the first.
uint64_t NthResendTime(uint64_t first, size_t copy, uint64_t patience) {
    uint64_t time = first;
    // The interval doubles per further copy, capped by patience: first 100 and patience 350 give
    // 100, 200 and 350 for copies 1, 2 and 3.
    for (size_t n = 1; n < copy && time < patience; ++n) time *= 2;
    return std::min(time, patience);
}

std::string Described(const Arrival& arrival) {
    return "opcode " + std::to_string(OpcodeOf(arrival.datagram)) + " number " +
           std::to_string(NumberOf(arrival.datagram)) + " arrived at " + std::to_string(arrival.datagram.arrivedAt) +
           ", read at " + std::to_string(arrival.readAt);
}

}  // namespace

SessionTimes TimesOf(int timeout, int sends) {
    const uint64_t wait = static_cast<uint64_t>(os::DeviceTimeout(timeout * 10));
    const uint64_t least = static_cast<uint64_t>(os::DeviceTimeout(_TFTPSession::kLeastPatienceMs));
    const uint64_t first = static_cast<uint64_t>(os::DeviceTimeout(_TFTPSession::kFirstResendMs));
    // Patience is the wait times the sends, never below the least patience: wait 1000, 3 sends and
    // least 5000 give 5000. The first resend never exceeds the wait.
    return {wait, std::max(wait * static_cast<uint64_t>(sends), least), std::min(first, wait)};
}

uint64_t FirstResendFor(const SessionTimes& times, uint64_t answerMs) {
    // A measured answer time doubles into the first resend, kept between the least and the wait:
    // answer 30, least 50 and wait 1000 give 60.
    return std::min(times.wait, std::max(times.leastFirstResend, 2 * answerMs));
}

std::vector<Arrival> CopiesOf(const RawClient& device, const std::string& packet) {
    std::vector<Arrival> copies;
    for (const Arrival& arrival : device.Arrivals()) {
        // Copies are matched on the whole datagram, so only byte-identical resends count.
        if (arrival.datagram.data == packet) copies.push_back(arrival);
    }
    return copies;
}

std::optional<Arrival> FirstOf(const RawClient& device, uint16_t opcode, uint16_t number) {
    for (const Arrival& arrival : device.Arrivals()) {
        if (OpcodeOf(arrival.datagram) == opcode && NumberOf(arrival.datagram) == number) return arrival;
    }
    return std::nullopt;
}

std::vector<Arrival> ArrivalsAfter(const RawClient& device, size_t send) {
    std::vector<Arrival> after;
    for (const Arrival& arrival : device.Arrivals()) {
        // An arrival with more device sends before it than `send` was read after that send.
        if (arrival.sendsBefore > send) after.push_back(arrival);
    }
    return after;
}

void ExpectNoCopyAfterItsAnswer(const RawClient& device, bool write) {
    const uint16_t sent = write ? tftp::kAck : tftp::kData;
    for (const Arrival& first : device.Arrivals()) {
        if (OpcodeOf(first.datagram) != sent) continue;
        const uint16_t block = NumberOf(first.datagram);
        // In a write the device answers ACK 4 with DATA 5; in a read it answers DATA 4 with ACK 4.
        const uint16_t answered = write ? static_cast<uint16_t>(block + 1) : block;
        const uint16_t answerOpcode = write ? tftp::kData : tftp::kAck;
        const std::vector<RawClient::Sent>& sends = device.Sends();
        for (size_t send = first.sendsBefore; send < sends.size(); ++send) {
            const std::string& packet = sends[send].packet;
            if (tftp::NumberAt(packet, 0) != answerOpcode || tftp::NumberAt(packet, 2) != answered) continue;
            for (const Arrival& later : ArrivalsAfter(device, send)) {
                EXPECT_NE(later.datagram.data, first.datagram.data)
                    << "sent again after its answer: " << Described(later);
            }
            // Only the first send answering the packet matters, and every later arrival of the
            // same bytes fails the check.
            break;
        }
    }
}

void ExpectNoEarlyResend(const std::vector<Arrival>& copies, uint64_t leastFirst, uint64_t patience) {
    for (size_t copy = 1; copy < copies.size(); ++copy) {
        // The session's resend time runs from after its send, which the
        // copy's stamp never follows; it is read no sooner than it is sent.
        const uint64_t earliest = copies[copy - 1].datagram.arrivedAt + NthResendTime(leastFirst, copy, patience);
        EXPECT_GE(copies[copy].readAt, earliest) << "copy " << copy << " too soon: " << Described(copies[copy]);
    }
}

void ExpectResendsInTime(const std::vector<Arrival>& copies, uint64_t mostFirst, uint64_t patience,
                         const LoopPasses& passes, std::optional<uint64_t> giveUpFrom) {
    // The loop runs one past the last copy, to judge the copy that never came.
    for (size_t copy = 1; copy <= copies.size(); ++copy) {
        // The resend time runs from before the device read the copy before.
        const uint64_t due = copies[copy - 1].readAt + NthResendTime(mostFirst, copy, patience);
        // No such pass: the loop never ran past its time, so it is not late.
        const std::optional<uint64_t> by = passes.ServerTickedBy(due);
        if (!by) continue;
        if (copy < copies.size()) {
            EXPECT_LE(copies[copy].datagram.arrivedAt, *by)
                << "copy " << copy << " late: due by " << due << ", " << Described(copies[copy]);
        } else if (giveUpFrom) {
            // A missing next copy is accepted only when the pass by which it was due ended no
            // earlier than the point the session could give up from.
            EXPECT_GE(*by, *giveUpFrom) << "copy " << copy << " was due by " << due << " and never came";
        }
    }
}

void ExpectGaveUpInTime(uint64_t gaveUpAt, uint64_t progressSend, uint64_t stalledRead, uint64_t patience,
                        const LoopPasses& passes) {
    // Giving up must wait the full patience after the last send that made progress, and must come
    // by the end of the first pass after the stalled read plus patience.
    EXPECT_GE(gaveUpAt, progressSend + patience) << "gave up before its patience";
    const std::optional<uint64_t> by = passes.ServerTickedBy(stalledRead + patience);
    if (!by) return;  // the loop never ran past the patience
    EXPECT_LE(gaveUpAt, *by) << "gave up late: its patience passed by " << stalledRead + patience;
}

}  // namespace tftptest
