// The device's side played packet by packet: what the server does with
// strangers, out-of-order blocks, lost ACKs, names outside its folder,
// aborted uploads, floods of requests, cancel and junk on its port.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <ostream>

#include "library/tftp/tftp_packet.h"
#include "tests/library/tftp/resend_rules.h"
#include "tests/library/tftp/tftp_test_support.h"

namespace {

using namespace tftptest;
using tftp::AckPacket;
using tftp::kAck;
using tftp::kData;
using tftp::kError;

// Finished turns the loop until the last recorded status is TFTP_DISCONNECTED and returns false if
// RunUntil's bound passes first.
class TftpFaultTest : public ServerTest {
protected:
    bool Finished() {
        return RunUntil([&] {
            return !recorder.Statuses().empty() && recorder.Statuses().back() == TFTP_DISCONNECTED;
        });
    }
};

// 1000 bytes go as a full 512-byte block and a 488-byte one. A packet to the session's port from
// another port gets ERROR 5 from that same port and neither advances nor ends the device's
// transfer.
TEST_F(TftpFaultTest, StrangerGetsUnknownTransferIdAndChangesNothing) {
    std::string content = PatternBytes(1000);
    WriteFile(root.File("fw.bin"), content);
    RawClient device;
    RawClient stranger;
    device.Send(ReadRequest("fw.bin"), Port());
    os::Datagram first = Expect(device, kData, 1);

    // The stranger's ACK 1 would move the session to block 2 if the session did not check who sent
    // it.
    stranger.Send(AckPacket(1), first.port);
    os::Datagram refusal = Expect(stranger, kError, 5);
    EXPECT_EQ(refusal.port, first.port);
    EXPECT_NE(refusal.data.find("Unknown transfer ID"), std::string::npos);
    // No DATA 2 reached the device because of the stranger's ACK.
    EXPECT_TRUE(device.NothingNewArrives());

    device.Send(AckPacket(1), first.port);
    os::Datagram second = Expect(device, kData, 2);
    EXPECT_EQ(PayloadOf(first) + PayloadOf(second), content);
    device.Send(AckPacket(2), first.port);
    EXPECT_TRUE(Finished());
    EXPECT_EQ(recorder.Count(TFTP_SUCCESS), 1);
    // The stranger gets its single ERROR and nothing more.
    EXPECT_TRUE(stranger.NothingArrives(50));
}

// A stranger's DATA 1 is refused; the device's own DATA 1, sent next, is the one written.
TEST_F(TftpFaultTest, StrangerDataIsNotWritten) {
    RawClient device;
    RawClient stranger;
    device.Send(WriteRequest("up.bin"), Port());
    os::Datagram ack = Expect(device, kAck, 0);
    stranger.Send(Data(1, "intruder"), ack.port);
    Expect(stranger, kError, 5);
    EXPECT_TRUE(device.NothingNewArrives());
    device.Send(Data(1, "device"), ack.port);
    Expect(device, kAck, 1);
    EXPECT_TRUE(Finished());
    EXPECT_EQ(ReadFile(root.File("up.bin")), "device");
}

// Block 3 sent before block 2 gets no ACK and is not kept; sent again in turn, it completes the
// file. Its 100 bytes, fewer than 512, end the transfer.
TEST_F(TftpFaultTest, SkippedDataBlockIsNotAcceptedOrWritten) {
    std::string one = PatternBytes(512, 1);
    std::string two = PatternBytes(512, 2);
    std::string three = PatternBytes(100, 3);
    RawClient device;
    device.Send(WriteRequest("cfg.dcf"), Port());
    uint16_t session = Expect(device, kAck, 0).port;
    device.Send(Data(1, one), session);
    Expect(device, kAck, 1);
    device.Send(Data(3, three), session);
    EXPECT_TRUE(device.NothingNewArrives());
    device.Send(Data(2, two), session);
    Expect(device, kAck, 2);
    device.Send(Data(3, three), session);
    Expect(device, kAck, 3);
    EXPECT_TRUE(Finished());
    EXPECT_EQ(recorder.Count(TFTP_SUCCESS), 1);
    EXPECT_EQ(ReadFile(root.File("cfg.dcf")), one + two + three);
}

// 1500 bytes make blocks of 512, 512 and 476. An ACK for block 2 while only block 1 is out sends
// nothing; the real ACK 1 then brings block 2.
TEST_F(TftpFaultTest, AckForABlockNeverSentIsIgnored) {
    std::string content = PatternBytes(1500);
    WriteFile(root.File("fw.bin"), content);
    RawClient device;
    device.Send(ReadRequest("fw.bin"), Port());
    os::Datagram first = Expect(device, kData, 1);
    device.Send(AckPacket(2), first.port);
    EXPECT_TRUE(device.NothingNewArrives());
    device.Send(AckPacket(1), first.port);
    os::Datagram second = Expect(device, kData, 2);
    // Block 2 holds bytes 512 to 1023.
    EXPECT_EQ(PayloadOf(second), content.substr(512, 512));
}

TEST_F(TftpFaultTest, RepeatedDataIsAcknowledgedAgainAlsoAfterTheLastBlock) {
    std::string one = PatternBytes(512, 1), two = PatternBytes(7, 2);
    RawClient device;
    device.Send(WriteRequest("log.rd"), Port());
    uint16_t session = Expect(device, kAck, 0).port;
    device.Send(Data(1, one), session);
    Expect(device, kAck, 1);
    WaitBeforeRepeat();
    device.Send(Data(1, one), session);  // as if ACK 1 was lost
    Expect(device, kAck, 1);
    device.Send(Data(2, two), session);
    Expect(device, kAck, 2);
    // The 7-byte block is the last, so the session reports success here; the repeat below reaches
    // a session that has already finished.
    ASSERT_TRUE(RunUntil([&] { return recorder.Count(TFTP_SUCCESS) == 1; }));
    WaitBeforeRepeat();
    device.Send(Data(2, two), session);  // as if the final ACK was lost
    Expect(device, kAck, 2);
    EXPECT_TRUE(Finished());
    EXPECT_EQ(ReadFile(root.File("log.rd")), one + two);
    // Answering the repeated block must not end the session as timed out.
    EXPECT_EQ(recorder.Count(TFTP_ERR_TIMEOUT), 0);
}

// A name that must not reach past the served folder.
struct NameCase {
    // Used as the test name's suffix.
    const char* label;
    // Sent as the file name of the request.
    std::string name;
};

// Shows the requested name, quoted, where the test prints its parameter.
void PrintTo(const NameCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }

class TftpNameTest : public TftpFaultTest, public ::testing::WithParamInterface<NameCase> {
protected:
    // Layout: <root>/outside.txt, <root>/served-old/secret.txt (a sibling
    // whose name begins as the served folder's), <root>/served/{a/b, sub/,
    // link -> ../outside.txt, old -> ../served-old/secret.txt}
    void SetUp() override {
        // The fixture's server already listens on root; the served folder is made inside root so
        // that outside.txt and served-old lie just beyond it.
        served = root.File("served");
        ASSERT_EQ(::mkdir(served.c_str(), 0755), 0);
        ASSERT_EQ(::mkdir((served + "/a").c_str(), 0755), 0);
        ASSERT_EQ(::mkdir((served + "/sub").c_str(), 0755), 0);
        ASSERT_EQ(::mkdir(root.File("served-old").c_str(), 0755), 0);
        WriteFile(served + "/a/b", "inner");
        WriteFile(root.File("outside.txt"), "outside");
        WriteFile(root.File("served-old/secret.txt"), "secret");
        ASSERT_EQ(::symlink("../outside.txt", (served + "/link").c_str()), 0);
        ASSERT_EQ(::symlink("../served-old/secret.txt", (served + "/old").c_str()), 0);
        server->Start(served, 0);  // listening already: only the root moves
    }

