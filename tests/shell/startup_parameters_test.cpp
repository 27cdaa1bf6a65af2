/*
 * Checks how ApplyStartupParameters turns command-line parameters into StartupSettings, starting
 * from fresh library defaults and a temporary settings folder. Small field functions render one
 * part of the settings as text, so a table row can pair parameters, a field and the expected text,
 * and one loop compares them all. The tests cover which switch a parameter yields, when the
 * version-3 switches take effect, conversion and range errors, the per-device settings file read
 * again between parameters, the global records, the write-community note, and a settings folder
 * found through a registry file.
 */
#include "shell/startup_parameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/os/exception.h"
#include "platform/os/registry_store.h"
#include "platform/os/user_folders.h"
#include "shell/device_settings_file.h"
#include "shell/startup_registry.h"
#include "shell/write_community_note.h"
#include "tests/platform/os/test_support.h"
#include "tests/shell/startup_test_support.h"

namespace {

using Parameters = std::vector<std::string>;
using Field = std::string (*)(const StartupSettings&);

std::string Address(const StartupSettings& s) { return s.device.address + " | " + s.deviceAddress; }
std::string Port(const StartupSettings& s) { return std::to_string(s.device.port); }
std::string Version(const StartupSettings& s) { return std::to_string(s.security.version); }
std::string Communities(const StartupSettings& s) {
    return s.security.readCommunity + " | " + s.security.writeCommunity;
}
std::string Context(const StartupSettings& s) { return s.scope.contextName + " | " + s.scope.contextEngineID; }
// Model, level and name joined by spaces: under "/v3", "/m3 /l1 /nadmin" reads "3 2 admin", so the
// stored level is one above the "/l" number ("/l0" gives 1, "/l2" gives 3).
std::string User(const StartupSettings& s) {
    return std::to_string(s.security.securityModel) + " " + std::to_string(s.security.securityLevel) +
           " " + s.security.securityName;
}
std::string Passwords(const StartupSettings& s) {
    return s.security.authPassword + " | " + s.security.privPassword;
}
// The stored protocols are also one above the switch numbers: "/a1 /p1" reads "2 2" and "/a2 /p0"
// reads "3 1".
std::string Protocols(const StartupSettings& s) {
    return std::to_string(s.security.authProtocol) + " " + std::to_string(s.security.privProtocol);
}

// One table row: the parameters as separate entries, the function that renders the part under
// test, and the text it must give.
struct SwitchCase {
    Parameters parameters;
    Field field;
    std::string expected;
};

class StartupParametersTest : public ::testing::Test {
protected:
    // Each call starts from fresh library defaults, so no case sees another's switches; only the
    // folder is shared, and the settings files a test writes there are found through it.
    StartupSettings Apply(const Parameters& parameters) {
        StartupSettings settings = shell_test::LibraryDefaults();
        ApplyStartupParameters(parameters, folder_.Path(), settings);
        return settings;
    }
    // The path the code under test derives for a device's settings file inside the temporary
    // folder; a file written here is found once "/I" names that address.
    std::string SettingsFile(const std::string& address) const {
        return DeviceSettingsFilePath(folder_.Path(), address);
    }

    os_test::TempFolder folder_;
};

}  // namespace

