// The DHCP Server page's decisions without a device: the pool range both
// ways, the ordered checks of the dynamic pool and of a static entry, and
// what the server switches enable.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "pages/network/dhcp_page_rules.h"

namespace {

TEST(DhcpPoolRange, ConvertsBothWaysInsideTheStartsSlash24) {
    struct Case {
        const char* start;
        const char* pool;
        bool toEnd;
        // Empty when ConvertPoolRange is expected to return no value: an end octet past 255, or a
        // start or pool text that does not parse.
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"192.168.0.100", "155", true, "192.168.0.254"},
        {"192.168.0.100", "156", true, "192.168.0.255"},  // the check refuses it before
        {"192.168.0.100", "157", true, std::nullopt},     // .256: unchanged
        {"192.168.0.1", "1", true, "192.168.0.1"},
        {"192.168.0.1", "254", true, "192.168.0.254"},
        {"10.0.0.250", "4", true, "10.0.0.253"},
        {"192.168.0.100", "192.168.0.199", false, "100"},
        {"192.168.0.1", "192.168.0.1", false, "1"},
        {"192.168.0.1", "192.168.0.254", false, "254"},
        {"192.168.0.100", "192.168.0.50", false, "-49"},
        {"192.168.0.100", "192.168.7.150", false, "51"},  // only the last octets count
        {"192.168.0.100", "120", false, "21"},           // a text without "."
        {"192.168.0.100", "1.2.3.256", false, std::nullopt},
        {"", "10", true, std::nullopt},
        {"nodot", "10", true, std::nullopt},
        {"192.168.0.100", "abc", true, std::nullopt},
    };
    // Streaming the inputs after each expectation names the failing case, since one loop runs them
    // all.
    for (const Case& c : cases)
        EXPECT_EQ(ConvertPoolRange(c.start, c.pool, c.toEnd), c.expected) << c.start << " " << c.pool << " " << c.toEnd;
}

// A pool can be shown as a count only when its end shares the start's first three octets and is
// not below the start. An end equal to the start counts, as one address; an empty end never does.
TEST(DhcpPoolRange, AnEndInAnotherSlash24OrBelowTheStartIsNoRange) {
    EXPECT_TRUE(PoolShowableAsRange("192.168.0.100", "192.168.0.199"));
    EXPECT_TRUE(PoolShowableAsRange("192.168.0.100", "192.168.0.100"));
    EXPECT_FALSE(PoolShowableAsRange("192.168.0.100", "192.168.0.50"));
    EXPECT_FALSE(PoolShowableAsRange("192.168.0.100", "192.168.1.150"));
    EXPECT_FALSE(PoolShowableAsRange("192.168.0.100", ""));
}

// Accepted texts are the empty one and those made of letters, digits and the marks '-', '.', '_'
// and '@' seen here; a space and '/' are refused.
TEST(DhcpNames, LettersDigitsAndFewMarks) {
    EXPECT_TRUE(IsDhcpNameText(""));
    EXPECT_TRUE(IsDhcpNameText("host-1.lan_a@b"));
    EXPECT_FALSE(IsDhcpNameText("host 1"));
    EXPECT_FALSE(IsDhcpNameText("h\xc3\xa9"));
    EXPECT_FALSE(IsDhcpNameText("a/b"));
}

PoolInput GoodPool() {
    return {"192.168.0.100", "100", "255.255.255.0", "", "", "192.168.0.1", "lan", "86400"};
}

