#pragma once
// What the device accepts for the wireless settings that the Wireless page
// and the Multi-SSID page both write: one definition, so the two pages check
// a value alike.

#include <cstddef>

namespace wireless_limits {

constexpr size_t kMostSsidChars = 32;
// A group key update interval or re-key interval, in seconds.
constexpr int kLeastKeyInterval = 300;
constexpr int kMostKeyInterval = 9999999;
// A WPA pass phrase.
constexpr size_t kLeastPassPhrase = 8;
constexpr size_t kMostPassPhrase = 63;
// Periodic re-keying, in hours.
constexpr int kLeastRekeyHours = 1;
constexpr int kMostRekeyHours = 168;
// A RADIUS server's port and secret.
constexpr int kLeastPort = 1;
constexpr int kMostPort = 65535;
constexpr size_t kMostRadiusSecret = 64;
// A WEP key: characters of a 64-bit and a 128-bit key, as hex digits or text.
constexpr size_t kWep64HexChars = 10;
constexpr size_t kWep128HexChars = 26;
constexpr size_t kWep64TextChars = 5;
constexpr size_t kWep128TextChars = 13;

}  // namespace wireless_limits
