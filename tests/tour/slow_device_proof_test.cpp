// A slow device is served to the end of every chain. The module runs, from
// its program's entry, against the simulated access point answering at
// once, 1.5 s late and 3 s late: its start-up, then one part of what a user
// does (a page the menu opens, let load and closed; a device command; a
// file chain). At every delay the start-up reads what it read at once, the
// same SETs reach the device, each load and press ends with the same texts
// in the page's status lines and the same boxes show (the waits' own texts
// aside, which show only while a wait lasts), and nothing says at any
// moment that the device does not answer, did not answer or did not come
// back, nor is the device ever known silent. A read or write of the module
// that gave a late device less than the silence rule's wait would fail
// here: a group named as not read, a command told as unanswered, a restart
// told as not back, a chain that stops.
//
// Each part runs as a case of its own per delay, beside the other tests
// (its runs mostly wait), and is compared with a run of its own against the
// device answering at once. The device's two lists of 256 fixed rows (the
// MAC access-control list and the web-redirection accounts) are cut to
// their first eight: every step of a walk waits as its first does, and 256
// steps at three seconds each would keep one page reading for 13 minutes;
// the 64 QoS rules are cut to eight as well.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "library/common/messages.h"
#include "pages/maintenance/ssl_key_reboot_state.h"
#include "platform/os/clock.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/main_menu.h"
#include "platform/ui/status_bar.h"
#include "shell/device_liveness.h"
#include "shell/main_form.h"
#include "tests/pages/menu_visit.h"
#include "tests/pages/page_visit.h"
#include "tests/support/run_tool.h"
#include "tests/tour/menu_tour.h"
#include "tests/tour/module_run.h"

