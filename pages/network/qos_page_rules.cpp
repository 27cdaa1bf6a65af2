/*
 * Decides what the QoS rule editor does, without touching any control: which buttons each editor
 * mode enables, what each protocol choice puts in the protocol number and whether it opens the
 * ports, how a listed rule becomes list cells, and whether an Add is refused or which rule-table
 * rows it writes. PlanQosRule runs the ordered checks from QosRuleChecks and returns the first
 * failing check's refusal. When every check passes, PlanQosRuleWrite copies the input, fills each
 * empty range end from its start, computes the range sizes and collects the rows to write, sorted.
 * The port and host-two planners share one pattern: PlanClearedRange handles an existing rule's
 * fully emptied range, and PlanUnsetStart handles its emptied start.
 */
#include "pages/network/qos_page_rules.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "pages/common/same_value.h"
#include "pages/network/qos_page_vars.h"
#include "shell/dotted_quad.h"
#include "shell/input_validators.h"

namespace {

// Ports are accepted only in 1..65535, so a typed "0" is refused even though "0" is the any-port
// value.
constexpr int kMinPort = 1;
constexpr int kMaxPort = 65535;
constexpr int kMinProtocol = 1;
constexpr int kMaxProtocol = 999;
// Means "any port" in the list cells, and is also the unset value and zero size written when an
// existing rule's port range is cleared.
constexpr char kAnyPort[] = "0";
constexpr char kInvalidAddress[] = "Invalid IP address!";
constexpr char kInvalidAddressRange[] = "Invalid IP address Range!";
constexpr char kWarning[] = "Warning";

// Both an empty text and the no-address text count as no address, so either fails host one's start
// check.
bool IsNoAddress(const std::string& text) { return text.empty() || SameAddress(text, kNoAddress); }

// The result of ReadAddressValue is ignored; only the value it leaves in `value`, which starts at
// 0, is compared.
uint32_t AddressValue(const std::string& text) {
    uint32_t value = 0;
    ReadAddressValue(text, value);
    return value;
}

// The number after the last "."; -1 without one.
int LastPart(const std::string& address) {
    const size_t dot = address.rfind('.');
    if (dot == std::string::npos) return -1;
    return DecimalOrDefault(address.substr(dot + 1), 0);
}

// An empty "to" of a range takes its "from".
const std::string& EndOrStart(const std::string& from, const std::string& to) { return to.empty() ? from : to; }

// Both ends of an address range are held and differ in order or in /24.
bool AddressRangeReversed(const std::string& from, const std::string& to) {
    return !from.empty() && !to.empty() && AddressValue(from) > AddressValue(to);
}

bool AddressRangeAcrossNetworks(const std::string& from, const std::string& to) {
    return !from.empty() && !to.empty() &&
           NetworkAddress(from, "255.255.255.0") != NetworkAddress(to, "255.255.255.0");
}

// Text that is not a number reads as -1 and so falls outside the port range.
bool IsPort(const std::string& text) {
    const int port = DecimalOrDefault(text, -1);
    return port >= kMinPort && port <= kMaxPort;
}

// One host's port pair: an empty "to" takes "from"; each filled edit is
// written, the size when both are. Rows: start, end, size of that host.
// Both ends of a range left empty, for an existing rule: the range is
// written as unset (both ends `unset`, size 0) so that it goes from the device.
bool PlanClearedRange(bool existing, std::string& from, std::string& to, std::string& size, const char* unset,
                      const int (&rows)[3], std::vector<int>& written) {
    // Returns false for a new rule or when either end holds text, so the caller goes on to plan
    // normally.
    if (!existing || !from.empty() || !to.empty()) return false;
    from = to = unset;
    size = kAnyPort;
    // All three rows are written, so the start, the end and the zero size go to the device
    // together.
    written.insert(written.end(), std::begin(rows), std::end(rows));
    return true;
}

// An existing rule's range whose start the user emptied while its end holds
// a value: the start goes from the device as unset, and the size with it (0),
// as when both ends are emptied; the end is written as typed.
void PlanUnsetStart(std::string& from, std::string& size, const char* unset, const int (&rows)[3],
                    std::vector<int>& written) {
    from = unset;
    size = kAnyPort;
    // The end row has already been pushed by the caller. This adds the start and size rows, and
    // the sort in PlanQosRuleWrite restores table order.
    written.push_back(rows[0]);
    written.push_back(rows[2]);
}

void PlanPorts(std::string& from, std::string& to, std::string& size, const int (&rows)[3], std::vector<int>& written,
               bool existing) {
    // Trace: "1000" to "1010" pushes start, end and size, with size "11". "80" with an empty end
    // sets the end to "80" and gives size "1". An empty start with "90" writes only the end for a
    // new rule.
    if (PlanClearedRange(existing, from, to, size, kAnyPort, rows, written)) return;
    if (!from.empty()) {
        written.push_back(rows[0]);
        if (to.empty()) to = from;
    }
    // For a new rule, both ends empty means nothing is written for this pair and the size stays
    // empty.
    if (to.empty()) return;
    written.push_back(rows[1]);
    if (from.empty()) {
        if (existing) PlanUnsetStart(from, size, kAnyPort, rows, written);
        return;
    }
    written.push_back(rows[2]);
    size = std::to_string(PortRangeSize(from, to));
}

// Follows the same steps as PlanPorts, but the unset value is the no-address text and the size
// comes from IpRangeSize. After the checks, an end with an empty start can only reach here when
// that end is itself the no-address text.
void PlanHostTwo(QosRulePlan& plan) {
    std::string& from = plan.edits.ipFrom2;
    std::string& to = plan.edits.ipTo2;
    static const int kRows[3] = {QosRuleRow::HostTwoIpStart, QosRuleRow::HostTwoIpEnd, QosRuleRow::HostTwoIpRange};
    if (PlanClearedRange(plan.edits.existing, from, to, plan.hostTwoIpRange, kNoAddress, kRows, plan.rows)) return;
    if (!from.empty()) {
        plan.rows.push_back(QosRuleRow::HostTwoIpStart);
        if (to.empty()) to = from;
    }
    if (to.empty()) return;
    plan.rows.push_back(QosRuleRow::HostTwoIpEnd);
    if (from.empty()) {
        if (plan.edits.existing) PlanUnsetStart(from, plan.hostTwoIpRange, kNoAddress, kRows, plan.rows);
        return;
    }
    plan.rows.push_back(QosRuleRow::HostTwoIpRange);
    plan.hostTwoIpRange = std::to_string(IpRangeSize(from, to));
}

// Only TCP, UDP and Both carry ports. The port checks and port rows apply to these alone, matching
// portsEnabled in QosProtocolRule.
bool CarriesPorts(int protocolItem) {
    return protocolItem == QosProtocolItem::Tcp || protocolItem == QosProtocolItem::Udp ||
           protocolItem == QosProtocolItem::Both;
}

}  // namespace