    // Sends one request and expects ERROR with errorCode, exactly the statuses connected, status
    // and disconnected, and every file outside and inside the served folder as it was.
    void ExpectRefused(const std::string& request, uint16_t errorCode, int status) {
        RawClient device;
        device.Send(request, Port());
        Expect(device, kError, errorCode);
        EXPECT_TRUE(Finished());
        EXPECT_EQ(recorder.Statuses(),
                  (std::vector<int>{TFTP_CONNECTED, status, TFTP_DISCONNECTED}));
        EXPECT_EQ(ReadFile(root.File("outside.txt")), "outside");
        EXPECT_EQ(ReadFile(root.File("served-old/secret.txt")), "secret");
        // A refused write created nothing in the sibling folder either.
        EXPECT_EQ(TempFolder::EntriesOf(root.File("served-old")), std::vector<std::string>{"secret.txt"});
        EXPECT_EQ(ReadFile(served + "/a/b"), "inner");
    }

    std::string served;
};

TEST_P(TftpNameTest, ReadIsRefusedAsFileNotFound) {
    ExpectRefused(ReadRequest(GetParam().name), 1, TFTP_ERR_FILE_NOT_FOUND);
}

TEST_P(TftpNameTest, WriteIsRefusedAsAccessViolation) {
    // A refused write must leave no new entry, not even an empty file, in the served folder.
    std::vector<std::string> before = TempFolder::EntriesOf(served);
    ExpectRefused(WriteRequest(GetParam().name), 2, TFTP_ERR_ACCESS_VIOLATION);
    EXPECT_EQ(TempFolder::EntriesOf(served), before);
}

// Each name is refused both as a read (ERROR 1) and as a write (ERROR 2). Names with a slash or
// backslash are refused even when they stay inside ("a/b"), as are a folder and links that lead
// out, whether to the parent or to a sibling whose name begins as the served folder's.
INSTANTIATE_TEST_SUITE_P(
    Names, TftpNameTest,
    ::testing::Values(NameCase{"Parent", "../outside.txt"}, NameCase{"Absolute", "/etc/hostname"},
                      NameCase{"SubFolder", "a/b"}, NameCase{"Empty", ""}, NameCase{"Dots", ".."},
                      NameCase{"Dot", "."}, NameCase{"Backslash", "a\\b"},
                      NameCase{"DriveLetter", "C:outside.txt"},
                      NameCase{"LinkOutside", "link"}, NameCase{"Folder", "sub"},
                      NameCase{"LinkIntoSibling", "old"},
                      NameCase{"ParentIntoSibling", "../served-old/secret.txt"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

TEST_F(TftpFaultTest, ServerWithoutRootRefusesEveryRequest) {
    // The working folder must not be served in place of an unset root.
    TempFolder work;
    WriteFile(work.File("here.txt"), "here");
    // The working folder is restored at the end so later tests run where they began.
    char previous[4096];
    ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
    // Moving into a folder that holds here.txt makes a server that fell back to the working folder
    // visible: it would serve the file.
    ASSERT_EQ(::chdir(work.Path().c_str()), 0);
    server->Start("", 0);
    RawClient device;
    device.Send(ReadRequest("here.txt"), Port());
    Expect(device, kError, 1);
    device.Send(WriteRequest("new.txt"), Port());
    Expect(device, kError, 2);
    // Each refused request is its own session and ends with its own TFTP_DISCONNECTED.
    EXPECT_TRUE(RunUntil([&] { return recorder.Count(TFTP_DISCONNECTED) == 2; }));
    // The refused write created no new.txt in the working folder.
    EXPECT_EQ(work.Entries(), std::vector<std::string>{"here.txt"});
    ASSERT_EQ(::chdir(previous), 0);
}

// How an upload over an existing file ends before its last block.
enum class Abort { TimeOut, Cancel, ServerDeleted };

const char* AbortLabel(Abort abort) {
    switch (abort) {
    case Abort::TimeOut: return "TimeOut";
    case Abort::Cancel: return "Cancel";
    case Abort::ServerDeleted: return "ServerDeleted";
    }
    return "";
}

void PrintTo(Abort abort, std::ostream* out) { *out << AbortLabel(abort); }

class TftpUploadAbortTest : public TftpFaultTest, public ::testing::WithParamInterface<Abort> {};

// An upload of one full block over an existing file is ended three ways; each must keep the old
// content and leave no other file behind.
TEST_P(TftpUploadAbortTest, LeavesTheExistingFileUntouched) {
    // Deleting the server ends a transfer still waiting for the device as
    // timed out (its wait outlasts the server's stop).
    server->SetTimeout(GetParam() == Abort::ServerDeleted ? 100000 : 300, 3);
    WriteFile(root.File("cfg.dcf"), "previous configuration");
    if (GetParam() == Abort::Cancel) {
        // The cancel fires when 512 bytes are reported, i.e. once block 1 is taken and before any
        // further block.
        recorder.cancelWhen = [](const VkTFTPMsg& msg) { return msg.bytesTransferred == 512; };
    }
    RawClient device;
    device.Send(WriteRequest("cfg.dcf"), Port());
    uint16_t session = Expect(device, kAck, 0).port;
    device.Send(Data(1, PatternBytes(512)), session);
    Expect(device, kAck, 1);
    switch (GetParam()) {
    case Abort::TimeOut:
        EXPECT_TRUE(Finished());
        EXPECT_EQ(recorder.Count(TFTP_ERR_TIMEOUT), 1);
        break;
    case Abort::Cancel:
        // ERROR 0 comes without the device sending block 2.
        Expect(device, kError, 0);  // told without sending anything more
        EXPECT_TRUE(Finished());
        EXPECT_EQ(recorder.Count(TFTP_ERR_CANCELED), 1);
        break;
    case Abort::ServerDeleted:
        // No RunUntil follows: the statuses are checked at once, so destroying the server must
        // itself end the waiting session and report it.
        server.reset();
        EXPECT_EQ(recorder.Statuses().back(), TFTP_DISCONNECTED);
        EXPECT_EQ(recorder.Count(TFTP_ERR_TIMEOUT), 1);
        break;
    }
    EXPECT_EQ(ReadFile(root.File("cfg.dcf")), "previous configuration");
    // No partial or temporary file is left beside the old one.
    EXPECT_EQ(root.Entries(), std::vector<std::string>{"cfg.dcf"});
}

INSTANTIATE_TEST_SUITE_P(Aborts, TftpUploadAbortTest,
                         ::testing::Values(Abort::TimeOut, Abort::Cancel, Abort::ServerDeleted),
                         [](const ::testing::TestParamInfo<Abort>& info) {
                             return std::string(AbortLabel(info.param));
                         });

TEST_F(TftpFaultTest, CompleteUploadReplacesTheExistingFile) {
    WriteFile(root.File("cfg.dcf"), "previous configuration");
    RawClient device;
    device.Send(WriteRequest("cfg.dcf"), Port());
    uint16_t session = Expect(device, kAck, 0).port;
    device.Send(Data(1, "new"), session);
    Expect(device, kAck, 1);
    ASSERT_TRUE(RunUntil([&] { return recorder.Count(TFTP_SUCCESS) == 1; }));
    EXPECT_EQ(ReadFile(root.File("cfg.dcf")), "new");
    EXPECT_EQ(root.Entries(), std::vector<std::string>{"cfg.dcf"});
}

// Twenty requests arrive before the loop handles any. Each device reads one answer, DATA 1 or
// ERROR 0; eight sessions are opened and only they report TFTP_CONNECTED.
TEST_F(TftpFaultTest, TwentySimultaneousRequestsGetEightSessions) {
    WriteFile(root.File("fw.bin"), PatternBytes(2000));
    std::vector<std::unique_ptr<RawClient>> devices;
    for (int i = 0; i < 20; ++i) {
        devices.push_back(std::make_unique<RawClient>());
        devices.back()->Send(ReadRequest("fw.bin"), Port());
    }
    int served = 0;
    int refused = 0;
    for (auto& device : devices) {
        std::optional<os::Datagram> answer = device->Receive();
        ASSERT_TRUE(answer.has_value());
        if (OpcodeOf(*answer) == kData && NumberOf(*answer) == 1) ++served;
        if (OpcodeOf(*answer) == kError && NumberOf(*answer) == 0) ++refused;
    }
    EXPECT_EQ(served, 8);
    EXPECT_EQ(refused, 12);
    EXPECT_EQ(server->SessionCount(), 8u);
    EXPECT_EQ(recorder.Count(TFTP_CONNECTED), 8);
}

class TftpCancelAtConnectTest : public TftpFaultTest, public ::testing::WithParamInterface<bool> {};

// Cancelling at TFTP_CONNECTED ends a read or a write before the file is opened: the statuses go
// straight to canceled and no new.bin appears.
TEST_P(TftpCancelAtConnectTest, EndsBeforeTouchingTheFile) {
    bool write = GetParam();
    WriteFile(root.File("fw.bin"), PatternBytes(100));
    recorder.cancelWhen = [](const VkTFTPMsg& msg) { return msg.status == TFTP_CONNECTED; };
    RawClient device;
    device.Send(write ? WriteRequest("new.bin") : ReadRequest("fw.bin"), Port());
    Expect(device, kError, 0);
    EXPECT_TRUE(Finished());
    EXPECT_EQ(recorder.Statuses(),
              (std::vector<int>{TFTP_CONNECTED, TFTP_ERR_CANCELED, TFTP_DISCONNECTED}));
    EXPECT_EQ(root.Entries(), std::vector<std::string>{"fw.bin"});
}

INSTANTIATE_TEST_SUITE_P(Directions, TftpCancelAtConnectTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Write" : "Read");
                         });

// 3000 bytes would need six blocks; the cancel fires when 1024 bytes are reported, after block 2.
TEST_F(TftpFaultTest, CancelMidTransferTellsTheDevice) {
    WriteFile(root.File("fw.bin"), PatternBytes(3000));
    recorder.cancelWhen = [](const VkTFTPMsg& msg) {
        return msg.status == TFTP_TRANSFERRING && msg.bytesTransferred == 1024;
    };
    RawClient device;
    device.Send(ReadRequest("fw.bin"), Port());
    uint16_t session = Expect(device, kData, 1).port;
    device.Send(AckPacket(1), session);
    Expect(device, kData, 2);
    // The device's ACK may come before or after the next tick; either way
    // the next packet it gets is ERROR 0 and no DATA 3 is ever sent.
    device.Send(AckPacket(2), session);
    Expect(device, kError, 0);
    EXPECT_TRUE(Finished());
    EXPECT_EQ(recorder.Count(TFTP_ERR_CANCELED), 1);
    // No DATA 3 follows the ERROR.
    EXPECT_TRUE(device.NothingArrives(50));
}

class TftpDeviceErrorTest : public TftpFaultTest, public ::testing::WithParamInterface<bool> {};

// An ERROR 3 from the device, on a read or after one block of a write, ends the session as
// TFTP_ERR_DISK_FULL, the status just before the final disconnect, and never as a timeout.
TEST_P(TftpDeviceErrorTest, ErrorFromTheDeviceEndsTheTransfer) {
    bool write = GetParam();
    WriteFile(root.File("fw.bin"), PatternBytes(3000));
    RawClient device;
    device.Send(write ? WriteRequest("fw.bin") : ReadRequest("fw.bin"), Port());
    os::Datagram first = Expect(device, write ? kAck : kData, write ? 0 : 1);
    if (write) {
        device.Send(Data(1, PatternBytes(512, 9)), first.port);
        Expect(device, kAck, 1);
    }
    // The position of the device's ERROR in its send log; ArrivalsAfter uses it to find what came
    // after that send.
    const size_t error = device.Sends().size();
    device.Send(tftp::ErrorPacket(3, "Disk full"), first.port);
    EXPECT_TRUE(Finished());
    EXPECT_EQ(recorder.Statuses()[recorder.Statuses().size() - 2], TFTP_ERR_DISK_FULL);
    EXPECT_EQ(recorder.Count(TFTP_ERR_TIMEOUT), 0);
    // An ERROR is never answered, and the session sends nothing after it
    // (what it sent before, a resend to a device slower than its resend
    // time, is no fault). Its socket is closed: all it sent has come.
    while (device.Receive(0)) {
    }
    for (const Arrival& late : ArrivalsAfter(device, error)) {
        ADD_FAILURE() << "sent after the device's ERROR: opcode " << OpcodeOf(late.datagram) << " number "
                      << NumberOf(late.datagram);
    }
    // On a write the accepted block (pattern 9) did not replace the existing file.
    EXPECT_EQ(ReadFile(root.File("fw.bin")), PatternBytes(3000));
    EXPECT_EQ(root.Entries(), std::vector<std::string>{"fw.bin"});
}

INSTANTIATE_TEST_SUITE_P(Directions, TftpDeviceErrorTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Write" : "Read");
                         });

// Under netascii, mail or an upper-case OCTET, both a read and a write move the bytes unchanged:
// LF, CRLF, a lone CR and a NUL survive.
TEST_F(TftpFaultTest, ModeNeverChangesTheBytes) {
    const char raw[] = "line one\nline two\r\n\r\0end";
    // sizeof raw - 1 drops only the literal's final NUL and keeps the inner one: 24 bytes, where a
    // constructor from a plain C string would stop at 20.
    std::string text(raw, sizeof raw - 1);
    WriteFile(root.File("text.txt"), text);
    for (const char* mode : {"netascii", "mail", "OCTET"}) {
        SCOPED_TRACE(mode);
        RawClient reader;
        reader.Send(ReadRequest("text.txt", mode), Port());
        os::Datagram data = Expect(reader, kData, 1);
        EXPECT_EQ(PayloadOf(data), text);
        // 24 bytes fit in one short block, so this ACK ends the read.
        reader.Send(AckPacket(1), data.port);

        RawClient writer;
        writer.Send(WriteRequest(std::string("copy-") + mode, mode), Port());
        uint16_t session = Expect(writer, kAck, 0).port;
        writer.Send(Data(1, text), session);
        Expect(writer, kAck, 1);
        // The copy is awaited until it exists, so it is read only after the session has handled
        // the block.
        EXPECT_TRUE(RunUntil([&] { return Exists(root.File(std::string("copy-") + mode)); }));
        EXPECT_EQ(ReadFile(root.File(std::string("copy-") + mode)), text);
    }
}

// Descriptors open in this process now.
size_t OpenDescriptorCount() {
    // The iterator's own descriptor is listed in every call alike, so counts taken before and
    // after compare evenly.
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++count;
    }
    return count;
}

TEST_F(TftpFaultTest, NoDescriptorStaysOpenOnAnyPath) {
    // The fixture's server is removed first so its descriptors are not in the baseline; only what
    // the loop itself keeps remains.
    server.reset();
    RunFor(20);  // the message loop has made whatever it keeps
    size_t before = OpenDescriptorCount();
    {
        // A server local to this scope goes through five endings: a full read, a full write, a
        // refused request, a reader that falls silent and times out, and an upload still open when
        // the destructor runs. Once it is gone, the count must equal the baseline.
        VkTFTPServer local;
        local.SetTimeout(300, 3);
        local.SetOnStatus(recorder.Callback());
        local.Start(root.Path(), 0);
        WriteFile(root.File("fw.bin"), PatternBytes(700));
        RawClient reader, writer, refused, silent, unfinished;
        reader.Send(ReadRequest("fw.bin"), local.ListeningPort());
        uint16_t readSession = Expect(reader, kData, 1).port;
        reader.Send(AckPacket(1), readSession);
        Expect(reader, kData, 2);
        reader.Send(AckPacket(2), readSession);
        writer.Send(WriteRequest("up.bin"), local.ListeningPort());
        writer.Send(Data(1, "x"), Expect(writer, kAck, 0).port);
        Expect(writer, kAck, 1);
        refused.Send(ReadRequest("missing"), local.ListeningPort());
        Expect(refused, kError, 1);
        silent.Send(ReadRequest("fw.bin"), local.ListeningPort());
        Expect(silent, kData, 1);
        // With SetTimeout(300, 3) the silent reader's session ends in one timeout.
        EXPECT_TRUE(RunUntil([&] { return recorder.Count(TFTP_ERR_TIMEOUT) == 1; }));
        // Set before the unfinished upload starts, so its session is still waiting when the scope
        // closes.
        local.SetTimeout(100000, 3);  // outlasts the stop: ended by the destructor
        unfinished.Send(WriteRequest("partial.bin"), local.ListeningPort());
        unfinished.Send(Data(1, PatternBytes(512)), Expect(unfinished, kAck, 0).port);
        Expect(unfinished, kAck, 1);
    }
    EXPECT_EQ(OpenDescriptorCount(), before);
    // The unfinished upload left no partial.bin; only the complete upload's file was added.
    EXPECT_EQ(root.Entries(), (std::vector<std::string>{"fw.bin", "up.bin"}));
}

// Each junk datagram on the listening port (too short, or DATA, ACK or ERROR, which open no
// transfer) gets no answer within 100 ms, opens no session and reports no status; a real request
// is still served afterwards.
TEST_F(TftpFaultTest, JunkOnTheListeningPortGetsNoAnswer) {
    const std::string junk[] = {
        std::string("\0\1f", 3),               // 3 bytes
        std::string("\0\3\0\1data", 8),        // DATA
        std::string("\0\4\0\1", 4),            // ACK
        std::string("\0\5\0\1\0", 5),          // ERROR
    };
    RawClient device;
    for (const std::string& datagram : junk) {
        device.Send(datagram, Port());
        EXPECT_TRUE(device.NothingArrives(100));
    }
    EXPECT_TRUE(recorder.Statuses().empty());
    EXPECT_EQ(server->SessionCount(), 0u);
    WriteFile(root.File("fw.bin"), "still served");
    device.Send(ReadRequest("fw.bin"), Port());
    EXPECT_EQ(PayloadOf(Expect(device, kData, 1)), "still served");
}

// The first answer to a request was lost and the device asks again: the
// live session answers at once with its last packet; no second session.
TEST_F(TftpFaultTest, RepeatedRequestGetsTheLastPacketAgain) {
    std::string content = PatternBytes(1000);
    WriteFile(root.File("fw.bin"), content);
    RawClient device;
    RawClient other;
    device.Send(ReadRequest("fw.bin"), Port());
    os::Datagram first = Expect(device, kData, 1);
    WaitBeforeRepeat();
    // The same request from the same client reaches the live session, which resends its DATA 1
    // from the same port and byte for byte alike.
    device.Send(ReadRequest("fw.bin"), Port());
    os::Datagram again = Expect(device, kData, 1);
    EXPECT_EQ(again.port, first.port);
    EXPECT_EQ(again.data, first.data);
    EXPECT_EQ(recorder.Count(TFTP_CONNECTED), 1);
    device.Send(AckPacket(1), first.port);
    // 1000 bytes leave 488 for block 2.
    EXPECT_EQ(PayloadOf(Expect(device, kData, 2)), content.substr(512));
    // The same request from another client opens a second session.
    other.Send(ReadRequest("fw.bin"), Port());
    Expect(other, kData, 1);
    EXPECT_EQ(recorder.Count(TFTP_CONNECTED), 2);

    RawClient writer;
    writer.Send(WriteRequest("up.bin"), Port());
    os::Datagram ack = Expect(writer, kAck, 0);
    WaitBeforeRepeat();
    writer.Send(WriteRequest("up.bin"), Port());
    // A repeated write request likewise gets ACK 0 again from the first session's port.
    EXPECT_EQ(Expect(writer, kAck, 0).port, ack.port);
    writer.Send(Data(1, "whole"), ack.port);
    Expect(writer, kAck, 1);
    ASSERT_TRUE(RunUntil([&] { return Exists(root.File("up.bin")); }));
    EXPECT_EQ(ReadFile(root.File("up.bin")), "whole");
}

// A write whose ACK was lost while the device waits for it silently: the
// server repeats the ACK as often as a read repeats its DATA, then gives up.
TEST_F(TftpFaultTest, SilentWriterGetsTheLastAckAgainBeforeTheTimeOut) {
    // The device answers nothing after block 1 until it has seen three ACK 1s; sending block 2
    // then must still be taken.
    server->SetTimeout(100, 3);
    RawClient device;
    device.Send(WriteRequest("up.bin"), Port());
    uint16_t session = Expect(device, kAck, 0).port;
    device.Send(Data(1, PatternBytes(512)), session);
    // Three copies: the first ACK 1 and two resends.
    for (int send = 0; send < 3; ++send) Expect(device, kAck, 1);
    device.Send(Data(2, "tail"), session);
    Expect(device, kAck, 2);
    ASSERT_TRUE(RunUntil([&] { return recorder.Count(TFTP_SUCCESS) == 1; }));
    EXPECT_EQ(ReadFile(root.File("up.bin")), PatternBytes(512) + "tail");
    EXPECT_EQ(recorder.Count(TFTP_ERR_TIMEOUT), 0);
}

// Sessions that ended and only linger for a repeated last block leave room
// for new transfers.
TEST_F(TftpFaultTest, FinishedSessionsDoNotCountTowardTheLimit) {
    WriteFile(root.File("f"), "small");
    // Each write finishes with a 1-byte block, so every session ends yet lingers for a repeated
    // last block.
    for (size_t i = 0; i < VkTFTPServer::kMostSessions; ++i) {
        RawClient device;
        device.Send(WriteRequest("w" + std::to_string(i)), Port());
        uint16_t session = Expect(device, kAck, 0).port;
        device.Send(Data(1, "x"), session);
        Expect(device, kAck, 1);
    }
    ASSERT_TRUE(RunUntil([&] { return recorder.Count(TFTP_SUCCESS) == 8; }));
    // Lingering sessions are not active ones, so the limit counts none of them.
    EXPECT_EQ(server->ActiveSessionCount(), 0u);
    RawClient late;
    late.Send(ReadRequest("f"), Port());
    EXPECT_EQ(PayloadOf(Expect(late, kData, 1)), "small");
}

// Start with another root while listening keeps the port; a live session keeps reading its first
// file (block 2 holds the last 88 of its 600 bytes), while new requests are served from the new
// root.
TEST_F(TftpFaultTest, StartWhileListeningMovesOnlyTheRoot) {
    TempFolder second;
    std::string first = PatternBytes(600, 1);
    WriteFile(root.File("f"), first);
    WriteFile(second.File("f"), "second");
    RawClient early;
    early.Send(ReadRequest("f"), Port());
    uint16_t session = Expect(early, kData, 1).port;
    uint16_t port = Port();
    server->Start(second.Path(), 0);
    EXPECT_EQ(Port(), port);
    early.Send(AckPacket(1), session);
    EXPECT_EQ(PayloadOf(Expect(early, kData, 2)), first.substr(512));
    RawClient later;
    later.Send(ReadRequest("f"), Port());
    EXPECT_EQ(PayloadOf(Expect(later, kData, 1)), "second");
}

// Stop does not return until the silent reader's session has timed out; by then no session is
// left, the server no longer listens, and the statuses end with the timeout and then the
// disconnect.
TEST_F(TftpFaultTest, StopReturnsOnceASilentTransferTimesOut) {
    server->SetTimeout(100, 3);  // three waits well within the stop's own bound
    WriteFile(root.File("fw.bin"), PatternBytes(1000));
    RawClient device;
    device.Send(ReadRequest("fw.bin"), Port());
    Expect(device, kData, 1);
    server->Stop();
    EXPECT_EQ(server->SessionCount(), 0u);
    EXPECT_FALSE(server->Listening());
    ASSERT_GE(recorder.Statuses().size(), 2u);
    EXPECT_EQ(recorder.Statuses()[recorder.Statuses().size() - 2], TFTP_ERR_TIMEOUT);
    EXPECT_EQ(recorder.Statuses().back(), TFTP_DISCONNECTED);
}

}  // namespace
