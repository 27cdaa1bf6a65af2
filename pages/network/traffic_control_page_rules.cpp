/*
 * Holds the page's input rules, free of controls. Small text helpers (digit tests, trimming,
 * bounded numbers) feed four check tables: bandwidths, QoS limits, port ranges and rules. Each
 * table is a function-local static built on its first call and shared afterwards. FirstRefusal
 * walks a table in order and stops at the first failing check, so a table's order decides which
 * message the user sees. The interface functions work separately: which pairs exist, the pair
 * exclusion, and the modes and rows a Link Save writes.
 */
#include "pages/network/traffic_control_page_rules.h"

#include <algorithm>
#include <cctype>

#include "shell/input_validators.h"

namespace traffic {

const char* const kNameTakenText = "The name has exist, please input username again!";

namespace {

// DigitsValue returns this for texts of more than nine digits, so std::stol never sees text long
// enough to overflow. It is above every maximum here (150, 100, 65535), so such a text fails every
// range. Leading zeros count too: "0000000001" has ten digits and is refused even though its value
// is 1.
constexpr long kTooLarge = 1000000000;  // any number of more than nine digits
constexpr long kMinBandwidth = 1;
constexpr long kMaxBandwidth = 150;
constexpr long kMinLimit = 1;
constexpr long kMaxLimit = 100;
constexpr long kMinPort = 0;  // "0-0": a class the device leaves without ports
constexpr long kMaxPort = 65535;

// Each SSID state row is compared whole with this text. A row that differs in any way, case
// included, makes its interface available.
const char* const kNoSsid = "Disable";
const char* const kNoPeer = "000000000000";
const char* const kRateMissing = "Please input value for the rate !";
const char* const kRateInvalid = "Invaild value for the rate!";
const char* const kBandwidthRange = "Downlink or uplink bandwidth range should be 1~150 mega bits/sec!";
const char* const kLimitMissing = "Please input value for the limit !";
const char* const kLimitInvalid = "Invaild value for the limit !";
const char* const kPortInvalid = "Invaild value for the port !";
const char* const kPortOrder = "The end port must be equal or larger than the start port !";
const char* const kNameBlank = "The Name field can not be blank.";
const char* const kNameTooLong = "The Name field can hold at most 15 characters.";
const char* const kNameInvalid = "There are some invalid characters in the Name field.Please check it.";
const char* const kIpInvalid = "Invalid ip address!.";
const char* const kMacInvalid = "Invalid MAC address!";
const char* const kNoClient = "Please input IP address or MAC address!";
const char* const kSpeedInvalid = "Invaild value for the rate !";
const char* const kSpeedRange =
    "The bandwidth for the traffic manager rules should not less than 1 kbit/sec, or greater than traffic manager "
    "bandwidth!";
const char* const kSpeedNoBandwidth =
    "The traffic manager bandwidth of this direction is empty, please set it in uplink/downlink/setting first!";
const char* const kNoSpeed = "Please input Ethernet to wireless Speed or wireless to Ethernet!";

// A text of digits as a number; more than nine digits count as too large.
long DigitsValue(const std::string& digits) { return digits.size() > 9 ? kTooLarge : std::stol(digits); }

// The empty test is needed because IsAllDigits accepts empty text, and std::stol would throw on
// it. Leading zeros pass: "007" against 1 to 100 gives 7.
bool IsNumberIn(const std::string& text, long low, long high) {
    if (text.empty() || !IsAllDigits(text)) return false;
    const long value = DigitsValue(text);
    return value >= low && value <= high;
}

// Strips only spaces, not tabs, from both ends. A text of only spaces gives the empty text.
// Example: "  80 " gives "80".
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The empty text passes, so IsClientMac supplies the length. Each character goes to isxdigit as an
// unsigned char, since a negative char value would be undefined for it.
bool IsHexText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// A client MAC: twelve hex digits.
bool IsClientMac(const std::string& mac) { return mac.size() == static_cast<size_t>(kMacDigits) && IsHexText(mac); }

// Accepts ASCII space to tilde, so a name may hold blanks. Any byte outside that range, such as
// each byte of a UTF-8 letter, is refused.
bool IsPrintable(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= 0x20 && c <= 0x7e; });
}

