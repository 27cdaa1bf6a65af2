// Every page the menu opens, against a device that lacks the first object
// the page reads: once everything the opening started has ended, a status
// line of the page reports the failure, and on a page with one status line
// nothing covers it with a success (a walk's answer, a refresh). A page
// with a status line per tab may report another tab's own read as done.
// What a page names as not read, against a device without the device's
// objects or one that falls silent during the load, is what the page shows
// (not_read_names.h).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStatusBar>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "pages/all_pages.h"
#include "library/snmp_binding/global_session.h"
#include "pages/common/page_groups.h"
#include "shell/device_liveness.h"
#include "shell/page_openers.h"
#include "tests/library/snmp/snmpd_agent.h"
#include "tests/pages/menu_visit.h"
#include "tests/pages/not_read_names.h"
#include "tests/pages/page_test_support.h"
#include "tests/support/temp_folder.h"

namespace {

// Pages that read nothing when they open, and View Log, which asks for the
// log through a transfer.
const std::set<std::string> kNotVisited = {"Firmware1", "tSystem2", "tUpdate2", "ViewLog1"};

// Pages that say their own text when their load fails rather than name
// what was not read (the counters' "Get Error!", the LAN page's "could not
// be read"), or whose first exchange against a device without objects is a
// command the device refuses (a detection, a refresh), or that only walk
// tables, which such a device has as empty lists.
const std::set<std::string> kOwnLoadFailureText = {"Client1",         "Ethernet1", "WLAN1",
                                                   "WDSInformation1", "hLan1",     "mniLocalRADIUSServer1"};

// The object of the simulator's object data that holds the OID: a scalar or
// a column (the OID of one of its rows, or the column itself as a walk asks
// for it); "" when none does.
std::string ObjectNameOf(const std::string& oid) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& file : fs::directory_iterator(VAP_SIM_OBJECT_FOLDER)) {
        if (file.path().extension() != ".txt") continue;
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);) {
            // A definition: name, OID, syntax, access, range, value.
            std::istringstream tokens(line);
            std::vector<std::string> fields;
            for (std::string field; tokens >> field && fields.size() < 6;) fields.push_back(field);
            if (fields.size() != 6 || fields[0][0] == '#') continue;
            const std::string& name = fields[0];
            const std::string& object = fields[1];
            const std::string base = pagetest::DeviceOid(object.substr(0, object.find(".[")));
            if (oid == base || oid.rfind(base + ".", 0) == 0) return name;
        }
    }
    return "";
}

// The first scalar OID the device was asked for (GET, not a walk's
// GET-NEXT: a table that is not there reads as an empty one) since the log
// was cleared; "" when there was none.
std::string FirstReadOid(const std::vector<std::string>& log) {
    for (const std::string& line : log) {
        if (line.rfind("GET ", 0) != 0) continue;
        // "<type> <version> <request id> <oid> <oid> ...": a read carries no values.
        size_t at = line.find(' ');
        for (int field = 0; field < 2 && at != std::string::npos; ++field) at = line.find(' ', at + 1);
        if (at == std::string::npos) return "";
        return line.substr(at + 1, line.find_first_of(" =", at + 1) - at - 1);
    }
    return "";
}

// What every edit, label and combo box of the page shows, as
// "<name>: <text>" (a combo box: its choice, "" for none).
std::vector<std::string> ShownTexts(const QWidget& page) {
    std::vector<std::string> shown;
    auto add = [&](const QWidget& control, const QString& text) {
        shown.push_back(control.objectName().toStdString() + ": " + text.toStdString());
    };
    for (const QLineEdit* edit : page.findChildren<QLineEdit*>())
        if (qobject_cast<const QComboBox*>(edit->parentWidget()) == nullptr) add(*edit, edit->text());
    for (const QLabel* label : page.findChildren<QLabel*>()) add(*label, label->text());
    for (const QComboBox* combo : page.findChildren<QComboBox*>()) add(*combo, combo->currentText());
    return shown;
}

// A status text that reports a success ("Get OK!", "Setting Success!").
bool IsSuccess(const std::string& text) {
    static const std::regex success(R"(\bOK\b|Success)");
    return std::regex_search(text, success);
}

class LoadStatusTest : public pagetest::PageTest {
protected:
    LoadStatusTest() { RegisterAllPages(); }

    // What the page's status lines showed once its load was over, and what
    // its edits, labels and combo boxes showed then ("<name>: <text>").
    struct Seen {
        std::vector<std::string> texts;
        int lines = 0;  // its status bars
        std::vector<std::string> shown;
        std::set<std::string> captions;  // pagetest::PageCaptions
    };