// Without a settings file only the switches count.
TEST_F(StartupParametersTest, EachSwitchSetsItsRecordWhenItsConditionHolds) {
    // Each parameter yields one switch only: the first found in a fixed order (e.g. "/I" before
    // "/R", "/R" before "/W" and before every version-3 switch), anywhere in the text, with the
    // rest of the text as its value. A later parameter overrides an earlier one. Version-3
    // switches count only if the version is already 3 when they come, so "/t1161" before "/v3"
    // leaves port 161.
    const SwitchCase cases[] = {
        {{"/I192.168.0.50"}, Address, "192.168.0.50 | 192.168.0.50"},
        {{"x/I192.168.0.50"}, Address, "192.168.0.50 | 192.168.0.50"},
        {{"/i192.168.0.50"}, Address, "127.0.0.1 | "},
        {{"/Ia", "/Ib"}, Address, "b | b"},
        {{"/Rab/Icd"}, Address, "cd | cd"},  // "/I" is looked for first
        {{"/Rab/Icd"}, Communities, "quorny | vambril"},
        {{"/Rpublic", "/Wprivate"}, Communities, "public | private"},
        {{"/R/Wx"}, Communities, "/Wx | vambril"},  // "/R" comes before "/W"
        {{"/Wa/Rb"}, Communities, "b | vambril"},   // order of the list, not of the text
        {{"/R"}, Communities, " | vambril"},
        {{"/v1"}, Version, "1"},
        {{"/v3"}, Version, "3"},
        {{"/v3", "/v0"}, Version, "0"},
        {{"/t1161"}, Port, "161"},  // version 1: ignored
        {{"/v1", "/t1161"}, Port, "161"},
        {{"/v3", "/t1161"}, Port, "1161"},
        {{"/v3", "/t65535"}, Port, "65535"},
        {{"/t1161", "/v3"}, Port, "161"},    // the version comes too late
        {{"/cCTX", "/dENGINE"}, Context, " | "},
        {{"/v3", "/cCTX", "/dENGINE"}, Context, "CTX | ENGINE"},
        {{"/v3", "/m3", "/l1", "/nadmin"}, User, "3 2 admin"},
        {{"/v3", "/l0"}, User, "1 1 "},
        {{"/v3", "/l2"}, User, "1 3 "},
        {{"/m3", "/l2", "/nadmin"}, User, "1 1 "},
        {{"/v3", "/Aauthpass12", "/Pprivpass12"}, Passwords, "authpass12 | privpass12"},
        {{"/v3", "/Ppw/Ax"}, Passwords, "x | "},  // "/A" comes before "/P"
        {{"/v3", "/a1", "/p1"}, Protocols, "2 2"},
        {{"/v3", "/a2", "/p0"}, Protocols, "3 1"},
        {{"/v3", "/a2/Rr"}, Protocols, "1 1"},  // "/R" wins over every version-3 switch
        {{"/v3", "/a2/Rr"}, Communities, "r | vambril"},
        {{"/v3", "/c/t9"}, Port, "9"},  // "/t" comes before "/c"
    };
    // The joined parameters go into the failure message, since the expected text alone would not
    // tell which row failed.
    for (const SwitchCase& c : cases) {
        std::string shown;
        for (const std::string& p : c.parameters) shown += p + " ";
        EXPECT_EQ(c.field(Apply(c.parameters)), c.expected) << shown;
    }
}

TEST_F(StartupParametersTest, ANumberSwitchWithoutANumberRaisesTheConversionError) {
    // The message quotes the whole text after the switch: "/m3/l1" quotes "3/l1", because the one
    // switch of a parameter takes the rest of it as its value.
    const std::pair<Parameters, std::string> cases[] = {
        {{"/vx"}, "x"},           {{"/v"}, ""},           {{"/v3", "/t1161x"}, "1161x"},
        {{"/v3", "/m"}, ""},      {{"/v3", "/l-"}, "-"},  {{"/v3", "/a1.5"}, "1.5"},
        {{"/v3", "/pDES"}, "DES"}, {{"/v3", "/m3/l1"}, "3/l1"},
    };
    // Every row must throw; reaching ADD_FAILURE means none did. The offending switch is last in
    // each row, so parameters.back() names it.
    for (const auto& [parameters, value] : cases) {
        try {
            Apply(parameters);
            ADD_FAILURE() << parameters.back() << " raised nothing";
        } catch (const os::ConvertError& error) {
            EXPECT_EQ(error.Message(), "'" + value + "' is not a valid integer value");
        }
    }
}

// A number the tables do not allow stops the start: the message names the
// switch, the value and what is allowed.
TEST_F(StartupParametersTest, ANumberSwitchTheTablesDoNotAllowRaisesAnErrorNamingIt) {
    // Versions 2, 9 and 259 are refused, as are ports 0 and 70000 (65535 passes elsewhere), "/m4",
    // "/l3", "/a3", "/p2", and a level that fits an int but is not in the table.
    const std::pair<Parameters, std::string> cases[] = {
        {{"/v9"}, "/v9"},          {{"/v2"}, "/v2"},          {{"/v259"}, "/v259"},
        {{"/v3", "/t70000"}, "/t70000"}, {{"/v3", "/t0"}, "/t0"}, {{"/v3", "/m4"}, "/m4"},
        {{"/v3", "/l3"}, "/l3"},   {{"/v3", "/a3"}, "/a3"},   {{"/v3", "/p2"}, "/p2"},
        {{"/v3", "/l2147483647"}, "/l2147483647"},
    };
    for (const auto& [parameters, shown] : cases) {
        try {
            Apply(parameters);
            ADD_FAILURE() << parameters.back() << " raised nothing";
        } catch (const os::ConvertError& error) {
            // The value is the switch text without its two characters, e.g. "/t70000" gives
            // "70000"; rfind at 0 checks only the start of the message, so the allowed values
            // after "; " are not compared.
            const std::string value = shown.substr(2);
            EXPECT_EQ(error.Message().rfind("The switch " + shown + ": " + value + " is not allowed; ", 0), 0u)
                << error.Message();
        }
    }
}

