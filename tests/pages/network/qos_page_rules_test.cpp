// The QoS page's decisions without a device: the editor modes' buttons, what
// each protocol choice sets, range sizes, the listed rule's cells, and Add's
// ordered checks with the rows each rule writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "pages/network/qos_page_rules.h"
#include "pages/network/qos_page_vars.h"

namespace {

using Rows = std::vector<int>;

// QosEditModeButtons turns each known editor mode into Add, Clear, Apply and Delete enable flags.
// Clear and Apply stay on in all four modes, only TableFull turns Add off, and NewRule and
// TableFull turn Delete off.
TEST(QosEditModes, EachModeSetsItsButtonsAndOtherValuesNone) {
    struct Case {
        int mode;
        bool add, clear, apply, del;
    };
    const Case cases[] = {
        {QosEditMode::NewRule, true, true, true, false},
        {QosEditMode::RuleSelected, true, true, true, true},
        {QosEditMode::Initial, true, true, true, true},
        {QosEditMode::TableFull, false, true, true, false},
    };
    for (const Case& c : cases) {
        const std::optional<QosEditButtons> b = QosEditModeButtons(c.mode);
        ASSERT_TRUE(b) << c.mode;
        EXPECT_EQ(b->add, c.add) << c.mode;
        EXPECT_EQ(b->clear, c.clear) << c.mode;
        EXPECT_EQ(b->apply, c.apply) << c.mode;
        EXPECT_EQ(b->del, c.del) << c.mode;
    }
    // Mode values on either side of the known ones give an empty optional, not a default button
    // set, so a caller must handle having no answer.
    EXPECT_FALSE(QosEditModeButtons(4));
    EXPECT_FALSE(QosEditModeButtons(-1));
}

// Each protocol choice gives the number written into the protocol edit. Only Other leaves it
// unset, keeping what the user typed, and only Other enables that edit. Port edits open for TCP,
// UDP and Both alone, which is why later ICMP and Any rules ignore their port edits.
TEST(QosProtocols, EachChoiceSetsItsNumberAndOpensItsEdits) {
    struct Case {
        int item;
        std::optional<std::string> number;
        bool numberEnabled, portsEnabled;
    };
    const Case cases[] = {
        {QosProtocolItem::Any, "256", false, false}, {QosProtocolItem::Tcp, "6", false, true},
        {QosProtocolItem::Udp, "17", false, true},   {QosProtocolItem::Both, "257", false, true},
        {QosProtocolItem::Icmp, "1", false, false},  {QosProtocolItem::Other, std::nullopt, true, false},
    };
    for (const Case& c : cases) {
        const QosProtocolControls p = QosProtocolRule(c.item);
        EXPECT_EQ(p.number, c.number) << c.item;
        EXPECT_EQ(p.numberEnabled, c.numberEnabled) << c.item;
        EXPECT_EQ(p.portsEnabled, c.portsEnabled) << c.item;
    }
}

TEST(QosRanges, SizesCountTheLastPartsAndPortsWithZeroAsAny) {
    EXPECT_EQ(IpRangeSize("192.168.1.10", "192.168.1.10"), 1);
    EXPECT_EQ(IpRangeSize("192.168.1.10", "192.168.1.20"), 11);
    EXPECT_EQ(IpRangeSize("", "192.168.1.20"), 0);
    EXPECT_EQ(IpRangeSize("192.168.1.10", ""), 0);
    // Without a dot there is no last part to read, so the size is 0 rather than 20 - 10 + 1.
    EXPECT_EQ(IpRangeSize("10", "20"), 0) << "no dot";
    EXPECT_EQ(PortRangeSize("80", "80"), 1);
    EXPECT_EQ(PortRangeSize("10", "20"), 11);
    EXPECT_EQ(PortRangeSize("0", "20"), 0);
    EXPECT_EQ(PortRangeSize("20", "0"), 0);
}

TEST(QosRuleList, CellsShowRangesAnyAndThePortPairs) {
    QosRuleCellsIn rule{"Enable",  "voice",   "Voice(VO)", "TCP", "192.168.0.20", "192.168.0.29", "0", "0",
                        "0.0.0.0", "0.0.0.0", "0",         "0"};
    QosRuleCellsOut cells = QosRuleCells(rule);
    EXPECT_TRUE(cells.checked);
    EXPECT_EQ(cells.name, "voice");
    EXPECT_EQ(cells.priority, "Voice(VO)");
    EXPECT_EQ(cells.hostOne, "192.168.0.20~192.168.0.29");
    EXPECT_EQ(cells.hostTwo, "any");
    EXPECT_EQ(cells.protocolPorts, "TCP Any Any");

    rule.state = "Disable";
    rule.port1Start = "80";
    rule.ip2Start = "10.0.0.1";
    rule.port2Start = "1000";
    rule.port2End = "2000";
    cells = QosRuleCells(rule);
    EXPECT_FALSE(cells.checked);
    EXPECT_EQ(cells.hostTwo, "10.0.0.1~0.0.0.0") << "only both 0.0.0.0 is any";
    EXPECT_EQ(cells.protocolPorts, "TCP 80/Any 1000/2000");
    // Only port1End changes from the previous call, so 0 to 443 prints as "Any/443" while host
    // two's 1000/2000 stays.
    rule.port1Start = "0";
    rule.port1End = "443";
    EXPECT_EQ(QosRuleCells(rule).protocolPorts, "TCP Any/443 1000/2000");
}

// A rule that passes every check: host 1 only, protocol Any.
QosRuleInput ValidRule() {
    // The protocol number matches what QosProtocolRule gives for Any. Both host 1's end and every
    // host 2 and port edit are left empty, so each test changes one field away from a passing
    // rule.
    QosRuleInput in;
    in.name = "voice";
    in.protocolItem = QosProtocolItem::Any;
    in.protocolNumber = "256";
    in.ipFrom1 = "192.168.1.10";
    return in;
}

// Every accepted plan writes these eight rows, whatever its protocol and host 2.
// TheChecksTableAndThePlanWithoutChecks compares this list unsorted with the plan's rows, while
// With sorts its result. Both expectations hold only if the rows here are listed in ascending
// order and the plan gives its rows sorted.
const Rows kAlwaysWritten = {QosRuleRow::State,        QosRuleRow::Name,          QosRuleRow::Priority,
                             QosRuleRow::Protocol,     QosRuleRow::ProtocolType,  QosRuleRow::HostOneIpStart,
                             QosRuleRow::HostOneIpEnd, QosRuleRow::HostOneIpRange};

// It takes the base list by value, appends and sorts, keeping duplicates. A row passed twice would
// therefore be expected twice and could not match a plan that writes it once.
Rows With(Rows rows, const Rows& more) {
    rows.insert(rows.end(), more.begin(), more.end());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Each case changes one or two edits of a rule that passes, so the refusal seen is the first check
// that fails. The caption is "Error" only for a leading blank. The clear flag is set only where an
// address has no valid host form, such as a last part of 255, three parts, or a part of 300.
TEST(QosAdd, ChecksRunInOrderWithTheirMessagesCaptionsAndFocus) {
    struct Case {
        const char* what;
        void (*change)(QosRuleInput&);
        const char* message;
        const char* caption;
        QosField field;
        bool clear;
    };
    const Case cases[] = {
        {"empty name", [](QosRuleInput& in) { in.name = ""; }, "The Name field can not be blank.", "Warning",
         QosField::Name, false},
        {"leading blank", [](QosRuleInput& in) { in.name = " voice"; }, "The first character can't be blank.", "Error",
         QosField::Name, false},
        {"byte above 127", [](QosRuleInput& in) { in.name = "voi\xe9"; },
         "There are some invalid characters in the Name field.Please check it.", "Warning", QosField::Name, false},
        {"protocol 0", [](QosRuleInput& in) { in.protocolNumber = "0"; }, "Invalid Port.", "Warning",
         QosField::ProtocolNumber, false},
        {"protocol 1000", [](QosRuleInput& in) { in.protocolNumber = "1000"; }, "Invalid Port.", "Warning",
         QosField::ProtocolNumber, false},
        {"protocol empty", [](QosRuleInput& in) { in.protocolNumber = ""; }, "Invalid Port.", "Warning",
         QosField::ProtocolNumber, false},
        {"host 1 from empty", [](QosRuleInput& in) { in.ipFrom1 = ""; }, "Invalid IP address!", "Warning",
         QosField::IpFrom1, false},
        {"host 1 from 0.0.0.0", [](QosRuleInput& in) { in.ipFrom1 = "0.0.0.0"; }, "Invalid IP address!", "Warning",
         QosField::IpFrom1, false},
        {"host 1 from no host", [](QosRuleInput& in) { in.ipFrom1 = "192.168.1.255"; }, "Invalid IP address!",
         "Warning", QosField::IpFrom1, true},
        {"host 1 to no host", [](QosRuleInput& in) { in.ipTo1 = "192.168.1"; }, "Invalid IP address!", "Warning",
         QosField::IpTo1, true},
        {"host 1 reversed", [](QosRuleInput& in) { in.ipFrom1 = "192.168.1.20", in.ipTo1 = "192.168.1.10"; },
         "Invalid IP address Range!", "Warning", QosField::IpTo1, false},
        {"host 1 across /24", [](QosRuleInput& in) { in.ipTo1 = "192.168.2.10"; }, "Invalid IP address Range!",
         "Warning", QosField::IpTo1, false},
        {"port not a number", [](QosRuleInput& in) { in.protocolItem = QosProtocolItem::Tcp, in.portFrom1 = "8o"; },
         "Invalid port!", "Warning", QosField::PortFrom1, false},
        {"port 0", [](QosRuleInput& in) { in.protocolItem = QosProtocolItem::Udp, in.portFrom1 = "0"; },
         "Invalid port!", "Warning", QosField::PortFrom1, false},
        {"port 65536",
         [](QosRuleInput& in) { in.protocolItem = QosProtocolItem::Both, in.portFrom1 = "80", in.portTo1 = "65536"; },
         "Invalid port!", "Warning", QosField::PortTo1, false},
        {"ports reversed",
         [](QosRuleInput& in) { in.protocolItem = QosProtocolItem::Tcp, in.portFrom1 = "8080", in.portTo1 = "80"; },
         "Invalid Port Range!", "Warning", QosField::PortTo1, false},
        {"host 2 port", [](QosRuleInput& in) { in.protocolItem = QosProtocolItem::Tcp, in.portTo2 = "x"; },
         "Invalid port!", "Warning", QosField::PortTo2, false},
        {"host 2 to only", [](QosRuleInput& in) { in.ipTo2 = "10.0.0.1"; }, "Invalid IP address!", "Warning",
         QosField::IpFrom2, false},
        {"host 2 from 0.0.0.0 to an address", [](QosRuleInput& in) { in.ipFrom2 = "0.0.0.0", in.ipTo2 = "10.0.0.1"; },
         "Invalid IP address!", "Warning", QosField::IpFrom2, false},
        {"a loaded rule's host 2 start emptied alone",
         [](QosRuleInput& in) { in.existing = true, in.ipTo2 = "10.0.0.9"; }, "Invalid IP address!", "Warning",
         QosField::IpFrom2, false},
        {"host 2 from no host", [](QosRuleInput& in) { in.ipFrom2 = "300.1.1.1"; }, "Invalid IP address!", "Warning",
         QosField::IpFrom2, true},
        {"host 2 reversed", [](QosRuleInput& in) { in.ipFrom2 = "10.0.0.9", in.ipTo2 = "10.0.0.1"; },
         "Invalid IP address Range!", "Warning", QosField::IpTo2, false},
        {"host 2 across /24", [](QosRuleInput& in) { in.ipFrom2 = "10.0.0.9", in.ipTo2 = "10.0.1.9"; },
         "Invalid IP address Range!", "Warning", QosField::IpTo2, false},
    };
    // A refusal must come with an empty row list, so no partial rule reaches the device.
    for (const Case& c : cases) {
        QosRuleInput in = ValidRule();
        c.change(in);
        const QosRulePlan plan = PlanQosRule(in);
        ASSERT_TRUE(plan.refusal) << c.what;
        EXPECT_EQ(plan.refusal->message, c.message) << c.what;
        EXPECT_EQ(plan.refusal->caption, c.caption) << c.what;
        EXPECT_EQ(plan.refusal->field, c.field) << c.what;
        EXPECT_EQ(plan.refusal->clear, c.clear) << c.what;
        EXPECT_TRUE(plan.rows.empty()) << c.what << ": a refused Add writes nothing";
    }
}

// Checked by the road, the checks that weigh a range's end with its start
// are bound to neither; a plan without checks still writes what the device
// held (a loaded rule's name the checks would refuse, left as it was).
TEST(QosAdd, TheChecksTableAndThePlanWithoutChecks) {
    // Walks the checks table in its order and keeps the field of every check flagged joint. Six
    // are expected: the reversed and across-/24 checks on both hosts' address ends, and one on
    // each port end.
    std::vector<QosField> joint;
    for (const QosCheck& check : QosRuleChecks())
        if (check.joint) joint.push_back(check.field);
    EXPECT_EQ(joint, (std::vector<QosField>{QosField::IpTo1, QosField::IpTo1, QosField::PortTo1, QosField::PortTo2,
                                            QosField::IpTo2, QosField::IpTo2}));
    // A leading blank is refused by PlanQosRule, but PlanQosRuleWrite skips the checks. It still
    // gives exactly the eight always-written rows for this host-1-only rule, with no refusal.
    QosRuleInput in = ValidRule();
    in.name = " held";
    ASSERT_TRUE(PlanQosRule(in).refusal);
    const QosRulePlan plan = PlanQosRuleWrite(in);
    EXPECT_FALSE(plan.refusal);
    EXPECT_EQ(plan.rows, kAlwaysWritten);
}

// Only the exact texts "Enable" and "Disable" count as a state. A number such as "2" and the empty
// text do not.
TEST(QosRules, AStateIsUnderstoodOnlyAsEnableOrDisable) {
    const std::pair<const char*, bool> cases[] = {{"Enable", true}, {"Disable", true}, {"2", false}, {"", false}};
    for (const auto& [state, understood] : cases) EXPECT_EQ(IsQosRuleStateText(state), understood) << state;
}

// With Other, the typed number is accepted at 1 and at 999. Together with the refusals of 0 and
// 1000 in the checks test, this fixes the accepted range.
TEST(QosAdd, OtherProtocolsTakeTheTypedNumberFrom1To999) {
    QosRuleInput in = ValidRule();
    in.protocolItem = QosProtocolItem::Other;
    for (const char* number : {"1", "47", "999"}) {
        in.protocolNumber = number;
        EXPECT_FALSE(PlanQosRule(in).refusal) << number;
    }
}

// Port rows follow the protocol. ICMP writes none even with an unparsable "x", since its port
// edits are closed. For TCP, a filled start adds all three host 1 port rows, while a new UDP rule
// with only host 2's end port adds that one row. A filled host 2 start adds its three address
// rows.
TEST(QosAdd, RowsWrittenFollowTheProtocolAndTheFilledEdits) {
    struct Case {
        const char* what;
        void (*change)(QosRuleInput&);
        Rows more;  // beyond the rows every rule writes
    };
    const Case cases[] = {
        {"host 1 only", [](QosRuleInput&) {}, {}},
        {"ICMP ignores its port edits",
         [](QosRuleInput& in) { in.protocolItem = QosProtocolItem::Icmp, in.portFrom1 = "80", in.portFrom2 = "x"; },
         {}},
        {"TCP with both port edits empty", [](QosRuleInput& in) { in.protocolItem = QosProtocolItem::Tcp; }, {}},
        {"TCP 80 to empty",
         [](QosRuleInput& in) { in.protocolItem = QosProtocolItem::Tcp, in.portFrom1 = "80"; },
         {QosRuleRow::HostOnePortStart, QosRuleRow::HostOnePortEnd, QosRuleRow::HostOnePortRange}},
        {"UDP host 2 end port only",
         [](QosRuleInput& in) { in.protocolItem = QosProtocolItem::Udp, in.portTo2 = "53"; },
         {QosRuleRow::HostTwoPortEnd}},
        {"host 2 from only",
         [](QosRuleInput& in) { in.ipFrom2 = "10.0.0.1"; },
         {QosRuleRow::HostTwoIpStart, QosRuleRow::HostTwoIpEnd, QosRuleRow::HostTwoIpRange}},
    };
    for (const Case& c : cases) {
        QosRuleInput in = ValidRule();
        c.change(in);
        const QosRulePlan plan = PlanQosRule(in);
        ASSERT_FALSE(plan.refusal) << c.what << ": " << plan.refusal->message;
        EXPECT_EQ(plan.rows, With(kAlwaysWritten, c.more)) << c.what;
    }
}

// Empty ends take their starts before sizes are counted. Host 1 becomes .10 to .10, size "1", and
// port 80 to 80, size "1". Host 2's ports 1000 to 1009 give 1009 - 1000 + 1 = 10, and its
// addresses .5 to .7 give 3. Sizes are kept as text.
TEST(QosAdd, EmptyEndsTakeTheirStartsAndTheSizesFollow) {
    QosRuleInput in = ValidRule();
    in.protocolItem = QosProtocolItem::Tcp;
    in.portFrom1 = "80";
    in.portFrom2 = "1000";
    in.portTo2 = "1009";
    in.ipFrom2 = "10.0.0.5";
    in.ipTo2 = "10.0.0.7";
    QosRulePlan plan = PlanQosRule(in);
    ASSERT_FALSE(plan.refusal);
    EXPECT_EQ(plan.edits.ipTo1, "192.168.1.10");
    EXPECT_EQ(plan.hostOneIpRange, "1");
    EXPECT_EQ(plan.edits.portTo1, "80");
    EXPECT_EQ(plan.hostOnePortRange, "1");
    EXPECT_EQ(plan.hostTwoPortRange, "10");
    EXPECT_EQ(plan.hostTwoIpRange, "3");

    in = ValidRule();
    in.ipTo1 = "192.168.1.20";
    plan = PlanQosRule(in);
    ASSERT_FALSE(plan.refusal);
    EXPECT_EQ(plan.hostOneIpRange, "11");
    // With no port filled, the port size stays the empty text and is not written.
    EXPECT_EQ(plan.hostOnePortRange, "") << "no port written";
}

TEST(QosAdd, AnEmptiedRangeOfAnExistingRuleIsWrittenUnsetOfANewRuleNot) {
    const Rows hostTwo = {QosRuleRow::HostTwoIpStart, QosRuleRow::HostTwoIpEnd, QosRuleRow::HostTwoIpRange};
    const Rows ports = {QosRuleRow::HostOnePortStart, QosRuleRow::HostOnePortEnd, QosRuleRow::HostOnePortRange,
                        QosRuleRow::HostTwoPortStart, QosRuleRow::HostTwoPortEnd, QosRuleRow::HostTwoPortRange};
    struct Case {
        const char* what;
        bool existing;
        int protocol;
        const char* ipFrom2;
        Rows more;
        const char* ipEdit;   // host 2's start and end as written
        const char* ipRange;  // host 2's size as written ("" not written)
        const char* port;     // each port edit as written
    };
    const Case cases[] = {
        {"new rule, TCP, all empty", false, QosProtocolItem::Tcp, "", {}, "", "", ""},
        {"new rule, Any, host 2 empty", false, QosProtocolItem::Any, "", {}, "", "", ""},
        {"existing rule, TCP, all empty", true, QosProtocolItem::Tcp, "", With(hostTwo, ports), "0.0.0.0", "0", "0"},
        {"existing rule, Any: no ports to clear", true, QosProtocolItem::Any, "", hostTwo, "0.0.0.0", "0", ""},
        {"existing rule, host 2 typed", true, QosProtocolItem::Any, "10.0.0.5", hostTwo, "10.0.0.5", "1", ""},
    };
    for (const Case& c : cases) {
        QosRuleInput in = ValidRule();
        in.existing = c.existing;
        in.protocolItem = c.protocol;
        in.ipFrom2 = c.ipFrom2;
        const QosRulePlan plan = PlanQosRule(in);
        ASSERT_FALSE(plan.refusal) << c.what;
        EXPECT_EQ(plan.rows, With(kAlwaysWritten, c.more)) << c.what;
        EXPECT_EQ(plan.edits.ipFrom2, c.ipEdit) << c.what;
        EXPECT_EQ(plan.edits.ipTo2, c.ipEdit) << c.what;
        EXPECT_EQ(plan.hostTwoIpRange, c.ipRange) << c.what;
        for (const std::string* port : {&plan.edits.portFrom1, &plan.edits.portTo1, &plan.edits.portFrom2,
                                        &plan.edits.portTo2})
            EXPECT_EQ(*port, c.port) << c.what;
        // The port sizes follow the port edits: "0" when ports are written unset, empty when ports
        // are not written at all.
        const std::string portRange = c.port[0] != '\0' ? "0" : "";
        EXPECT_EQ(plan.hostOnePortRange, portRange) << c.what;
        EXPECT_EQ(plan.hostTwoPortRange, portRange) << c.what;
    }
}

}  // namespace

// A port range's start emptied alone while its end holds a value: an
// existing rule's start goes from the device as unset with its size (it
// would otherwise keep its old start); a new rule writes the end alone, as
// before. (Host 2's address range is refused so: see the checks' table.)
TEST(QosAdd, AStartEmptiedAloneOfAnExistingRuleIsWrittenUnsetWithItsSize) {
    // The member pointers let each case name which start edit and which plan size it checks, read
    // back through the plan's edits and the plan itself.
    struct Case {
        const char* what;
        bool existing;
        void (*change)(QosRuleInput&);
        Rows more;
        std::string QosRuleInput::*start;
        const char* startWritten;  // the start's edit as the plan leaves it
        std::string QosRulePlan::*size;
        const char* sizeWritten;
    };
    const auto portOneEnd = [](QosRuleInput& in) { in.protocolItem = QosProtocolItem::Tcp, in.portTo1 = "443"; };
    const auto portTwoEnd = [](QosRuleInput& in) { in.protocolItem = QosProtocolItem::Udp, in.portTo2 = "53"; };
    const Rows ports1 = {QosRuleRow::HostOnePortStart, QosRuleRow::HostOnePortEnd, QosRuleRow::HostOnePortRange};
    const Rows ports2 = {QosRuleRow::HostTwoPortStart, QosRuleRow::HostTwoPortEnd, QosRuleRow::HostTwoPortRange};
    const Rows hostTwo = {QosRuleRow::HostTwoIpStart, QosRuleRow::HostTwoIpEnd, QosRuleRow::HostTwoIpRange};
    const Case cases[] = {
        {"existing, host 1 end port only", true, portOneEnd, ports1, &QosRuleInput::portFrom1, "0",
         &QosRulePlan::hostOnePortRange, "0"},
        {"existing, host 2 end port only", true, portTwoEnd, ports2, &QosRuleInput::portFrom2, "0",
         &QosRulePlan::hostTwoPortRange, "0"},
        {"new, host 2 end port only", false, portTwoEnd, {QosRuleRow::HostTwoPortEnd}, &QosRuleInput::portFrom2, "",
         &QosRulePlan::hostTwoPortRange, ""},
    };
    for (const Case& c : cases) {
        QosRuleInput in = ValidRule();
        in.existing = c.existing;
        c.change(in);
        const QosRulePlan plan = PlanQosRule(in);
        ASSERT_FALSE(plan.refusal) << c.what << ": " << plan.refusal->message;
        Rows expected = With(kAlwaysWritten, c.more);
        if (c.existing && in.protocolItem != QosProtocolItem::Any) {
            // The other port range, emptied at both ends, is written unset too.
            expected = With(expected, c.start == &QosRuleInput::portFrom1 ? ports2 : ports1);
        }
        // No case points start at ipFrom2, so every existing case also expects host 2's three
        // address rows, which are empty and written unset.
        if (c.existing && c.start != &QosRuleInput::ipFrom2) expected = With(expected, hostTwo);
        EXPECT_EQ(plan.rows, expected) << c.what;
        // For an existing rule the emptied start is written "0" with size "0". A new rule leaves
        // both empty and writes only the end row.
        EXPECT_EQ(plan.edits.*c.start, c.startWritten) << c.what;
        EXPECT_EQ(plan.*c.size, c.sizeWritten) << c.what;
    }
    // The end is still checked.
    QosRuleInput in = ValidRule();
    in.existing = true;
    in.ipFrom2 = "10.0.0.1";
    in.ipTo2 = "10.0.0.255";
    // PlanQosRule is called twice on the same input and must refuse both times. For an existing
    // rule with both host 2 ends filled, the refusal lands on the end field, IpTo2.
    ASSERT_TRUE(PlanQosRule(in).refusal);
    EXPECT_EQ(PlanQosRule(in).refusal->field, QosField::IpTo2);
}
