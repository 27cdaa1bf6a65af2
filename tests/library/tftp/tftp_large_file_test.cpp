// Real TFTP clients move a file of more than 65536 blocks: the block number
// rolls over from 65535 to 0. Each file takes 65538 exchanges one after the
// other, which on a busy machine takes minutes: the client gets ten of them.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "tests/library/tftp/client_transfer.h"
#include "tests/library/tftp/tftp_clients.h"

namespace {

using namespace tftptest;

constexpr size_t kBeyondBlockLimit = 65536 * 512 + 1000;
constexpr int kLargeFileBoundMs = 600000;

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