TEST_F(StartupParametersTest, TheSettingsFileIsReadAgainBeforeEveryParameterButTheAddress) {
    shell_test::WriteSettingsFile(SettingsFile("192.168.0.50"),
                                  {"AgentPort=1161", "Version=1", "SecurityModel=2", "SecurityLevel=0",
                                   "AuthProtocol=0", "PrivProtocol=0"});
    // The file read before "/Rpublic" takes back the version of "/v3".
    StartupSettings settings = Apply({"/I192.168.0.50", "/v3", "/Rpublic"});
    // Version 1, not 3: the file read before "/Rpublic" replaced the version "/v3" had just set,
    // and its port 1161 came along.
    EXPECT_EQ(settings.security.version, 1);
    EXPECT_EQ(settings.device.port, 1161);
    EXPECT_EQ(settings.security.readCommunity, "public");
    // A switch wins over the file read for its own parameter.
    EXPECT_EQ(Apply({"/I192.168.0.50", "/Rpublic", "/v3"}).security.version, 3);
    // The file's version 1 closes the version-3 switches again.
    EXPECT_EQ(Apply({"/I192.168.0.50", "/v3", "/nadmin"}).security.securityName, "");
    // Only the address names the file: parameters before "/I" find none.
    EXPECT_EQ(Apply({"/v3", "/I192.168.0.50"}).security.version, 3);
    // A different address has no file, so nothing takes back "/v3".
    EXPECT_EQ(Apply({"/I192.168.0.51", "/v3", "/Rr"}).security.version, 3);
}

TEST_F(StartupParametersTest, AFileVersionOfThreeOpensTheVersionThreeSwitches) {
    shell_test::WriteSettingsFile(SettingsFile("dev"),
                                  {"AgentPort=200", "Version=3", "SecurityModel=3", "SecurityLevel=2",
                                   "SecurityName=fileuser", "AuthProtocol=1", "PrivProtocol=1"});
    // The file's version 3 lets "/t1161" apply, but the file read again before "/nadmin" sets the
    // port back to 200.
    StartupSettings settings = Apply({"/Idev", "/t1161", "/nadmin"});
    EXPECT_EQ(settings.device.port, 200);  // the file read before "/nadmin" sets it back
    EXPECT_EQ(settings.security.securityName, "admin");
    // No "/l" was given: the level comes from the file, whose SecurityLevel=2 reads back as 3, one
    // above, as the switch values do.
    EXPECT_EQ(settings.security.securityLevel, 3);
    // No parameter follows "/t1161", so no file read takes the switch's port back.
    EXPECT_EQ(Apply({"/Idev", "/t1161"}).device.port, 1161);
    // The file's SecurityName overrides "/n" of an earlier parameter.
    EXPECT_EQ(Apply({"/Idev", "/nadmin", "/Rr"}).security.securityName, "fileuser");
}

TEST_F(StartupParametersTest, ASettingsFileWithoutANumericKeyStopsAtTheFirstOtherParameter) {
    shell_test::WriteSettingsFile(SettingsFile("dev"), {"Version=1"});
    // The file is read only before a later parameter, so "/Idev" alone passes although the file
    // lacks AgentPort; adding "/Rpublic" triggers the read and the error.
    EXPECT_EQ(Apply({"/Idev"}).deviceAddress, "dev");  // the address alone reads no file
    try {
        Apply({"/Idev", "/Rpublic"});
        ADD_FAILURE() << "raised nothing";
    } catch (const os::ConvertError& error) {
        EXPECT_EQ(error.Message(), "The settings file " + SettingsFile("dev") +
                                       ": AgentPort (section [Program Information]) is missing or empty; a whole "
                                       "number is expected.");
    }
}