// Most refusals use the "Warning" caption and empty their field. Passing clear as false keeps the
// user's text for fixing.
Refusal Refuse(const char* message, int field, bool clear = true) { return Refusal{message, "Warning", field, clear}; }

// A speed typed is checked against the bandwidth of its direction. Each
// check passes what another one refuses, so that any of them runs alone.
bool SpeedDigits(const std::string& speed) { return speed.empty() || IsAllDigits(speed); }
bool IsDigitsValue(const std::string& text) { return !text.empty() && IsAllDigits(text); }
// Fails only when the speed is a number and its bandwidth is empty or not digits. A non-numeric or
// empty speed is left to SpeedDigits and the final speed check.
bool SpeedHasBandwidth(const std::string& speed, const std::string& bandwidth) {
    return !IsDigitsValue(speed) || IsDigitsValue(bandwidth);
}
// A speed of 0 is refused. Otherwise the speed is compared with its direction's bandwidth as plain
// numbers: speed "200" with bandwidth "150" is refused, "150" with "150" passes.
bool SpeedWithin(const std::string& speed, const std::string& bandwidth) {
    if (!IsDigitsValue(speed) || !IsDigitsValue(bandwidth)) return true;
    const long value = DigitsValue(speed);
    return value != 0 && value <= DigitsValue(bandwidth);
}

// Trims before the range test, so " 80" passes. JoinedPortRange trims the same way.
bool IsPortNumber(const std::string& text) { return IsNumberIn(Trimmed(text), kMinPort, kMaxPort); }
// A range whose ports are numbers has its start not above its end.
bool PortsInOrder(const PortRange& range) {
    // A range whose ends are not both numbers passes here. That way a bad port gets only the port
    // message, not also the order message.
    if (!IsPortNumber(range.start) || !IsPortNumber(range.end)) return true;
    return DigitsValue(Trimmed(range.start)) <= DigitsValue(Trimmed(range.end));
}

}  // namespace

// Tests ASCII '0' to '9' directly, not the locale's digits. The empty text passes, so callers that
// need a value test emptiness first.
bool IsAllDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

std::array<bool, kInterfaces> InterfaceAvailability(bool multiSsidOn, const std::vector<std::string>& ssidStates,
                                                    const std::vector<std::string>& wdsPeers) {
    // Value-initialised, so every interface not set below stays unavailable.
    std::array<bool, kInterfaces> available{};
    available[TrafficInterface::Ethernet] = true;
    // With Multi-SSID off, the function returns before reading the state or peer rows, so the
    // vectors may be empty.
    if (!multiSsidOn) {
        available[TrafficInterface::PrimarySsid] = true;
        return available;
    }
    // The primary SSID is row 0 of the states, Multi-SSID k row k; WDS k is
    // row k-1 of the peers.
    constexpr int kSsidRows = TrafficInterface::FirstWds - TrafficInterface::PrimarySsid;
    constexpr int kWdsRows = kInterfaces - TrafficInterface::FirstWds;
    // The size test makes a short vector mark the missing rows unavailable instead of reading past
    // its end.
    for (int row = 0; row < kSsidRows; ++row)
        available[TrafficInterface::PrimarySsid + row] =
            row < static_cast<int>(ssidStates.size()) && ssidStates[row] != kNoSsid;
    for (int row = 0; row < kWdsRows; ++row)
        available[TrafficInterface::FirstWds + row] =
            row < static_cast<int>(wdsPeers.size()) && wdsPeers[row] != kNoPeer;
    return available;
}