    // The menu entries of the pages these tests open.
    static std::vector<std::string> VisitedEntries() {
        std::vector<std::string> visited;
        for (const std::string& entry : RegisteredPageEntries())
            if (kNotVisited.count(entry) == 0) visited.push_back(entry);
        return visited;
    }

    // Opens the page as its menu entry does, lets everything it started end,
    // and gives what its status lines show.
    Seen StatusOnceLoaded(const std::string& entry) {
        // Shared with the calls the page's loop makes, which may outlive this
        // frame if the page closes by itself.
        auto seen = std::make_shared<Seen>();
        auto refused = std::make_shared<bool>(false);
        pagetest::WhenModal([seen, refused](QPointer<QWidget> page) {
            pagetest::WhenIdle([seen, refused, page](bool idle) {
                EXPECT_TRUE(idle) << "the page kept reading";
                if (page == nullptr) return;
                seen->texts = pagetest::StatusTexts(*page);
                seen->lines = static_cast<int>(page->findChildren<QStatusBar*>().size());
                seen->shown = ShownTexts(*page);
                seen->captions = pagetest::PageCaptions(*page);
                pagetest::CloseWhenAllowed(page, 500, *refused);
            });
        });
        EXPECT_TRUE(OpenRegisteredPage(entry));
        EXPECT_FALSE(*refused);
        return *seen;
    }

    // What the page's status lines name as not read once its load is over,
    // each name judged against the page's captions; fails the test for a name
    // that is none.
    static pagetest::NotReadNames JudgeNotReadNames(const Seen& seen) {
        pagetest::NotReadNames all;
        for (const std::string& text : seen.texts) {
            const pagetest::NotReadNames names = pagetest::NamesNotRead(text, seen.captions);
            for (const std::string& unknown : names.unknown) ADD_FAILURE() << "names \"" << unknown << "\": " << text;
            all.shown.insert(all.shown.end(), names.shown.begin(), names.shown.end());
            all.unknown.insert(all.unknown.end(), names.unknown.begin(), names.unknown.end());
        }
        return all;
    }
};

// The pages are visited in shards (ctest runs them side by side): each page
// is opened twice against a simulator started for it, which for every page
// in one case took ten minutes on a busy machine.
class FirstObjectMissingTest : public LoadStatusTest, public ::testing::WithParamInterface<int> {};

constexpr int kFirstObjectShards = 8;

TEST_P(FirstObjectMissingTest, APageWhoseFirstObjectIsMissingNeverEndsOnASuccess) {
    ASSERT_TRUE(Started());
    const std::vector<std::string> entries = VisitedEntries();
    ASSERT_GE(entries.size(), 26u);
    int judged = 0;  // pages of the shard that read an object first
    for (size_t place = static_cast<size_t>(GetParam()); place < entries.size();
         place += kFirstObjectShards) {
        const std::string& entry = entries[place];
        SCOPED_TRACE(entry);
        RestartSim({});
        Control("clearlog");
        StatusOnceLoaded(entry);
        const std::string oid = FirstReadOid(Sim().Control("log").lines);
        if (oid.empty()) continue;  // the page walks tables only
        const std::string object = ObjectNameOf(oid);
        EXPECT_FALSE(object.empty()) << "no object holds " << oid;
        if (object.empty()) continue;
        RestartSimWithout(object);
        ++judged;
        const Seen seen = StatusOnceLoaded(entry);
        bool reported = false;
        for (const std::string& text : seen.texts) {
            if (seen.lines == 1) {
                EXPECT_FALSE(IsSuccess(text)) << object << " missing: " << text;
            }
            reported = reported || (!text.empty() && !IsSuccess(text));
        }
        EXPECT_TRUE(reported) << object << " missing: " << testing::PrintToString(seen.texts);
    }
    EXPECT_GT(judged, 0) << "no page of the shard read an object first: the shard judged nothing";
}

INSTANTIATE_TEST_SUITE_P(Shards, FirstObjectMissingTest, ::testing::Range(0, kFirstObjectShards));

// Debian's snmpd has none of the device's objects (noSuchObject, or a
// failed read): every page the menu opens against it shows the values it
// never got as nothing, never as the library's "(NULL)", and the connection
// limit of a radio group not read as no choice.
TEST_F(LoadStatusTest, AgainstAnAgentWithoutTheDevicesObjectsNothingShowsAsAValue) {
    snmptest::SnmpdAgent agent;
    ASSERT_TRUE(agent.Started()) << agent.Log();
    GlobalSNMPDevice.port = static_cast<uint16_t>(agent.Port());
    GlobalSNMPSecurity.readCommunity = "rdcomm";
    GlobalSNMPSecurity.writeCommunity = "wrcomm";
    const std::vector<std::string> entries = VisitedEntries();
    ASSERT_GE(entries.size(), 26u);
    for (const std::string& entry : entries) {
        SCOPED_TRACE(entry);
        const Seen seen = StatusOnceLoaded(entry);
        EXPECT_FALSE(seen.shown.empty());
        for (const std::string& text : seen.shown) EXPECT_EQ(text.find("(NULL)"), std::string::npos) << text;
        if (entry == "adPerformance1") {
            EXPECT_THAT(seen.shown, ::testing::Contains("CB_Grouping: "));
        }
    }
}

