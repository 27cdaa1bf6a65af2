/*
 * Implements the page test fixture and its helpers. Each PageTest makes its own temporary folder,
 * puts the SNMPv3 user into the simulator's options and creates the process-wide SNMP session. It
 * then starts the simulator, points the global device at its local port and selects SNMPv2c. A
 * restart keeps the "--user" pair and replaces the other options. Control, Value and LoggedPdus go
 * through the simulator's control channel. The free helpers read and drive combo boxes, list views
 * and status bars.
 */
#include "tests/pages/page_test_support.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include <QAbstractScrollArea>
#include <QPixmap>
#include <QWidget>

#include "library/snmp_binding/global_session.h"
#include "pages/common/write_journal.h"
#include "platform/os/clock.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/status_bar.h"
#include "shell/mib_root.h"

namespace pagetest {

const Access kV1{"v1", 0};
const Access kV2c{"v2c", 1};
const Access kV3AuthPriv{"v3 MD5+DES", 3};

void PrintTo(const Access& access, std::ostream* out) { *out << access.name; }

namespace {

// Set during static initialization, before any fixture runs; overwrite flag 0 keeps a value the
// environment already has, and 0.05 is the twenty-fold speed-up.
const bool kTimeScaled = setenv("VAP_TIME_SCALE", "0.05", 0) == 0;

constexpr char kReadCommunity[] = "public";
constexpr char kWriteCommunity[] = "private";
constexpr char kUser[] = "pageuser";
constexpr char kAuthPassword[] = "pageAuth1";
constexpr char kPrivPassword[] = "pagePriv1";
constexpr size_t kBaseArguments = 2;  // --user and its value

// mkdtemp fills in the XXXXXX in place; on failure the folder is "", which the destructor then
// leaves alone.
std::string MakeFolder() {
    char pattern[] = "/tmp/vap7720-pagetest-XXXXXX";
    return mkdtemp(pattern) != nullptr ? pattern : "";
}

}  // namespace

std::string DeviceOid(const std::string& oid) {
    // A prefix test: "E.2.1" and ".2.1" both become MibDeviceRoot + ".2.1"; anything else is taken
    // as a full OID.
    if (oid.rfind("E.", 0) == 0) return MibDeviceRoot + oid.substr(1);
    if (oid.rfind(".", 0) == 0) return MibDeviceRoot + oid;
    return oid;
}

PageTest::PageTest() : PageTest(std::vector<std::string>{}) {}

PageTest::PageTest(const std::vector<std::string>& simArguments) : folder_(MakeFolder()) {
    EXPECT_TRUE(kTimeScaled);
    std::vector<std::string>& options = sim_.Settings().arguments;
    // The "--user" pair must stay the first two options, because RestartSim cuts the list back to
    // kBaseArguments.
    options = {"--user", std::string(kUser) + ":MD5:" + kAuthPassword + ":DES:" + kPrivPassword};
    options.insert(options.end(), simArguments.begin(), simArguments.end());
    // The session is created before StartSim, which fills in the global device's address and port.
    CreateGlobalSNMPSession(folder_);
    StartSim();
    UseAccess(kV2c);
    // Empties the journal of sent values, so TearDown only judges what the test's pages sent.
    ClearSentValues();
}

void PageTest::TearDown() {
    for (const SentValue& value : SentValues())
        if (value.kind == SentKind::SetByPage)
            ADD_FAILURE() << value.page << " (" << value.action << ") put " << value.object << " = \"" << value.rule
                          << "\" on its own, by no rule of its action: the device's value went out instead";
    uitest::UiTest::TearDown();
}

void PageTest::StartSim() {
    std::string error;
    started_ = sim_.Start(error);
    EXPECT_TRUE(started_) << error;
    GlobalSNMPDevice.address = "127.0.0.1";
    GlobalSNMPDevice.port = static_cast<uint16_t>(sim_.Port());
}

void PageTest::RestartSim(const std::vector<std::string>& arguments) {
    sim_.Stop();
    std::vector<std::string>& options = sim_.Settings().arguments;
    // Drops the constructor's options and any earlier restart's options, keeping only "--user" and
    // its value.
    options.resize(kBaseArguments);
    options.insert(options.end(), arguments.begin(), arguments.end());
    StartSim();
}

PageTest::~PageTest() {
    // The SNMP globals are freed before the simulator stops; the folder, with any objects or
    // fixture written there, is removed last.
    FreeSNMPGlobals();
    sim_.Stop();
    if (!folder_.empty()) std::system(("rm -rf '" + folder_ + "'").c_str());
}

void PageTest::UseAccess(const Access& access) {
    VkSNMPSecurity& security = GlobalSNMPSecurity;
    security.version = static_cast<uint8_t>(access.version);
    security.readCommunity = kReadCommunity;
    security.writeCommunity = kWriteCommunity;
    // Traced: v1 gives model 1 and level 1, v2c gives model 2 and level 1, and v3 gives model 3,
    // level 3 and the user name.
    security.securityModel = access.version == 3 ? 3 : access.version + 1;
    security.securityLevel = access.version == 3 ? 3 : 1;
    security.securityName = access.version == 3 ? kUser : "";
    security.authPassword = kAuthPassword;
    security.privPassword = kPrivPassword;
    security.authProtocol = access.version == 3 ? 2 : 1;
    security.privProtocol = access.version == 3 ? 2 : 1;
}

void PageTest::Control(const std::string& command) {
    // The time-outs are adjusted before the command goes out, so the device's next silence or
    // stall already meets them.
    if (support::SilencesDevice(command)) ShortenDeviceTimeouts();
    if (support::FailsTransfersByWaiting(command)) BoundDeviceTimeouts(kFailedTransferWaitMs);
    if (support::RestoresDevice(command)) RestoreDeviceTimeouts();
    support::ControlReply reply = sim_.Control(command);
    EXPECT_TRUE(reply.ok) << command << ": " << reply.error;
}

std::string PageTest::Value(const std::string& oid) {
    support::ControlReply reply = sim_.Control("get " + DeviceOid(oid));
    // The object must answer with exactly one line; otherwise the test fails, and "" or the first
    // line comes back.
    EXPECT_TRUE(reply.ok && reply.lines.size() == 1) << oid << ": " << reply.error;
    return reply.lines.empty() ? std::string() : reply.lines[0];
}

void PageTest::SetValue(const std::string& oid, const std::string& value) {
    Control("set " + DeviceOid(oid) + " " + value);
}

void PageTest::RestartSimWithout(const std::string& objectName) { RestartSimWithout({objectName}, {}); }

void PageTest::RestartSimWithout(const std::vector<std::string>& objectNames,
                                 const std::vector<std::string>& arguments) {
    namespace fs = std::filesystem;
    objects_ = folder_ + "/objects";
    fs::create_directories(objects_);
    // Copies every object file into the test's folder without the named objects' lines and their
    // instances' value lines; the restarted simulator reads that copy through "--objects".
    for (const fs::directory_entry& file : fs::directory_iterator(VAP_SIM_OBJECT_FOLDER)) {
        if (file.path().extension() != ".txt") continue;
        std::ifstream in(file.path());
        std::ofstream out(objects_ + "/" + file.path().filename().string());
        // The OIDs of the removed objects (a column's without its rows), so
        // that the values given to their instances go too.
        std::vector<std::string> removedOids;
        for (std::string line; std::getline(in, line);) {
            std::istringstream tokens(line);
            std::string first, oid;
            tokens >> first >> oid;
            bool removed = false;
            for (const std::string& name : objectNames) removed = removed || first == name;
            // A column's "x.5.[1-8]" is kept as "x.5.", so any line starting with it goes, while a
            // scalar's OID must match whole. Removal only holds within one file.
            if (removed) removedOids.push_back(oid.substr(0, oid.find('[')));
            for (const std::string& gone : removedOids)
                removed = removed || first == gone || (gone.back() == '.' && first.rfind(gone, 0) == 0);
            if (!removed) out << line << "\n";
        }
    }
    std::vector<std::string> options = {"--objects", objects_};
    options.insert(options.end(), arguments.begin(), arguments.end());
    RestartSim(options);
}

void PageTest::RestartSimWithFixture(const std::string& lines) {
    const std::string fixture = folder_ + "/fixture.txt";
    // The temporary stream is flushed and closed at the end of the statement, before the simulator
    // reads the file.
    std::ofstream(fixture) << lines;
    RestartSim({"--fixture", fixture});
}

std::vector<std::string> PageTest::Logged(const std::string& type) {
    std::vector<std::string> pdus;
    for (const LoggedPdu& pdu : LoggedPdus(type)) pdus.push_back(pdu.varbinds);
    return pdus;
}

std::vector<PageTest::LoggedPdu> PageTest::LoggedPdus(const std::string& type) {
    std::vector<LoggedPdu> pdus;
    for (const std::string& line : sim_.Control("log").lines) {
        // The type plus a blank must begin the line, so "GET" does not match a "GETNEXT" line.
        if (line.rfind(type + " ", 0) != 0) continue;
        // "<type> <version> <request id> <varbinds>"
        const size_t version = line.find(' ');
        const size_t id = line.find(' ', version + 1);
        // "SET 1 42 a=i:1 b=i:2" gives request id "42" and varbinds "a=i:1 b=i:2"; a line with no
        // varbinds leaves them empty.
        const size_t varbinds = id == std::string::npos ? id : line.find(' ', id + 1);
        LoggedPdu pdu;
        if (id != std::string::npos) pdu.requestId = line.substr(id + 1, varbinds - id - 1);
        if (varbinds != std::string::npos) pdu.varbinds = line.substr(varbinds + 1);
        pdus.push_back(pdu);
    }
    return pdus;
}

namespace {
// The first status bar among the components owned below `owner`, depth first.
const ui::StatusBar* FirstStatusBar(const ui::Component& owner) {
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        const ui::Component* component = owner.ComponentAt(i);
        // Pre-order: a component is tested before its children, and the first branch that holds a
        // bar wins.
        if (const auto* bar = dynamic_cast<const ui::StatusBar*>(component)) return bar;
        if (const ui::StatusBar* bar = FirstStatusBar(*component)) return bar;
    }
    return nullptr;
}
}  // namespace

