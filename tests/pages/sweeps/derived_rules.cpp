/*
 * Checks each value the write road sent as derived by a rule against what the device held when the
 * press that sent it began. DerivedOutsideTheirConditions walks the visit's sent values, keeps
 * those of kind Derived, and takes the snapshot of the device from before that press. It then
 * looks the rule up by name through Known. HeldState wraps that snapshot and the object
 * definitions so that each condition reads objects by name rather than by OID. A rule missing from
 * the table, or one whose condition is false on the snapshot, adds one fault line; a rule with a
 * null condition passes wherever its action declares it.
 */
#include "tests/pages/sweeps/derived_rules.h"

#include <functional>
#include <map>

#include "tests/pages/page_test_support.h"

namespace sweep {

namespace {

// The device's values when a press began, read by object name.
class HeldState {
public:
    HeldState(const std::map<std::string, std::string>& values,
              const std::vector<pagetest::ObjectDefinition>& definitions)
        : values_(values), definitions_(definitions) {}

    // A scalar's number; -1 when the device lacks it or it is no number.
    long Number(const std::string& name) const {
        // The OID is tried first as given and then with ".0" added, so a scalar is found whichever
        // way the device keys it; the first key found decides the result.
        const std::string oid = OidOf(name);
        for (const std::string& instance : {oid, oid + ".0"}) {
            auto value = values_.find(instance);
            if (value == values_.end()) continue;
            try {
                // The number comes from the text after the syntax, so "integer:3" gives 3. When
                // there is no ':', find returns npos, npos + 1 wraps to 0, and the whole text is
                // parsed.
                return std::stol(value->second.substr(value->second.find(':') + 1));
            } catch (const std::exception&) {
                // Both invalid_argument and out_of_range end here. Since -1 equals none of the
                // mode or switch numbers, equality conditions fail on it, but a condition such as
                // Mode != kAccessPoint holds.
                return -1;
            }
        }
        return -1;
    }

    // How many rows of a column hold something (a free row holds no text,
    // zero, the unset address or MAC address).
    size_t RowsHolding(const std::string& name) const {
        const std::string prefix = OidOf(name) + ".";
        size_t rows = 0;
        // The map is sorted, so every key starting with the prefix lies in one run from
        // lower_bound on; the loop stops at the first key outside it. The trailing '.' keeps a
        // column such as "x.3" from also counting "x.30.1".
        for (auto value = values_.lower_bound(prefix); value != values_.end(); ++value) {
            if (value->first.compare(0, prefix.size(), prefix) != 0) break;
            const std::string held = value->second.substr(value->second.find(':') + 1);
            // For example, rows "integer:0", "integer:5" and "string:\"\"" count as 1. The
            // "deleting the last ..." rules test == 1 because the row being deleted is still the
            // only one holding something before its press.
            if (!(held.empty() || held == "\"\"" || held == "0" || held == "0.0.0.0" || held == "000000000000")) ++rows;
        }
        return rows;
    }

    // Unlike Number, this is an exact lookup with no ".0" fallback, and it gives "" when the
    // object is missing.
    std::string Text(const std::string& name) const {
        auto value = values_.find(OidOf(name));
        return value == values_.end() ? std::string() : value->second.substr(value->second.find(':') + 1);
    }

private:
    std::string OidOf(const std::string& name) const {
        for (const pagetest::ObjectDefinition& definition : definitions_)
            if (definition.name == name) return pagetest::DeviceOid(definition.oid);
        // An unknown name yields an OID that no device key matches, so Number gives -1,
        // RowsHolding gives 0 and Text gives "".
        return "<no object " + name + ">";
    }

