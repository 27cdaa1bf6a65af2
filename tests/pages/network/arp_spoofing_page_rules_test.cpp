// The ARP Spoofing Prevention page's decisions without a device: the list's
// limit, and a gateway listed already by IP (by value) or by MAC (either
// case).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/network/arp_spoofing_page_rules.h"

namespace {

using namespace arp;

TEST(ArpGatewayRules, TheListIsFullAtEightGateways) {
    EXPECT_FALSE(GatewayListFull(0));
    EXPECT_FALSE(GatewayListFull(kMaxGateways - 1));
    EXPECT_TRUE(GatewayListFull(kMaxGateways));
    EXPECT_TRUE(GatewayListFull(kMaxGateways + 1));
}

TEST(ArpGatewayRules, AGatewayIsListedByTheValueOfItsIpOrItsMacInEitherCase) {
    const std::vector<Gateway> listed = {{"10.0.0.1", "00907A000001"}, {"10.0.0.2", "00907A0000FE"}};
    struct Case {
        const char* ip;
        const char* mac;
        bool ipListed;
        bool macListed;
    };
    const Case cases[] = {
        {"10.0.0.3", "00907A000003", false, false},
        {"10.000.0.002", "00907A000009", true, false},  // the same address by value
        {"10.0.0.3", "00907a0000fe", false, true},      // the same MAC in either case
        {"10.0.0.1", "00907A000001", true, true},
        {"", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ip) + " " + c.mac);
        EXPECT_EQ(IpListed(c.ip, listed), c.ipListed);
        EXPECT_EQ(MacListed(c.mac, listed), c.macListed);
    }
    EXPECT_FALSE(IpListed("10.0.0.1", {})) << "an empty list holds nothing";
}

}  // namespace
