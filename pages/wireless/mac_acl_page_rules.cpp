/*
 * Plain checks and mappings for the MAC ACL page: the typed-address and room checks return an
 * AclRefusal in the order they run, and the rest map device text and file names.
 */
#include "pages/wireless/mac_acl_page_rules.h"

#include <algorithm>

#include "pages/common/file_names.h"
#include "pages/common/same_value.h"

namespace {

constexpr size_t kMacLength = 12;
constexpr char kNoMac[] = "000000000000";

}  // namespace

const char* const AclFileSuffix = ".acl";

AclRefusal CheckTypedMac(const std::string& mac) {
    if (mac.size() != kMacLength) return AclRefusal::Length;
    // Reached only at twelve characters, so the all-zero address is the only Zero refusal.
    if (mac == kNoMac) return AclRefusal::Zero;
    return AclRefusal::None;
}

AclRefusal CheckAclRoom(size_t listedCount, const std::vector<std::string>& held, const std::string& mac) {
    // Capacity is checked before duplicates, so a full list reports Full even for an address
    // already held.
    if (listedCount >= static_cast<size_t>(kMacAclCapacity)) return AclRefusal::Full;
    const bool same = std::any_of(held.begin(), held.end(),
                                  [&](const std::string& entry) { return SameMacAddress(entry, mac); });
    return same ? AclRefusal::Duplicate : AclRefusal::None;
}

bool WarnsZoneDefence(const std::string& accessMode, const std::string& zoneDefence) {
    return accessMode != "Reject" && zoneDefence == "enable";
}

std::string ClientAuthenticationText(const std::string& read) {
    static const std::pair<const char*, const char*> kShown[] = {
        {"opensystem", "OPEN"},  {"sharedkey", "WEP"},     {"wpa-psk", "WPA-PSK"},
        {"wpa-eap", "WPA-EAP"},  {"wpa2-psk", "WPA2-PSK"}, {"wpa2-eap", "WPA2-EAP"},
    };
    for (const auto& [device, shown] : kShown)
        if (read == device) return shown;
    // Any value not in the table is shown as read, so an unmapped value such as "wpa3-sae" stays
    // "wpa3-sae".
    return read;
}

std::string AclDownloadName(const std::string& chosen) {
    // A name that already ends in the suffix is kept: "list.acl" stays as it is, and "list"
    // becomes "list.acl".
    return IsAclFileName(chosen) ? chosen : chosen + AclFileSuffix;
}

bool IsAclFileName(const std::string& name) { return HasSuffix(name, AclFileSuffix); }
