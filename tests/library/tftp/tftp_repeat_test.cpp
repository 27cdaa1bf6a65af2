// What the server does with repeats: a device that keeps asking while its
// block is lost, one that asks for ever, copies doubled on the way, a final
// block repeated long after the transfer ended, and a block too long to be
// one.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "library/tftp/tftp_packet.h"
#include "platform/os/clock.h"
#include "tests/library/tftp/tftp_test_support.h"

namespace {

using namespace tftptest;
using tftp::AckPacket;
using tftp::kAck;
using tftp::kData;
using tftp::kError;

// One wait for the device: 3 s before scaling.
constexpr int kTimeout = 300;

class TftpRepeatTest : public ServerTest {
protected:
    TftpRepeatTest() { server->SetTimeout(kTimeout, 3); }

    static int WaitMs() { return os::DeviceTimeout(kTimeout * 10); }

    bool Finished() {
        return RunUntil([&] {
            return !recorder.Statuses().empty() && recorder.Statuses().back() == TFTP_DISCONNECTED;
        });
    }

    // Sends packet to port about every third of a wait until stop() holds or
    // boundMs pass; returns how many datagrams with opcode and number arrived
    // meanwhile.
    int RepeatUntil(RawClient& device, const std::string& packet, uint16_t port,
                    const std::function<bool(int arrived)>& stop, uint16_t opcode, uint16_t number,
                    int boundMs = 10000) {
        int arrived = 0;
        uint64_t end = os::TickCount() + static_cast<uint64_t>(boundMs);
        while (!stop(arrived) && os::TickCount() < end) {
            device.Send(packet, port);
            while (std::optional<os::Datagram> got = device.Receive(WaitMs() / 3)) {
                if (OpcodeOf(*got) == opcode && NumberOf(*got) == number) ++arrived;
                if (stop(arrived)) break;
            }
        }
        // What the server sent before the stop but a busy machine let the
        // loop see only with it (a last resend, then the session's end).
        while (std::optional<os::Datagram> got = device.Receive(1))
            if (OpcodeOf(*got) == opcode && NumberOf(*got) == number) ++arrived;
        return arrived;
    }
};

// DATA 2 keeps getting lost while the device repeats its ACK of block 1: the
// server sends DATA 2 again on its own time, sooner than a wait at first
// (1, 3 and 7 s after the first send), never on the repeated ACK.
TEST_F(TftpRepeatTest, ReaderStillAskingGetsTheBlockAgainOnTheServersTime) {
    std::string content = PatternBytes(1000);
    WriteFile(root.File("fw.bin"), content);
    RawClient device;
    device.Send(ReadRequest("fw.bin"), Port());
    uint16_t session = Expect(device, kData, 1).port;
    device.Send(AckPacket(1), session);
    os::Datagram second = Expect(device, kData, 2);  // as if lost
    // The device repeats its ACK more often than the server resends: five
    // copies at once, and one more each time it waits a third of the
    // server's wait in vain.
    for (int copy = 0; copy < 5; ++copy) device.Send(AckPacket(1), session);

    int resent = RepeatUntil(device, AckPacket(1), session,
                             [](int arrived) { return arrived >= 3; }, kData, 2);
    ASSERT_EQ(resent, 3) << "statuses: " << ::testing::PrintToString(recorder.Statuses());
    // Every copy that came was one of the server's own resends.
    EXPECT_EQ(recorder.Last().sendCount, resent + 1) << "DATA sent on a repeated ACK";
    EXPECT_EQ(recorder.Count(TFTP_ERR_TIMEOUT), 0);
    device.Send(AckPacket(2), session);
    EXPECT_TRUE(Finished());
    EXPECT_EQ(recorder.Count(TFTP_SUCCESS), 1);
    EXPECT_EQ(PayloadOf(second), content.substr(512));
}

// A device that repeats for ever without taking the next step: the session
// still ends once its patience is spent, and removes the upload.
class TftpEndlessRepeatTest : public TftpRepeatTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TftpEndlessRepeatTest, EndsWhenItsRetriesAreSpent) {
    bool write = GetParam();
    WriteFile(root.File("fw.bin"), PatternBytes(1000));
    RawClient device;
    device.Send(write ? WriteRequest("up.bin") : ReadRequest("fw.bin"), Port());
    uint16_t session = Expect(device, write ? kAck : kData, write ? 0 : 1).port;
    std::string step = write ? Data(1, PatternBytes(512)) : AckPacket(1);
    device.Send(step, session);
    Expect(device, write ? kAck : kData, write ? 1 : 2);
    // A write repeats its block (answered each time), a read the ACK of the
    // block before the one it waits for (never answered).
    std::string repeat = write ? step : AckPacket(1);
    int answers = RepeatUntil(device, repeat, session,
                              [&](int) { return recorder.Count(TFTP_ERR_TIMEOUT) == 1; },
                              write ? kAck : kData, write ? 1 : 2, 60000);
    EXPECT_EQ(recorder.Count(TFTP_ERR_TIMEOUT), 1)
        << "statuses: " << ::testing::PrintToString(recorder.Statuses());
    EXPECT_TRUE(Finished());
    if (!write) {
        // Only the server's own resends, none on a repeat: each gap twice the
        // one before, until it gives up at 60 s. The first gap is a second,
        // or twice the time the device took to answer block 1 if that is
        // longer (a busy machine's test may take more than half a second),
        // at most one wait: resends at 1, 3, 7, 15 and 31 s, or at 3, 9, 21
        // and 45 s.
        EXPECT_EQ(answers, recorder.Last().sendCount - 1);
        EXPECT_GE(answers, 4);
        EXPECT_LE(answers, 5);
    }
    EXPECT_EQ(root.Entries(), std::vector<std::string>{"fw.bin"});
}

