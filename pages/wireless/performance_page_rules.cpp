/*
 * Rules for the Performance page, kept apart from the form. They include the legacy-security tests
 * by position or by text, the data-rate and multicast-rate lists, finding a stored rate in a list,
 * the range checks of the typed fields, the rows each Save writes, and the test of whether a rate
 * choice is sent. They keep no state: the page passes in control positions and texts and applies
 * the results.
 */
#include "pages/wireless/performance_page_rules.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "library/common/text.h"
#include "pages/wireless/performance_page_vars.h"

// RemoveNOnlyModes looks up this exact text, and FillMulticastRateCombo compares its mode against
// the n-only position.
const char* const kNOnlyModeText = "802.11n Only";

namespace {

// Authentication positions of the shared list.
constexpr int kOpenSystem = 0;
constexpr int kSharedKey = 1;
constexpr int kDot1x = 8;
// LegacyByPosition compares the encryption position 1 and the cipher position 2 against these
// constants.
constexpr int kEncryptionOn = 1;
constexpr int kTkip = 2;

// The 2.4 GHz lists also offer 11, 5.5, 2 and 1, while the 5 GHz lists stop at 6. The legacy and n
// lists of a band differ only in the first entry.
const std::vector<std::string> kRates24Legacy = {"Best(up to 54)", "54", "48", "36", "24", "18", "12",
                                                 "9",              "6",  "11", "5.5", "2", "1"};
const std::vector<std::string> kRates24N = {"Best(up to 300)", "54", "48", "36", "24", "18", "12",
                                            "9",               "6",  "11", "5.5", "2", "1"};
const std::vector<std::string> kRates5Legacy = {"Best(up to 54)", "54", "48", "36", "24", "18", "12", "9", "6"};
const std::vector<std::string> kRates5N = {"Best(up to 300)", "54", "48", "36", "24", "18", "12", "9", "6"};

// The shortest decimal form of a number ("5.5", "54"); "" when the text is
// no number.
std::string ShortestNumber(const std::string& text) {
    const std::string trimmed = Trim(text);
    if (trimmed.empty()) return "";
    char* end = nullptr;
    // Any trailing character rejects the text. The stream's default precision turns "5.50" into
    // "5.5" and "54.0" into "54", so stored and listed rates compare equal.
    const double value = std::strtod(trimmed.c_str(), &end);
    if (end == nullptr || *end != '\0') return "";
    std::ostringstream out;
    out << value;
    return out.str();
}

bool InRange(const std::string& text, int low, int high) {
    int value = 0;
    // Text that isn't an integer counts as 0 and is then tested against the range.
    if (!TryStrToInt(Trim(text), value)) value = 0;
    return value >= low && value <= high;
}

bool Filled(const std::string& text) { return !text.empty(); }

}  // namespace

bool LegacyByPosition(int authentication, int encryption, int cipher) {
    // An authentication that was not read (-1) counts as open or shared.
    const bool openOrShared =
        authentication == kOpenSystem || authentication == kSharedKey || authentication < 0;
    return (openOrShared && encryption == kEncryptionOn) || cipher == kTkip || authentication == kDot1x;
}

bool LegacyByText(const std::string& authentication, const std::string& encryption, const std::string& cipher) {
    // Texts are compared exactly; a TKIP cipher counts only when the authentication text contains
    // "wpa".
    const bool openOrShared = authentication == "opensystem" || authentication == "sharedkey";
    return (openOrShared && encryption == "Enable") ||
           (authentication.find("wpa") != std::string::npos && cipher == "tkip") ||
           authentication.find("dot1x") != std::string::npos;
}

std::vector<std::string> DataRateItems(int band, bool nMode, bool legacyByPosition) {
    // The legacy list is used for a non-n mode or for legacy security; a 5 GHz n mode under TKIP
    // gets kRates5Legacy.
    const bool legacyList = !nMode || legacyByPosition;
    if (band == kBand24) return legacyList ? kRates24Legacy : kRates24N;
    return legacyList ? kRates5Legacy : kRates5N;
}

int DataRateIndex(const std::vector<std::string>& items, const std::string& storedRate) {
    // Each of the three "best" texts maps to entry 0.
    if (storedRate == "Auto" || storedRate == "Best(up to 300)" || storedRate == "Best(up to 54)") return 0;
    // The stored text is normalised first: "54.0" becomes "54" and gives index 1. Text that isn't
    // a number gives -1.
    const std::string number = ShortestNumber(storedRate);
    if (number.empty()) return -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == number) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> MulticastRateItems(const std::string& deviceList, bool legacyByText, bool nMode,
                                            bool nOnly) {
    std::vector<std::string> items;
    std::istringstream tokens(deviceList);
    std::string token;
    bool pastLegacy = false;
    // Tokens are separated by whitespace. Example with "6 54 65 130": the legacy branch gives [6,
    // 54, Disable], the n-only branch gives [65, 130], and any other n mode gives all four tokens
    // with no "Disable". A legacy list without "54" has no "Disable" entry at all.
    while (tokens >> token) {
        if (legacyByText || !nMode) {
            items.push_back(token);
            if (token == "54") {
                items.push_back("Disable");
                break;
            }
        } else if (nOnly) {
            if (pastLegacy) items.push_back(token);
            if (token == "54") pastLegacy = true;
        } else {
            items.push_back(token);
        }
    }
    return items;
}

