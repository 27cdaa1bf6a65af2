#pragma once
// net-snmp's command-line tools (snmpget, snmpgetnext, snmpwalk, snmpset) run
// against an agent, as a test uses them to talk to the simulator.

#include <string>
#include <vector>

#include "tests/support/run_tool.h"

namespace support {

// The version and credential options of one way of talking to an agent,
// e.g. {"-v2c", "-c", "public"} or {"-v3", "-l", "authPriv", ...}.
using SnmpAccess = std::vector<std::string>;

// The tools' time-out for a request the agent answers: an answer ends the
// wait, so a long one costs nothing, and a busy machine's agent never
// reaches it. A test that means to see a silent agent (a restart window, a
// request the agent drops) gives that request a short time-out of its own.
inline constexpr char kAnsweredTimeout[] = "10";

// Runs `tool` with numeric OIDs, a time-out of `timeoutSeconds` (a decimal
// text such as "0.3") and `retries` retries; the tool is killed only when it
// outlives its own time-outs by far (it hangs).
ToolResult RunSnmp(const std::string& tool, const SnmpAccess& access, const std::string& address,
                   const std::vector<std::string>& arguments, int retries = 1,
                   const std::string& timeoutSeconds = kAnsweredTimeout);

// The value text snmpget prints for one object (-Oqv), without the newline.
std::string SnmpValue(const SnmpAccess& access, const std::string& address, const std::string& oid);

}  // namespace support
