/*
 * Reads a device's INI settings file key by key into StartupSettings. Numeric texts are turned
 * into checked whole numbers, and failures raise os::ConvertError messages naming the file, key
 * and section. Each key is applied as soon as it is read, so a failing key leaves the earlier ones
 * in place. Levels and protocols counted from zero in the file are shifted by one.
 */
#include "shell/device_settings_file.h"

#include <climits>
#include <cstdint>

#include "library/common/ini.h"
#include "library/common/path.h"
#include "library/common/text.h"
#include "platform/os/exception.h"
#include "shell/setting_values.h"

namespace {

const char kSection[] = "Program Information";

// One key of one file, for the messages that name it.
struct SettingsKey {
    // A reference to the caller's path; each SettingsKey lives only within the call that builds
    // it.
    const std::string& path;
    const char* name;
};

std::string Where(const SettingsKey& key) {
    return "The settings file " + key.path + ": " + key.name + " (section [" + kSection + "])";
}

[[noreturn]] void RaiseNotAWholeNumber(const SettingsKey& key, const std::string& text) {
    // An empty text covers both a missing key and an empty value, because read defaults to "".
    const std::string found = text.empty() ? "is missing or empty" : "is '" + text + "'";
    throw os::ConvertError(Where(key) + " " + found + "; a whole number is expected.");
}

// A whole number that kind allows (setting_values.h).
int WholeNumber(const SettingsKey& key, const std::string& text, SettingKind kind) {
    int value = 0;
    try {
        value = StrToInt(text);
    } catch (const os::ConvertError&) {
        RaiseNotAWholeNumber(key, text);
    }
    // The range check runs only after a successful conversion, and gets the same location text for
    // its message.
    CheckSettingValue(kind, value, Where(key));
    return value;
}

// "0" leaves the record as it is.
void ReadCountedFromZero(const SettingsKey& key, const std::string& text, SettingKind kind, int32_t& target) {
    const int value = WholeNumber(key, text, kind);
    // For example, "2" stores 3, while "0" stores nothing and the record keeps its earlier value.
    if (text != "0") target = value + 1;
}

void ReadUnlessEmpty(const std::string& text, std::string& target) {
    if (!text.empty()) target = text;
}

}  // namespace

int CountedFromZero(const std::string& text) {
    int value = StrToInt(text);
    // Holding at INT_MAX keeps the +1 from overflowing; "4" gives 5, and "2147483647" stays
    // 2147483647.
    return value < INT_MAX ? value + 1 : INT_MAX;
}

std::string DeviceSettingsFilePath(const std::string& settingsFolder, const std::string& address) {
    return JoinPath(settingsFolder, address + ".cfg");
}

int ReadDeviceSettingsFile(const std::string& path, StartupSettings& settings) {
    VkIni ini(path);
    auto read = [&ini](const char* key) { return ini.ReadString(kSection, key, ""); };
    VkSNMPSecurity& security = settings.security;

    auto number = [&path, &read](const char* key, SettingKind kind) {
        return WholeNumber({path, key}, read(key), kind);
    };
    auto counted = [&path, &read](const char* key, SettingKind kind, int32_t& target) {
        ReadCountedFromZero({path, key}, read(key), kind, target);
    };

    // The narrowing casts depend on the kind checks keeping Port and Version within their target
    // types.
    settings.device.port = static_cast<uint16_t>(number("AgentPort", SettingKind::Port));
    int version = number("Version", SettingKind::Version);
    security.version = static_cast<uint8_t>(version);
    ReadUnlessEmpty(read("ContextName"), settings.scope.contextName);
    // Unlike ContextName, an empty ContextEngineID or SecurityName overwrites the record.
    settings.scope.contextEngineID = read("ContextEngineID");
    security.securityModel = number("SecurityModel", SettingKind::SecurityModel);
    counted("SecurityLevel", SettingKind::SecurityLevel, security.securityLevel);
    security.securityName = read("SecurityName");
    counted("AuthProtocol", SettingKind::AuthProtocol, security.authProtocol);
    counted("PrivProtocol", SettingKind::PrivProtocol, security.privProtocol);
    ReadUnlessEmpty(read("AuthPassword"), security.authPassword);
    ReadUnlessEmpty(read("PrivPassword"), security.privPassword);
    return version;
}
