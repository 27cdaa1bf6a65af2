// A scripted device that loses, doubles, reorders or repeats given packets:
// every session makes progress, finishes, or times out once its patience is
// spent, whatever the device sends; a lost packet is sent again on the
// session's resend times, the first well before a whole wait; no packet goes
// again once its answer has come; Stop ends a stalled session after its one
// wait; an answer a busy loop did not read in time still counts. Times are
// judged from what the device saw and the loop's passes (resend_rules.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "library/tftp/tftp_packet.h"
#include "library/tftp/tftp_session.h"
#include "platform/os/clock.h"
#include "tests/library/tftp/loop_passes.h"
#include "tests/library/tftp/resend_rules.h"
#include "tests/library/tftp/tftp_test_support.h"
#include "tests/support/arrival_stamps.h"

namespace {

using namespace tftptest;
using tftp::AckPacket;
using tftp::kAck;
using tftp::kData;

// One wait for the device: 10 s before scaling; three sends.
constexpr int kTimeout = 1000;
constexpr int kSends = 3;

// How long a session waits for a new block before it gives up: its sends
// times the wait, at least its least patience.
uint64_t PatienceMs() { return TimesOf(kTimeout, kSends).patience; }

// A bound against a session that never ends: far past its patience.
constexpr int kHungMs = 60000;

// When the recorder first saw status.
uint64_t ReportedAt(const StatusRecorder& recorder, int status) {
    for (const StatusRecorder::Report& report : recorder.Reports()) {
        if (report.status == status) return report.at;
    }
    ADD_FAILURE() << "status " << status << " never reported";
    return 0;
}

// What the device sends every second while the packet it waits for is lost.
enum class Ask { Nothing, OldAck, Request, SameBlock };

struct PeerCase {
    const char* label;
    bool write;
    size_t size;
    // The block whose packet from the server (DATA of a read, ACK of a
    // write) the device loses, and how many of its copies (INT_MAX: all).
    uint16_t lostBlock;
    int lost;
    Ask ask;
    bool succeeds;  // else the session times out
    bool doubled = false;     // every packet of the device's sent twice
    bool oldAckFirst = false;  // every ACK of a read preceded by the one before
};

void PrintTo(const PeerCase& c, std::ostream* out) { *out << c.label; }

class TftpScriptedPeerTest : public ServerTest, public ::testing::WithParamInterface<PeerCase> {
protected:
    TftpScriptedPeerTest() { server->SetTimeout(kTimeout, kSends); }

    bool Ended() const {
        return recorder.Count(TFTP_SUCCESS) + recorder.Count(TFTP_ERR_TIMEOUT) > 0;
    }

    void Send(const std::string& packet) {
        int copies = GetParam().doubled ? 2 : 1;
        for (int copy = 0; copy < copies; ++copy) device.Send(packet, session);
    }

    // The device's answer to a packet of the server's it did not lose.
    void Answer(const os::Datagram& got) {
        const PeerCase& c = GetParam();
        uint16_t block = NumberOf(got);
        if (c.write) {
            size_t next = static_cast<size_t>(block) * 512;
            if (OpcodeOf(got) == kAck && next <= c.size) {
                size_t size = std::min<size_t>(512, c.size - next);
                Send(Data(static_cast<uint16_t>(block + 1), content.substr(next, size)));
            }
            return;
        }
        if (OpcodeOf(got) != kData) return;
        if (block == static_cast<uint16_t>(received.size() / 512 + 1)) received += PayloadOf(got);
        if (c.oldAckFirst && block > 1) Send(AckPacket(static_cast<uint16_t>(block - 1)));
        Send(AckPacket(block));
    }

    std::string AskPacket() const {
        const PeerCase& c = GetParam();
        switch (c.ask) {
        case Ask::Nothing: return std::string();
        case Ask::OldAck: return AckPacket(static_cast<uint16_t>(c.lostBlock - 1));
        case Ask::Request: return ReadRequest("file.bin");
        case Ask::SameBlock: {
            size_t at = static_cast<size_t>(c.lostBlock - 1) * 512;
            return Data(c.lostBlock, content.substr(at, std::min<size_t>(512, c.size - at)));
        }
        }
        return std::string();
    }

