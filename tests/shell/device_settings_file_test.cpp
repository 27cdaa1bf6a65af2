/*
 * Tests the reader of a device's settings file. It covers the path built from a folder and an
 * address, how each key changes the StartupSettings records, the version the reader returns, and
 * the ConvertError raised for a number that is missing, not whole, or outside what the tables
 * allow. Most cases write a file through FileLines, which starts from valid values for every
 * numeric key and then overrides or drops some. The file goes into a temporary folder and is read
 * over records from Before, whose values differ from anything a file sets, so a field left
 * unchanged shows at once.
 */
#include "shell/device_settings_file.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/os/exception.h"
#include "tests/platform/os/test_support.h"
#include "tests/shell/startup_test_support.h"

namespace {

using Keys = std::map<std::string, std::string>;

// A file with every numeric key, the port 161, the security model 1 and
// every other "0" (so nothing counted from zero changes), with some keys
// replaced or, with the value "<none>", left out.
std::vector<std::string> FileLines(const Keys& changes) {
    // std::map sorts the keys, and a changed key replaces its base value rather than adding a
    // second line.
    Keys keys = {{"AgentPort", "161"},   {"Version", "0"},      {"SecurityModel", "1"},
                 {"SecurityLevel", "0"}, {"AuthProtocol", "0"}, {"PrivProtocol", "0"}};
    // keys[key] also inserts keys the base lacks, so text keys such as ContextName or SecurityName
    // can be added.
    for (const auto& [key, value] : changes) keys[key] = value;
    std::vector<std::string> lines;
    for (const auto& [key, value] : keys) {
        if (value != "<none>") lines.push_back(key + "=" + value);
    }
    return lines;
}

// Records that differ from every value a file below sets.
StartupSettings Before() {
    // Starts from the library's defaults, then sets the level and protocols to 7 and the texts to
    // old-… values. A kept value therefore reads back as 7 or old-… and cannot match an expected
    // value by chance.
    StartupSettings s = shell_test::LibraryDefaults();
    s.scope = {"old-engine", "old-context"};
    s.security.securityLevel = 7;
    s.security.authProtocol = 7;
    s.security.privProtocol = 7;
    s.security.securityName = "old-user";
    s.security.authPassword = "old-auth";
    s.security.privPassword = "old-priv";
    return s;
}

using Field = std::string (*)(const StartupSettings&);

// Each accessor turns one field into text, so a single table of cases can check numbers and
// strings alike with EXPECT_EQ.
std::string Port(const StartupSettings& s) { return std::to_string(s.device.port); }
std::string Version(const StartupSettings& s) { return std::to_string(s.security.version); }
std::string ContextName(const StartupSettings& s) { return s.scope.contextName; }
std::string EngineId(const StartupSettings& s) { return s.scope.contextEngineID; }
std::string Model(const StartupSettings& s) { return std::to_string(s.security.securityModel); }
std::string Level(const StartupSettings& s) { return std::to_string(s.security.securityLevel); }
std::string Name(const StartupSettings& s) { return s.security.securityName; }
std::string AuthProtocol(const StartupSettings& s) { return std::to_string(s.security.authProtocol); }
std::string PrivProtocol(const StartupSettings& s) { return std::to_string(s.security.privProtocol); }
std::string AuthPassword(const StartupSettings& s) { return s.security.authPassword; }
std::string PrivPassword(const StartupSettings& s) { return s.security.privPassword; }
std::string Communities(const StartupSettings& s) {
    return s.security.readCommunity + " | " + s.security.writeCommunity;
}
std::string Address(const StartupSettings& s) { return s.device.address; }

// One case: the keys to change in the file, the field to read back, and the text that field should
// hold.
struct KeyCase {
    Keys keys;
    Field field;
    std::string expected;
};

class DeviceSettingsFileTest : public ::testing::Test {
protected:
    // Writes the file, reads it over Before(), and returns the records. version, when given,
    // receives the reader's return value; any exception from the reader passes straight to the
    // caller.
    StartupSettings Read(const Keys& changes, int* version = nullptr) {
        shell_test::WriteSettingsFile(path_, FileLines(changes));
        StartupSettings settings = Before();
        int read = ReadDeviceSettingsFile(path_, settings);
        if (version != nullptr) *version = read;
        return settings;
    }