// Against a device without any of the device's objects every read the
// page makes fails: what the page names as not read is what it shows, a
// label or a caption of its own, never a group's or an object's name. A
// page that only walks tables reads them as empty lists and names nothing.
TEST_F(LoadStatusTest, AgainstADeviceWithoutItsObjectsThePageNamesWhatItShowsAsNotRead) {
    ASSERT_TRUE(Started());
    support::TempFolder folder;
    const std::string objects = folder.Path() + "/objects";
    std::filesystem::create_directories(objects);
    // One object outside the device's own: an agent that answers, without them.
    std::ofstream(objects + "/00-bare.txt") << "sysName 1.3.6.1.2.1.1.5.0 string rw - \"bare\"\n";
    RestartSim({"--objects", objects});
    ASSERT_TRUE(Started());
    const std::vector<std::string> entries = VisitedEntries();
    ASSERT_GE(entries.size(), 26u);
    for (const std::string& entry : entries) {
        SCOPED_TRACE(entry);
        const Seen seen = StatusOnceLoaded(entry);
        EXPECT_FALSE(seen.captions.empty());
        const pagetest::NotReadNames names = JudgeNotReadNames(seen);
        if (kOwnLoadFailureText.count(entry) == 0) {
            EXPECT_FALSE(names.shown.empty()) << "named nothing as not read: " << testing::PrintToString(seen.texts);
        }
    }
}

// A device that stops answering during the load (at its first request, or
// half-way through what the page asks when it opens): the page says from
// where on it read nothing, and names that place, and what failed before
// it, by what it shows. The pages are visited in shards, each page three
// times.
class FallingSilentTest : public LoadStatusTest, public ::testing::WithParamInterface<int> {};

constexpr int kFallingSilentShards = 4;

TEST_P(FallingSilentTest, ADeviceFallingSilentDuringTheLoadIsNamedByWhatThePageShows) {
    ASSERT_TRUE(Started());
    const std::vector<std::string> entries = VisitedEntries();
    ASSERT_GE(entries.size(), 26u);
    size_t silences = 0;  // loads that said from where on they read nothing
    size_t visited = 0;
    for (size_t place = static_cast<size_t>(GetParam()); place < entries.size(); place += kFallingSilentShards) {
        const std::string& entry = entries[place];
        SCOPED_TRACE(entry);
        ++visited;
        Control("clearlog");
        StatusOnceLoaded(entry);
        const size_t requests = Sim().Control("log").lines.size();
        for (const size_t answered : {size_t{0}, requests / 2}) {
            SCOPED_TRACE("silent after " + std::to_string(answered) + " of " + std::to_string(requests));
            Control("drop 1000000 after " + std::to_string(answered));
            const Seen seen = StatusOnceLoaded(entry);
            Control("drop 0");
            ForgetDeviceLiveness();
            JudgeNotReadNames(seen);
            for (const std::string& text : seen.texts)
                if (text.find("settings were not read, from ") != std::string::npos) ++silences;
        }
    }
    EXPECT_GE(silences, visited / 2) << "the loads did not say where the device fell silent";
}

INSTANTIATE_TEST_SUITE_P(Shards, FallingSilentTest, ::testing::Range(0, kFallingSilentShards));

// The demo's device (the simulator's own objects and ./run's fixture) holds
// only values every page understands: no page opens naming one it cannot
// show, nor one it could not read.
TEST_F(LoadStatusTest, EveryPageShowsTheDemosDeviceWhole) {
    ASSERT_TRUE(Started());
    RestartSim({"--fixture", VAP_DEMO_DEVICE_FIXTURE});
    ASSERT_TRUE(Started());
    const std::vector<std::string> entries = VisitedEntries();
    ASSERT_GE(entries.size(), 26u);
    for (const std::string& entry : entries) {
        SCOPED_TRACE(entry);
        for (const std::string& text : StatusOnceLoaded(entry).texts) {
            EXPECT_EQ(text.find(NotUnderstoodPrefix), std::string::npos) << text;
            EXPECT_EQ(text.find(NotReadPrefix), std::string::npos) << text;
        }
    }
}

}  // namespace