    // Plays the device until the session succeeds or times out (or a bound
    // far past its retries passes).
    void Play() {
        const PeerCase& c = GetParam();
        content = PatternBytes(c.size, 5);
        if (!c.write) WriteFile(root.File("file.bin"), content);
        device.Send(c.write ? WriteRequest("file.bin") : ReadRequest("file.bin"), Port());
        int askMs = os::DeviceTimeout(1000);
        uint64_t bound = os::TickCount() + kHungMs;
        uint64_t nextAsk = 0;
        int lost = 0;
        while (!Ended() && os::TickCount() < bound) {
            if (std::optional<os::Datagram> got = device.Receive(askMs / 4)) {
                session = got->port;
                bool losable = OpcodeOf(*got) == (c.write ? kAck : kData) &&
                               NumberOf(*got) == c.lostBlock;
                if (losable && lost < c.lost) {
                    if (lost++ == 0) progressSend = device.Sends().back().at;
                    continue;
                }
                Answer(*got);
            }
            std::string ask = AskPacket();
            if (lost > 0 && !ask.empty() && os::TickCount() >= nextAsk) {
                device.Send(ask, c.ask == Ask::Request ? Port() : session);
                nextAsk = os::TickCount() + static_cast<uint64_t>(askMs);
            }
        }
        RunUntil([&] { return recorder.Count(TFTP_DISCONNECTED) > 0; });
    }

