// How long the longest lists keep the window's thread from its other work
// while they fill, and how long they take to load, against the simulated
// access point with its tables made long (a fixture of extra rows):
//
// - AP Array, opening: the page's reads, the walk of the scan list into the
//   hidden list and its copy into the list shown;
// - AP Array, Scan: the press (the scan command), both lists walked again,
//   the copy;
// - Wireless MAC ACL, opening: the walk of every row into the hidden list,
//   then of the rows in use into the list shown (they all are).
//
// A heartbeat timer ticks every 10 ms on the window's thread; the longest gap
// between two ticks, from the opener call (or the press) until the page has
// settled, is the longest stall (a window that never stalls shows about
// 10 ms). The time to loaded runs until the SNMP engine went idle for good
// (the page's last answer handled, a list copied after it included). Real
// time, SNMPv2c, the page alone (no main window beside it), offscreen unless
// QT_QPA_PLATFORM names another platform (xcb, with DISPLAY set, paints as
// on a screen, which costs a list that paints while it grows more). A load
// whose list shown does not end with every row, an answer missing or a
// message box is marked NOT LOADED, and the program exits non-zero.
//
//   list_fill [rounds]    rounds per list and size after a warm-up (default 3)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_module.h"
#include "bench/bench_simulator.h"
#include "bench/engine_settle.h"
#include "library/snmp/netsnmp_engine.h"
#include "library/snmp_binding/global_session.h"
#include "pages/all_pages.h"
#include "pages/wireless/ap_array_page.h"
#include "pages/wireless/mac_acl_page.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/list_view.h"
#include "platform/ui/post.h"
#include "platform/ui/timer.h"
#include "shell/page_openers.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kSizes[] = {256, 1000, 2000};
constexpr int kHeartbeatMs = 10;
// The engine must stay idle this long before a load counts as over; the
// painting of the list after its last row falls inside it and is watched.
constexpr auto kQuiet = std::chrono::milliseconds(500);
// A load that has not ended by then has failed.
constexpr auto kBound = std::chrono::seconds(180);

// ---- the simulator's long tables ---------------------------------------------------

