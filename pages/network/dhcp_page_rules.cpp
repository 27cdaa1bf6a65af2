/*
 * Decides the DHCP Server page's questions without touching controls: converting a pool between an
 * end address and a range, refusing a Save, and choosing which edits the two switches enable.
 * Small parsers (Integer and the octet and prefix helpers) read address texts as plain strings,
 * and the check tables build on them. Each table is a list of rules, and FirstRefusal stops at the
 * first one that fails, so a rule may assume that every rule before it passed. DhcpEnableRules
 * leaves a control as nullopt when its switch position is neither 0 nor 1.
 */
#include "pages/network/dhcp_page_rules.h"

#include <cctype>
#include <cstdlib>

#include "shell/input_validators.h"

namespace {

constexpr long kMinRange = 1;
constexpr long kMaxRange = 254;
// An octet must stay below this; the range checks compare against kOctetLimit - 1, which is 255.
constexpr long kOctetLimit = 256;
constexpr long kMinLease = 60;
constexpr long kMaxLease = 31536000;

// The whole text as a decimal integer; nullopt for anything else.
std::optional<long> Integer(const std::string& text) {
    // At most nine characters means at most 999999999, which fits even a 32-bit long, so strtol
    // never overflows here.
    if (text.empty() || text.size() > 9) return std::nullopt;
    // A leading minus is accepted, but a lone "-" is refused by the next line.
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return std::nullopt;
    for (size_t k = i; k < text.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(text[k]))) return std::nullopt;
    return std::strtol(text.c_str(), nullptr, 10);
}

std::optional<long> LastOctet(const std::string& address) {
    const size_t dot = address.rfind('.');
    // A text without a dot is read whole as the octet.
    return Integer(dot == std::string::npos ? address : address.substr(dot + 1));
}

// When there is no dot, find gives npos and substr keeps the whole text.
std::optional<long> FirstOctet(const std::string& address) { return Integer(address.substr(0, address.find('.'))); }

std::string Prefix24(const std::string& address) {
    const size_t dot = address.rfind('.');
    return dot == std::string::npos ? std::string() : address.substr(0, dot + 1);
}

// The first octet of the host is below the mask's, and the host is one of
// the subnet.
bool HostFitsMask(const std::string& host, const std::string& mask) {
    const auto hostOctet = FirstOctet(host);
    const auto maskOctet = FirstOctet(mask);
    if (!hostOctet || !maskOctet || *hostOctet >= *maskOctet) return false;
    return ::IsValidHostInSubnet(host, mask);
}

bool OptionalHost(const std::string& text) { return text.empty() || ::IsValidHostAddress(text); }

}  // namespace

bool IsDhcpNameText(const std::string& text) {
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '@' && c != '.' && c != '_' && c != '-') return false;
    return true;
}

std::optional<std::string> ConvertPoolRange(const std::string& start, const std::string& pool, bool toEnd) {
    const size_t dot = start.rfind('.');
    // Refuses an empty start, a start without a dot and one like ".10".
    if (start.empty() || dot == std::string::npos || dot == 0) return std::nullopt;
    const auto s = LastOctet(start);
    const auto value = toEnd ? Integer(pool) : LastOctet(pool);
    if (!s || !value) return std::nullopt;
    if (toEnd) {
        const long e = *s + *value - 1;
        if (e >= kOctetLimit) return std::nullopt;
        return Prefix24(start) + std::to_string(e);
    }
    if (*value >= kOctetLimit) return std::nullopt;
    return std::to_string(*value - *s + 1);
}

bool PoolShowableAsRange(const std::string& start, const std::string& end) {
    const auto s = LastOctet(start);
    const auto e = LastOctet(end);
    // Both prefixes must match, for example "10.0.0." and "10.0.0.".
    return s && e && Prefix24(start) == Prefix24(end) && *e >= *s;
}