// Each case copies GoodPool, applies one change and expects CheckDynamicPool's first refusal: its
// 1-based check number, message, field and whether that field is cleared. Cases that empty two
// fields show that the lower-numbered check wins: an empty start and range stop at 1, and an empty
// range and mask stop at 3. An empty field is refused without clearing, while a malformed value is
// refused and cleared.
TEST(DhcpPoolChecks, TheThirteenChecksInOrder) {
    struct Case {
        int check;
        void (*change)(PoolInput&);
        const char* message;
        PoolField field;
        // Whether the refusal asks for the refused field's text to be emptied.
        bool clear;
    };
    const Case cases[] = {
        {1, [](PoolInput& p) { p.start = ""; p.range = ""; }, "Please input valid IP address", PoolField::Start, false},
        {2, [](PoolInput& p) { p.start = "192.168.0.300"; }, "Please input valid IP address", PoolField::Start, true},
        {3, [](PoolInput& p) { p.range = ""; p.mask = ""; }, "Invalid IP range!", PoolField::Range, false},
        {4, [](PoolInput& p) { p.range = "0"; }, "Invalid IP range!.", PoolField::Range, true},
        {4, [](PoolInput& p) { p.range = "255"; }, "Invalid IP range!.", PoolField::Range, true},
        {4, [](PoolInput& p) { p.range = "x1"; }, "Invalid IP range!.", PoolField::Range, true},
        {5, [](PoolInput& p) { p.range = "156"; }, "Invaild IP range!", PoolField::Range, true},
        {6, [](PoolInput& p) { p.mask = "128.0.0.0"; }, "Please input valid SubMask.", PoolField::Mask, true},
        {6, [](PoolInput& p) { p.mask = "0.0.0.0"; }, "Please input valid SubMask.", PoolField::Mask, true},
        {7, [](PoolInput& p) { p.start = "200.1.1.1"; p.mask = "192.0.0.0"; }, "Please input valid IP Address.",
         PoolField::Start, true},
        {8, [](PoolInput& p) { p.gateway = "1.2.3"; }, "Please input valid Gateway.", PoolField::Gateway, true},
        {9, [](PoolInput& p) { p.wins = "999.1.1.1"; }, "Invalid WINS!", PoolField::Wins, true},
        {10, [](PoolInput& p) { p.dns = "a.b.c.d"; }, "Please input valid DNS!", PoolField::Dns, true},
        {11, [](PoolInput& p) { p.domainName = "my lan"; }, "Invaild Domain Name!", PoolField::DomainName, true},
        {12, [](PoolInput& p) { p.lease = ""; }, "Please input a number between 60 and 31536000.", PoolField::Lease,
         false},
        {13, [](PoolInput& p) { p.lease = "59"; }, "Please input a number between 60 and 31536000.", PoolField::Lease,
         true},
        {13, [](PoolInput& p) { p.lease = "31536001"; }, "Please input a number between 60 and 31536000.",
         PoolField::Lease, true},
    };
    for (const Case& c : cases) {
        // A fresh copy per case, so no earlier change leaks into the next check.
        PoolInput input = GoodPool();
        c.change(input);
        const auto refusal = CheckDynamicPool(input);
        EXPECT_EQ(refusal.check, c.check) << c.message;
        EXPECT_EQ(refusal.message, c.message);
        EXPECT_EQ(refusal.field, c.field) << c.check;
        EXPECT_EQ(refusal.clear, c.clear) << c.check;
    }
    // Check 0 means no refusal at all.
    EXPECT_EQ(CheckDynamicPool(GoodPool()).check, 0);
    // Boundary values that must still pass: a range of 155 from .100 ends exactly at .254, and a
    // lease of 60 is the low end of the message's 60 to 31536000.
    PoolInput edge = GoodPool();
    edge.range = "155";
    edge.lease = "60";
    EXPECT_EQ(CheckDynamicPool(edge).check, 0) << "start .100 with 155 ends at .254";
    edge = GoodPool();
    edge.start = "10.0.0.5";
    edge.mask = "255.0.0.0";
    EXPECT_EQ(CheckDynamicPool(edge).check, 0);
}

// A baseline static entry that passes all twelve checks when the MAC callback accepts it.
StaticInput GoodEntry() {
    return {"printer", "192.168.0.20", "00907A000020", "255.255.255.0", "", "", "", "lan"};
}

// The callback counts its calls and rejects only the MAC the case for check 6 uses. Each case
// expects the callback to be called once when the refusal is at check 6 or later, and never before
// that. For example, "000000000000" is refused at check 5 without a call, while "01907A000020"
// passes check 5 and the callback's false gives check 6.
TEST(DhcpStaticChecks, TheTwelveChecksInOrderAndTheMacCheckAskedOnlyWhenItsTurnComes) {
    struct Case {
        int check;
        void (*change)(StaticInput&);
        const char* message;
        StaticField field;
        bool clear;
    };
    const Case cases[] = {
        {1, [](StaticInput& e) { e.hostName = ""; e.ip = ""; }, "Invalid Host Name!", StaticField::HostName, false},
        {2, [](StaticInput& e) { e.hostName = "my pc"; }, "Invalid Host Name!", StaticField::HostName, false},
        {3, [](StaticInput& e) { e.ip = ""; }, "Please input valid IP address", StaticField::Ip, false},
        {4, [](StaticInput& e) { e.ip = "1.2.3"; }, "Please input valid IP address", StaticField::Ip, true},
        {5, [](StaticInput& e) { e.mac = "000000000000"; }, "Please input valid MAC address.", StaticField::Mac, true},
        {5, [](StaticInput& e) { e.mac = "00907A00002"; }, "Please input valid MAC address.", StaticField::Mac, true},
        {6, [](StaticInput& e) { e.mac = "01907A000020"; }, "Please input valid MAC address.", StaticField::Mac, true},
        {7, [](StaticInput& e) { e.mask = ""; }, "Please input valid SubMask.", StaticField::Mask, true},
        {8, [](StaticInput& e) { e.ip = "200.1.1.1"; e.mask = "192.0.0.0"; }, "Please input valid IP Address.",
         StaticField::Ip, true},
        {9, [](StaticInput& e) { e.gateway = "1.2.3.x"; }, "Please input valid Gateway.", StaticField::Gateway, true},
        {10, [](StaticInput& e) { e.wins = "1.2.3.x"; }, "Please input valid Wins.", StaticField::Wins, true},
        {11, [](StaticInput& e) { e.dns = "1.2.3.x"; }, "Please input valid DNS.", StaticField::Dns, true},
        {12, [](StaticInput& e) { e.domainName = "a b"; }, "Invalid Domain Name!", StaticField::DomainName, false},
    };
    for (const Case& c : cases) {
        StaticInput input = GoodEntry();
        c.change(input);
        int macAsked = 0;
        // The callback captures macAsked by reference so the case can count calls made inside
        // CheckStaticEntry.
        const auto refusal = CheckStaticEntry(input, [&](const std::string& mac) {
            ++macAsked;
            return mac != "01907A000020";  // a group address
        });
        EXPECT_EQ(refusal.check, c.check) << c.message;
        EXPECT_EQ(refusal.message, c.message);
        EXPECT_EQ(refusal.field, c.field) << c.check;
        EXPECT_EQ(refusal.clear, c.clear) << c.check;
        // Later checks also require the call, so reaching check 7 or beyond proves the MAC was
        // asked exactly once.
        EXPECT_EQ(macAsked, c.check >= 6 ? 1 : 0) << c.check;
    }
    // With an accepting callback the baseline yields check 0.
    EXPECT_EQ(CheckStaticEntry(GoodEntry(), [](const std::string&) { return true; }).check, 0);
}

