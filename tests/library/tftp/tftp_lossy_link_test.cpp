// A megabyte through a lossy link: a relay that loses a share of the
// datagrams each way, passes some on late and doubles a few (each datagram
// meets the same seeded fault every run, however a busy machine interleaves
// the two ends' resends), between the server as the file pages set it up (a 3-s
// wait, three sends) and real clients. The file must arrive byte for byte in
// one session that never gave up.
//
// So that a run takes minutes, not a quarter of an hour, the clients resend
// after 1 s instead of their default 5 s, and the server's times (waits for
// the device, on the device's clock) run at a fifth (its first resend after
// 200 ms, not 1 s): the server's times stand to the clients' as they do at
// full length.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/library/tftp/lossy_relay.h"
#include "tests/library/tftp/tftp_clients.h"
#include "tests/library/tftp/tftp_test_support.h"

[[maybe_unused]] static const bool timeScaleChosen = setenv("VAP_TIME_SCALE", "0.2", 0) == 0;
[[maybe_unused]] static const bool deviceTimeScaleChosen = setenv("VAP_DEVICE_TIME_SCALE", "0.2", 0) == 0;

namespace {

using namespace tftptest;

constexpr size_t kOneMebibyte = 1u << 20;

struct Link {
    const char* label;
    LossyRelay::Chances chances;
};

// Late datagrams come up to 150 ms late, so a delayed ACK may arrive after
// the server's resend; the second copy of a doubled one comes late too.
// Each lost datagram costs the client's resend time of a second: a put at
// 10% loss waits out some five hundred of them, about ten minutes of real
// time whatever the time scale, so a client is given fourteen before it is
// taken for hung (CTest's limit is fifteen).
const Link kLinks[] = {
    {"Loss5", {5, 2, 0, 5, 10, 150}},
    {"Loss10", {10, 2, 0, 7, 10, 150}},
};

struct LinkCase {
    Link link;
    Client client;
    Direction direction;
};

std::string CaseName(const LinkCase& c) {
    return std::string(c.direction == Direction::Get ? "Get" : "Put") + ClientLabel(c.client) +
           c.link.label;
}

void PrintTo(const LinkCase& c, std::ostream* out) { *out << CaseName(c); }

// Every client both ways but atftp's put: after a time-out atftp sends the
// block after the one that went unacknowledged, so once a DATA block of its
// is lost no server can complete the file.
std::vector<LinkCase> AllCases() {
    std::vector<LinkCase> cases;
    for (const Link& link : kLinks) {
        cases.push_back({link, Client::TftpHpa, Direction::Get});
        cases.push_back({link, Client::TftpHpa, Direction::Put});
        cases.push_back({link, Client::Atftp, Direction::Get});
    }
    return cases;
}

// The client's command, resending after one second. tftp-hpa takes its
// resend time only at its prompt, so its commands come on standard input.
Command QuickClientCommand(Client client, Direction direction, uint16_t port,
                           const std::string& remote, const std::string& local) {
    bool get = direction == Direction::Get;
    if (client == Client::Atftp) {
        Command command = ClientCommand(client, direction, port, remote, local);
        command.arguments.insert(command.arguments.begin(), {"--tftp-timeout", "1"});
        return command;
    }
    std::string transfer = get ? "get " + remote + " " + local : "put " + local + " " + remote;
    std::string script = "printf 'mode octet\\nrexmt 1\\ntimeout 25\\n" + transfer +
                         "\\nquit\\n' | tftp 127.0.0.1 " + std::to_string(port);
    return {"sh", {"-c", script}};
}

class TftpLossyLinkTest : public ServerTest, public ::testing::WithParamInterface<LinkCase> {
protected:
    // The file pages' server: a 3-s wait (in 10 ms) and three sends.
    TftpLossyLinkTest() { server->SetTimeout(300, 3); }
};

TEST_P(TftpLossyLinkTest, MebibyteArrivesWhole) {
    const LinkCase& c = GetParam();
    LossyRelay relay(Port(), {}, c.link.chances);
    TempFolder local;
    bool get = c.direction == Direction::Get;
    std::string content = PatternBytes(kOneMebibyte, 11);
    std::string source = (get ? root : local).File("file.bin");
    std::string target = (get ? local : root).File("file.bin");
    WriteFile(source, content);

    os::ProcessResult result =
        RunClient(QuickClientCommand(c.client, c.direction, relay.Port(), "file.bin", get ? target : source),
                  kClientBoundMs * 35);  // fourteen minutes at a fifth: see kLinks
    RunUntil([&] { return recorder.Count(TFTP_SUCCESS) + recorder.Count(TFTP_ERR_TIMEOUT) > 0; });
    EXPECT_EQ(recorder.Count(TFTP_ERR_TIMEOUT), 0)
        << "the server gave up after " << recorder.Last().sendCount << " sends at "
        << recorder.Last().bytesTransferred << " bytes; the client said: " << result.output << result.errors;
    EXPECT_EQ(result.outcome, os::ProcessResult::Outcome::Exited) << result.errors;
    EXPECT_EQ(recorder.Count(TFTP_SUCCESS), 1);
    EXPECT_EQ(recorder.Count(TFTP_CONNECTED), 1);
    EXPECT_TRUE(ReadFile(target) == content) << "the copy differs (" << ReadFile(target).size() << " bytes)";
    // The link really was lossy: faults of every kind were drawn both ways.
    LossyRelay::Drawn drawn = relay.DrawnFaults();
    EXPECT_GT(drawn.lost, 0);
    EXPECT_GT(drawn.doubled, 0);
    EXPECT_GT(drawn.delayed, 0);
}

INSTANTIATE_TEST_SUITE_P(Links, TftpLossyLinkTest, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
