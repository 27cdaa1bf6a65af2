#pragma once
// The simulated access point as a test starts it: on a free UDP port of
// 127.0.0.1, with its own temporary folder and control socket, waited for
// until it answers, and stopped by its process id.

#include <string>
#include <sys/types.h>
#include <vector>

#include "sim/control_client.h"

namespace support {

struct SimSettings {
    std::vector<std::string> arguments;    // extra options (--user, --fixture, ...)
    std::vector<std::string> environment;  // extra NAME=VALUE for the process
    std::vector<std::string> launcher;     // a program the simulator runs under (e.g. strace)
};

using sim::ControlReply;

// Whether a control command makes the device leave requests unanswered, or
// answer later than a request may wait (down, drop, lose, restart,
// quietrestart, sets ... lose, and a delay of a second or more as the
// simulator runs it): a test that sends one waits out a silent device, and
// shortens the device's time-outs for it. A shorter delay is a slow device
// that answers every request within its time-out on the device's whole
// clock: shortening that clock would let a busy machine turn it silent.
bool SilencesDevice(const std::string& command);
// Whether a control command makes the simulated device answer again ("up",
// "sets answer", a drop, delay or loss set back to 0, "tftpfault none"): the
// device's time-outs can be long again, so that a busy machine's simulator
// gets its whole time.
bool RestoresDevice(const std::string& command);
// Whether a control command makes the device fail its file transfers by
// leaving the module waiting: it stops after the first block ("tftpfault
// stall"; the module waits its patience, a minute and more on the device's
// clock) or asks for another file ("tftpfault wrongname"; the module waits
// its half-minute start wait for the armed one). A test that sends one waits
// those out, and bounds the device's time-outs for it.
bool FailsTransfersByWaiting(const std::string& command);

class SimProcess {
public:
    explicit SimProcess(SimSettings settings = {});
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // What Start uses; may be changed before it.
    SimSettings& Settings() { return settings_; }

    // Starts it and waits until its control channel answers (the agent's port
    // is open by then), for as long as its process runs: a busy machine may
    // take long to start it, and only a simulator that hangs meets the
    // generous bound. On failure `error` says why and holds its output.
    bool Start(std::string& error);

    // SIGTERM by process id; returns its exit code (-1: killed or signalled).
    int Stop();

    // Waits for the process to end by itself (after "quit"); returns its exit
    // code, -1 when it ended by a signal, -2 when it still runs. The default
    // bound only guards against a simulator that hangs: a busy machine may
    // make its exit (sanitizer reports included) take many times the usual.
    int WaitForExit(int timeoutMs = 60000);

    bool Running() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    int Port() const { return port_; }
    std::string Address() const;  // "127.0.0.1:<port>" as net-snmp's tools take it
    std::string Folder() const { return folder_; }  // the test's folder for this simulator
    std::string StateFolder() const { return folder_ + "/state"; }
    std::string Output() const;  // what the process printed

    // One command over the control channel.
    ControlReply Control(const std::string& line) const;

private:
    // "" once the control channel answers; otherwise why not (the process
    // ended, or it ran hangGuardMs without answering).
    std::string WaitUntilAnswering(int hangGuardMs);

    SimSettings settings_;
    std::string folder_;
    pid_t pid_ = -1;
    int port_ = -1;
};

}  // namespace support