std::string Hex(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

std::string Address(int row) {
    return "10." + std::to_string(row / 65536) + "." + std::to_string(row / 256 % 256) + "." +
           std::to_string(row % 256);
}

// The AP Array scan table (rows 1 and 2 are in the object data) at `rows`
// arrays, each row its own name, master address and MAC; the array on, so
// that Scan can be pressed.
void WriteApArrayRows(std::ofstream& out, int rows) {
    const char* const columns[] = {
        "\"Array Name\"    E.3.11.1.2.1.3.1.1.2  string     ro  0..32  \"\"",
        "\"Master IP\"     E.3.11.1.2.1.3.1.1.3  ipaddress  ro  -      0.0.0.0",
        "MAC             E.3.11.1.2.1.3.1.1.4  mac        ro  6      000000000000",
        "Master          E.3.11.1.2.1.3.1.1.5  integer    ro  -      1",
        "\"Backup Master\" E.3.11.1.2.1.3.1.1.6  integer    ro  -      0",
        "Slaver          E.3.11.1.2.1.3.1.1.7  integer    ro  -      0",
        "Total           E.3.11.1.2.1.3.1.1.8  integer    ro  -      1",
    };
    for (const char* column : columns) {
        std::string line = column;
        const size_t oidEnd = line.find(' ', line.find("E.3."));
        out << line.insert(oidEnd, ".[3-" + std::to_string(rows) + "]") << "\n";
    }
    for (int row = 1; row <= rows; ++row) {
        const std::string cell = "E.3.11.1.2.1.3.1.1.";
        const std::string at = "." + std::to_string(row);
        out << cell << 2 << at << " \"array-" << row << "\"\n"
            << cell << 3 << at << " " << Address(row) << "\n"
            << cell << 4 << at << " 00907A" << Hex(static_cast<unsigned>(row), 6) << "\n"
            << cell << 7 << at << " " << row % 7 << "\n"
            << cell << 8 << at << " " << 1 + row % 7 << "\n";
    }
    out << "E.3.11.1.1.1.0 1\n";
}

// The MAC access-control list (256 rows in the object data) at `rows`
// addresses, every row in use.
void WriteMacAclRows(std::ofstream& out, int rows) {
    const std::string column = "E.2.1.3.3.2.3.3.1.2";
    if (rows > 256)
        out << "dot11MacAccessControlListMacAddress " << column << ".[257-" << rows << "]  mac  rw  6  000000000000\n";
    for (int row = 1; row <= rows; ++row)
        out << column << "." << row << " 02AC" << Hex(static_cast<unsigned>(row), 8) << "\n";
}

// ---- one list's loads ----------------------------------------------------------------

struct Load {
    double loadedMs = 0;
    double stallMs = 0;
    int rows = 0;  // in the list shown once settled
    bool loaded = false;
};

// A page's loads in order: the opening, then its presses.
struct BenchList {
    const char* title;
    const char* entry;                                 // its menu entry
    std::function<ui::Form*()> form;                   // the page's global pointer
    std::function<int(ui::Form&)> shownRows;           // the rows of the list it fills
    std::vector<std::pair<const char*, std::function<void(ui::Form&)>>> presses;
};

TFM_APArray& ApArray(ui::Form& form) { return static_cast<TFM_APArray&>(form); }
TFM_FilterMACACL& MacAcl(ui::Form& form) { return static_cast<TFM_FilterMACACL&>(form); }

const std::vector<BenchList>& Lists() {
    static const std::vector<BenchList> lists = {
        {"AP Array", "mniAPArray1", [] { return static_cast<ui::Form*>(FM_APArray); },
         [](ui::Form& page) { return ApArray(page).LV_ApArrayListUser->ItemCount(); },
         {{"Scan", [](ui::Form& page) { ApArray(page).Bt_Scan->Click(); }}}},
        {"MAC ACL", "Mac1", [] { return static_cast<ui::Form*>(FM_FilterMACACL); },
         [](ui::Form& page) { return MacAcl(page).LV_UerMACAddress->ItemCount(); },
         {}},
    };
    return lists;
}

// Watches a page's loads from a heartbeat timer on the window's thread: the
// longest gap between its ticks, and when the engine went idle for good.
// Once a load has settled the next press is posted (so that it runs from
// the loop, not inside the heartbeat), and after the last the page closes.
class LoadWatch {
public:
    explicit LoadWatch(const BenchList& list) : list_(list), heartbeat_(nullptr) {
        heartbeat_.SetEnabled(false);
        heartbeat_.SetInterval(kHeartbeatMs);
        heartbeat_.OnTimer = [this](ui::Component*) { Tick(); };
    }

    // Opens the page and runs its presses; one load each.
    std::vector<Load> Run(std::vector<std::string>& failures) {
        Begin(Clock::now());
        heartbeat_.SetEnabled(true);
        try {
            if (!OpenRegisteredPage(list_.entry)) failures.push_back(std::string("no opener for ") + list_.entry);
        } catch (const std::exception& error) {
            failures.push_back(std::string("the opening raised: ") + error.what());
        }
        heartbeat_.SetEnabled(false);
        if (timedOut_) failures.push_back("a load had not ended after " + std::to_string(kBound.count()) + " s");
        if (loads_.size() != list_.presses.size() + 1) failures.push_back("the page closed before its loads ended");
        return loads_;
    }

private:
    void Begin(Clock::time_point now) {
        start_ = lastTick_ = now;
        longest_ = Clock::duration::zero();
        settle_.Start(now);
        pressing_ = false;
    }

    void Tick() {
        const Clock::time_point now = Clock::now();
        longest_ = std::max(longest_, now - lastTick_);
        lastTick_ = now;
        ui::Form* page = list_.form();
        if (pressing_ || page == nullptr || !page->Modal() || !page->Visible()) return;
        timedOut_ = timedOut_ || now - start_ > kBound;
        if (closing_ || (!settle_.Settled(now) && !timedOut_)) return;
        Load load;
        load.loadedMs = Milliseconds(settle_.LastIdle() - start_).count();
        load.stallMs = Milliseconds(longest_).count();
        load.rows = list_.shownRows(*page);
        loads_.push_back(load);
        if (timedOut_ || loads_.size() > list_.presses.size()) {
            closing_ = true;
            page->Close();  // a close the page refuses is asked again until it may close
            return;
        }
        pressing_ = true;
        ui::Post(page, [this, page] {
            Begin(Clock::now());
            list_.presses[loads_.size() - 1].second(*page);
        });
    }

    const BenchList& list_;
    ui::Timer heartbeat_;
    Clock::time_point start_;
    Clock::time_point lastTick_;
    Clock::duration longest_{};
    EngineSettle settle_{kQuiet};
    std::vector<Load> loads_;
    bool pressing_ = false;
    bool closing_ = false;
    bool timedOut_ = false;
};

// ---- the runs ------------------------------------------------------------------------------

struct Row {
    std::string list;
    int rows = 0;
    std::vector<Load> loads;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void PrintRow(const Row& row) {
    std::vector<double> times;
    double worstStall = 0;
    bool loaded = true;
    for (const Load& load : row.loads) {
        times.push_back(load.loadedMs);
        worstStall = std::max(worstStall, load.stallMs);
        loaded = loaded && load.loaded;
    }
    const double median = Median(times);
    std::printf("%-16s %6d %13.1f %13.1f %13.1f %11.2f%s\n", row.list.c_str(), row.rows, worstStall, median,
                *std::max_element(times.begin(), times.end()), median / row.rows, loaded ? "" : "   NOT LOADED");
}

// One list at one size: its own simulator with the long tables, a warm-up,
// then the rounds; one row per load (the opening, each press).
std::vector<Row> RunList(const BenchList& list, int size, int rounds, const std::string& benchFolder) {
    const std::string folder = benchFolder + "/" + list.entry + "-" + std::to_string(size);
    std::filesystem::create_directories(folder);
    const std::string fixture = folder + "/long-tables.txt";
    {
        std::ofstream out(fixture);
        WriteApArrayRows(out, size);
        WriteMacAclRows(out, size);
    }
    BenchSimulator sim(folder, {"--fixture", fixture});
    if (!sim.Started()) {
        std::fprintf(stderr, "list_fill: the simulator did not start (see %s/sim.log)\n", folder.c_str());
        return {};
    }
    PointSessionAt(folder, sim.Port());
    RecordedBoxes boxes;
    std::vector<Row> rows(list.presses.size() + 1, Row{list.title, size, {}});
    rows[0].list += " opening";
    for (size_t press = 0; press < list.presses.size(); ++press)
        rows[press + 1].list += std::string(" ") + list.presses[press].first;
    for (int round = 0; round <= rounds && !ui::Application::Instance()->Terminated(); ++round) {
        const snmpengine::ExchangeTally before = snmpengine::Tally();
        std::vector<std::string> failures;
        std::vector<Load> loads = LoadWatch(list).Run(failures);
        const snmpengine::ExchangeTally after = snmpengine::Tally();
        if (after.answered - before.answered < after.requested - before.requested)
            failures.push_back("exchanges unanswered");
        for (const std::string& box : boxes.Take()) failures.push_back("a message box: " + box);
        for (size_t i = 0; i < loads.size() && i < rows.size(); ++i) {
            loads[i].loaded = failures.empty() && loads[i].rows == size;
            if (round > 0) rows[i].loads.push_back(loads[i]);  // the first is the warm-up
        }
        for (const std::string& failure : failures)
            std::fprintf(stderr, "list_fill: %s at %d rows: %s\n", list.title, size, failure.c_str());
        if (!failures.empty()) break;
    }
    FreeSNMPGlobals();
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const Row& row) { return row.loads.empty(); }),
               rows.end());
    return rows;
}

