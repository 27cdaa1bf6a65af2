/*
 * Runs one line of the simulator's text control protocol. RunControlCommand splits the line into
 * tokens, finds the first token in kCommands and hands every token, the name included, to that
 * command's handler. Each handler checks its own arguments, then acts on the shared
 * ControlTargets: the traffic gate, the device, the error plan, liveness, the PDU log or the quit
 * flag. Every reply ends in one line: "ok" after any data lines, or a single "error <reason>"
 * line.
 */
#include "sim/control_commands.h"

#include <cstdlib>
#include <vector>

#include "platform/os/clock.h"
#include "sim/device.h"
#include "sim/line_tokens.h"
#include "sim/liveness.h"
#include "sim/pdu_log.h"
#include "sim/set_error_plan.h"
#include "sim/traffic_gate.h"

namespace sim {

namespace {

using Tokens = std::vector<std::string>;

// Indexed by SNMP error-status number, so position 5 is "genErr" and a status can be given either
// way.
const char* const kErrorStatusNames[] = {
    "noError",    "tooBig",     "noSuchName",         "badValue",          "readOnly",
    "genErr",     "noAccess",   "wrongType",          "wrongLength",       "wrongEncoding",
    "wrongValue", "noCreation", "inconsistentValue",  "resourceUnavailable", "commitFailed",
    "undoFailed", "authorizationError", "notWritable", "inconsistentName",
};

// Callers end each data line with "\n" themselves, so that "ok" always starts a line of its own.
std::string Ok(const std::string& data = {}) { return data + "ok\n"; }
std::string Fail(const std::string& reason) { return "error " + reason + "\n"; }

// Accepts only base-10 text with nothing left after the digits and no negative value: "12" gives
// 12, while "", "3x" and "-1" fail. Because strtol skips leading spaces and takes a "+", "+7" also
// passes. count is written even when the check fails.
bool ParseCount(const std::string& text, long& count) {
    char* end = nullptr;
    count = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0' && count >= 0;
}

// The number is tried first, then the name, so "5" and "genErr" both give 5. "19" fails both ways.
bool ParseErrorStatus(const std::string& text, int& status) {
    long number = 0;
    if (ParseCount(text, number) && number <= 18) {
        status = static_cast<int>(number);
        return true;
    }
    for (int i = 0; i <= 18; ++i) {
        if (text == kErrorStatusNames[i]) {
            status = i;
            return true;
        }
    }
    return false;
}

// Null both for text that is not an OID and for an OID the store lacks; Set and Get report both
// cases as "no such object".
ObjectStore::Entry* FindObject(const std::string& text, ControlTargets& t) {
    Oid oid;
    return ParseOid(text, oid) ? t.device.Store().Find(oid) : nullptr;
}

std::string Drop(const Tokens& args, ControlTargets& t) {
    long count = 0;
    long after = 0;
    // A bad M makes withAfter false, and the token count of 4 then fails the usage check.
    bool withAfter = args.size() == 4 && args[2] == "after" && ParseCount(args[3], after);
    if ((args.size() != 2 && !withAfter) || !ParseCount(args[1], count))
        return Fail("usage: drop N [after M]");
    // Without "after", 0 is passed: "drop 3" hands the gate (3, 0).
    t.gate.DropNext(static_cast<int>(count), static_cast<int>(after));
    return Ok();
}

std::string Delay(const Tokens& args, ControlTargets& t) {
    long ms = 0;
    if (args.size() != 2 || !ParseCount(args[1], ms)) return Fail("usage: delay MS");
    // Scaled here when set, unlike scandelay's value, which is stored raw.
    t.gate.SetDelay(os::Scaled(static_cast<int>(ms)));
    return Ok();
}

std::string ScanDelay(const Tokens& args, ControlTargets& t) {
    long ms = 0;
    // The limit of 86400000 ms is one day.
    if (args.size() != 2 || !ParseCount(args[1], ms) || ms > 86400000) return Fail("usage: scandelay MS");
    t.device.SetScanDelay(static_cast<int>(ms));  // scaled when a scan starts
    return Ok();
}

std::string PlanError(const Tokens& args, ControlTargets& t) {
    Oid oid;
    int status = 0;
    long after = 0;
    // The optional pair makes five tokens. STATUS may be a number or a name, so "error OID
    // notWritable after 2" plans status 17 after 2.
    bool withAfter = args.size() == 5 && args[3] == "after" && ParseCount(args[4], after);
    if ((args.size() != 3 && !withAfter) || !ParseOid(args[1], oid) || !ParseErrorStatus(args[2], status))
        return Fail("usage: error OID STATUS [after M]");
    t.errors.Add(oid, status, static_cast<int>(after));
    return Ok();
}

std::string QuietRestart(const Tokens& args, ControlTargets& t) {
    long count = 0;
    // N must be a non-negative whole number.
    if (args.size() != 2 || !ParseCount(args[1], count)) return Fail("usage: quietrestart N");
    t.errors.QuietRestarts(static_cast<int>(count));
    return Ok();
}

std::string Lose(const Tokens& args, ControlTargets& t) {
    Oid oid;
    long count = 0;
    if (args.size() != 3 || !ParseOid(args[1], oid) || !ParseCount(args[2], count))
        return Fail("usage: lose OID N");
    t.errors.Lose(oid, static_cast<int>(count));
    return Ok();
}

std::string LoseAnswers(const Tokens& args, ControlTargets& t) {
    Oid oid;
    long count = 0;
    long after = 0;
    // Without "after", M defaults to 0.
    bool withAfter = args.size() == 5 && args[3] == "after" && ParseCount(args[4], after);
    if ((args.size() != 3 && !withAfter) || !ParseOid(args[1], oid) || !ParseCount(args[2], count))
        return Fail("usage: loseanswer OID N [after M]");
    t.errors.LoseAnswers(oid, static_cast<int>(count), static_cast<int>(after));
    return Ok();
}

// sets answer|lose|STATUS [after M]: the plan for every SET request.
// "sets MODE [after M] [for N]": the words after MODE in pairs.
std::string AllSets(const Tokens& args, ControlTargets& t) {
    const char* const usage = "usage: sets answer|lose|STATUS [after M] [for N]";
    int status = 0;
    // Because || stops at a match, "answer" and "lose" leave status at 0 and are never parsed as
    // status names.
    const bool known = args.size() >= 2 && (args[1] == "answer" || args[1] == "lose" || ParseErrorStatus(args[1], status));
    // MODE and the command name make two tokens, so any valid pairs keep the count even: "sets
    // lose after 2 for 3" has six tokens.
    if (!known || args.size() % 2 != 0) return Fail(usage);
    // count starts at kEvery when no "for" is given. A repeated word overwrites its earlier value,
    // so "after 1 after 2" gives 2.
    long after = 0, count = SetErrorPlan::kEvery;
    for (size_t i = 2; i + 1 < args.size(); i += 2) {
        long* bound = args[i] == "after" ? &after : args[i] == "for" ? &count : nullptr;
        // "for 0" is refused, while "after 0" is allowed.
        if (bound == nullptr || !ParseCount(args[i + 1], *bound) || (bound == &count && count < 1)) return Fail(usage);
    }
    // "answer" keeps status 0, noError; "lose" replaces it with kLost.
    if (args[1] == "lose") status = SetErrorPlan::kLost;
    t.errors.AllSets(status, static_cast<int>(after), static_cast<int>(count));
    return Ok();
}

std::string Set(const Tokens& args, ControlTargets& t) {
    if (args.size() != 3) return Fail("usage: set OID VALUE");
    ObjectStore::Entry* entry = FindObject(args[1], t);
    if (entry == nullptr) return Fail("no such object " + args[1]);
    Value value;
    // The value is parsed by the object's own syntax and written straight into the store entry.
    if (!ParseValue(entry->def.syntax, args[2], value))
        return Fail(std::string("not a ") + SyntaxName(entry->def.syntax) + " value: " + args[2]);
    entry->value = value;
    return Ok();
}

std::string Get(const Tokens& args, ControlTargets& t) {
    if (args.size() != 2) return Fail("usage: get OID");
    const ObjectStore::Entry* entry = FindObject(args[1], t);
    if (entry == nullptr) return Fail("no such object " + args[1]);
    // The value comes through device.Read, the same call Values uses, and is quoted so it stays
    // one token.
    return Ok(QuoteToken(FormatValue(t.device.Read(*entry))) + "\n");
}

// Every object as a read answers it: "<oid>=<syntax>:<value>", the form of
// the PDU log's bindings.
std::string Values(const Tokens& args, ControlTargets& t) {
    if (args.size() != 1) return Fail("usage: values");
    std::string data;
    for (const auto& [oid, entry] : t.device.Store().Entries())
        data += FormatOid(oid) + "=" + SyntaxName(entry.def.syntax) + ":" +
                QuoteToken(FormatValue(t.device.Read(entry))) + "\n";
    return Ok(data);
}

std::string Leds(const Tokens& args, ControlTargets& t) {
    long modes[3];
    // The size test sits inside the loop, so it fails on the first pass. All three modes must
    // parse before SetLeds is called.
    for (size_t i = 0; i < 3; ++i)
        if (args.size() != 4 || !ParseCount(args[i + 1], modes[i])) return Fail("usage: leds L24 L5 LAN");
    t.device.SetLeds(modes[0], modes[1], modes[2]);
    return Ok();
}

std::string Log(const Tokens&, ControlTargets& t) {
    std::string data;
    // Any arguments are ignored, and the PDU log lines go out unquoted.
    for (const std::string& line : t.log.Lines()) data += line + "\n";
    return Ok(data);
}

std::string Tftp(const Tokens&, ControlTargets& t) {
    const TransferStatus& s = t.device.Transfer();
    // The free-text fields are quoted so each stays one token; state and bytes are not quoted.
    return Ok("state=" + s.state + " operation=" + QuoteToken(s.operation) +
              " file=" + QuoteToken(s.file) + " bytes=" + std::to_string(s.bytes) +
              " message=" + QuoteToken(s.message) + "\n");
}

std::string TftpPortCommand(const Tokens& args, ControlTargets& t) {
    long port = 0;
    // ParseCount already refuses negatives, so the explicit bounds add 0 and anything above 65535.
    if (args.size() != 2 || !ParseCount(args[1], port) || port < 1 || port > 65535)
        return Fail("usage: tftpport 1..65535");
    t.device.SetTftpPort(static_cast<int>(port));
    return Ok();
}

std::string TftpFaultCommand(const Tokens& args, ControlTargets& t) {
    if (args.size() != 2) return Fail("usage: tftpfault none|stall|wrongname");
    if (args[1] == "none") t.device.SetTftpFault(Device::TftpFault::None);
    else if (args[1] == "stall") t.device.SetTftpFault(Device::TftpFault::Stall);
    else if (args[1] == "wrongname") t.device.SetTftpFault(Device::TftpFault::WrongName);
    else return Fail("usage: tftpfault none|stall|wrongname");
    return Ok();
}

std::string DeviceLog(const Tokens& args, ControlTargets& t) {
    // One argument appends it as a log line; none lists the lines, each quoted; more than one
    // fails.
    if (args.size() == 2) {
        t.device.AddLogLine(args[1]);
        return Ok();
    }
    if (args.size() != 1) return Fail("usage: devicelog [LINE]");
    std::string data;
    for (const std::string& line : t.device.LogLines()) data += QuoteToken(line) + "\n";
    return Ok(data);
}

struct Command {
    const char* name;
    std::string (*run)(const Tokens& args, ControlTargets& t);
};

// Looked up by exact, case-sensitive name in table order. Capture-less lambdas convert to the run
// pointer.
const Command kCommands[] = {
    {"ping", [](const Tokens&, ControlTargets&) { return Ok(); }},
    {"drop", &Drop},
    {"delay", &Delay},
    {"hold", [](const Tokens&, ControlTargets& t) { t.gate.Hold(); return Ok(); }},
    {"release", [](const Tokens&, ControlTargets& t) { t.gate.Release(); return Ok(); }},
    {"scandelay", &ScanDelay},
    {"error", &PlanError},
    {"lose", &Lose},
    {"loseanswer", &LoseAnswers},
    {"sets", &AllSets},
    {"down", [](const Tokens&, ControlTargets& t) { t.liveness.GoDown(); return Ok(); }},
    {"up", [](const Tokens&, ControlTargets& t) { t.liveness.ComeUp(); return Ok(); }},
    {"restart", [](const Tokens&, ControlTargets& t) { t.liveness.Restart(); return Ok(); }},
    {"quietrestart", &QuietRestart},
    {"boots", [](const Tokens&, ControlTargets& t) { return Ok(std::to_string(t.liveness.Boots()) + "\n"); }},
    {"set", &Set},
    {"get", &Get},
    {"values", &Values},
    {"leds", &Leds},
    {"log", &Log},
    {"clearlog", [](const Tokens&, ControlTargets& t) { t.log.Clear(); return Ok(); }},
    {"tftp", &Tftp},
    {"tftpfault", &TftpFaultCommand},
    {"tftpport", &TftpPortCommand},
    {"devicelog", &DeviceLog},
    {"quit", [](const Tokens&, ControlTargets& t) { t.quit = true; return Ok(); }},
};

}  // namespace

std::string RunControlCommand(const std::string& line, ControlTargets& targets) {
    Tokens args;
    // A line that does not split into tokens fails before the empty check.
    if (!SplitTokens(line, args)) return Fail("unterminated quote or bad escape");
    if (args.empty()) return Fail("empty command");
    // Handlers get args with the command name at index 0, so their own arguments start at index 1.
    for (const Command& command : kCommands)
        if (args[0] == command.name) return command.run(args, targets);
    return Fail("unknown command " + args[0]);
}

}  // namespace sim
