// Real TFTP clients (tftp-hpa, atftp, curl) fetch files from the server and
// send files to it; every result is compared with cmp.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "library/tftp/armed_transfer.h"
#include "platform/os/process_runner.h"
#include "tests/support/sim_process.h"
#include "tests/support/snmp_tools.h"
#include "tests/library/tftp/client_transfer.h"
#include "tests/library/tftp/tftp_clients.h"
#include "tests/library/tftp/tftp_test_support.h"

namespace {

using namespace tftptest;

using InteropCase = std::tuple<Client, Direction, size_t>;

// Each case is a tuple of client, direction and file size; ClientTransferTest supplies Transfer,
// and the optional time bound is left at its default here.
class TftpInteropTable : public ClientTransferTest,
                         public ::testing::WithParamInterface<InteropCase> {};

TEST_P(TftpInteropTable, FileArrivesByteForByte) {
    auto [client, direction, size] = GetParam();
    Transfer(client, direction, size);
}

// Builds the case name from the client's label, the direction and the size. For example,
// Direction::Put with size 512 gives the label followed by "_Put_512".
std::string CaseName(const ::testing::TestParamInfo<InteropCase>& info) {
    auto [client, direction, size] = info.param;
    return std::string(ClientLabel(client)) + (direction == Direction::Get ? "_Get_" : "_Put_") +
           std::to_string(size);
}

// Five clients, two directions and six sizes give sixty cases. The sizes sit around the 512-byte
// block. 0 and 512 end with an empty final block, 511 and 513 end with a short one, and 1 << 20 is
// 2048 full blocks followed by an empty block.
INSTANTIATE_TEST_SUITE_P(
    Clients, TftpInteropTable,
    ::testing::Combine(::testing::Values(Client::TftpHpa, Client::Atftp, Client::AtftpBlksize,
                                         Client::Curl, Client::CurlNoOptions),
                       ::testing::Values(Direction::Get, Direction::Put),
                       ::testing::Values(size_t{0}, size_t{1}, size_t{511}, size_t{512},
                                         size_t{513}, size_t{1} << 20)),
    CaseName);

// The armed transfer with real clients: the armed file moves whole in the
// armed direction; a request for another name or the other direction fails
// at the client and leaves the folder as it was.
class ArmedInteropTest : public ::testing::TestWithParam<Client> {
protected:
    // The clients are pointed at the port read back from ListeningPort(), not at the value passed
    // to Start.
    ArmedInteropTest() : transfer(std::make_unique<VkArmedTransfer>()) {
        transfer->SetTimeout(1000, 3);
        transfer->Start(0);
    }

    // The last value is the field ArmedSimulatorTest passes as startWaitMs. Every end the arm
    // reports is appended to ends, which this helper does not clear.
    void Arm(const std::string& name, VkTFTPDirection direction) {
        transfer->Arm({"127.0.0.1", served.Path(), name, direction, 60000},
                      [this](const VkTFTPTransferEnd& end) { ends.push_back(end); });
    }

    // Runs the parameter's client against the armed transfer's port and returns its result
    // unchecked, so each caller decides what the exit code means.
    os::ProcessResult Run(Direction direction, const std::string& remote, const std::string& local) {
        return RunClient(ClientCommand(GetParam(), direction, transfer->ListeningPort(), remote, local));
    }

    TempFolder served;
    TempFolder local;
    std::unique_ptr<VkArmedTransfer> transfer;
    std::vector<VkTFTPTransferEnd> ends;
};

TEST_P(ArmedInteropTest, OnlyTheArmedTransferMoves) {
    std::string firmware = PatternBytes(100000, 7);
    WriteFile(served.File("fw.bin"), firmware);
    WriteFile(local.File("cfg.dcf"), PatternBytes(3000, 9));

    Arm("fw.bin", VkTFTPDirection::DeviceFetches);
    // (tftp-hpa's exit code does not tell a refused transfer; the files do.)
    Run(Direction::Get, "other.bin", local.File("other.bin"));
    // Passes when the client left no file or an empty one, since some clients create the local
    // file before the server refuses.
    EXPECT_FALSE(Exists(local.File("other.bin")) && !ReadFile(local.File("other.bin")).empty());
    // A put to the armed name while the arm expects a fetch must leave fw.bin as it was and add no
    // entry.
    Run(Direction::Put, "fw.bin", local.File("cfg.dcf"));
    EXPECT_EQ(ReadFile(served.File("fw.bin")), firmware);
    EXPECT_EQ(served.Entries(), std::vector<std::string>{"fw.bin"});
    // Neither refused request may end the arm; the correct transfer below must still be accepted.
    EXPECT_TRUE(ends.empty());

    os::ProcessResult fetched = Run(Direction::Get, "fw.bin", local.File("fw.bin"));
    EXPECT_EQ(fetched.exitCode, 0) << fetched.output << fetched.errors;
    // The end arrives through the callback, so the test waits for it before reading ends[0].
    ASSERT_TRUE(RunUntil([&] { return !ends.empty(); }));
    EXPECT_EQ(ends[0].kind, VkTFTPTransferEnd::Done);
    EXPECT_EQ(ends[0].bytes, 100000);
    EXPECT_TRUE(SameFiles(served.File("fw.bin"), local.File("fw.bin")));

    // Cleared because Arm appends to the same vector, and the second arm's end must be ends[0].
    ends.clear();
    Arm("cfg.dcf", VkTFTPDirection::DeviceSends);
    os::ProcessResult sent = Run(Direction::Put, "cfg.dcf", local.File("cfg.dcf"));
    EXPECT_EQ(sent.exitCode, 0) << sent.output << sent.errors;
    ASSERT_TRUE(RunUntil([&] { return !ends.empty(); }));
    EXPECT_EQ(ends[0].kind, VkTFTPTransferEnd::Done);
    EXPECT_TRUE(SameFiles(served.File("cfg.dcf"), local.File("cfg.dcf")));
    // The upload adds cfg.dcf beside the untouched fw.bin.
    EXPECT_EQ(served.Entries(), (std::vector<std::string>{"cfg.dcf", "fw.bin"}));
}

INSTANTIATE_TEST_SUITE_P(Clients, ArmedInteropTest,
                         ::testing::Values(Client::TftpHpa, Client::Atftp),
                         [](const ::testing::TestParamInfo<Client>& info) {
                             return std::string(ClientLabel(info.param));
                         });

// The simulated device's own TFTP client against the armed transfer: a fetch
// and an upload of the armed names arrive whole; a fetch of another name is
// refused, the device reports the failure and the arm ends unstarted.
class ArmedSimulatorTest : public ::testing::Test {
protected:
    // The transfer starts first because its port must be known before the simulator is launched
    // with it.
    void SetUp() override {
        transfer = std::make_unique<VkArmedTransfer>();
        transfer->SetTimeout(1000, 3);
        transfer->Start(0);
        sim.Settings().arguments = {"--tftp-port", std::to_string(transfer->ListeningPort()),
                                    "--tftp-timeout", "2000"};
        std::string error;
        ASSERT_TRUE(sim.Start(error)) << error;
    }

