/*
 * Applies the start-up parameters to a copy of the global SNMP settings and puts the copy back.
 * Each parameter is a /I device address, or a switch looked up first in the list every version
 * takes and then, when version 3 is in force, in the version-3 list; a parameter matching neither
 * is ignored. Before each parameter other than /I, the settings file of the device address known
 * so far is read when it exists and applied over the settings built so far.
 */
#include "shell/startup_parameters.h"

#include <sys/stat.h>

#include <cstdint>

#include "library/common/text.h"
#include "shell/device_settings_file.h"
#include "shell/setting_values.h"
#include "shell/write_community_note.h"

namespace {

// The switch's value as a whole number allowed for kind (setting_values.h).
int Checked(SettingKind kind, const char* switchText, const std::string& value) {
    const int number = StrToInt(value);
    // where reads as the switch and its text, e.g. "The switch /t70000".
    CheckSettingValue(kind, number, std::string("The switch ") + switchText + value);
    return number;
}

using ApplySwitch = void (*)(const std::string& value, StartupSettings& settings);

struct Switch {
    const char* text;
    ApplySwitch apply;
};

const Switch kEverySwitches[] = {
    {"/R", [](const std::string& v, StartupSettings& s) { s.security.readCommunity = v; }},
    {"/W", [](const std::string& v, StartupSettings& s) {
         s.security.writeCommunity = v;
         s.writeCommunityGiven = true;
     }},
    {"/v", [](const std::string& v, StartupSettings& s) {
         s.security.version = static_cast<uint8_t>(Checked(SettingKind::Version, "/v", v));
     }},
};

const Switch kVersion3Switches[] = {
    {"/t", [](const std::string& v, StartupSettings& s) { 
         s.device.port = static_cast<uint16_t>(Checked(SettingKind::Port, "/t", v));
     }},
    {"/c", [](const std::string& v, StartupSettings& s) { s.scope.contextName = v; }},
    {"/d", [](const std::string& v, StartupSettings& s) { s.scope.contextEngineID = v; }},
    {"/m", [](const std::string& v, StartupSettings& s) { 
         s.security.securityModel = Checked(SettingKind::SecurityModel, "/m", v);
     }},
    {"/l", [](const std::string& v, StartupSettings& s) { 
         // Given counted from 0 and stored one higher: /l0 stores 1, /l2 stores 3.
         s.security.securityLevel = Checked(SettingKind::SecurityLevel, "/l", v) + 1;
     }},
    {"/n", [](const std::string& v, StartupSettings& s) { s.security.securityName = v; }},
    {"/A", [](const std::string& v, StartupSettings& s) { s.security.authPassword = v; }},
    {"/P", [](const std::string& v, StartupSettings& s) { s.security.privPassword = v; }},
    {"/a", [](const std::string& v, StartupSettings& s) { 
         s.security.authProtocol = Checked(SettingKind::AuthProtocol, "/a", v) + 1;
     }},
    {"/p", [](const std::string& v, StartupSettings& s) { 
         s.security.privProtocol = Checked(SettingKind::PrivProtocol, "/p", v) + 1;
     }},
};

// Applies the first switch of the list that parameter holds; false when it
// holds none.
template <size_t N>
bool ApplyFirstSwitch(const Switch (&switches)[N], const std::string& parameter,
                      StartupSettings& settings) {
    for (const Switch& candidate : switches) {
        // The text may stand anywhere in the parameter, and the first entry of the list found
        // wins; the value is all that follows its two characters, so "/Rpublic" gives "public".
        size_t at = parameter.find(candidate.text);
        if (at == std::string::npos) continue;
        candidate.apply(parameter.substr(at + 2), settings);
        return true;
    }
    return false;
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

class ParameterLoop {
public:
    ParameterLoop(const std::string& settingsFolder, StartupSettings& settings)
        : settingsFolder_(settingsFolder), settings_(settings) {}

    void Apply(const std::string& parameter) {
        size_t address = parameter.find("/I");
        if (address != std::string::npos) {
            // Sets both the session's address and the address that names the settings file and is
            // returned; no file is read for this parameter.
            settings_.device.address = settings_.deviceAddress = parameter.substr(address + 2);
            return;
        }
        ReadSettingsFile();
        if (ApplyFirstSwitch(kEverySwitches, parameter, settings_)) return;
        // Version3 is checked after the file read and the every-version switches, so a version-3
        // file, or a "/v3" in an earlier parameter, lets this parameter's version-3 switch apply.
        if (Version3()) ApplyFirstSwitch(kVersion3Switches, parameter, settings_);
    }

private:
    void ReadSettingsFile() {
        std::string path = DeviceSettingsFilePath(settingsFolder_, settings_.deviceAddress);
        // A missing file leaves fileVersion_ at the last version read.
        if (FileExists(path)) fileVersion_ = ReadDeviceSettingsFile(path, settings_);
    }

    bool Version3() const { return fileVersion_ == 3 || settings_.security.version == 3; }

    // Refers to the caller's string, which must outlive the loop.
    const std::string& settingsFolder_;
    StartupSettings& settings_;
    int fileVersion_ = -1;  // none read yet
};

}  // namespace

void ApplyStartupParameters(const std::vector<std::string>& parameters,
                            const std::string& settingsFolder, StartupSettings& settings) {
    ParameterLoop loop(settingsFolder, settings);
    for (const std::string& parameter : parameters) loop.Apply(parameter);
}

std::string ApplyStartupParametersToGlobals(const std::vector<std::string>& parameters,
                                            const std::string& settingsFolder) {
    // Starting from the globals, a setting that no parameter or file touches keeps its global
    // value.
    StartupSettings settings = GlobalStartupSettings();
    ApplyStartupParameters(parameters, settingsFolder, settings);
    PutGlobalStartupSettings(settings);
    GlobalSNMPWriteNote = NoWriteCommunityNote(settings);
    // Without /I this is the global settings' address unchanged.
    return settings.deviceAddress;
}