    const std::map<std::string, std::string>& values_;
    const std::vector<pagetest::ObjectDefinition>& definitions_;
};

using Condition = std::function<bool(const HeldState&)>;

// The operating modes as the device numbers them.
constexpr long kAccessPoint = 1, kWdsWithAp = 2, kWds = 3, kWirelessClient = 4;

long Mode(const HeldState& state) { return state.Number("dot11ApMode"); }

// A switch as the device numbers it.
constexpr long kOff = 0, kOn = 1;

long MultiSsid(const HeldState& state) { return state.Number("dot11MssidState"); }

// Each rule by its name, with its condition (none: the rule holds wherever
// its action declares it).
const std::map<std::string, Condition>& Rules() {
    // The map is built once. A sent value's rule must match a key character for character, and a
    // null Condition means the rule is accepted wherever it is declared.
    static const std::map<std::string, Condition> rules = {
        // The operating mode decides these.
        {"the AP array is off in every mode but Access Point",
         [](const HeldState& s) { return Mode(s) != kAccessPoint; }},
        {"multi-SSID is off in WDS and Wireless Client mode",
         [](const HeldState& s) { return Mode(s) == kWds || Mode(s) == kWirelessClient; }},
        {"a wireless client runs the mixed wireless mode of its band",
         [](const HeldState& s) { return Mode(s) == kWirelessClient; }},
        {"a wireless client runs Auto 20/40 MHz", [](const HeldState& s) { return Mode(s) == kWirelessClient; }},
        // The operating mode and the Multi-SSID switch decide these.
        {"Multi-SSID on switches a WDS mode to Access Point",
         [](const HeldState& s) { return (Mode(s) == kWdsWithAp || Mode(s) == kWds) && MultiSsid(s) == kOn; }},
        // The device's switches and lists decide these.
        {"Multi-SSID off turns priority off", [](const HeldState& s) { return MultiSsid(s) == kOff; }},
        {"deleting the last range switches the IP limit off first",
         [](const HeldState& s) { return s.RowsHolding("managerIpAddressPoolStart") == 1; }},
        {"deleting the last address writes the mode Disable",
         [](const HeldState& s) { return s.RowsHolding("dot11MacAccessControlListMacAddress") == 1; }},
        {"an empty gateway is written unset",
         [](const HeldState& s) { return s.Text("hDefaultGateway") == "0.0.0.0"; }},
        // These hold wherever their action declares them: the action is
        // their condition, or what decides them is typed or shown only.
        {"VLAN Edit turns VLAN on", nullptr},
        {"a static entry is written enabled", nullptr},
        {"an empty address is written unset", nullptr},
        {"the pool's end follows from its start and range", nullptr},
        {"Add writes the action add", nullptr},
        {"an edit deletes the old rule, then adds the new one", nullptr},
        {"Delete writes the action delete", nullptr},
        {"Delete writes the action del", nullptr},
        {"QoS Add writes the rule enabled", nullptr},
        {"the protocol number follows from the protocol", nullptr},
        {"a range's size follows from its ends", nullptr},
        {"an empty end takes its start", nullptr},
        {"a range emptied in a loaded rule is written unset", nullptr},
        {"a new VLAN starts with every port untagged", nullptr},
        {"Delete all deletes every listed gateway", nullptr},
        {"a changed rule is deleted as stored, then added", nullptr},
        {"a changed rule keeps the state it held", nullptr},
        {"Add writes the rule on", nullptr},
        {"an all-day rule is not overnight", nullptr},
        {"Short GI is off in a mode without 802.11n", nullptr},
        {"Delete writes the SSID disabled", nullptr},
        {"Clear all clears every switch", nullptr},
        {"adding a station writes the mode Reject", nullptr},
        {"Save adds a new account", nullptr},
        {"a rewritten account is deleted, then added", nullptr},
        {"a rewritten account keeps its password", nullptr},
        {"an empty user limit is written 0", nullptr},
        {"Add writes the SSID enabled", nullptr},
        {"the security and WPA mode give the authentication", nullptr},
        {"the stored preset is written back once the picked one's settings were read", nullptr},
        {"a time zone without daylight saving writes daylight saving off", nullptr},
        {"date and time lists left as shown write the PC's clock at Save", nullptr},
        {"an added range switches the IP limit on", nullptr},
        {"WEP runs with encryption on", nullptr},
        {"a wireless mode without 802.11n runs 20 MHz", nullptr},
        {"WEP runs 20 MHz", nullptr},
        {"TKIP runs 20 MHz", nullptr},
        {"802.1X runs 20 MHz", nullptr},
    };
    return rules;
}

// The rule's entry: by its name, or a channel's width ("channel 14 runs
// 20 MHz"), which holds wherever it is declared.
bool Known(const std::string& rule, Condition& condition) {
    auto found = Rules().find(rule);
    if (found != Rules().end()) {
        condition = found->second;
        return true;
    }
    // Channel rules are matched by shape rather than by name: "channel 14 runs 20 MHz" starts with
    // "channel " and ends with this text. The size test keeps the compare's start from
    // underflowing, and the condition is left empty so the rule always passes.
    const std::string channelEnd = " runs 20 MHz";
    return rule.rfind("channel ", 0) == 0 && rule.size() > channelEnd.size() &&
           rule.compare(rule.size() - channelEnd.size(), channelEnd.size(), channelEnd) == 0;
}

}  // namespace

std::vector<std::string> DerivedOutsideTheirConditions(const pagetest::Visit& visit,
                                                       const std::vector<pagetest::ObjectDefinition>& definitions) {
    std::vector<std::string> faults;
    for (size_t k = 0; k < visit.sent.size(); ++k) {
        const SentValue& value = visit.sent[k];
        if (value.kind != SentKind::Derived) continue;
        // The press and its snapshot are found as in ChangedBindings. When pressOfSent or
        // beforePress is shorter than expected, the code falls back to press 0 or to the state
        // before the first press.
        const size_t press = k < visit.pressOfSent.size() ? visit.pressOfSent[k] : 0;
        const auto& held = press < visit.beforePress.size() ? visit.beforePress[press] : visit.before;
        Condition condition;
        const std::string where = value.page + " (" + value.action + ") derived " + value.object + " = \"" +
                                  value.value + "\" by the rule \"" + value.rule + "\"";
        // An unknown rule is reported so that it can be added to the table. A known rule with a
        // null condition skips the else-if test and adds no fault.
        if (!Known(value.rule, condition))
            faults.push_back(where + ", whose condition the sweep does not know (derived_rules.cpp)");
        else if (condition && !condition(HeldState(held, definitions)))
            faults.push_back(where + " where its condition did not hold");
    }
    return faults;
}

}  // namespace sweep