    os_test::TempFolder folder_;
    // The file name has the form DeviceSettingsFilePath builds, an address plus .cfg, and the
    // error messages below name this full path.
    std::string path_ = folder_ / "192.168.0.50.cfg";
};

}  // namespace

TEST(DeviceSettingsFilePath, IsTheAddressWithCfgInTheSettingsFolder) {
    // A trailing slash on the folder is not doubled, and an empty folder gives the bare file name.
    EXPECT_EQ(DeviceSettingsFilePath("/srv/mbf/", "192.168.0.50"), "/srv/mbf/192.168.0.50.cfg");
    EXPECT_EQ(DeviceSettingsFilePath("/srv/mbf", "192.168.0.50"), "/srv/mbf/192.168.0.50.cfg");
    EXPECT_EQ(DeviceSettingsFilePath("", "192.168.0.50"), "192.168.0.50.cfg");
}

TEST_F(DeviceSettingsFileTest, EachKeySetsItsRecordByItsRule) {
    // The rules the table pins down: SecurityLevel, AuthProtocol and PrivProtocol are stored one
    // above the file's number (level 1 gives 2, auth 2 gives 3), while the exact text "0" keeps
    // the old 7. ContextName and the passwords change only when not empty. ContextEngineID and
    // SecurityName are always taken, so a missing key clears them. Version, port and model are
    // stored as written. The expected communities and address are the library defaults carried
    // over from Before.
    const KeyCase cases[] = {
        {{{"AgentPort", "1161"}}, Port, "1161"},
        {{{"AgentPort", "65535"}}, Port, "65535"},
        {{{"Version", "3"}}, Version, "3"},
        {{{"ContextName", "CTX"}}, ContextName, "CTX"},
        {{}, ContextName, "old-context"},  // only when not empty
        {{{"ContextName", ""}}, ContextName, "old-context"},
        {{{"ContextEngineID", "800007E5"}}, EngineId, "800007E5"},
        {{}, EngineId, ""},  // always: a missing key clears it
        {{{"SecurityModel", "3"}}, Model, "3"},
        {{}, Level, "7"},  // "0" keeps the record
        {{{"SecurityLevel", "1"}}, Level, "2"},
        {{{"SecurityLevel", "2"}}, Level, "3"},
        {{{"SecurityLevel", "00"}}, Level, "1"},  // only the text "0" keeps it
        {{{"SecurityName", "admin"}}, Name, "admin"},
        {{}, Name, ""},  // always
        {{}, AuthProtocol, "7"},
        {{{"AuthProtocol", "2"}}, AuthProtocol, "3"},
        {{}, PrivProtocol, "7"},
        {{{"PrivProtocol", "1"}}, PrivProtocol, "2"},
        {{{"AuthPassword", "authpass12"}}, AuthPassword, "authpass12"},
        {{}, AuthPassword, "old-auth"},  // only when not empty
        {{{"PrivPassword", "privpass12"}}, PrivPassword, "privpass12"},
        {{}, PrivPassword, "old-priv"},
        // Communities and the address never come from the file.
        {{{"ReadCommunity", "x"}, {"WriteCommunity", "y"}, {"Community", "z"}}, Communities,
         "quorny | vambril"},
        {{{"Address", "10.0.0.1"}, {"AgentAddress", "10.0.0.1"}}, Address, "127.0.0.1"},
    };
    for (const KeyCase& c : cases) {
        std::string shown;
        // The changed keys are printed with a failure so that the cases can be told apart.
        for (const auto& [key, value] : c.keys) shown += key + "=" + value + " ";
        EXPECT_EQ(c.field(Read(c.keys)), c.expected) << shown;
    }
}

TEST_F(DeviceSettingsFileTest, ReturnsTheVersionRead) {
    int version = 0;
    // Version=3 both sets the record and is the value the reader returns.
    Read({{"Version", "3"}}, &version);
    EXPECT_EQ(version, 3);
}