int Run(int rounds, const std::string& folder) {
    RegisterAllPages();
    std::vector<Row> results;
    for (const BenchList& list : Lists()) {
        for (int size : kSizes) {
            std::vector<Row> rows = RunList(list, size, rounds, folder);
            if (rows.empty()) return 1;
            results.insert(results.end(), rows.begin(), rows.end());
        }
    }
    std::printf("Filling long lists against the simulated device (SNMPv2c, real time, %d rounds after a warm-up):\n"
                "stall = the longest gap between two ticks of a %d-ms heartbeat on the window's thread, from the "
                "opener call or the press until settled;\nloaded = until the engine's last answer was handled\n",
                rounds, kHeartbeatMs);
    std::printf("%-16s %6s %13s %13s %13s %11s\n", "list", "rows", "worst stall", "loaded med.", "loaded worst",
                "ms per row");
    bool allLoaded = true;
    for (const Row& row : results) {
        PrintRow(row);
        for (const Load& load : row.loads) allLoaded = allLoaded && load.loaded;
    }
    return allLoaded ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    if (argc > 2 || rounds < 1) {
        std::fprintf(stderr, "usage: %s [rounds per list and size, at least 1]\n", argv[0]);
        return 2;
    }
    return RunPageBenchmark(argc, argv, "list_fill", [rounds](const std::string& folder) {
        return Run(rounds, folder);
    });
}
