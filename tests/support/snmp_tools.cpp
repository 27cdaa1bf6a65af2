/*
 * Builds net-snmp command lines from numeric OID output, the caller's access options, the address
 * and the arguments. It runs them through RunTool with a kill bound derived from the tool's own
 * retries and time-out.
 */
#include "tests/support/snmp_tools.h"

#include <string>

namespace support {

namespace {

// What the tool may take beyond its own time-outs before it counts as hung.
constexpr int kHangGuardMs = 60000;

// Example: retries 1 and timeout "0.3" give 300 * 2 + 60000 = 60600 ms; std::stod throws on text
// that is not a number.
int ToolBoundMs(int retries, const std::string& timeoutSeconds) {
    return static_cast<int>(std::stod(timeoutSeconds) * 1000 * (retries + 1)) + kHangGuardMs;
}

}  // namespace

ToolResult RunSnmp(const std::string& tool, const SnmpAccess& access, const std::string& address,
                   const std::vector<std::string>& arguments, int retries,
                   const std::string& timeoutSeconds) {
    std::vector<std::string> argv = {tool, "-On", "-t", timeoutSeconds, "-r", std::to_string(retries)};
    argv.insert(argv.end(), access.begin(), access.end());
    argv.push_back(address);
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return RunTool(argv, ToolBoundMs(retries, timeoutSeconds));
}

std::string SnmpValue(const SnmpAccess& access, const std::string& address, const std::string& oid) {
    ToolResult result = RunSnmp("snmpget", access, address, {"-Oqv", oid});
    // A failed run yields its output wrapped in a marker, so the failure shows in the returned
    // text.
    std::string text = result.exitCode == 0 ? result.output : "<failed: " + result.output + ">";
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

}  // namespace support
