// Real TFTP clients move a file of more than 65536 blocks: the block number
// rolls over from 65535 to 0. Each file takes 65538 exchanges one after the
// other, each waiting for the client and the server to be scheduled: seconds
// on an idle machine, five minutes at eight times the cores, more than ten
// beside sanitizer builds. The server's side holds whatever the pace: a
// session gives up only when no block moved for its patience, so a slow
// transfer is never cut short by it. The clients' own timers cannot be held
// (tftp-hpa gives up after 25 s without an answer; curl's --max-time bounds
// the whole transfer and sets its resend time): the client is given 25
// minutes, a bound only against a client that hangs, within the 30 the
// test's limit gives (TAKES_MINUTES).
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "tests/library/tftp/client_transfer.h"
#include "tests/library/tftp/tftp_clients.h"

namespace {

using namespace tftptest;

constexpr size_t kBeyondBlockLimit = 65536 * 512 + 1000;
constexpr int kLargeFileBoundMs = 25 * 60 * 1000;

using LargeCase = std::tuple<Client, Direction>;

class TftpLargeFileTest : public ClientTransferTest, public ::testing::WithParamInterface<LargeCase> {};

TEST_P(TftpLargeFileTest, BlockNumbersRollOver) {
    auto [client, direction] = GetParam();
    Transfer(client, direction, kBeyondBlockLimit, kLargeFileBoundMs);
}

std::string LargeCaseName(const ::testing::TestParamInfo<LargeCase>& info) {
    auto [client, direction] = info.param;
    return std::string(ClientLabel(client)) + (direction == Direction::Get ? "_Get" : "_Put");
}

INSTANTIATE_TEST_SUITE_P(Clients, TftpLargeFileTest,
                         ::testing::Combine(::testing::Values(Client::TftpHpa, Client::Curl),
                                            ::testing::Values(Direction::Get, Direction::Put)),
                         LargeCaseName);

}  // namespace