// A whole number the tables do not allow stops the start: the message names
// the file, the key, the value and what is allowed.
TEST_F(DeviceSettingsFileTest, AValueTheTablesDoNotAllowRaisesAnErrorNamingFileKeyValueAndTheAllowed) {
    // The values each key refuses, set against the ones accepted elsewhere: port 0 and 70000
    // against 161 to 65535, Version 2 and 9 against 0, 1 and 3, SecurityModel 0 and 4 against 1
    // and 3, SecurityLevel 3 against 0 to 2, AuthProtocol 3 against 0 and 2, PrivProtocol 2
    // against 0 and 1. The largest int is refused as well, though adding one to it would not fit
    // in an int.
    const std::pair<const char*, const char*> cases[] = {
        {"AgentPort", "70000"},     {"AgentPort", "0"},           {"AgentPort", "-1"},
        {"Version", "2"},           {"Version", "9"},             {"Version", "259"},
        {"SecurityModel", "0"},     {"SecurityModel", "4"},       {"SecurityLevel", "3"},
        {"SecurityLevel", "-1"},    {"SecurityLevel", "2147483647"}, {"AuthProtocol", "3"},
        {"PrivProtocol", "2"},      {"PrivProtocol", "2147483647"},
    };
    for (const auto& [key, value] : cases) {
        try {
            Read({{key, value}});
            ADD_FAILURE() << key << "=" << value << " raised nothing";
        } catch (const os::ConvertError& error) {
            const std::string prefix = "The settings file " + path_ + ": " + key +
                                       " (section [Program Information]): " + value + " is not allowed; ";
            // rfind(prefix, 0) == 0 checks that the message starts with the prefix; the part
            // listing what is allowed only has to contain "expected".
            EXPECT_EQ(error.Message().rfind(prefix, 0), 0u) << error.Message();
            EXPECT_NE(error.Message().find("expected"), std::string::npos) << error.Message();
        }
    }
}

// The message names the file, the key and what was expected, so that the
// user can mend the file.
TEST_F(DeviceSettingsFileTest, AMissingOrNonNumericNumberKeyRaisesAnErrorNamingFileAndKey) {
    for (const char* key : {"AgentPort", "Version", "SecurityModel", "SecurityLevel", "AuthProtocol",
                            "PrivProtocol"}) {
        // Four bad forms per key: left out, empty, letters, and a fraction. The first two give the
        // same "is missing or empty" text.
        for (const char* value : {"<none>", "", "abc", "1.5"}) {
            const std::string text = std::string(value) == "<none>" ? "" : value;
            const std::string found = text.empty() ? "is missing or empty" : "is '" + text + "'";
            try {
                Read({{key, value}});
                ADD_FAILURE() << key << "=" << value << " raised nothing";
            } catch (const os::ConvertError& error) {
                EXPECT_EQ(error.Message(), "The settings file " + path_ + ": " + key +
                                               " (section [Program Information]) " + found +
                                               "; a whole number is expected.");
            }
        }
    }
}

TEST_F(DeviceSettingsFileTest, KeysBeforeABadOneStayApplied) {
    StartupSettings settings = Before();
    // SecurityModel=x fails on the file's third line, and the two keys before it must already be
    // in the records when the error is thrown.
    shell_test::WriteSettingsFile(path_, {"AgentPort=1161", "Version=1", "SecurityModel=x"});
    EXPECT_THROW(ReadDeviceSettingsFile(path_, settings), os::ConvertError);
    EXPECT_EQ(settings.device.port, 1161);
    EXPECT_EQ(settings.security.version, 1);
    // The engine ID, which a missing key clears, is already cleared, while SecurityName, also
    // cleared when missing, still holds old-user. The reader therefore handles keys in its own
    // fixed order, with the engine ID before SecurityModel and SecurityName after it.
    EXPECT_EQ(settings.scope.contextEngineID, "");
    EXPECT_EQ(settings.security.securityName, "old-user");
}