PerformanceRefusal CheckPerformanceField(PerformanceField field, const PerformanceInput& in) {
    // A wireless client skips the beacon, DTIM and user-limit checks. The Ack time-out is checked
    // in every mode, but only for a 2.4 or 5 GHz band.
    const bool client = in.apMode == kApWirelessClient;
    switch (field) {
        case PerformanceField::Beacon:
            if (!client && (!Filled(in.beacon) || !InRange(in.beacon, 25, 500)))
                return {field, "Please input a number between 25 and 500."};
            break;
        case PerformanceField::Dtim:
            if (!client && (!Filled(in.dtim) || !InRange(in.dtim, 1, 15)))
                return {field, "Please input a number between 1 and 15."};
            break;
        case PerformanceField::UserLimit:
            if (!client && (!Filled(in.userLimit) || !InRange(in.userLimit, 0, 64)))
                return {field, "The range of 'User Limit' is from 0 to 64."};
            break;
        case PerformanceField::AckTimeout:
            if (in.band == kBand24 && (!Filled(in.ackTimeout) || !InRange(in.ackTimeout, 64, 200)))
                return {field, "The Ack TimeOut value range is 64~200."};
            // An empty edit counts as 0 and so is out of range too.
            if (in.band == kBand5 && !InRange(in.ackTimeout, 50, 200))
                return {field, "The Ack TimeOut value range is 50~200."};
            break;
        case PerformanceField::None:
            break;
    }
    return {};
}

PerformanceRefusal CheckPerformanceInput(const PerformanceInput& in) {
    // Returns the first refusal in kPerformanceCheckedFields order whose field isn't None.
    for (PerformanceField field : kPerformanceCheckedFields) {
        const PerformanceRefusal refusal = CheckPerformanceField(field, in);
        if (refusal.field != PerformanceField::None) return refusal;
    }
    return {};
}

PerformanceWrites PlanPerformanceWrites(const PerformancePlanInput& in) {
    using namespace PerformanceRadioRow;
    PerformanceWrites plan;
    switch (in.apMode) {
        // Access Point writes the full set of radio rows, plus the user limit only while it is on.
        // WDS modes leave out the load balance. A client, or an AP mode that was not read, writes
        // only power, WMM, Short GI and the radio switch.
        case kApAccessPoint:
            plan.radio = {BeaconInterval, Dtim, TransmitPower, Wmm, ShortGi, IgmpSnooping, RadioWave, DataRate,
                          LoadBalance};
            if (in.userLimitOn) plan.radio.push_back(UserLimit);
            break;
        case kApWdsWithAp:
        case kApWds:
            plan.radio = {BeaconInterval, Dtim, TransmitPower, Wmm, ShortGi, IgmpSnooping, RadioWave, DataRate};
            break;
        default:
            plan.radio = {TransmitPower, Wmm, ShortGi, RadioWave};
            break;
    }
    const auto leaveOut = [&plan](int row) {
        plan.radio.erase(std::remove(plan.radio.begin(), plan.radio.end(), row), plan.radio.end());
    };
    if (!in.writeShortGi) leaveOut(ShortGi);
    if (!in.writeDataRate) leaveOut(DataRate);
    // The link and Ack time-out rows are added in every mode, after the leaveOut filters, so
    // neither can be dropped by them.
    plan.radio.push_back(LinkIntegrate);
    plan.radio.push_back(AckTimeout);
    if (!in.writeMulticast) {
        // Neither group sends the multicast rate.
    } else if (in.band == kBand24) {
        plan.radio.push_back(MulticastRateG);
        plan.multicast = {PerformanceMulticastRow::RateG};
    } else {
        plan.radio.push_back(MulticastRateA);
        plan.multicast = {PerformanceMulticastRow::RateA, PerformanceMulticastRow::RateG};
    }
    // The wireless-mode object's single row is written only outside client mode, and only when
    // asked for.
    if (in.apMode != kApWirelessClient && in.writeMode) plan.wifiMode = {0};
    return plan;
}

bool RateChoiceWritten(const std::string& stored, const std::string& shown, bool changedByUser) {
    // A choice is written when the user changed it, nothing is shown, or the texts match once
    // trimmed. Otherwise the numbers are compared: stored "54.0" and shown "54" match, while a
    // shown "Best(up to 54)" gives "" and is not written.
    if (changedByUser || shown.empty() || Trim(shown) == Trim(stored)) return true;
    const std::string number = ShortestNumber(shown);
    return !number.empty() && number == ShortestNumber(stored);
}

// The radio Off shortcut writes only the radio switch row.
std::vector<int> RadioOffRows() { return {PerformanceRadioRow::RadioWave}; }