std::string PageTest::Status(const ui::Form& page) {
    const ui::StatusBar* bar = FirstStatusBar(page);
    if (bar == nullptr) {
        ADD_FAILURE() << "the page has no status bar";
        return "";
    }
    return bar->Message();
}

bool AllowsClosing(const ui::Form& page) {
    bool canClose = true;
    // Called with no sender and canClose starting true; a page without a handler can always close.
    if (page.OnCloseQuery) page.OnCloseQuery(nullptr, canClose);
    return canClose;
}

bool PageTest::RunUntilIdle(const std::function<bool()>& idle) {
    return RunUntil([&] {
        // The posted messages may start new work, so idle must hold again after them.
        if (!idle()) return false;
        App().ProcessMessages();  // what the page posted to itself runs now
        return idle();
    });
}

void PageTest::SavePicture(ui::Form& form, const std::string& name) {
    const char* folder = std::getenv("VAP_PAGE_PICTURE_DIR");
    if (folder == nullptr) return;
    // The form is shown and given 100 ms to lay out and paint before its top-level window is
    // grabbed.
    form.Show();
    RunFor(100);
    EXPECT_TRUE(form.Widget()->window()->grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png")));
}

Texts Items(const ui::ComboBox* combo) {
    Texts items;
    for (int i = 0; i < combo->ItemCount(); ++i) items.push_back(combo->ItemText(i));
    return items;
}

std::string RowText(const ui::ListItem& row, const std::string& separator) {
    std::string text = row.Caption();
    for (int k = 0; k < row.SubItemCount(); ++k) text += separator + row.SubItem(k);
    return text;
}

Texts ColumnCaptions(const ui::ListView& view) {
    Texts captions;
    for (int k = 0; k < view.ColumnCount(); ++k) captions.push_back(view.ColumnCaption(k));
    return captions;
}

int ColumnsWidth(const ui::ListView& view) {
    int width = 0;
    for (int k = 0; k < view.ColumnCount(); ++k) width += view.ColumnWidth(k);
    return width;
}

int ListInnerWidth(const ui::ListView& view) {
    // The viewport's width leaves out the frame and any scroll bar.
    return static_cast<const QAbstractScrollArea*>(view.Widget())->viewport()->width();
}

Texts ListRows(const ui::ListView& view, const std::string& separator) {
    Texts rows;
    for (int i = 0; i < view.ItemCount(); ++i) rows.push_back(RowText(*view.Item(i), separator));
    return rows;
}

void Fill(ui::ComboBox* combo, const Texts& items) {
    combo->ClearItems();
    for (const std::string& item : items) combo->AddItem(item);
}

void Select(ui::ComboBox* combo, const std::string& text) {
    if (text.empty()) {
        combo->SetItemIndex(-1);
        return;
    }
    for (int i = 0; i < combo->ItemCount(); ++i)
        if (combo->ItemText(i) == text) {
            combo->SetItemIndex(i);
            return;
        }
    ADD_FAILURE() << "'" << text << "' is not an entry of " << combo->Name();
}

void Pick(ui::ComboBox* combo, const std::string& text) {
    Select(combo, text);
    // The change event fires only when an entry ended up selected and a handler is set, so Pick
    // with "" fires nothing.
    if (combo->ItemIndex() >= 0 && combo->OnChange) combo->OnChange(combo);
}

}  // namespace pagetest