const std::vector<DhcpCheck<PoolInput, PoolField>>& DynamicPoolChecks() {
    using F = PoolField;
    using In = const PoolInput&;
    const char* const badIp = "Please input valid IP address";
    const char* const badLease = "Please input a number between 60 and 31536000.";
    // A range that is not a number counts as 0, so it fails the 1 to 254 check.
    auto range = [](In in) { return Integer(in.range).value_or(0); };
    // Being static, the table is built on the first call and every later call shares it.
    static const std::vector<DhcpCheck<PoolInput, PoolField>> checks = {
        {F::Start, [](In in) { return in.start.empty(); }, badIp},
        {F::Start, [](In in) { return !::IsValidLanAddress(in.start); }, badIp, true},
        {F::Range, [](In in) { return in.range.empty(); }, "Invalid IP range!"},
        {F::Range, [range](In in) { return range(in) < kMinRange || range(in) > kMaxRange; }, "Invalid IP range!.",
         true},
        {F::Range, [range](In in) { return LastOctet(in.start).value_or(0) + range(in) > kOctetLimit - 1; },
         "Invaild IP range!", true, true},
        {F::Mask, [](In in) { return !::IsValidSubnetMask(in.mask); }, "Please input valid SubMask.", true},
        {F::Start, [](In in) { return !HostFitsMask(in.start, in.mask); }, "Please input valid IP Address.", true,
         true},
        {F::Gateway, [](In in) { return !OptionalHost(in.gateway); }, "Please input valid Gateway.", true},
        {F::Wins, [](In in) { return !OptionalHost(in.wins); }, "Invalid WINS!", true},
        {F::Dns, [](In in) { return !OptionalHost(in.dns); }, "Please input valid DNS!", true},
        {F::DomainName, [](In in) { return !IsDhcpNameText(in.domainName); }, "Invaild Domain Name!", true},
        {F::Lease, [](In in) { return in.lease.empty(); }, badLease},
        {F::Lease,
         [](In in) {
             const auto lease = Integer(in.lease);
             // Non-numbers and texts longer than nine characters give nullopt and are refused
             // here.
             return !lease || *lease < kMinLease || *lease > kMaxLease;
         },
         badLease, true},
    };
    return checks;
}

DhcpRefusal<PoolField> CheckDynamicPool(const PoolInput& in) { return FirstRefusal(DynamicPoolChecks(), in); }

std::vector<DhcpCheck<StaticInput, StaticField>> StaticEntryChecks(
    const std::function<bool(const std::string&)>& macValid) {
    using F = StaticField;
    using In = const StaticInput&;
    const char* const badName = "Invalid Host Name!";
    const char* const badIp = "Please input valid IP address";
    const char* const badMac = "Please input valid MAC address.";
    // A new table is built on each call because its MAC rule captures the caller's macValid.
    return {
        {F::HostName, [](In in) { return in.hostName.empty(); }, badName},
        {F::HostName, [](In in) { return !IsDhcpNameText(in.hostName); }, badName},
        {F::Ip, [](In in) { return in.ip.empty(); }, badIp},
        {F::Ip, [](In in) { return !::IsValidLanAddress(in.ip); }, badIp, true},
        {F::Mac, [](In in) { return in.mac.size() != 12 || in.mac == "000000000000"; }, badMac, true},
        {F::Mac, [macValid](In in) { return !macValid(in.mac); }, badMac, true},
        {F::Mask, [](In in) { return !::IsValidSubnetMask(in.mask); }, "Please input valid SubMask.", true},
        {F::Ip, [](In in) { return !HostFitsMask(in.ip, in.mask); }, "Please input valid IP Address.", true, true},
        {F::Gateway, [](In in) { return !OptionalHost(in.gateway); }, "Please input valid Gateway.", true},
        {F::Wins, [](In in) { return !OptionalHost(in.wins); }, "Please input valid Wins.", true},
        {F::Dns, [](In in) { return !OptionalHost(in.dns); }, "Please input valid DNS.", true},
        {F::DomainName, [](In in) { return !IsDhcpNameText(in.domainName); }, "Invalid Domain Name!"},
    };
}

DhcpRefusal<StaticField> CheckStaticEntry(const StaticInput& in,
                                          const std::function<bool(const std::string&)>& macValid) {
    // Because FirstRefusal stops early, macValid runs only once the length and all-zero MAC checks
    // pass.
    return FirstRefusal(StaticEntryChecks(macValid), in);
}

DhcpEnableState DhcpEnableRules(int fn1, int fn2, bool wirelessClient, int dnStatus) {
    DhcpEnableState s;
    // Each run sets both domain-name fields, whichever switch branch called it.
    auto domainRule = [&] {
        // An unknown status such as -1 leaves the domain-name fields as the switch branches set
        // them.
        if (dnStatus < 0 || dnStatus > 2) return;
        // Status 1 gives the pool true and static false, status 2 the reverse, and status 0 makes
        // both true.
        s.poolDomainName = dnStatus != 2;
        s.staticDomainName = dnStatus != 1;
    };
    if (fn1 == 0) {
        s.poolEdits = s.poolWinsDns = s.poolDomainName = false;
    } else if (fn1 == 1) {
        s.poolEdits = true;
        // In Wireless Client mode the WINS and DNS edits stay disabled even when the server is on.
        s.poolWinsDns = !wirelessClient;
        domainRule();
    }
    if (fn2 == 0) {
        s.staticEdits = s.staticWinsDns = s.staticDomainName = false;
    } else if (fn2 == 1) {
        s.staticEdits = true;
        s.staticWinsDns = !wirelessClient;
        domainRule();
    }
    return s;
}