    // Unlike ArmedInteropTest, this helper clears ends on each arm, so every arm's end is ends[0].
    void Arm(const std::string& name, VkTFTPDirection direction, int startWaitMs = 20000) {
        ends.clear();
        transfer->Arm({"127.0.0.1", served.Path(), name, direction, startWaitMs},
                      [this](const VkTFTPTransferEnd& end) { ends.push_back(end); });
    }

    // The device's command with the server address and the file name.
    void Command(int command, const std::string& file) {
        // One snmpset sets three objects under root: an address (type a), the file name (type s)
        // and the command number (type i).
        const std::string root = "1.3.6.1.4.1.32473.10.37.44";
        support::ToolResult set = support::RunSnmp(
            "snmpset", {"-v2c", "-c", "private"}, sim.Address(),
            {root + ".4.3.2.1.0", "a", "127.0.0.1", root + ".4.3.2.2.0", "s", file,
             root + ".4.3.2.4.0", "i", std::to_string(command)});
        ASSERT_EQ(set.exitCode, 0) << set.output;
    }

    // Polls the simulator's "tftp" report until its first line no longer starts with "state=busy".
    // rfind(..., 0) tests for a prefix. An empty reply also ends the poll, and RunUntil's result
    // is ignored, so a line still reading busy can be returned.
    std::string DeviceTransfer() {
        std::string line;
        RunUntil([&] {
            support::ControlReply reply = sim.Control("tftp");
            line = reply.lines.empty() ? std::string() : reply.lines[0];
            return line.rfind("state=busy", 0) != 0;
        });
        return line;
    }

    TempFolder served;
    std::unique_ptr<VkArmedTransfer> transfer;
    support::SimProcess sim;
    std::vector<VkTFTPTransferEnd> ends;
};

TEST_F(ArmedSimulatorTest, DeviceFetchesAndSendsTheArmedFilesOnly) {
    std::string firmware = "FW 2.0.1\n" + PatternBytes(70000, 3);
    WriteFile(served.File("fw.bin"), firmware);
    Arm("fw.bin", VkTFTPDirection::DeviceFetches);
    // Command 2 goes with a fetch arm and command 3 with a send arm.
    Command(2, "fw.bin");
    ASSERT_TRUE(RunUntil([&] { return !ends.empty(); }));
    EXPECT_EQ(ends[0].kind, VkTFTPTransferEnd::Done);
    EXPECT_EQ(DeviceTransfer().rfind("state=done", 0), 0u);
    // The device keeps the fetched file under its state folder's files directory.
    EXPECT_EQ(ReadFile(sim.StateFolder() + "/files/fw.bin"), firmware);

    Arm("saved.dcf", VkTFTPDirection::DeviceSends);
    Command(3, "saved.dcf");
    ASSERT_TRUE(RunUntil([&] { return !ends.empty(); }));
    EXPECT_EQ(ends[0].kind, VkTFTPTransferEnd::Done);
    // The uploaded file must mention one of the objects Command set.
    EXPECT_NE(ReadFile(served.File("saved.dcf")).find(".4.3.2.1.0"), std::string::npos);
    std::string sent = DeviceTransfer();
    EXPECT_EQ(sent.rfind("state=done", 0), 0u) << sent;

    // A 3000 ms start wait lets the unstarted arm end soon after the device asks for a different
    // name.
    Arm("expected.bin", VkTFTPDirection::DeviceFetches, 3000);
    Command(2, "fw.bin");
    std::string refused = DeviceTransfer();
    EXPECT_EQ(refused.rfind("state=failed", 0), 0u) << refused;
    ASSERT_TRUE(RunUntil([&] { return !ends.empty(); }));
    EXPECT_EQ(ends[0].kind, VkTFTPTransferEnd::NotStarted);
    // The refusal creates no file: expected.bin never appears.
    EXPECT_EQ(served.Entries(), (std::vector<std::string>{"fw.bin", "saved.dcf"}));
}

}  // namespace
