/*
 * Helpers for the TFTP server tests. A global environment creates the UI application before any
 * test and destroys it after the last one. RunUntil drives that application's event loop.
 * RawClient is a UDP socket whose readable watch, and each Send, drain waiting datagrams into a
 * time-stamped arrival log and an inbox that Receive pops. StatusRecorder logs each status the
 * server reports, and ServerTest starts a server on a temporary folder with the recorder's
 * callback.
 */
#include "tests/library/tftp/tftp_test_support.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "library/tftp/tftp_packet.h"
#include "platform/os/clock.h"
#include "platform/ui/application.h"
#include "tests/library/tftp/loop_passes.h"

namespace tftptest {

namespace {

class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The last argument is 0, so a platform already set in the environment is kept and
        // offscreen is only the fallback.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        app_ = std::make_unique<ui::Application>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    // The argument count and vector are members so they live as long as the application built from
    // them.
    int argc_ = 1;
    char name_[16] = "tftp_test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<ui::Application> app_;
};

// Registering during static initialisation makes the environment run before any test in the
// binary.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace

bool RunUntil(const std::function<bool()>& done, int milliseconds) {
    uint64_t end = os::TickCount() + static_cast<uint64_t>(milliseconds);
    // done is checked before the deadline, so a condition already true returns true even with a
    // zero wait.
    while (!done()) {
        const uint64_t began = os::TickCount();
        if (began >= end) return false;
        // Each pass waits at most 2 ms, and its start and end are noted so timing checks can allow
        // for slow passes.
        ui::Application::Instance()->WaitForMessages(2);
        LoopPasses::Note(began, os::TickCount());
    }
    return true;
}

void RunFor(int milliseconds) {
    // The condition is never met, so this always runs the full time.
    RunUntil([] { return false; }, milliseconds);
}

// The 5 ms is a margin past the scaled least repeat time.
void WaitBeforeRepeat() { RunFor(os::DeviceTimeout(_TFTPSession::kLeastRepeatMs) + 5); }

namespace {

// The opcode goes in big-endian order, so a read request of "f" in mode m is 0, 1, 'f', 0, the
// bytes of m, then 0.
std::string Request(uint16_t opcode, const std::string& name, const std::string& mode) {
    std::string packet;
    packet.push_back(static_cast<char>(opcode >> 8));
    packet.push_back(static_cast<char>(opcode & 0xFF));
    packet += name;
    packet.push_back('\0');
    packet += mode;
    packet.push_back('\0');
    return packet;
}

}  // namespace

std::string ReadRequest(const std::string& name, const std::string& mode) {
    return Request(tftp::kReadRequest, name, mode);
}

std::string WriteRequest(const std::string& name, const std::string& mode) {
    return Request(tftp::kWriteRequest, name, mode);
}

std::string Data(uint16_t block, const std::string& bytes) {
    return tftp::DataPacket(block, bytes.data(), bytes.size());
}

RawClient::RawClient(const std::string& address) {
    if (socket_.Open() != 0 || socket_.Bind(address, 0) != 0) {
        throw std::runtime_error("cannot open the client socket");
    }
    // Draining as the loop runs means arrival stamps show when the loop saw a datagram, not when a
    // test asked for it.
    watch_ = os::CurrentEventLoop()->WatchReadable(socket_.Descriptor(), [this] { TakeWaiting(); });
}

void RawClient::Send(const std::string& packet, uint16_t port) {
    // Draining first makes datagrams that were already waiting count as arrivals before this send.
    TakeWaiting();
    sends_.push_back({packet, os::TickCount()});
    ASSERT_EQ(socket_.SendTo(packet, "127.0.0.1", port), 0);
}

bool RawClient::TakeOne() {
    os::Datagram datagram;
    if (socket_.ReceiveFrom(datagram) != 0) return false;
    // The third field is the number of sends so far, used later to find the device's answers after
    // this arrival.
    arrivals_.push_back({datagram, os::TickCount(), sends_.size()});
    inbox_.push_back(std::move(datagram));
    return true;
}

void RawClient::TakeWaiting() {
    while (TakeOne()) {
    }
}

std::optional<os::Datagram> RawClient::Receive(int milliseconds) {
    bool got = RunUntil(
        [&] {
            TakeWaiting();
            return !inbox_.empty();
        },
        milliseconds);
    if (!got) return std::nullopt;
    os::Datagram datagram = std::move(inbox_.front());
    inbox_.pop_front();
    // copies_ counts back-to-back repeats of the same data from the same port.
    if (datagram.data == last_.data && datagram.port == last_.port) ++copies_;
    last_ = datagram;
    return datagram;
}

bool RawClient::NothingArrives(int milliseconds) { return !Receive(milliseconds).has_value(); }

bool RawClient::NothingNewArrives(int milliseconds) {
    uint64_t end = os::TickCount() + static_cast<uint64_t>(milliseconds);
    for (uint64_t now = os::TickCount(); now < end; now = os::TickCount()) {
        os::Datagram before = last_;
        std::optional<os::Datagram> got = Receive(static_cast<int>(end - now));
        // Repeats of the last datagram are read and ignored; only a different one ends the wait
        // early.
        if (got && (got->data != before.data || got->port != before.port)) return false;
    }
    return true;
}

uint16_t OpcodeOf(const os::Datagram& datagram) { return tftp::NumberAt(datagram.data, 0); }
uint16_t NumberOf(const os::Datagram& datagram) { return tftp::NumberAt(datagram.data, 2); }
std::string PayloadOf(const os::Datagram& datagram) {
    // Packets of 4 bytes or fewer have no payload.
    return datagram.data.size() > 4 ? datagram.data.substr(4) : std::string();
}

os::Datagram Expect(RawClient& client, uint16_t opcode, uint16_t number) {
    os::Datagram before = client.Last();
    std::optional<os::Datagram> got = client.Receive();
    // Repeats of the previously received datagram are skipped unless they are the expected packet;
    // a new packet stops the loop and is checked below.
    while (got && got->data == before.data && got->port == before.port &&
           (OpcodeOf(*got) != opcode || NumberOf(*got) != number)) {
        got = client.Receive();
    }
    EXPECT_TRUE(got.has_value()) << "nothing arrived; expected opcode " << opcode << " number "
                                 << number;
    if (!got) return os::Datagram();
    EXPECT_EQ(OpcodeOf(*got), opcode);
    EXPECT_EQ(NumberOf(*got), number);
    return *got;
}

VkTFTPStatusEvent StatusRecorder::Callback() {
    return [this](VkTFTPMsg* msg, bool* cancel) {
        statuses_.push_back(msg->status);
        reports_.push_back({msg->status, msg->sendCount, os::TickCount()});
        last_ = *msg;
        if (cancelWhen && cancelWhen(*msg)) *cancel = true;
    };
}

int StatusRecorder::Count(int status) const {
    return static_cast<int>(std::count(statuses_.begin(), statuses_.end(), status));
}

ServerTest::ServerTest() : server(std::make_unique<VkTFTPServer>()) {
    // Tests that need other waits call SetTimeout again after construction.
    server->SetTimeout(1000, 3);
    server->SetOnStatus(recorder.Callback());
    server->Start(root.Path(), 0);
}

}  // namespace tftptest