// The fields are add, clear, apply and del. A new rule cannot be deleted, a full table cannot be
// added to, and the Initial and RuleSelected modes enable everything.
std::optional<QosEditButtons> QosEditModeButtons(int mode) {
    switch (mode) {
        case QosEditMode::NewRule:
            return QosEditButtons{true, true, true, false};
        case QosEditMode::RuleSelected:
        case QosEditMode::Initial:
            return QosEditButtons{true, true, true, true};
        case QosEditMode::TableFull:
            return QosEditButtons{false, true, true, false};
        default:
            return std::nullopt;
    }
}

// Only Other opens the number edit and leaves the number to the user. Ports open for exactly the
// items CarriesPorts accepts.
QosProtocolControls QosProtocolRule(int protocolItem) {
    switch (protocolItem) {
        case QosProtocolItem::Any:
            return {"256", false, false};
        case QosProtocolItem::Tcp:
            return {"6", false, true};
        case QosProtocolItem::Udp:
            return {"17", false, true};
        case QosProtocolItem::Both:
            return {"257", false, true};
        case QosProtocolItem::Icmp:
            return {"1", false, false};
        default:  // "Other": the number the user types
            return {std::nullopt, true, false};
    }
}

int IpRangeSize(const std::string& from, const std::string& to) {
    const int first = LastPart(from);
    const int last = LastPart(to);
    if (from.empty() || to.empty() || first < 0 || last < 0) return 0;
    return last - first + 1;
}

// If either end is any-port, the size is 0. Otherwise "20" to "25" gives 6.
int PortRangeSize(const std::string& from, const std::string& to) {
    if (from == kAnyPort || to == kAnyPort) return 0;
    return DecimalOrDefault(to, 0) - DecimalOrDefault(from, 0) + 1;
}

namespace {

std::string PortsCell(const std::string& start, const std::string& end) {
    // A single any-port end is shown within the pair, so "0" and "8080" become "Any/8080".
    if (start == kAnyPort && end == kAnyPort) return "Any";
    auto port = [](const std::string& p) { return p == kAnyPort ? std::string("Any") : p; };
    return port(start) + "/" + port(end);
}

}  // namespace

