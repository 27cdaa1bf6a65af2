/*
 * Carries out the gateway rules: the list counts as full once kMaxGateways or more gateways are
 * listed. Each lookup walks the given gateways and stops at the first match, so an empty list
 * never matches.
 */
#include "pages/network/arp_spoofing_page_rules.h"

#include <algorithm>

#include "pages/common/same_value.h"

namespace arp {

bool GatewayListFull(size_t listed) { return listed >= static_cast<size_t>(kMaxGateways); }

bool IpListed(const std::string& ip, const std::vector<Gateway>& gateways) {
    return std::any_of(gateways.begin(), gateways.end(),
                       [&ip](const Gateway& gateway) { return SameAddress(gateway.ip, ip); });
}

bool MacListed(const std::string& mac, const std::vector<Gateway>& gateways) {
    return std::any_of(gateways.begin(), gateways.end(),
                       [&mac](const Gateway& gateway) { return SameMacAddress(gateway.mac, mac); });
}

}  // namespace arp
