/*
 * Holds the VLAN page's rules as stateless functions over plain inputs. Ports fall into three
 * groups split at indexes 2 and 10. The usable controls are derived from the mode and status
 * flags. An entry runs through a fixed table of checks, and the first that fails becomes the
 * refusal. NumberOf underlies VID parsing, duplicate detection and row classification, so all of
 * them treat non-digit text alike.
 */
#include "pages/network/vlan_page_rules.h"

#include <algorithm>

namespace vlan {

// Indexed by port number; the group boundaries in GroupOfPort and kPvidCheckOrder depend on this
// order.
const char* const kPortLabels[kPortCount] = {"Mgmt", "LAN", "Primary", "S-1", "S-2", "S-3", "S-4", "S-5", "S-6",
                                              "S-7",  "W-1", "W-2",     "W-3", "W-4", "W-5", "W-6", "W-7", "W-8"};

namespace {

constexpr int kFirstSsidPort = 2;
constexpr int kFirstWdsPort = 10;
constexpr char kWirelessClient[] = "Wireless Client";
constexpr char kWds[] = "WDS";
constexpr char kAccessPoint[] = "Access Point";
constexpr int kLimitDisable = 0;
constexpr int kLimitVlanId = 1;
constexpr int kLimitBoth = 3;

// The value of a text of decimal digits (at most nine); -1 for any other text.
long NumberOf(const std::string& text) {
    // The nine-digit cap keeps the value below 1e9, so std::stol cannot overflow a 32-bit long;
    // signs, spaces and empty text give -1.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stol(text);
}

}  // namespace

PortGroup GroupOfPort(int port) {
    // Ports 0..1 are Port, 2..9 Mssid and 10..17 Wds; a negative port counts as Port and one of 18
    // or above as Wds.
    if (port < kFirstSsidPort) return PortGroup::Port;
    return port < kFirstWdsPort ? PortGroup::Mssid : PortGroup::Wds;
}

PortRange PortsOf(PortGroup group) {
    switch (group) {
    case PortGroup::Port: return {0, kFirstSsidPort};
    case PortGroup::Mssid: return {kFirstSsidPort, kFirstWdsPort};
    case PortGroup::Wds: return {kFirstWdsPort, kPortCount};
    }
    // Reached only for a value outside the enum; the range is empty.
    return {0, 0};
}

VlanEnableState VlanEnableRules(const VlanEnableInput& in) {
    VlanEnableState state;
    // Every flag keeps its false default here. mssidTag is never set anywhere, so SSID ports can
    // never be tagged.
    if (in.dynamicMode || !in.vlanOn) return state;  // every editing control off
    state.saveAndAutoAssign = true;
    state.pvidEdits = !in.autoAssignOn;
    // Editing locks the VID and keeps the loaded VID and name in their edits.
    state.vidEdit = !in.editing;
    state.nameEdit = true;
    state.emptyEdits = !in.editing;
    state.portRadios = true;
    state.mssidUntagNot = true;
    state.wdsRadios = true;
    return state;
}

bool ColumnEnabled(const VlanEnableState& state, PortGroup group, Membership column) {
    switch (group) {
    case PortGroup::Port: return state.portRadios;
    // For SSID ports the Untag and None columns share mssidUntagNot.
    case PortGroup::Mssid: return column == Tag ? state.mssidTag : state.mssidUntagNot;
    case PortGroup::Wds: return state.wdsRadios;
    }
    return false;
}

std::string FirstChangeWarning(const std::string& apMode, bool vlanOn, int limitItem) {
    if (!vlanOn) return "";
    // In these modes any limitItem but 0, including -1 unknown and 2, adds the limit sentence. In
    // Access Point mode only items 1 and 3 warn, and an unread mode ("") never warns.
    if (apMode == kWirelessClient || apMode == kWds) {
        if (limitItem != kLimitDisable)
            return "If you enable VLAN, AP Mode will be set to 'Access Point' \nand Limit Administrator Status will be "
                   "disable!";
        return "If you enable VLAN, AP Mode will be set to 'Access Point'!";
    }
    if (apMode == kAccessPoint && (limitItem == kLimitVlanId || limitItem == kLimitBoth))
        return "If you enable VLAN, Limit Administrator Status will be disable!";
    return "";
}

long IdValue(const std::string& text) {
    const long value = NumberOf(text);
    // For example "0004094" gives 4094, while "0" and "4095" give -1.
    return value >= kMinVid && value <= kMaxVid ? value : -1;
}

bool VlanNameIsAscii(const std::string& name) {
    return std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

bool VlanIdExists(const std::string& vid, const std::vector<std::string>& listed) {
    const long value = NumberOf(vid);
    return std::any_of(listed.begin(), listed.end(), [&](const std::string& other) {
        // A numeric VID is compared by value, so "7" matches a listed "007"; a non-numeric one
        // only matches identical text.
        return value >= 0 ? NumberOf(other) == value : other == vid;
    });
}

const std::vector<VlanCheck>& VlanEntryChecks() {
    using In = const VlanEntryInput&;
    // Built once on first call. The order decides which message wins, and the full-list check
    // applies only to new entries.
    static const std::vector<VlanCheck> checks = {
        {VlanField::None, [](In in) { return !in.editing && (in.listedVlans >= kMaxVlans || !in.freeRow); },
         "Maximum number of VLAN List is 18!", "Warning"},
        {VlanField::Vid, [](In in) { return IdValue(in.vid) < 0; }, "The VID value range is 1~4094.", "Warning"},
        {VlanField::None, [](In in) { return VlanIdExists(in.vid, in.otherVids); },
         "There is an existent entry with the same VID.\nPlease change the VID.", "Warning"},
        {VlanField::Name, [](In in) { return in.name.empty(); }, "The Name field can not be blank.", "Warning"},
        {VlanField::Name, [](In in) { return !in.name.empty() && in.name[0] == ' '; },
         "The first character can't be blank.", "Error"},
        {VlanField::Name, [](In in) { return !VlanNameIsAscii(in.name); },
         "There are some invalid characters in the VLAN Name faild.please check it", "Error"},
    };
    return checks;
}

VlanRefusal CheckVlanEntry(const VlanEntryInput& in) {
    const std::vector<VlanCheck>& checks = VlanEntryChecks();
    for (size_t i = 0; i < checks.size(); ++i)
        if (checks[i].fails(in)) return {static_cast<int>(i) + 1, checks[i].message, checks[i].caption, checks[i].field};
    return {};
}

const int kPvidCheckOrder[kPortCount] = {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 6, 7, 8, 9, 14, 15, 16, 17};
const char* const kPvidRangeText = "The PVID value range is 1~4094.";

std::string PvidFieldName(int port) { return std::string(kPortLabels[port]) + " PVID"; }

int FirstBadPvid(const std::vector<std::string>& pvids) {
    for (int port : kPvidCheckOrder)
        if (port >= static_cast<int>(pvids.size()) || IdValue(pvids[port]) < 0) return port;
    return -1;
}

int MembershipOfCell(const std::string& cell) {
    if (cell == "none") return None;
    if (cell == "tag") return Tag;
    if (cell == "untag") return Untag;
    return -1;
}

bool IsListedVlan(const std::string& vid, const std::string& name) {
    // A non-digit VID gives -1, which is not 0, so a named row with such a VID is listed; "00"
    // counts as 0 for a free row.
    return !name.empty() && NumberOf(vid) != 0;
}

bool IsFreeVlanRow(const std::string& vid, const std::string& name) {
    return name.empty() && NumberOf(vid) == 0;
}

PortLabels MembershipLabels(const std::vector<std::string>& memberships) {
    PortLabels labels;
    for (int port = 0; port < kPortCount && port < static_cast<int>(memberships.size()); ++port) {
        // Texts other than "tag" and "untag" are skipped. For example, untag on 0 and 2 with tag
        // on 10 gives "Mgmt,Primary" and "W-1".
        std::string* text = memberships[port] == "tag" ? &labels.tagged
                            : memberships[port] == "untag" ? &labels.untagged
                                                           : nullptr;
        if (text == nullptr) continue;
        if (!text->empty()) *text += ",";
        *text += kPortLabels[port];
    }
    return labels;
}

}  // namespace vlan