INSTANTIATE_TEST_SUITE_P(Directions, TftpEndlessRepeatTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Write" : "Read");
                         });

// A packet doubled on the way arrives twice at once: answered once, so that a
// device that sends again on every answer does not double the transfer. The
// server judges a copy by when it arrived, not by when it read it: on a busy
// machine the loop may read the second copy long after it sent its answer to
// the first (readLate holds the loop that long before the server reads).
struct CopyCase {
    const char* label;
    bool write;
    bool doubledRequest;  // else the first DATA (write) or ACK (read) is doubled
    bool readLate = false;
};

// The machine is busy: the loop does not run for `milliseconds` (nothing is
// read meanwhile; what arrives waits in the sockets).
void HoldTheLoop(int milliseconds) {
    const uint64_t until = os::TickCount() + static_cast<uint64_t>(milliseconds);
    while (os::TickCount() < until) {
    }
}

void PrintTo(const CopyCase& c, std::ostream* out) { *out << c.label; }

class TftpCopyTest : public TftpRepeatTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(TftpCopyTest, IsAnsweredOnce) {
    const CopyCase& c = GetParam();
    std::string one = PatternBytes(512, 1), two = PatternBytes(20, 2);
    WriteFile(root.File("fw.bin"), one + two);
    RawClient device;
    std::string request = c.write ? WriteRequest("up.bin") : ReadRequest("fw.bin");
    device.Send(request, Port());
    if (c.doubledRequest) device.Send(request, Port());
    bool held = false;
    if (c.readLate) {
        // Once the answer to the first copy is out, the loop is held past the
        // least time after which a repeat is answered (short of a resend):
        // the second copy, which arrived before that answer, is read after it.
        recorder.cancelWhen = [&](const VkTFTPMsg& msg) {
            if (msg.status == TFTP_TRANSFERRING && !held) {
                held = true;
                HoldTheLoop(os::DeviceTimeout(_TFTPSession::kLeastRepeatMs) + 10);
            }
            return false;
        };
    }
    uint16_t session = Expect(device, c.write ? kAck : kData, c.write ? 0 : 1).port;
    EXPECT_EQ(held, c.readLate) << "the loop was held after the first answer";
    // Copies that come are the server's resends on its own time, no more.
    auto answeredOnce = [&] {
        int before = device.Copies();
        EXPECT_TRUE(device.NothingNewArrives(WaitMs() / 3));
        EXPECT_EQ(device.Copies() - before, recorder.Last().sendCount - 1)
            << "the copies the device got against the server's own resends: more is a copy answered";
    };
    if (c.doubledRequest) answeredOnce();
    std::string step = c.write ? Data(1, one) : AckPacket(1);
    device.Send(step, session);
    if (!c.doubledRequest) device.Send(step, session);
    Expect(device, c.write ? kAck : kData, c.write ? 1 : 2);
    answeredOnce();
    device.Send(c.write ? Data(2, two) : AckPacket(2), session);
    if (c.write) Expect(device, kAck, 2);
    ASSERT_TRUE(RunUntil([&] { return recorder.Count(TFTP_SUCCESS) == 1; }));
    EXPECT_EQ(recorder.Count(TFTP_CONNECTED), 1);
    if (c.write) {
        EXPECT_EQ(ReadFile(root.File("up.bin")), one + two);
    }
}