namespace {

// How late the device answers, in milliseconds of real time.
constexpr int kDelays[] = {1500, 3000};

// The object lines that cut the device's long fixed lists to eight rows:
// the MAC access-control list, the web-redirection accounts and the QoS
// rules (whose 64 steps at three seconds each outlast the tour's guard
// against a page that never settles).
std::string ShortLists() {
    std::string lines =
        "remove E.2.1.3.3.2.3.3.1.2.[9-256]\n"
        "remove E.3.14.2.5.1.2.[9-256]\n"
        "remove E.3.14.2.5.1.3.[9-256]\n"
        "remove E.3.14.2.5.1.4.[9-256]\n";
    for (int column = 2; column <= 18; ++column)
        lines += "remove E.3.7.2.5.1." + std::to_string(column) + ".[9-64]\n";
    return lines;
}

// One part of what a user does, after the start-up: the stops made, the
// files the user has (name and content) and the file a file dialog chooses.
struct Part {
    std::string name;
    std::vector<tour::Stop> stops;
    std::vector<std::pair<std::string, std::string>> files = {};
    std::string chosenFile = "";
};

// What the user types before a press: the path of the file, in the folder
// the run works in, into the page's edit.
std::function<void(QWidget&)> Naming(const std::string& edit, const std::string& file) {
    return [edit, file](QWidget& page) {
        if (auto* line = page.findChild<QLineEdit*>(QString::fromStdString(edit)))
            line->setText(QString::fromStdString((std::filesystem::current_path() / file).string()));
    };
}

// A firmware or language-pack image of several blocks, its version on the
// first line.
std::string Image(const std::string& version) {
    std::string image = version + "\n";
    while (image.size() < 5000) image += static_cast<char>('a' + image.size() % 26);
    return image;
}

// A file press: types the file's path and presses the button.
tour::Press FilePress(const std::string& button, const std::string& edit, const std::string& file) {
    return {button, Naming(edit, file)};
}

std::vector<Part> Parts() {
    std::vector<Part> parts;
    for (const tour::MenuPage& page : tour::kMenuPages) parts.push_back({page.page, {{page.entry}}});
    const std::vector<Part> actions = {
        {"SaveAndActivate", {{"SaveandActivate1", {}, false}}},
        {"DiscardChanges", {{"DiscardChanges1", {}, false}}},
        {"Restart", {{"tSystem2", {{"Button1"}}}}},
        {"FactoryDefault", {{"tSystem2", {{"Button2"}}}}},
        {"LanguagePackClear", {{"tSystem2", {{"Bt_LanguageClear"}}}}},
        {"ConfigurationSave", {{"tUpdate2", {FilePress("Bt_Upload", "Ed_SaveFile", "backup")}}}, {}, "backup"},
        {"ConfigurationRestore",
         {{"tUpdate2", {FilePress("Bt_OK", "Ed_UpgFile", "good.dcf")}}},
         {{"good.dcf", "1.3.6.1.2.1.1.5.0 \"from-file\"\n"}},
         "good.dcf"},
        {"Firmware", {{"Firmware1", {FilePress("Bt_OK", "Ed_UpgFile", "fw.bin")}}}, {{"fw.bin", Image("9.9.9")}}},
        {"LanguagePack",
         {{"Firmware1", {FilePress("Bt_Lpack", "Ed_UpLanguageFile", "lang.bin")}}},
         {{"lang.bin", Image("lang-de")}}},
        {"CertificateAndKey",
         {{"Firmware1",
           {FilePress("Bt_CUpload", "EDT_Certificate", "cert.pem"), FilePress("Bt_KUpload", "EDT_Key", "key.pem")}}},
         {{"cert.pem", "certificate"}, {"key.pem", "key"}}},
        {"MacListUpload",
         {{"Mac1", {FilePress("Btn_Upload", "Ed_UpgFile", "new.acl")}}},
         {{"new.acl", "0011223344AA\n00A0C5445566\n"}}},
        {"MacListDownload", {{"Mac1", {{"Btn_Download"}}}}, {}, "list.txt"},
        {"Log", {{"ViewLog1", {{"GetBtn"}}}}},
    };
    parts.insert(parts.end(), actions.begin(), actions.end());
    return parts;
}

// A status text without the times it names ("Receive at 10:02:03 AM").
std::string Untimed(const std::string& text) {
    static const std::regex time("[0-9]{1,2}:[0-9]{2}:[0-9]{2}( [AP]M)?");
    return std::regex_replace(text, time, "<time>");
}

// Whether a text says that the device did not answer (a load that names
// groups as not read differs from the load at once, which the trace holds).
bool SaysSilent(const std::string& text) {
    for (const char* phrase : {"does not answer", "did not answer", "did not come back", "not known"})
        if (text.find(phrase) != std::string::npos) return true;
    return text.find(MessageText(VK_ERR_TIMEOUT)) != std::string::npos;
}

// What one run showed and sent, in the order it came.
struct Trace {
    std::vector<std::string> seen;      // each checkpoint's texts, boxes and SETs, one line each
    std::vector<std::string> silences;  // every text that said the device did not answer, and when
    std::vector<std::string> problems;  // the tour's own
    int exitCode = -1;
};

// Runs the module with the device `delayMs` late and the part's stops.
class DelayedRun {
public:
    DelayedRun(const Part& part, int delayMs) : part_(part), delayMs_(delayMs) {}

    Trace Go() {
        const std::string lists = run_.Folder() / "short-lists.txt";
        support::WriteFile(lists, ShortLists());
        if (!run_.StartSim(tour::kV1, {"--fixture", lists})) return trace_;
        for (const auto& [name, content] : part_.files) support::WriteFile(run_.Folder() / name, content);
        // The simulator's delay runs on its own (the tests') time scale.
        const std::string delay = "delay " + std::to_string(static_cast<int>(delayMs_ / os::TimeScale()));
        EXPECT_TRUE(run_.Sim().Control(delay).ok);
        EXPECT_TRUE(run_.Sim().Control("clearlog").ok);
        // What lives as long as the program starts anew with each run.
        SslKeyRebootState = 0;
        pagetest::AnsweringDialogs dialogs(boxes_, part_.chosenFile.empty() ? "" : run_.Folder() / part_.chosenFile);
        std::unique_ptr<tour::Tour> walk;
        std::unique_ptr<QTimer> watch;
        trace_.exitCode = run_.Run(tour::kV1, [&](TMainForm& window) {
            walk = std::make_unique<tour::Tour>(window, part_.stops);
            walk->started = [&] { Started(window); };
            walk->checkpoint = [&](const tour::Checkpoint& at) { Checkpoint(*walk, at); };
            walk->Begin();
            watch = std::make_unique<QTimer>();
            QObject::connect(watch.get(), &QTimer::timeout, [&] { Watch(window); });
            watch->start(5);
        });
        watch.reset();
        if (walk) {
            trace_.problems = walk->problems;
            for (const tour::Visit& visit : walk->visits)
                if (!visit.loaded) trace_.problems.push_back(visit.entry + " never loaded");
        }
        return trace_;
    }

private:
    // What the start-up read: the values the window's hidden controls hold.
    void Started(TMainForm& window) {
        std::ostringstream read;
        read << "start-up: address " << window.Ed_SysIpaddress->Text() << ", band " << window.CB_Band->ItemIndex()
             << ", AP mode " << window.CB_ApMode->ItemIndex() << ", commands " << window.Cbox_SaveAct->ItemIndex()
             << window.Cbox_Discard->ItemIndex() << window.Cbox_Restart->ItemIndex() << ", ARP Spoofing entry "
             << (window.ARPSpoofingPreventionSettings1->Visible() ? "shown" : "hidden");
        trace_.seen.push_back(read.str());
        Sets("start-up");
    }