// A check that weighs its field with another (the range with the start, an
// address with the mask) runs whichever of them the user changed: the page
// binds it to no field of its own.
TEST(DhcpChecks, OnlyTheChecksWeighingSeveralFieldsAreJoint) {
    // Collects the 1-based positions of entries whose joint flag is set, from any list with size()
    // and indexing.
    const auto jointOnes = [](const auto& checks) {
        std::vector<int> joint;
        for (size_t i = 0; i < checks.size(); ++i)
            if (checks[i].joint) joint.push_back(static_cast<int>(i) + 1);
        return joint;
    };
    // Positions 5 and 7 match the refusals above where the range is weighed with the start and the
    // start with the mask.
    EXPECT_EQ(jointOnes(DynamicPoolChecks()), (std::vector<int>{5, 7})) << "range past .255, start in the mask";
    // The static list takes the same kind of MAC callback CheckStaticEntry does; only check 8
    // weighs two fields.
    EXPECT_EQ(jointOnes(StaticEntryChecks([](const std::string&) { return true; })), std::vector<int>{8})
        << "the IP in the mask";
}

// DhcpEnableRules maps the two server switches (fn1, fn2), the client-mode flag and the
// domain-name status dn to six optional enables, where keep means leave the control as it is. A -1
// switch keeps what it governs, and dn -1 keeps both domain names. Client mode turns off WINS/DNS.
// With both switches on, dn 1 leaves the pool's domain name on and the static one off, and dn 2
// does the reverse.
TEST(DhcpEnableRules, ServerSwitchesByApModeAndDomainNameStatus) {
    using O = std::optional<bool>;
    const O on = true, off = false, keep = std::nullopt;
    struct Case {
        int fn1, fn2;
        bool client;
        int dn;
        // Expected enables, in the order DhcpEnableState's fields are compared below.
        O pool, poolWinsDns, poolDomain, statics, staticWinsDns, staticDomain;
    };
    const Case cases[] = {
        {0, 0, false, 0, off, off, off, off, off, off},
        {1, 0, false, 0, on, on, on, off, off, off},
        {1, 0, true, 0, on, off, on, off, off, off},
        {1, 1, false, 1, on, on, on, on, on, off},
        {1, 1, false, 2, on, on, off, on, on, on},
        {1, 1, true, 0, on, off, on, on, off, on},
        {0, 1, false, 0, off, off, on, on, on, on},  // the static branch's domain rule reaches the pool's name
        {0, 1, false, 2, off, off, off, on, on, on},
        {1, 1, false, -1, on, on, keep, on, on, keep},
        {-1, -1, false, 0, keep, keep, keep, keep, keep, keep},
        {-1, 1, true, 1, keep, keep, on, on, off, off},
    };
    for (const Case& c : cases) {
        const DhcpEnableState s = DhcpEnableRules(c.fn1, c.fn2, c.client, c.dn);
        // Each failure is tagged with the case's four inputs.
        const auto where = ::testing::Message() << c.fn1 << "/" << c.fn2 << "/" << c.client << "/" << c.dn;
        EXPECT_EQ(s.poolEdits, c.pool) << where;
        EXPECT_EQ(s.poolWinsDns, c.poolWinsDns) << where;
        EXPECT_EQ(s.poolDomainName, c.poolDomain) << where;
        EXPECT_EQ(s.staticEdits, c.statics) << where;
        EXPECT_EQ(s.staticWinsDns, c.staticWinsDns) << where;
        EXPECT_EQ(s.staticDomainName, c.staticDomain) << where;
    }
}

}  // namespace
