/*
 * Checks a setting's value against a per-kind row holding a range with at most one excluded value,
 * and raises os::ConvertError built from the row's text when it fails.
 */
#include "shell/setting_values.h"

#include "platform/os/exception.h"

namespace {

// What a kind allows: every value from low to high, but for a gap (-1: none).
struct Allowed {
    SettingKind kind;
    int low;
    int high;
    int gap;
    const char* text;
};

// Version runs 0 to 3 with gap 2: 2 is rejected, 3 accepted; every other gap is -1, below every
// low, so it excludes nothing.
const Allowed kAllowed[] = {
    {SettingKind::Port, 1, 65535, -1, "a port from 1 to 65535 is expected"},
    {SettingKind::Version, 0, 3, 2, "one of 0 (SNMPv1), 1 (SNMPv2c), 3 (SNMPv3) is expected"},
    {SettingKind::SecurityModel, 1, 3, -1, "one of 1 (SNMPv1), 2 (SNMPv2c), 3 (user-based) is expected"},
    {SettingKind::SecurityLevel, 0, 2, -1,
     "one of 0 (no authentication, no privacy), 1 (authentication), 2 (authentication and privacy) is expected"},
    {SettingKind::AuthProtocol, 0, 2, -1, "one of 0 (none), 1 (HMAC-MD5), 2 (HMAC-SHA) is expected"},
    {SettingKind::PrivProtocol, 0, 1, -1, "one of 0 (none), 1 (DES) is expected"},
};

const Allowed& AllowedFor(SettingKind kind) {
    for (const Allowed& allowed : kAllowed)
        if (allowed.kind == kind) return allowed;
    // A kind without a row falls back to the port row.
    return kAllowed[0];
}

bool IsAllowed(const Allowed& allowed, int value) {
    return value >= allowed.low && value <= allowed.high && value != allowed.gap;
}

}  // namespace

void CheckSettingValue(SettingKind kind, int value, const std::string& where) {
    const Allowed& allowed = AllowedFor(kind);
    if (IsAllowed(allowed, value)) return;
    // Example: Port, 70000 and "The switch /t70000" give "The switch /t70000: 70000 is not
    // allowed; a port from 1 to 65535 is expected."
    throw os::ConvertError(where + ": " + std::to_string(value) + " is not allowed; " + allowed.text + ".");
}