InterfacePair AfterBoxChange(InterfacePair pair, Direction changed, bool checked) {
    // The pair arrives by value, and these references bind to the copy's partner fields. Example:
    // checking Down sets downChecked, clears upChecked and disables Up. Unchecking Down only
    // re-enables Up.
    bool& partnerChecked = changed == Direction::Down ? pair.upChecked : pair.downChecked;
    bool& partnerEnabled = changed == Direction::Down ? pair.upEnabled : pair.downEnabled;
    (changed == Direction::Down ? pair.downChecked : pair.upChecked) = checked;
    if (checked) partnerChecked = false;
    partnerEnabled = !checked;
    return pair;
}

std::array<int, kInterfaces> CollectInterfaceModes(const std::array<InterfacePair, kInterfaces>& pairs,
                                                   const std::array<int, kInterfaces>& deviceModes) {
    std::array<int, kInterfaces> modes = deviceModes;
    for (int k = 0; k < kInterfaces; ++k) {
        const InterfacePair& pair = pairs[k];
        // Branch order matters. A pair with both boxes checked, or with a disabled box and nothing
        // checked, matches no branch and keeps the device's mode.
        if (pair.downEnabled && pair.upEnabled && !pair.downChecked && !pair.upChecked)
            modes[k] = 0;
        else if (pair.upChecked && !pair.downChecked)
            modes[k] = 2;
        else if (pair.downChecked && !pair.upChecked)
            modes[k] = 1;
    }
    return modes;
}

std::vector<int> InterfaceModeRows(bool multiSsidOn) {
    std::vector<int> rows;
    // With Multi-SSID off, the rows run from 0 up to PrimarySsid.
    const int count = multiSsidOn ? kInterfaces : TrafficInterface::PrimarySsid + 1;
    for (int row = 0; row < count; ++row) rows.push_back(row);
    return rows;
}

const InputChecks<Bandwidths>& BandwidthChecks() {
    // Presence checks come first because IsAllDigits passes empty text. Both directions' presence
    // runs before either's digits, so an empty uplink is reported before a bad downlink.
    static const InputChecks<Bandwidths> checks = {
        {[](const Bandwidths& b) { return !b.down.empty(); }, Refuse(kRateMissing, 0)},
        {[](const Bandwidths& b) { return !b.up.empty(); }, Refuse(kRateMissing, 1)},
        {[](const Bandwidths& b) { return IsAllDigits(b.down); }, Refuse(kRateInvalid, 0)},
        {[](const Bandwidths& b) { return IsAllDigits(b.up); }, Refuse(kRateInvalid, 1)},
        {[](const Bandwidths& b) { return IsNumberIn(b.down, kMinBandwidth, kMaxBandwidth); },
         Refuse(kBandwidthRange, 0)},
        {[](const Bandwidths& b) { return IsNumberIn(b.up, kMinBandwidth, kMaxBandwidth); },
         Refuse(kBandwidthRange, 1)},
    };
    return checks;
}

std::optional<Refusal> CheckBandwidths(const std::string& down, const std::string& up) {
    return FirstRefusal(BandwidthChecks(), Bandwidths{down, up});
}

const InputChecks<std::string>& LimitChecks() {
    // IsNumberIn also refuses the empty text. The first check exists to give the distinct
    // "missing" message.
    static const InputChecks<std::string> checks = {
        {[](const std::string& limit) { return !limit.empty(); }, Refuse(kLimitMissing, 0)},
        {[](const std::string& limit) { return IsNumberIn(limit, kMinLimit, kMaxLimit); }, Refuse(kLimitInvalid, 0)},
    };
    return checks;
}

std::optional<Refusal> CheckLimit(const std::string& limit) { return FirstRefusal(LimitChecks(), limit); }

std::pair<std::string, std::string> SplitPortRange(const std::string& text) {
    // Splits at the first dash only. "100-200" gives "100" and "200", "80" gives "" and "80", and
    // "1-2-3" gives "1" and "2-3".
    const size_t dash = text.find('-');
    if (dash == std::string::npos) return {std::string(), text};
    return {text.substr(0, dash), text.substr(dash + 1)};
}

