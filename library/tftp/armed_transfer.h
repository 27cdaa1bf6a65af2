#pragma once
// The one transfer a file page expects of the device, on the module's TFTP
// server. The page starts the server when it opens; for each transfer it arms
// the server for the device's address, one file name in one folder and one
// direction. Only a request that matches all of them, made while armed, is
// served; any other (another address, name or direction, or no transfer
// armed) gets a TFTP ERROR and touches no file. The first matching request
// takes the arm; the transfer is followed through the server's status
// callback to the end of its session and then reported once:
//
//   Done        status 3: the whole file was sent, or received and in place
//   Failed      the session's negative status and its text
//   NotStarted  no matching request came within the start wait
//
// The report runs from the message loop after the session's own step has
// returned, so the page may open dialogs in it. Disarm (or destruction)
// drops a transfer without a report.
//
// While busy the transfer has a bound (WaitBoundMs): the start wait until the
// device's request came, then the session's patience, how long it waits for
// a new block before it gives up. A page's notice says it, and follows the
// change at the start (onStarted).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "library/tftp/tftp_msg.h"
#include "platform/os/event_loop.h"

class VkTFTPServer;

enum class VkTFTPDirection {
    DeviceFetches,  // the device reads the file from the PC (RRQ)
    DeviceSends,    // the device writes the file to the PC (WRQ)
};

struct VkTFTPArm {
    std::string deviceAddress;  // dotted IPv4 the request must come from
    std::string folder;         // the served folder
    std::string fileName;       // the bare name the request must give
    VkTFTPDirection direction = VkTFTPDirection::DeviceFetches;
    int startWaitMs = 30000;    // how long the device has to make its request (device's clock)
};

struct VkTFTPTransferEnd {
    enum Kind { Done, Failed, NotStarted };
    Kind kind = NotStarted;
    int status = TFTP_ERR_NOT_READY;  // the session's last status
    std::string text;                 // its text
    int64_t bytes = 0;                // bytes moved
};

using VkTFTPTransferEndEvent = std::function<void(const VkTFTPTransferEnd& end)>;

class VkArmedTransfer {
public:
    // Needs the program's event loop installed (platform/os/event_loop.h).
    VkArmedTransfer();
    ~VkArmedTransfer();
    VkArmedTransfer(const VkArmedTransfer&) = delete;
    VkArmedTransfer& operator=(const VkArmedTransfer&) = delete;

    // One wait for the device (10 ms units) and the most sends of a packet.
    void SetTimeout(int timeout, int retries);
    // Listens on port, serving nothing until armed. Raises os::Exception (code
    // -1109 and its text) when the port cannot be opened.
    void Start(int port);
    void Stop();
    bool Listening() const;
    uint16_t ListeningPort() const;

    // Arms the server for one transfer and reports its end to onEnd. A
    // transfer still armed or running is dropped first. onStarted (optional)
    // is told once, when the device's request was taken: from inside the
    // server's step, so it may only show what changed (WaitBoundMs), never
    // arm, disarm or wait.
    void Arm(const VkTFTPArm& arm, const VkTFTPTransferEndEvent& onEnd,
             const std::function<void()>& onStarted = nullptr);
    // Drops the armed or running transfer (a running one's session ends, and
    // an upload's partial file with it); nothing is reported.
    void Disarm();
    // True from Arm until the report (or Disarm).
    bool Busy() const { return phase != Phase::Idle; }
    // True once the device's request was taken, until the report (or Disarm).
    bool Started() const { return started; }
    // The longest the transfer waits now for the device, in milliseconds of
    // the device's clock: the start wait while no request came, the
    // session's patience while the file moves (a stall lasts no longer); 0
    // when it waits for nothing.
    int WaitBoundMs() const;
    // What the transfer was armed for last.
    const VkTFTPArm& Armed() const { return arm; }
    // How many transfers of the program are busy now: work on its way that
    // no SNMP exchange or window timer shows (a test takes the module as
    // idle only without any).
    static int BusyCount();

    VkTFTPServer& Server() { return *server; }

private:
    enum class Phase { Idle, Armed, Running, Ended };

    bool Admit(const VkTFTPMsg& request);
    void FollowStatus(const VkTFTPMsg& msg);
    bool IsTracked(const VkTFTPMsg& msg) const;
    void End(VkTFTPTransferEnd::Kind kind, const VkTFTPMsg* msg);
    void Report();

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Destroyed last-made first: the timers, then the server.
    std::unique_ptr<VkTFTPServer> server;
    std::unique_ptr<os::EventLoop::Timer> startTimer;
    std::unique_ptr<os::EventLoop::Timer> reportTimer;
    Phase phase = Phase::Idle;
    bool started = false;
    VkTFTPArm arm;
    VkTFTPTransferEndEvent onEnd;
    std::function<void()> onStarted;
    VkTFTPTransferEnd result;
    // The admitted request: its client address and port tell its packets.
    VkTFTPMsg admitted;
};