bool IsQosRuleStateText(const std::string& state) { return state == "Enable" || state == "Disable"; }

QosRuleCellsOut QosRuleCells(const QosRuleCellsIn& rule) {
    QosRuleCellsOut cells;
    // Any state other than "Enable" leaves the box unchecked. IsQosRuleStateText lets callers tell
    // "Disable" apart from text that is not understood.
    cells.checked = rule.state == "Enable";
    cells.name = rule.name;
    cells.priority = rule.priority;
    cells.hostOne = rule.ip1Start + "~" + rule.ip1End;
    cells.hostTwo =
        rule.ip2Start == kNoAddress && rule.ip2End == kNoAddress ? "any" : rule.ip2Start + "~" + rule.ip2End;
    // The protocol type, host one's ports and host two's ports are joined by spaces. Ports "0"/"0"
    // and "80"/"90" give "... Any 80/90".
    cells.protocolPorts = rule.protocolType + " " + PortsCell(rule.port1Start, rule.port1End) + " " +
                          PortsCell(rule.port2Start, rule.port2End);
    return cells;
}

// The list is built once, at the first call. The lambdas capture a pointer to a member, so one
// factory serves both hosts' ports. Order matters, because the first failure is reported: an empty
// name is reported before a leading blank.
const std::vector<QosCheck>& QosRuleChecks() {
    using F = QosField;
    using In = const QosRuleInput&;
    // A host's port pair, host 1's or host 2's.
    using Port = std::string QosRuleInput::*;
    auto portFrom = [](Port from) {
        // A filled start outside 1..65535 fails, but only when the protocol carries ports.
        return [from](In in) { return CarriesPorts(in.protocolItem) && !(in.*from).empty() && !IsPort(in.*from); };
    };
    auto portTo = [](Port from, Port to) {
        return [from, to](In in) {
            const std::string& end = EndOrStart(in.*from, in.*to);
            // The end falls back to the start, so an empty end is judged by the start.
            return CarriesPorts(in.protocolItem) && !end.empty() && !IsPort(end);
        };
    };
    auto portsReversed = [](Port from, Port to) {
        return [from, to](In in) {
            const std::string& end = EndOrStart(in.*from, in.*to);
            // Fails when the end is below the start, such as 90 to 80. Non-numeric text reads as 0
            // here, but the earlier port checks refuse such text first.
            return CarriesPorts(in.protocolItem) && !(in.*from).empty() &&
                   DecimalOrDefault(end, 0) < DecimalOrDefault(in.*from, 0);
        };
    };
    // Each entry holds the field, the failing rule, the message, then an optional caption, clear
    // and joint. Entries ending "kWarning, true" empty the field, and "kWarning, false, true" are
    // joint checks.
    static const std::vector<QosCheck> checks = {
        {F::Name, [](In in) { return in.name.empty(); }, "The Name field can not be blank."},
        {F::Name, [](In in) { return !in.name.empty() && in.name[0] == ' '; }, "The first character can't be blank.",
         "Error"},
        {F::Name, [](In in) { return !IsAsciiText(in.name); },
         "There are some invalid characters in the Name field.Please check it."},
        {F::ProtocolNumber,
         [](In in) {
             // Empty text or a value outside 1..999 fails. Non-numeric text reads as 0 and so
             // fails.
             const int protocol = DecimalOrDefault(in.protocolNumber, 0);
             return in.protocolNumber.empty() || protocol < kMinProtocol || protocol > kMaxProtocol;
         },
         "Invalid Port."},
        {F::IpFrom1, [](In in) { return IsNoAddress(in.ipFrom1); }, kInvalidAddress},
        {F::IpFrom1, [](In in) { return !IsValidHostAddress(in.ipFrom1); }, kInvalidAddress, kWarning, true},
        {F::IpTo1, [](In in) { return IsNoAddress(EndOrStart(in.ipFrom1, in.ipTo1)); }, kInvalidAddress},
        {F::IpTo1, [](In in) { return !IsValidHostAddress(EndOrStart(in.ipFrom1, in.ipTo1)); }, kInvalidAddress,
         kWarning, true},
        {F::IpTo1, [](In in) { return AddressRangeReversed(in.ipFrom1, EndOrStart(in.ipFrom1, in.ipTo1)); },
         kInvalidAddressRange, kWarning, false, true},
        {F::IpTo1, [](In in) { return AddressRangeAcrossNetworks(in.ipFrom1, EndOrStart(in.ipFrom1, in.ipTo1)); },
         kInvalidAddressRange, kWarning, false, true},
        {F::PortFrom1, portFrom(&QosRuleInput::portFrom1), "Invalid port!"},
        {F::PortTo1, portTo(&QosRuleInput::portFrom1, &QosRuleInput::portTo1), "Invalid port!"},
        {F::PortTo1, portsReversed(&QosRuleInput::portFrom1, &QosRuleInput::portTo1), "Invalid Port Range!", kWarning,
         false, true},
        {F::PortFrom2, portFrom(&QosRuleInput::portFrom2), "Invalid port!"},
        {F::PortTo2, portTo(&QosRuleInput::portFrom2, &QosRuleInput::portTo2), "Invalid port!"},
        {F::PortTo2, portsReversed(&QosRuleInput::portFrom2, &QosRuleInput::portTo2), "Invalid Port Range!", kWarning,
         false, true},
        // Host 2's range has a start whenever it has an end: a range half
        // typed, or a loaded rule's start emptied alone, is refused (never
        // written as 0.0.0.0 up to the end).
        {F::IpFrom2, [](In in) { return IsNoAddress(in.ipFrom2) && !IsNoAddress(in.ipTo2); }, kInvalidAddress},
        {F::IpFrom2, [](In in) { return !in.ipFrom2.empty() && !IsValidHostAddress(in.ipFrom2); }, kInvalidAddress,
         kWarning, true},
        {F::IpTo2,
         [](In in) {
             const std::string& end = EndOrStart(in.ipFrom2, in.ipTo2);
             // An empty end takes the start. When both are empty, host two is left as none and
             // passes.
             return !end.empty() && !IsValidHostAddress(end);
         },
         kInvalidAddress, kWarning, true},
        {F::IpTo2, [](In in) { return AddressRangeReversed(in.ipFrom2, EndOrStart(in.ipFrom2, in.ipTo2)); },
         kInvalidAddressRange, kWarning, false, true},
        {F::IpTo2, [](In in) { return AddressRangeAcrossNetworks(in.ipFrom2, EndOrStart(in.ipFrom2, in.ipTo2)); },
         kInvalidAddressRange, kWarning, false, true},
    };
    return checks;
}