    void Checkpoint(const tour::Tour& walk, const tour::Checkpoint& at) {
        const std::string where = walk.visits[at.visit].entry + (at.press < 0 ? "" : " press " + std::to_string(at.press));
        std::vector<std::string> texts = at.page != nullptr ? pagetest::StatusTexts(*at.page)
                                                            : std::vector<std::string>{};
        for (const std::string& text : texts) trace_.seen.push_back(where + " status: " + Untimed(text));
        for (; boxesSeen_ < boxes_.size(); ++boxesSeen_) trace_.seen.push_back(where + " box: " + boxes_[boxesSeen_]);
        Sets(where);
    }

    void Sets(const std::string& where) {
        const std::vector<std::string> bindings = run_.SetBindings();
        for (; setsSeen_ < bindings.size(); ++setsSeen_) trace_.seen.push_back(where + " SET " + bindings[setsSeen_]);
    }

    // Looked at whenever the loop runs, waits included.
    void Watch(TMainForm& window) {
        if (DeviceKnownSilent()) Silence("the device known silent");
        Silence(window.MainStatusBar->SimpleText(), "main window: ");
        if (QWidget* page = QApplication::activeModalWidget())
            for (const std::string& text : pagetest::StatusTexts(*page)) Silence(text, page->objectName().toStdString() + ": ");
        for (const std::string& box : boxes_) Silence(box, "box: ");
    }

    void Silence(const std::string& text, const std::string& where = "") {
        if (!where.empty() && !SaysSilent(text)) return;
        const std::string line = where + Untimed(text);
        for (const std::string& known : trace_.silences)
            if (known == line) return;
        trace_.silences.push_back(line);
    }

    const Part& part_;
    const int delayMs_;
    tour::ModuleRun run_;
    std::vector<std::string> boxes_;
    size_t boxesSeen_ = 0;
    size_t setsSeen_ = 0;
    Trace trace_;
};

// One part at one delay.
struct Case {
    Part part;
    int delayMs;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.part.name << " " << c.delayMs << " ms late"; }

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const Part& part : Parts())
        for (int delayMs : kDelays) cases.push_back({part, delayMs});
    return cases;
}

class SlowDeviceProof : public ::testing::TestWithParam<Case> {
protected:
    std::vector<Trace> traces_;  // at once, then late
};

TEST_P(SlowDeviceProof, ALateDeviceIsServedAsOneThatAnswersAtOnce) {
    const Case& c = GetParam();
    for (int delayMs : {0, c.delayMs}) {
        SCOPED_TRACE("device " + std::to_string(delayMs) + " ms late");
        traces_.push_back(DelayedRun(c.part, delayMs).Go());
        const Trace& trace = traces_.back();
        EXPECT_EQ(trace.exitCode, 0);
        EXPECT_EQ(trace.problems, std::vector<std::string>{});
        EXPECT_EQ(trace.silences, std::vector<std::string>{}) << "nothing says the device does not answer";
    }
    ASSERT_EQ(traces_.size(), 2u);
    EXPECT_FALSE(traces_[0].seen.empty());
    EXPECT_EQ(traces_[1].seen, traces_[0].seen) << "the same reads, ends, boxes and SETs as at once";
}

INSTANTIATE_TEST_SUITE_P(Module, SlowDeviceProof, ::testing::ValuesIn(Cases()), [](const auto& info) {
    return info.param.part.name + "_" + std::to_string(info.param.delayMs) + "ms";
});

}  // namespace
