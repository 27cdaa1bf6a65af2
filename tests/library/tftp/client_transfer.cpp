/*
 * Runs one file transfer through a real client against the fixture's server and checks it. For a
 * get the source is written in the served root, and for a put in a fresh local folder. The client
 * runs under a bound, and then the session's statuses, a byte-for-byte comparison and the root's
 * listing are checked.
 */
#include "tests/library/tftp/client_transfer.h"

#include <vector>

#include "platform/os/process_runner.h"

namespace tftptest {

bool SameFiles(const std::string& a, const std::string& b) {
    // cmp exits 0 only for identical files, so a difference, a missing file or a killed run all
    // count as unequal.
    os::ProcessResult result = os::RunProcess("cmp", {a, b}, 60000);
    return result.outcome == os::ProcessResult::Outcome::Exited && result.exitCode == 0;
}

void ClientTransferTest::Transfer(Client client, Direction direction, size_t size, int boundMs) {
    TempFolder local;
    std::string source = (direction == Direction::Get ? root : local).File("source.bin");
    std::string target = (direction == Direction::Get ? local : root).File("target.bin");
    WriteFile(source, PatternBytes(size, static_cast<unsigned>(size)));
    std::string remote = direction == Direction::Get ? "source.bin" : "target.bin";
    std::string localFile = direction == Direction::Get ? target : source;
    os::ProcessResult result = RunClient(ClientCommand(client, direction, Port(), remote, localFile, boundMs), boundMs);
    // ASSERT ends the test when the client did not exit normally, since its exit code would then
    // mean nothing.
    ASSERT_EQ(result.outcome, os::ProcessResult::Outcome::Exited) << result.errors;
    EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
    // The server's side is complete once the session has reported success.
    EXPECT_TRUE(RunUntil([&] { return recorder.Count(TFTP_SUCCESS) == 1; }))
        << "statuses: " << ::testing::PrintToString(recorder.Statuses()) << "\n" << result.errors;
    EXPECT_TRUE(SameFiles(source, target)) << result.output << result.errors;
    EXPECT_EQ(recorder.Count(TFTP_ERR_TIMEOUT), 0) << result.errors;
    // Nothing but the served or received file is left in the folder.
    EXPECT_EQ(root.Entries(),
              std::vector<std::string>{direction == Direction::Get ? "source.bin" : "target.bin"});
}

}  // namespace tftptest