const InputChecks<PortRange>& PortRangeChecks() {
    // Each port number is checked before the order. The order refusal keeps both fields' text and
    // points at the start field.
    static const InputChecks<PortRange> checks = {
        {[](const PortRange& r) { return IsPortNumber(r.start); }, Refuse(kPortInvalid, 0)},
        {[](const PortRange& r) { return IsPortNumber(r.end); }, Refuse(kPortInvalid, 1)},
        {PortsInOrder, Refuse(kPortOrder, 0, false)},
    };
    return checks;
}

std::string JoinedPortRange(const PortRange& range) {
    // Writes numbers, not the typed text, so " 080" and "0090" become "80-90". The trimmed texts
    // must be digits, or std::stol would throw; the checks guarantee that.
    return std::to_string(DigitsValue(Trimmed(range.start))) + "-" + std::to_string(DigitsValue(Trimmed(range.end)));
}

// `joined` may be null and is written only when every check passes.
std::optional<Refusal> CheckPortRange(const std::string& start, const std::string& end, std::string* joined) {
    const PortRange range{start, end};
    if (auto refusal = FirstRefusal(PortRangeChecks(), range)) return refusal;
    if (joined != nullptr) *joined = JoinedPortRange(range);
    return std::nullopt;
}

const InputChecks<RuleInput>& RuleChecks() {
    using R = RuleInput;
    // Name refusals keep the text, and the MAC refusal alone uses the "Error" caption. The name
    // length counts bytes. The client checks test each given format before requiring one of the IP
    // or MAC. Each direction's speed runs digits, then bandwidth set, then range, and the need for
    // at least one speed comes last.
    static const InputChecks<RuleInput> checks = {
        {[](const R& r) { return !r.name.empty(); }, Refuse(kNameBlank, RuleField::Name, false)},
        {[](const R& r) { return r.name.size() <= static_cast<size_t>(kRuleNameLength); },
         Refuse(kNameTooLong, RuleField::Name, false)},
        {[](const R& r) { return IsPrintable(r.name); }, Refuse(kNameInvalid, RuleField::Name, false)},
        {[](const R& r) { return r.ip.empty() || IsValidHostAddress(r.ip); }, Refuse(kIpInvalid, RuleField::Ip)},
        {[](const R& r) { return r.mac.empty() || IsClientMac(r.mac); },
         Refusal{kMacInvalid, "Error", RuleField::Mac, true}},
        {[](const R& r) { return !r.ip.empty() || !r.mac.empty(); }, Refuse(kNoClient, RuleField::Ip)},
        {[](const R& r) { return SpeedDigits(r.downSpeed); }, Refuse(kSpeedInvalid, RuleField::DownSpeed)},
        {[](const R& r) { return SpeedHasBandwidth(r.downSpeed, r.downBandwidth); },
         Refuse(kSpeedNoBandwidth, RuleField::DownSpeed, false)},
        {[](const R& r) { return SpeedWithin(r.downSpeed, r.downBandwidth); },
         Refuse(kSpeedRange, RuleField::DownSpeed, false)},
        {[](const R& r) { return SpeedDigits(r.upSpeed); }, Refuse(kSpeedInvalid, RuleField::UpSpeed)},
        {[](const R& r) { return SpeedHasBandwidth(r.upSpeed, r.upBandwidth); },
         Refuse(kSpeedNoBandwidth, RuleField::UpSpeed, false)},
        {[](const R& r) { return SpeedWithin(r.upSpeed, r.upBandwidth); },
         Refuse(kSpeedRange, RuleField::UpSpeed, false)},
        {[](const R& r) { return !r.downSpeed.empty() || !r.upSpeed.empty(); }, Refuse(kNoSpeed, RuleField::DownSpeed)},
    };
    return checks;
}

std::optional<Refusal> CheckRule(const RuleInput& rule) { return FirstRefusal(RuleChecks(), rule); }

}  // namespace traffic