INSTANTIATE_TEST_SUITE_P(Copies, TftpCopyTest,
                         ::testing::Values(CopyCase{"WriteRequest", true, true},
                                           CopyCase{"ReadRequest", false, true},
                                           CopyCase{"WriteRequestReadLate", true, true, true},
                                           CopyCase{"ReadRequestReadLate", false, true, true},
                                           CopyCase{"DataOfAWrite", true, false},
                                           CopyCase{"AckOfARead", false, false}),
                         [](const ::testing::TestParamInfo<CopyCase>& info) {
                             return std::string(info.param.label);
                         });

// The final ACK was lost and the device repeats its last block long after the
// transfer ended, again and again: every repeat is acknowledged, and the
// finished session does not count as active meanwhile.
TEST_F(TftpRepeatTest, FinalBlockRepeatedLateIsAcknowledgedEachTime) {
    RawClient device;
    device.Send(WriteRequest("log.rd"), Port());
    uint16_t session = Expect(device, kAck, 0).port;
    std::string last = Data(1, "tail");
    device.Send(last, session);
    Expect(device, kAck, 1);
    ASSERT_TRUE(RunUntil([&] { return recorder.Count(TFTP_SUCCESS) == 1; }));
    for (int repeat = 0; repeat < 3; ++repeat) {
        RunFor(4 * WaitMs());  // past the block time-out times the sends
        EXPECT_EQ(server->ActiveSessionCount(), 0u);
        device.Send(last, session);
        Expect(device, kAck, 1);
    }
    EXPECT_TRUE(Finished());
    EXPECT_EQ(ReadFile(root.File("log.rd")), "tail");
    EXPECT_EQ(recorder.Count(TFTP_SUCCESS), 1);
    EXPECT_EQ(recorder.Count(TFTP_ERR_TIMEOUT), 0);
}

// A DATA packet longer than a block (none is agreed) is an illegal operation:
// ERROR 4, the upload ends and nothing of it is kept.
class TftpLongBlockTest : public TftpRepeatTest, public ::testing::WithParamInterface<uint16_t> {};

TEST_P(TftpLongBlockTest, EndsTheUploadWithIllegalOperation) {
    uint16_t longBlock = GetParam();
    WriteFile(root.File("cfg.dcf"), "previous configuration");
    RawClient device;
    device.Send(WriteRequest("cfg.dcf"), Port());
    uint16_t session = Expect(device, kAck, 0).port;
    for (uint16_t block = 1; block < longBlock; ++block) {
        device.Send(Data(block, PatternBytes(512, block)), session);
        Expect(device, kAck, block);
    }
    device.Send(Data(longBlock, PatternBytes(1400)), session);
    os::Datagram error = Expect(device, kError, 4);
    EXPECT_NE(error.data.find("512"), std::string::npos);
    EXPECT_TRUE(Finished());
    EXPECT_EQ(recorder.Count(TFTP_ERR_BAD_OPERATION), 1);
    EXPECT_EQ(recorder.Count(TFTP_SUCCESS), 0);
    EXPECT_TRUE(device.NothingArrives(50));
    EXPECT_EQ(ReadFile(root.File("cfg.dcf")), "previous configuration");
    EXPECT_EQ(root.Entries(), std::vector<std::string>{"cfg.dcf"});
}

INSTANTIATE_TEST_SUITE_P(Blocks, TftpLongBlockTest, ::testing::Values(1, 3),
                         [](const ::testing::TestParamInfo<uint16_t>& info) {
                             return "Block" + std::to_string(info.param);
                         });

}  // namespace