QosRulePlan PlanQosRuleWrite(const QosRuleInput& input) {
    QosRulePlan plan;
    plan.edits = input;
    QosRuleInput& in = plan.edits;
    // An empty end for host one takes its start, so a single host gives a range size of "1".
    if (in.ipTo1.empty()) in.ipTo1 = in.ipFrom1;
    plan.hostOneIpRange = std::to_string(IpRangeSize(in.ipFrom1, in.ipTo1));
    // These eight rows are always written, whatever the protocol.
    plan.rows = {QosRuleRow::State,        QosRuleRow::Name,          QosRuleRow::Priority,
                 QosRuleRow::Protocol,     QosRuleRow::ProtocolType,  QosRuleRow::HostOneIpStart,
                 QosRuleRow::HostOneIpEnd, QosRuleRow::HostOneIpRange};
    // A protocol without ports leaves every port row unwritten and both port sizes empty.
    if (CarriesPorts(in.protocolItem)) {
        static const int kHostOne[3] = {QosRuleRow::HostOnePortStart, QosRuleRow::HostOnePortEnd,
                                        QosRuleRow::HostOnePortRange};
        static const int kHostTwo[3] = {QosRuleRow::HostTwoPortStart, QosRuleRow::HostTwoPortEnd,
                                        QosRuleRow::HostTwoPortRange};
        PlanPorts(in.portFrom1, in.portTo1, plan.hostOnePortRange, kHostOne, plan.rows, in.existing);
        PlanPorts(in.portFrom2, in.portTo2, plan.hostTwoPortRange, kHostTwo, plan.rows, in.existing);
    }
    // Host two is planned for every protocol.
    PlanHostTwo(plan);
    // The planners push rows in mixed order, such as an end before its start. Sorting by
    // QosRuleRow value gives the table order the plan promises.
    std::sort(plan.rows.begin(), plan.rows.end());
    return plan;
}

QosRulePlan PlanQosRule(const QosRuleInput& input) {
    // The first failing check wins. A refused plan carries the input unchanged, with no rows and
    // no sizes.
    for (const QosCheck& check : QosRuleChecks()) {
        if (!check.fails(input)) continue;
        QosRulePlan plan;
        plan.edits = input;
        plan.refusal = QosRefusal{check.message, check.caption, check.field, check.clear};
        return plan;
    }
    return PlanQosRuleWrite(input);
}