TEST_F(StartupParametersTest, TheGlobalRecordsChangeOnlyWhenEveryParameterApplied) {
    GlobalSNMPDevice = shell_test::LibraryDefaults().device;
    GlobalSNMPSecurity = shell_test::LibraryDefaults().security;
    // The call returns the device address it applied.
    EXPECT_EQ(ApplyStartupParametersToGlobals({"/Idev", "/Rpublic", "/v1"}, folder_.Path()), "dev");
    EXPECT_EQ(GlobalSNMPDevice.address, "dev");
    EXPECT_EQ(GlobalSNMPSecurity.readCommunity, "public");
    EXPECT_EQ(GlobalSNMPSecurity.version, 1);

    // "/Iother" and "/Rx" apply before "/vbad" fails, yet the globals keep the previous run's
    // values: the parameters go to a copy that reaches the globals only once all of them applied.
    EXPECT_THROW(ApplyStartupParametersToGlobals({"/Iother", "/Rx", "/vbad"}, folder_.Path()),
                 os::ConvertError);
    EXPECT_EQ(GlobalSNMPDevice.address, "dev");
    EXPECT_EQ(GlobalSNMPSecurity.readCommunity, "public");
}

// Without "/W" (SNMPv1 or v2c) the session's writes carry a note that the
// default write community was used; "/W" (even empty) or SNMPv3 carry none.
TEST_F(StartupParametersTest, WithoutAWriteCommunityTheWritesCarryANote) {
    // "/v0" counts like "/v1" here; an empty "/W" still counts as given, and version 3 never gets
    // the note.
    const std::string note =
        "No write community was given (/W): writes use the default one, \"vambril\", which a device that does "
        "not know it leaves unanswered.";
    const struct {
        Parameters parameters;
        std::string note;
    } cases[] = {
        {{"/Idev", "/Rpublic", "/v1"}, note},
        {{"/Idev", "/v0"}, note},
        {{"/Idev", "/Rpublic", "/Wprivate", "/v1"}, ""},
        {{"/Idev", "/W", "/v1"}, ""},
        {{"/Idev", "/v3", "/nadmin"}, ""},
    };
    // The loop overwrites the global settings and note, so both are restored at the end for the
    // tests that follow.
    const StartupSettings saved = GlobalStartupSettings();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.parameters));
        EXPECT_EQ(NoWriteCommunityNote(Apply(c.parameters)), c.note);
        // Each case starts its global run from the defaults, so the note reflects only that case's
        // parameters.
        PutGlobalStartupSettings(shell_test::LibraryDefaults());
        ApplyStartupParametersToGlobals(c.parameters, folder_.Path());
        EXPECT_EQ(GlobalSNMPWriteNote, c.note);
    }
    PutGlobalStartupSettings(saved);
    GlobalSNMPWriteNote.clear();
}

TEST_F(StartupParametersTest, TheSettingsFolderFromTheSuitesRegistryLeadsToTheDevicesFile) {
    // A registry kept in an ini file, whose program-path key points at suite/bin; the test expects
    // the settings folder derived from it to be suite/Conf/MBF, where the device's ".cfg" file is
    // written.
    os_test::WriteFile(folder_ / "registry.ini",
                       "[\\SOFTWARE\\Velkor\\Vistrel5.1\\ExePath]\nPath=" + folder_.Path() + "/suite/bin\n");
    ASSERT_EQ(os::CreateFolderPath(folder_ / "suite/bin"), 0);
    ASSERT_EQ(os::CreateFolderPath(folder_ / "suite/Conf/MBF"), 0);
    shell_test::WriteSettingsFile(folder_ / "suite/Conf/MBF/192.168.0.50.cfg",
                                  {"AgentPort=1161", "Version=1", "SecurityModel=2", "SecurityLevel=0",
                                   "AuthProtocol=0", "PrivProtocol=0"});
    std::string settingsFolder = ReadSettingsFolder(os::RegistryStore(folder_ / "registry.ini"));
    StartupSettings settings = shell_test::LibraryDefaults();
    // The port, version and model can only come from that file, so their values prove the folder
    // read from the registry was the one searched.
    ApplyStartupParameters({"/I192.168.0.50", "/Rpublic", "/Wprivate"}, settingsFolder, settings);
    EXPECT_EQ(settings.device.port, 1161);
    EXPECT_EQ(settings.security.version, 1);
    EXPECT_EQ(settings.security.securityModel, 2);
    EXPECT_EQ(Communities(settings), "public | private");
}
