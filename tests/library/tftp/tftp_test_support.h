#pragma once
// Shared by the TFTP tests: one application object per test program, a
// private folder per test, a raw UDP client that plays the device packet by
// packet while the message loop runs, and a recorder of status callbacks.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "library/tftp/tftp_msg.h"
#include "library/tftp/tftp_server.h"
#include "platform/os/event_loop.h"
#include "platform/os/udp_socket.h"
#include "tests/library/tftp/tftp_test_files.h"
#include "tests/support/temp_folder.h"

namespace tftptest {

// Runs the message loop until done holds or milliseconds of real time pass;
// returns whether done held.
bool RunUntil(const std::function<bool()>& done, int milliseconds = 10000);
void RunFor(int milliseconds);
// Runs the message loop for as long as a device waits before it repeats a
// packet: the server takes a repeat that comes sooner for a doubled copy.
void WaitBeforeRepeat();

using support::TempFolder;

std::string ReadRequest(const std::string& name, const std::string& mode = "octet");
std::string WriteRequest(const std::string& name, const std::string& mode = "octet");
std::string Data(uint16_t block, const std::string& bytes);

// The device's side, one datagram at a time, on 127.0.0.1 (or another
// loopback address, which the server sees as another host). It takes in what
// comes whenever the message loop runs, as a device reads its socket, and
// keeps a log of what it sent and what came, in the order the two happened:
// a send first takes in what waits on its socket (the server runs on this
// thread, so nothing it sends can come between that and the send), so a
// datagram logged after a send was sent after it.
class RawClient {
public:
    struct Sent {
        std::string packet;
        uint64_t at;  // TickCount() just before the send
    };
    struct Arrival {
        os::Datagram datagram;  // with its arrival stamp
        uint64_t readAt;        // TickCount() when it was taken from the socket
        size_t sendsBefore;     // how many of the client's sends were made before it came
    };

    explicit RawClient(const std::string& address = "127.0.0.1");
    uint16_t Port() const { return socket_.LocalPort(); }
    void Send(const std::string& packet, uint16_t port);
    // The next datagram, running the message loop while waiting.
    std::optional<os::Datagram> Receive(int milliseconds = 3000);
    // Runs the message loop for milliseconds; true when nothing arrived.
    bool NothingArrives(int milliseconds = 150);
    // Runs the message loop for milliseconds; true when nothing arrived but
    // copies of the datagram received last (the session sending it again
    // on its own time).
    bool NothingNewArrives(int milliseconds = 150);
    // The datagram received last (empty before the first).
    const os::Datagram& Last() const { return last_; }
    // How many datagrams equal to the one received before them arrived.
    int Copies() const { return copies_; }
    const std::vector<Sent>& Sends() const { return sends_; }
    const std::vector<Arrival>& Arrivals() const { return arrivals_; }

private:
    // Takes what waits on the socket into the inbox, without running the loop.
    void TakeWaiting();
    bool TakeOne();

    os::UdpSocket socket_;
    std::unique_ptr<os::EventLoop::Watch> watch_;
    std::deque<os::Datagram> inbox_;  // taken from the socket, not received yet
    std::vector<Sent> sends_;
    std::vector<Arrival> arrivals_;
    os::Datagram last_;
    int copies_ = 0;
};

// A datagram's opcode and second number (block or error code).
uint16_t OpcodeOf(const os::Datagram& datagram);
uint16_t NumberOf(const os::Datagram& datagram);
std::string PayloadOf(const os::Datagram& datagram);

// The next datagram at client, checked to be opcode with number (block or
// error code); an empty datagram when nothing came. Copies of the datagram
// the client received last are passed over unless they are the one expected:
// the session resends its last packet on its own time.
os::Datagram Expect(RawClient& client, uint16_t opcode, uint16_t number);

// Records every status a session reports, with the session's sends of its
// last packet then and the tick it was reported at; an optional hook may set
// the cancel flag.
class StatusRecorder {
public:
    struct Report {
        int status;
        int sendCount;
        uint64_t at;  // TickCount()
    };
    VkTFTPStatusEvent Callback();
    const std::vector<int>& Statuses() const { return statuses_; }
    const std::vector<Report>& Reports() const { return reports_; }
    const VkTFTPMsg& Last() const { return last_; }
    int Count(int status) const;
    std::function<bool(const VkTFTPMsg&)> cancelWhen;

private:
    std::vector<int> statuses_;
    std::vector<Report> reports_;
    VkTFTPMsg last_;
};

// A server on a free port serving a private folder, with every status
// recorded. One wait for the device is 10 s before time scaling.
class ServerTest : public ::testing::Test {
protected:
    ServerTest();
    uint16_t Port() const { return server->ListeningPort(); }

    TempFolder root;
    StatusRecorder recorder;
    std::unique_ptr<VkTFTPServer> server;
};

}  // namespace tftptest
