/*
 * Runs a real snmpd on a free loopback UDP port, from a configuration written into a fresh
 * temporary folder, with the same communities and users as the simulator's test agent. The
 * constructor starts the process and probes it with snmpget until it answers, exits, or the
 * three-minute tick bound passes. The destructor stops a process still known to run and removes
 * the folder. Log joins the daemon's log file and its captured output for failure messages.
 */
#include "tests/library/snmp/snmpd_agent.h"

#include <sys/wait.h>

#include "platform/os/clock.h"
#include "tests/support/run_tool.h"
#include "tests/support/snmp_tools.h"

namespace snmptest {

namespace {

std::string Configuration(int port) {
    return "agentAddress udp:127.0.0.1:" + std::to_string(port) +
           "\n"
           "rocommunity rdcomm 127.0.0.1\n"
           "rwcommunity wrcomm 127.0.0.1\n"
           "createUser mdes MD5 mdesAuth1 DES mdesPriv1\n"
           "createUser shaa SHA shaaAuth1\n"
           "createUser noau\n"
           "rwuser mdes priv\n"
           "rwuser shaa auth\n"
           "rwuser noau noauth\n"
           "sysLocation lab-bench\n"
           "sysServices 72\n";
}

}  // namespace

SnmpdAgent::SnmpdAgent() {
    folder_ = support::MakeTempFolder("vap7720-snmpd");
    port_ = support::FreeUdpPort();
    std::string config = folder_ + "/snmpd.conf";
    support::WriteFile(config, Configuration(port_));
    // -f keeps snmpd in the foreground so pid_ is its own process, and -C with -c makes it read
    // only this configuration.
    pid_ = support::StartProgram({"/usr/sbin/snmpd", "-f", "-Lf", folder_ + "/snmpd.log", "-C", "-c", config,
                                  "--persistentDir=" + folder_ + "/state", "-M", "/nonexistent", "-m", "",
                                  "-I", "-smux", "-p", folder_ + "/snmpd.pid"},
                                 folder_ + "/output.txt");
    // Waited for while its process runs, however long a busy machine takes
    // to start it; the bound only guards against an agent that hangs.
    const uint64_t hangGuard = os::TickCount() + 180000;
    int status = 0;
    while (pid_ > 0 && !started_ && os::TickCount() < hangGuard) {
        // WNOHANG reaps without blocking. A reaped process gets pid_ -1, which ends the loop and
        // stops the destructor from stopping it.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;  // it ended: its log says why
            break;
        }
        // The probe asks for sysName.0; a zero exit code means the agent answered.
        support::ToolResult probe = support::RunSnmp("snmpget", {"-v2c", "-c", "rdcomm"}, Address(),
                                                     {"1.3.6.1.2.1.1.5.0"}, 0, "0.2");
        started_ = probe.exitCode == 0;
    }
}

SnmpdAgent::~SnmpdAgent() {
    if (pid_ > 0) support::StopProgram(pid_);
    support::RemoveFolder(folder_);
}

std::string SnmpdAgent::Address() const { return "127.0.0.1:" + std::to_string(port_); }

std::string SnmpdAgent::Log() const {
    return support::ReadFile(folder_ + "/snmpd.log") + support::ReadFile(folder_ + "/output.txt");
}

}  // namespace snmptest