    const support::ArrivalStampsOn stamps;
    LoopPasses passes;
    RawClient device;
    uint16_t session = 0;
    std::string content;
    std::string received;
    // The device's send that moved the last block before the first loss.
    uint64_t progressSend = 0;
};

TEST_P(TftpScriptedPeerTest, EndsWithinItsRetries) {
    const PeerCase& c = GetParam();
    ASSERT_TRUE(stamps.On());
    Play();
    ASSERT_TRUE(Ended()) << "statuses: " << ::testing::PrintToString(recorder.Statuses());
    const std::optional<Arrival> stalled = FirstOf(device, c.write ? kAck : kData, c.lostBlock);
    ASSERT_TRUE(stalled.has_value());
    ExpectNoCopyAfterItsAnswer(device, c.write);
    const SessionTimes times = TimesOf(kTimeout, kSends);
    // While the device asks nothing the session answers, every copy of the
    // lost packet is a resend on the session's own time. Its first resend
    // time is twice the device's answer time, which the session measured
    // before the packet was read.
    const bool onlyResends = c.ask == Ask::Nothing || c.ask == Ask::OldAck;
    const std::vector<Arrival> copies = CopiesOf(device, stalled->datagram.data);
    const uint64_t mostFirst = FirstResendFor(times, stalled->readAt - device.Sends().front().at);
    if (!c.succeeds) {
        // Never acknowledged: the patience is spent, and no later.
        EXPECT_EQ(recorder.Count(TFTP_ERR_TIMEOUT), 1);
        ExpectGaveUpInTime(ReportedAt(recorder, TFTP_ERR_TIMEOUT), progressSend, stalled->readAt, times.patience,
                           passes);
        if (onlyResends) ExpectResendsInTime(copies, mostFirst, times.patience, passes, progressSend + times.patience);
        return;
    }
    // The lost packet is sent again in time (or a write lost only its final
    // ACK), and the file arrives.
    EXPECT_EQ(recorder.Count(TFTP_SUCCESS), 1)
        << "statuses: " << ::testing::PrintToString(recorder.Statuses());
    if (onlyResends) ExpectResendsInTime(copies, mostFirst, times.patience, passes);
    if (c.write) {
        EXPECT_EQ(ReadFile(root.File("file.bin")), content);
    } else {
        EXPECT_EQ(received, content);
    }
}

constexpr int kAll = INT_MAX;

// A read whose final ACK never comes times out: the server cannot tell a
// device that has every byte from one that went away.
const PeerCase kPeers[] = {
    // DATA 3 never arrives, and the device sends its ACK of block 2 every second.
    {"OldAckEverySecond", false, 2000, 3, kAll, Ask::OldAck, false},
    {"RequestEverySecond", false, 2000, 1, kAll, Ask::Request, false},
    {"FinalAckLost", false, 513, 2, kAll, Ask::Nothing, false},
    {"FinalDataLostThenOldAck", false, 513, 2, kAll, Ask::OldAck, false},
    {"EmptyFileFinalAckLost", false, 0, 1, kAll, Ask::Nothing, false},
    {"WriterRepeatsItsBlock", true, 2000, 2, kAll, Ask::SameBlock, false},
    {"WriterLosesEveryAckOfItsLastBlock", true, 700, 2, kAll, Ask::SameBlock, true},
    {"DataLostTwice", false, 2000, 2, 2, Ask::Nothing, true},
    {"DataLostTwiceDoubledAcks", false, 2000, 2, 2, Ask::Nothing, true, true},
    {"DataLostOnceReorderedAcks", false, 2000, 2, 1, Ask::OldAck, true, false, true},
    {"AckOfAWriteLostTwice", true, 2000, 1, 2, Ask::Nothing, true},
    {"AckOfAWriteLostOnceDoubledData", true, 2000, 2, 1, Ask::Nothing, true, true},
};

INSTANTIATE_TEST_SUITE_P(Peers, TftpScriptedPeerTest, ::testing::ValuesIn(kPeers),
                         [](const auto& info) { return std::string(info.param.label); });

// A device that takes 1.5 s to answer each block (longer than the first
// resend time) and answers every copy: once it has answered both sends of
// the first block, the server waits twice its time before it sends again, so
// a block after the first goes again only when the device took longer than
// twice the time it took to answer the block before (as a busy machine may
// make it), and never once its answer has come.
TEST_F(ServerTest, SlowDeviceGetsEveryBlockAfterTheFirstOnce) {
    const support::ArrivalStampsOn stamps;
    ASSERT_TRUE(stamps.On());
    server->SetTimeout(kTimeout, kSends);
    const int blocks = 6;
    std::string content = PatternBytes(blocks * 512 - 100);
    WriteFile(root.File("fw.bin"), content);
    RawClient device;
    device.Send(ReadRequest("fw.bin"), Port());
    std::string received;
    uint16_t expected = 1;
    while (expected <= blocks) {
        std::optional<os::Datagram> got = device.Receive();
        ASSERT_TRUE(got.has_value()) << "statuses: " << ::testing::PrintToString(recorder.Statuses());
        if (OpcodeOf(*got) != kData || NumberOf(*got) != expected) {
            device.Send(AckPacket(NumberOf(*got)), got->port);  // a resend, answered too
            continue;
        }
        received += PayloadOf(*got);
        RunFor(os::DeviceTimeout(1500));  // the device's time to answer
        device.Send(AckPacket(expected++), got->port);
    }
    ASSERT_TRUE(RunUntil([&] { return recorder.Count(TFTP_SUCCESS) == 1; }));
    EXPECT_EQ(received, content);
    ExpectNoCopyAfterItsAnswer(device, false);
    const SessionTimes times = TimesOf(kTimeout, kSends);
    for (uint16_t block = 1; block < blocks; ++block) {
        // The device's time to answer the block: from reading its first
        // copy to sending its ACK (the server measured at least that).
        const std::optional<Arrival> sent = FirstOf(device, kData, block);
        const std::optional<Arrival> next = FirstOf(device, kData, static_cast<uint16_t>(block + 1));
        ASSERT_TRUE(sent && next);
        const auto& sends = device.Sends();
        const auto ack = std::find_if(sends.begin() + static_cast<std::ptrdiff_t>(sent->sendsBefore), sends.end(),
                                      [&](const RawClient::Sent& s) { return s.packet == AckPacket(block); });
        ASSERT_NE(ack, sends.end());
        // The next block went after that ACK, and again no sooner than the
        // resend time the session set from it.
        const std::vector<Arrival> copies = CopiesOf(device, next->datagram.data);
        if (copies.size() < 2) continue;
        EXPECT_GE(copies[1].readAt, ack->at + FirstResendFor(times, ack->at - sent->readAt))
            << "block " << block + 1 << " sent again sooner than twice the device's time";
    }
}

// A device that keeps asking while the server's wait outlasts Stop's: Stop
// ends the session as timed out after its one wait, and deleting the server
// afterwards waits for nothing more.
TEST_F(ServerTest, StopEndsAStalledSessionAfterItsOneWait) {
    server->SetTimeout(100000, 3);  // waits far longer than Stop's
    WriteFile(root.File("fw.bin"), PatternBytes(2000));
    RawClient device;
    device.Send(ReadRequest("fw.bin"), Port());
    uint16_t session = Expect(device, kData, 1).port;
    device.Send(AckPacket(1), session);
    Expect(device, kData, 2);
    device.Send(AckPacket(1), session);  // an old ACK: DATA 2 was lost

    server->Stop();
    EXPECT_EQ(server->SessionCount(), 0u);
    ASSERT_GE(recorder.Statuses().size(), 2u);
    EXPECT_EQ(recorder.Count(TFTP_ERR_TIMEOUT), 1);
    EXPECT_EQ(recorder.Statuses().back(), TFTP_DISCONNECTED);

    size_t reported = recorder.Statuses().size();
    uint64_t before = os::TickCount();
    server.reset();
    EXPECT_LT(os::TickCount() - before, static_cast<uint64_t>(os::Scaled(VkTFTPServer::kStopWaitMs)));
    EXPECT_EQ(recorder.Statuses().size(), reported);
}

// The device answers DATA 1 at once, but the server's loop does not run (a
// busy machine) until the session has waited out its patience. At the server's
// next tick a new ACK that came in time carries the transfer on; an old ACK
// keeps no stalled session alive.
struct UnreadAnswerCase {
    const char* label;
    uint16_t ackedBlock;
    bool carriesOn;
};

void PrintTo(const UnreadAnswerCase& c, std::ostream* out) { *out << c.label; }

class TftpUnreadAnswerTest : public ServerTest, public ::testing::WithParamInterface<UnreadAnswerCase> {};

TEST_P(TftpUnreadAnswerTest, IsTakenBeforeTheSessionIsJudgedStalled) {
    const UnreadAnswerCase& c = GetParam();
    server->SetTimeout(kTimeout, kSends);
    WriteFile(root.File("fw.bin"), PatternBytes(1300));
    RawClient device;
    device.Send(ReadRequest("fw.bin"), Port());
    uint16_t session = Expect(device, kData, 1).port;
    device.Send(AckPacket(c.ackedBlock), session);
    std::this_thread::sleep_for(std::chrono::milliseconds(PatienceMs() + 100));

    server->TimerTick();
    EXPECT_EQ(recorder.Count(TFTP_ERR_TIMEOUT), c.carriesOn ? 0 : 1)
        << "statuses: " << ::testing::PrintToString(recorder.Statuses());
    if (!c.carriesOn) return;
    uint16_t next = Expect(device, kData, 2).port;
    ASSERT_EQ(next, session);
    device.Send(AckPacket(2), session);
    Expect(device, kData, 3);
    device.Send(AckPacket(3), session);
    EXPECT_TRUE(RunUntil([&] { return recorder.Count(TFTP_SUCCESS) == 1; }))
        << "statuses: " << ::testing::PrintToString(recorder.Statuses());
}

const UnreadAnswerCase kUnreadAnswers[] = {
    {"AckOfTheBlockSent", 1, true},
    {"OldAck", 0, false},
};

INSTANTIATE_TEST_SUITE_P(Answers, TftpUnreadAnswerTest, ::testing::ValuesIn(kUnreadAnswers),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
