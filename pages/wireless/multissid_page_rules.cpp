/*
 * Translates between an SSID's stored authentication and the page's security-mode and WPA-mode
 * positions for each AP mode, through two constant tables. kShown reads a stored value into view
 * positions, and kWritten maps visible choices back to a value in the two AP modes that write.
 * MssidSecurityShowable chains MssidSecurityOf, MssidWpaPositionIn and MssidAuthenticationOf to
 * test whether that round trip returns the stored value. The remaining functions are stateless
 * helpers for the cipher list, WEP key lengths, the rekey start time and the SSID table index.
 * None of them keep state between calls.
 */
#include "pages/wireless/multissid_page_rules.h"

#include <cctype>

#include "library/common/text.h"

namespace {

// kModes is both the column count of kShown and the bound KnownMode checks before that column is
// indexed. kAuthentications is the row count, checked before a row is indexed.
constexpr int kModes = 4;
constexpr int kAuthentications = 10;

// A security-combo position and a WPA-combo position, in that order.
struct Pair {
    int security;
    int wpa;
};
// Marks a cell the AP mode has no view for. MssidSecurityOf turns its -1 security into Open System
// and leaves its -1 WPA as no selection.
constexpr Pair kNone = {-1, -1};

// By authentication, then AP mode: how a stored value is shown.
constexpr Pair kShown[kAuthentications][kModes] = {
    {{0, 0}, {0, 0}, {0, 0}, {0, 0}},      // opensystem
    {{0, 0}, {0, 0}, {0, 0}, kNone},       // sharedkey
    {kNone, kNone, kNone, kNone},          // opensystem-sharedkey
    {{1, 2}, kNone, kNone, {1, 2}},        // wpa-psk
    {{2, 2}, kNone, kNone, kNone},         // wpa-eap
    {{1, 1}, {1, 1}, {1, 0}, {1, 1}},      // wpa2-psk
    {{2, 1}, {2, 1}, kNone, kNone},        // wpa2-eap
    {{1, 0}, {1, 0}, kNone, {1, 0}},       // wpa2-auto-psk
    {{2, 0}, {2, 0}, kNone, kNone},        // wpa2-auto-eap
    {{3, 0}, kNone, kNone, kNone},         // dot1x
};

// By security and WPA position: what "Access Point" and "WDS With Ap" write.
constexpr int kAnyWpa = -2;
// accessPoint and wdsWithAp are the authentication values written in those two AP modes, with -1
// where that mode writes none. A wpa of kAnyWpa matches every WPA position.
struct Written {
    int security;
    int wpa;
    int accessPoint;
    int wdsWithAp;
};
// MssidAuthenticationOf returns the first row that matches. For example, security 1 with wpa 2
// writes 3 (wpa-psk) in Access Point and -1 in WDS With Ap. No row yields 1 or 2, so sharedkey and
// opensystem-sharedkey are never written from the visible choices.
constexpr Written kWritten[] = {
    {0, kAnyWpa, 0, 0}, {1, 0, 7, 7}, {1, 1, 5, 5},       {1, 2, 3, -1},
    {2, 0, 8, 8},       {2, 1, 6, 6}, {2, 2, 4, -1},      {3, kAnyWpa, 9, -1},
};

// Guards the column index of kShown and the four AP modes.
bool KnownMode(int apMode) { return apMode >= 0 && apMode < kModes; }

// Pairs of stored text and column text. "opensystem" is not here because its column text depends
// on the encryption flag.
const char* const kAuthenticationTexts[][2] = {
    {"sharedkey", "SharedKey"},         {"wpa-psk", "WPA-Personal"},
    {"wpa-eap", "WPA-Enterprise"},      {"wpa2-psk", "WPA2-Personal"},
    {"wpa2-eap", "WPA2-Enterprise"},    {"wpa2-auto-psk", "WPA2-Auto-Personal"},
    {"wpa2-auto-eap", "WPA2-Auto-Enterprise"}, {"dot1x", "802.1x"},
};

// Each byte is cast to unsigned char first, because std::tolower on a negative char is undefined.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// An empty string passes. Callers check the size before relying on this.
bool AllDigits(const std::string& text) {
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Strips spaces only, not tabs. For example, "  9:30 " becomes "9:30". An empty or all-space
// string gives "".
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// WDS With Ap offers only the first two items, so kShown's positions 2 and 3 exceed its list and
// MssidSecurityOf drops them.
std::vector<std::string> MssidSecurityModes(int apMode) {
    if (apMode == MssidApMode::WdsWithAp) return {"Open System", "WPA-Personal"};
    if (!KnownMode(apMode)) return {};
    return {"Open System", "WPA-Personal", "WPA-Enterprise", "802.1x"};
}

// The same text sits at different positions per mode: "WPA2 Only" is item 1 in Access Point but
// item 0 in WDS. For that reason MssidWpaPositionIn matches by text, not by position.
std::vector<std::string> MssidWpaModes(int apMode) {
    switch (apMode) {
    case MssidApMode::AccessPoint:
    case MssidApMode::WirelessClient:
        return {"AUTO(WPA or WPA2)", "WPA2 Only", "WPA Only"};
    case MssidApMode::WdsWithAp:
        return {"AUTO(WPA or WPA2)", "WPA2 Only"};
    case MssidApMode::Wds:
        return {"WPA2 Only"};
    default:
        return {};
    }
}

// WDS's list holds the single item "WPA2 Only", so there is nothing to choose.
bool MssidWpaModeChoosable(int apMode) { return apMode != MssidApMode::Wds; }

// An unknown mode returns {-1,-1} with no fallback. Otherwise a cell past its list's length
// becomes -1, and only the security then falls back to Open System. For example, WDS With Ap (1)
// with wpa2-psk (5) gives kShown[5][1] = {1,1}, and both lists have 2 items, so the view is {1,1}.
// WDS (2) with wpa-psk (3) gives kNone, which becomes {0,-1}.
MssidSecurityView MssidSecurityOf(int apMode, int authentication) {
    if (!KnownMode(apMode)) return {-1, -1};
    Pair shown = kNone;
    if (authentication >= 0 && authentication < kAuthentications) shown = kShown[authentication][apMode];
    const int securityItems = static_cast<int>(MssidSecurityModes(apMode).size());
    const int wpaItems = static_cast<int>(MssidWpaModes(apMode).size());
    MssidSecurityView view{shown.security, shown.wpa};
    if (view.security >= securityItems) view.security = -1;
    if (view.wpa >= wpaItems) view.wpa = -1;
    if (view.security < 0) view.security = MssidSecurity::OpenSystem;
    return view;
}

// For example, security 2 with wpa 1 in Access Point matches {2,1,6,6} and returns 6 (wpa2-eap).
// WDS and Wireless Client always return -1.
int MssidAuthenticationOf(int apMode, int security, int wpa) {
    if (apMode != MssidApMode::AccessPoint && apMode != MssidApMode::WdsWithAp) return -1;
    for (const Written& w : kWritten) {
        if (w.security != security || (w.wpa != kAnyWpa && w.wpa != wpa)) continue;
        return apMode == MssidApMode::AccessPoint ? w.accessPoint : w.wdsWithAp;
    }
    return -1;
}

// The same mode returns wpa unchanged, even -1. For example, WDS (2) position 0 holds "WPA2 Only",
// which is position 1 in Access Point (0). A wpa outside fromMode's list returns -1.
int MssidWpaPositionIn(int fromMode, int wpa, int toMode) {
    if (fromMode == toMode) return wpa;
    const std::vector<std::string> from = MssidWpaModes(fromMode);
    if (wpa < 0 || wpa >= static_cast<int>(from.size())) return -1;
    const std::vector<std::string> to = MssidWpaModes(toMode);
    for (size_t i = 0; i < to.size(); ++i)
        if (to[i] == from[static_cast<size_t>(wpa)]) return static_cast<int>(i);
    return -1;
}

// For example, sharedkey (1) in Access Point: the view is {0,0}, and the first kWritten row
// (security 0, any WPA) gives 0, not 1, so the result is false. For wpa2-psk (5) read in WDS and
// written in Access Point: the view is {1,0}, WPA 0 maps to 1, and {1,1} writes 5, so the result
// is true.
bool MssidSecurityShowable(int apMode, int writeApMode, int authentication) {
    const MssidSecurityView view = MssidSecurityOf(apMode, authentication);
    const int wpa = MssidWpaPositionIn(apMode, view.wpa, writeApMode);
    return MssidAuthenticationOf(writeApMode, view.security, wpa) == authentication;
}

// Any text not listed, "opensystem-sharedkey" included, gives an empty column.
std::string MssidEncryptionText(bool encryptionEnabled, const std::string& authentication) {
    if (authentication == "opensystem") return encryptionEnabled ? "OpenSystem" : "None";
    for (const auto& entry : kAuthenticationTexts)
        if (authentication == entry[0]) return entry[1];
    return "";
}

std::vector<std::string> MssidCipherItems(int apMode) {
    if (apMode == MssidApMode::WdsWithAp) return {"Auto", "AES"};
    return {"Auto", "AES", "TKIP"};
}

// The comparison ignores case, so a stored "aes" selects item 1.
int MssidCipherItemOf(const std::vector<std::string>& items, const std::string& storedCipher) {
    for (size_t i = 0; i < items.size(); ++i)
        if (Lower(items[i]) == Lower(storedCipher)) return static_cast<int>(i);
    return -1;
}

// The match is exact and case-sensitive. "WEP" gives 3 even though no MssidCipherItems list offers
// it.
int MssidCipherTypeOf(const std::string& visibleCipher) {
    const char* const ciphers[] = {"Auto", "AES", "TKIP", "WEP"};
    for (int i = 0; i < 4; ++i)
        if (visibleCipher == ciphers[i]) return i;
    return -1;
}

namespace {

// These key-type values index the first dimension of kKeyLengths. Key size 0 or 1 indexes the
// second.
constexpr int kAscii = 0;
constexpr int kHex = 1;
// By key type, then size: the length a key has.
constexpr size_t kKeyLengths[2][2] = {{5, 13}, {10, 26}};

// Checks both indexes of kKeyLengths before MssidKeyMaxLength reads it.
bool KnownKey(int keyType, int keySize) { return (keyType == kAscii || keyType == kHex) && (keySize == 0 || keySize == 1); }

}  // namespace

// Only the exact 128-bit length reads as size 1; every other length reads as 0. For example, a HEX
// key of length 26 gives 1, and one of length 7 gives 0.
int MssidKeySizeOf(int keyType, size_t keyLength) {
    if (keyType != kAscii && keyType != kHex) return -1;
    return keyLength == kKeyLengths[keyType][1] ? 1 : 0;
}

// For example, ASCII with 128 bits gives 13, and an unset combo (-1) gives -1.
int MssidKeyMaxLength(int keyType, int keySize) {
    if (!KnownKey(keyType, keySize)) return -1;
    return static_cast<int>(kKeyLengths[keyType][keySize]);
}

// Any key type other than HEX is measured as ASCII. For example, a HEX 128-bit key of length 20
// gets "must be 26!". A key size other than 0 or 1 yields no message.
std::string MssidKeyLengthMessage(int keyType, int keySize, size_t keyLength) {
    if (keySize != 0 && keySize != 1) return "";
    const bool hex = keyType == kHex;
    const size_t wanted = kKeyLengths[hex ? kHex : kAscii][keySize];
    if (keyLength == wanted) return "";
    const std::string count = std::to_string(wanted);
    return hex ? "The Length of the key  must be " + count + "!"
               : "The Length of the key in IEEE802.11g must be " + count + "!";
}

// An empty key passes.
bool IsHexKey(const std::string& key) {
    for (char c : key)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// The string is split at the first colon. "9:30" gives "09" and "30", "123:30" gives an empty
// hour, "10:5" gives an empty minute, and text with no colon gives both parts empty.
MssidRekeyTime SplitRekeyStartTime(const std::string& stored) {
    const std::string text = Trimmed(stored);
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return {};
    const std::string hour = text.substr(0, colon);
    const std::string minute = text.substr(colon + 1);
    MssidRekeyTime time;
    // A one-digit hour ("9:30") is the hour list's two-digit item.
    if (!hour.empty() && hour.size() <= 2 && AllDigits(hour)) time.hour = hour.size() == 1 ? "0" + hour : hour;
    if (minute.size() == 2 && AllDigits(minute)) time.minute = minute;
    return time;
}

// The parts are not checked, so unpicked combos give ":" or, for example, "09:".
std::string JoinRekeyStartTime(const std::string& hour, const std::string& minute) {
    return Trimmed(hour) + ":" + Trimmed(minute);
}

// For example, primary "wpa2-psk" with control "Manual" is editable, but with any other control it
// is not. A primary authentication without "-psk" is always editable.
bool MssidRekeyScheduleEditable(const std::string& primaryAuthentication, const std::string& primaryRekeyControl) {
    return primaryRekeyControl == "Manual" || primaryAuthentication.find("-psk") == std::string::npos;
}

namespace {
// Positions 0 to 7: the primary SSID and seven more.
constexpr int kMssidEntries = 8;
}

// For example, 0 gives "1" and 7 gives "8". Anything else gives an empty string.
std::string MssidEntryIndex(int position) {
    return position >= 0 && position < kMssidEntries ? std::to_string(position + 1) : std::string();
}

// For example, "3" gives 2. Text that TryStrToInt rejects, or a number outside 1 to 8, gives -1.
int MssidEntryPosition(const std::string& index) {
    int value = 0;
    if (!TryStrToInt(index, value) || value < 1 || value > kMssidEntries) return -1;
    return value - 1;
}
