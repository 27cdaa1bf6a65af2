// The statuses a page's callback sees, in order, for the typical transfers.
// A resend reports its own status: the device's pace decides how many come
// (a busy machine makes a device late), so resends are judged apart, by what
// the device saw of them (resend_rules.h), and the rest in order.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>

#include "library/tftp/tftp_packet.h"
#include "tests/library/tftp/loop_passes.h"
#include "tests/library/tftp/resend_rules.h"
#include "tests/library/tftp/tftp_test_support.h"
#include "tests/support/arrival_stamps.h"

namespace {

using namespace tftptest;
using tftp::AckPacket;
using tftp::kAck;
using tftp::kData;
using tftp::kError;

constexpr int C = TFTP_CONNECTED, T = TFTP_TRANSFERRING, S = TFTP_SUCCESS, D = TFTP_DISCONNECTED;

// One wait of 3 s before scaling; three sends.
constexpr int kTimeout = 300;
constexpr int kSends = 3;

struct SequenceCase {
    const char* label;
    // Plays the device against the server on port.
    std::function<void(RawClient& device, uint16_t port, TempFolder& root)> play;
    // The statuses but for those of resends (a status with more than one
    // send of the packet).
    std::vector<int> statuses;
    int bytesTransferred;
    bool silent = false;  // the device never answers
};

void PrintTo(const SequenceCase& c, std::ostream* out) { *out << c.label; }

std::vector<int> WithoutResends(const StatusRecorder& recorder) {
    std::vector<int> statuses;
    for (const StatusRecorder::Report& report : recorder.Reports()) {
        if (report.status != T || report.sendCount <= 1) statuses.push_back(report.status);
    }
    return statuses;
}

int Resends(const StatusRecorder& recorder) {
    return static_cast<int>(recorder.Statuses().size() - WithoutResends(recorder).size());
}

// Each packet the device got with all its copies, in the order of the first.
std::vector<std::vector<Arrival>> Packets(const RawClient& device) {
    std::vector<std::vector<Arrival>> packets;
    std::map<std::string, size_t> index;
    for (const Arrival& arrival : device.Arrivals()) {
        auto [at, added] = index.emplace(arrival.datagram.data, packets.size());
        if (added) packets.emplace_back();
        packets[at->second].push_back(arrival);
    }
    return packets;
}

class TftpStatusSequenceTest : public ServerTest,
                               public ::testing::WithParamInterface<SequenceCase> {
protected:
    // A silent device's one packet: sent again on the session's times, from
    // its least first resend time on, and given up after its patience.
    void JudgeSilence(const RawClient& device, const std::vector<Arrival>& copies) {
        const SessionTimes times = TimesOf(kTimeout, kSends);
        const uint64_t request = device.Sends().front().at;
        ExpectResendsInTime(copies, times.leastFirstResend, times.patience, passes, request + times.patience);
        for (const StatusRecorder::Report& report : recorder.Reports()) {
            if (report.status != TFTP_ERR_TIMEOUT) continue;
            ExpectGaveUpInTime(report.at, request, copies.front().readAt, times.patience, passes);
        }
    }

    const support::ArrivalStampsOn stamps;
    LoopPasses passes;
};

TEST_P(TftpStatusSequenceTest, CallbackSeesEveryStatusInOrder) {
    ASSERT_TRUE(stamps.On());
    server->SetTimeout(kTimeout, kSends);
    RawClient device;
    GetParam().play(device, Port(), root);
    ASSERT_TRUE(RunUntil([&] { return recorder.Count(D) == 1; }));
    RunFor(20);  // nothing may follow status 0
    EXPECT_EQ(WithoutResends(recorder), GetParam().statuses);
    EXPECT_EQ(recorder.Last().bytesTransferred, GetParam().bytesTransferred);
    EXPECT_EQ(recorder.Last().requestSerial, 0);
    EXPECT_EQ(recorder.Last().clientPort, device.Port());
    // Every resend reached the device as a copy, none sooner than its time,
    // none once its answer had come.
    while (device.Receive(0)) {
    }
    const SessionTimes times = TimesOf(kTimeout, kSends);
    int copies = 0;
    for (const std::vector<Arrival>& packet : Packets(device)) {
        copies += static_cast<int>(packet.size()) - 1;
        ExpectNoEarlyResend(packet, times.leastFirstResend, times.patience);
        if (GetParam().silent) JudgeSilence(device, packet);
    }
    EXPECT_EQ(copies, Resends(recorder));
    for (bool write : {false, true}) ExpectNoCopyAfterItsAnswer(device, write);
}

void ReadOf1000Bytes(RawClient& device, uint16_t port, TempFolder& root) {
    WriteFile(root.File("f"), PatternBytes(1000));
    device.Send(ReadRequest("f"), port);
    uint16_t session = Expect(device, kData, 1).port;
    device.Send(AckPacket(1), session);
    EXPECT_EQ(PayloadOf(Expect(device, kData, 2)).size(), 488u);
    device.Send(AckPacket(2), session);
}

void WriteOf600Bytes(RawClient& device, uint16_t port, TempFolder&) {
    device.Send(WriteRequest("f"), port);
    uint16_t session = Expect(device, kAck, 0).port;
    device.Send(Data(1, PatternBytes(512)), session);
    Expect(device, kAck, 1);
    device.Send(Data(2, PatternBytes(88)), session);
    Expect(device, kAck, 2);
}

void ReadOfMissingFile(RawClient& device, uint16_t port, TempFolder&) {
    device.Send(ReadRequest("missing"), port);
    os::Datagram error = Expect(device, kError, 1);
    EXPECT_EQ(error.data, std::string("\0\5\0\1\0", 5));
}

void SilentReader(RawClient& device, uint16_t port, TempFolder& root) {
    WriteFile(root.File("f"), PatternBytes(1000));
    device.Send(ReadRequest("f"), port);
}

void SilentWriter(RawClient& device, uint16_t port, TempFolder&) {
    device.Send(WriteRequest("f"), port);
}

INSTANTIATE_TEST_SUITE_P(
    Transfers, TftpStatusSequenceTest,
    ::testing::Values(SequenceCase{"Read", ReadOf1000Bytes, {C, T, T, S, D}, 1000},
                      SequenceCase{"Write", WriteOf600Bytes, {C, T, T, S, D}, 600},
                      SequenceCase{"MissingFile", ReadOfMissingFile,
                                   {C, TFTP_ERR_FILE_NOT_FOUND, D}, 0},
                      // Sent at 0, 1, 3, 7, 15 and 31 s (each of them a
                      // status of its own); the session gives up at 60 s,
                      // its least patience (three 3-s waits would be 9 s).
                      SequenceCase{"ReadTimeOut", SilentReader, {C, T, TFTP_ERR_TIMEOUT, D}, 512, true},
                      SequenceCase{"WriteTimeOut", SilentWriter, {C, T, TFTP_ERR_TIMEOUT, D}, 0, true}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) {
        return std::string(info.param.label);
    });

}  // namespace
