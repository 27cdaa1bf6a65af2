#pragma once
// The ARP Spoofing Prevention page's decisions, without controls: the
// list's limit and whether a gateway typed for Add is listed already (by IP
// or by MAC). The page's checks run them in its order (its FieldCheck table).

#include <cstddef>
#include <string>
#include <vector>

namespace arp {

constexpr int kMaxGateways = 8;
constexpr int kMacLength = 12;

struct Gateway {
    std::string ip, mac;
};

// The list holds as many gateways as the device keeps.
bool GatewayListFull(size_t listed);
// Whether one of the gateways has that IP address, compared by value
// ("192.168.000.001" is "192.168.0.1").
bool IpListed(const std::string& ip, const std::vector<Gateway>& gateways);
// Whether one of the gateways has that MAC address, in either case.
bool MacListed(const std::string& mac, const std::vector<Gateway>& gateways);

}  // namespace arp
