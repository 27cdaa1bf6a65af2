// Untouched stays unchanged, over every page with a write button: the device
// is put in states drawn from its own object definitions (device_states.h),
// in every operating mode and band, with the rows and switches the page's
// presses need loaded over them (the stop's fixtures); each page opens as the
// menu opens it, loads, and its write buttons are pressed with nothing typed
// (Add, Edit and Delete after choosing a listed row without changing it;
// Detect, Scan, Clear and the marks give the device commands). Every SET
// must then carry the value the device held, or one the page's action
// derived by a rule it declares or sent as a command (the write journal
// names it): a value the page cannot show is kept, never replaced by the
// page's own fallback. After each press, no setting of the device has
// changed that no SET of the press wrote (a delete followed by fewer adds
// loses rows), and the device's tables hold the rows they held but for the
// rows the press declares it takes out or puts in: a Delete takes out the
// chosen row only, never another row lost or rewritten. States are drawn until every
// press that writes has written in at least one, up to a bound; a press that
// never wrote fails, named. A failing state is printed with its seed;
// VAP_SWEEP_SEED=<seed> replays it alone, VAP_SWEEP_STATES=<n> runs n states
// per page.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "pages/all_pages.h"
#include "tests/pages/object_definitions.h"
#include "tests/pages/page_test_support.h"
#include "tests/pages/page_visit.h"
#include "tests/pages/sweeps/device_states.h"
#include "tests/pages/sweeps/swept_pages.h"
#include "tests/support/temp_folder.h"

namespace {

// States per page in a plain run: the sweep's share of the suite stays
// small; a large run sets VAP_SWEEP_STATES. Presses that have not written
// yet draw more, up to kMostStates in all.
constexpr unsigned kStatesPerPage = 2;
constexpr unsigned kMostStates = 8;

// Whether the OID is a row or the instance of a writable object.
bool Writable(const std::vector<pagetest::ObjectDefinition>& definitions, const std::string& oid) {
    for (const pagetest::ObjectDefinition& definition : definitions) {
        if (!definition.writable) continue;
        const std::string object = pagetest::DeviceOid(definition.oid);
        if (oid.size() > object.size() && oid.compare(0, object.size(), object) == 0 && oid[object.size()] == '.')
            return true;
    }
    return false;
}

// The device's values when a press began and when it ended, and the SETs
// the press sent.
struct PressSpan {
    const std::map<std::string, std::string>& before;
    const std::map<std::string, std::string>& after;
    std::vector<std::string> sets;
};

PressSpan SpanOf(const pagetest::Visit& visit, size_t press) {
    const auto& before = press < visit.beforePress.size() ? visit.beforePress[press] : visit.after;
    const auto& after = press + 1 < visit.beforePress.size() ? visit.beforePress[press + 1] : visit.after;
    PressSpan span{before, after, {}};
    for (size_t line = 0; line < visit.sets.size(); ++line)
        if (line < visit.pressOfSet.size() && visit.pressOfSet[line] == press) span.sets.push_back(visit.sets[line]);
    return span;
}

bool WrittenBy(const PressSpan& span, const std::string& oid) {
    for (const std::string& set : span.sets)
        for (const std::string& binding : pagetest::Bindings(set))
            if (binding.compare(0, binding.find('='), oid) == 0) return true;
    return false;
}

// A cell as the device holds it when its row is free: no text, zero, the
// unset address or MAC address ("<oid>=<syntax>:<value>").
bool EmptyCell(const std::string& value) {
    const std::string held = value.substr(value.find(':') + 1);
    return held.empty() || held == "\"\"" || held == "0" || held == "0.0.0.0" || held == "000000000000";
}

// A table's rows in use as the device holds them, each the values of its
// columns in column order, sorted: the same rows wherever they stand. The
// table's first column marks a row as free when it is empty (no name, no
// address), as the device takes it: an add fills such a row whatever its
// other cells hold.
std::vector<std::string> RowsInUse(const std::map<std::string, std::string>& values, const std::string& entry) {
    // row index -> its cells by column arc
    std::map<std::string, std::map<long, std::string>> rows;
    for (auto value = values.lower_bound(entry + "."); value != values.end(); ++value) {
        const std::string& oid = value->first;
        if (oid.compare(0, entry.size() + 1, entry + ".") != 0) break;
        const size_t rowDot = oid.find('.', entry.size() + 1);
        const long column = std::stol(oid.substr(entry.size() + 1, rowDot - entry.size() - 1));
        rows[oid.substr(rowDot + 1)][column] = value->second;
    }
    std::vector<std::string> sorted;
    for (const auto& row : rows) {
        if (EmptyCell(row.second.begin()->second)) continue;
        std::string cells;
        for (const auto& cell : row.second) cells += cell.second.substr(cell.second.find('=')) + "|";
        sorted.push_back(cells);
    }
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// The table entry a writable column's cell belongs to ("" for a scalar).
std::string EntryOf(const std::vector<pagetest::ObjectDefinition>& definitions, const std::string& oid) {
    for (const pagetest::ObjectDefinition& definition : definitions) {
        if (!definition.IsColumn()) continue;
        const std::string column = pagetest::DeviceOid(definition.oid);
        if (oid.compare(0, column.size() + 1, column + ".") == 0) return column.substr(0, column.rfind('.'));
    }
    return "";
}

// How a press changed a table's rows in use: how many it took out, and how
// many it put in (a row moved is neither).
struct RowChange {
    size_t gone = 0;
    size_t added = 0;
};

RowChange ChangeOfRows(const PressSpan& span, const std::string& entry) {
    const std::vector<std::string> before = RowsInUse(span.before, entry), after = RowsInUse(span.after, entry);
    std::vector<std::string> gone, added;
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(gone));
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    return {gone.size(), added.size()};
}

// Whether the press changed the table's rows as it may: moved them only, or
// took out the rows it declares (every row in use for kEveryRow; a row
// taken out may stay emptied otherwise or marked unused) and put in the
// rows it declares.
bool RowsChangedAsDeclared(const pagetest::Press& press, const RowChange& change, const RowChange& total) {
    if (change.gone == 0 && change.added == 0) return true;
    const bool removesAll = press.removes == pagetest::kEveryRow;
    const size_t removes = removesAll ? total.gone : static_cast<size_t>(press.removes);
    const size_t adds = static_cast<size_t>(press.adds);
    return total.gone == removes && total.added >= adds && total.added <= adds + removes;
}

// What the press changed that it may not: a writable object changed though
// no SET of the press wrote it, other than rows moved or the rows it takes
// out or puts in; and rows taken out or put in other than it declares (a
// delete that also lost or rewrote another row).
std::vector<std::string> UnwrittenChanges(const PressSpan& span, const pagetest::Press& press,
                                          const std::vector<pagetest::ObjectDefinition>& definitions) {
    std::map<std::string, RowChange> tables;  // by entry, each changed one
    std::vector<std::pair<std::string, std::string>> changed;  // OID, what happened
    auto note = [&](const std::string& oid, const std::string& before, const std::string& after) {
        if (before == after || !Writable(definitions, oid)) return;
        const std::string entry = EntryOf(definitions, oid);
        if (!entry.empty() && tables.count(entry) == 0) tables[entry] = ChangeOfRows(span, entry);
        if (!WrittenBy(span, oid)) changed.push_back({entry, "held " + before + ", now " + after});
    };
    for (const auto& [oid, before] : span.before) {
        auto after = span.after.find(oid);
        note(oid, before, after == span.after.end() ? oid + " gone" : after->second);
    }
    for (const auto& [oid, after] : span.after)
        if (span.before.count(oid) == 0) note(oid, oid + " absent", after);
    RowChange total;
    for (const auto& table : tables) {
        total.gone += table.second.gone;
        total.added += table.second.added;
    }
    std::vector<std::string> faults;
    const bool declared = press.removes != 0 || press.adds != 0;
    if (declared && !span.sets.empty() && !RowsChangedAsDeclared(press, total, total))
        faults.push_back("rows taken out " + std::to_string(total.gone) + ", put in " + std::to_string(total.added) +
                         ": not the rows the press declares");
    for (const auto& [entry, what] : changed)
        if (entry.empty() || !RowsChangedAsDeclared(press, tables[entry], total))
            faults.push_back("changed without a SET: " + what);
    return faults;
}

class UntouchedSweep : public pagetest::PageTest, public ::testing::WithParamInterface<sweep::SweptPage> {};

TEST_P(UntouchedSweep, WritesOnlyWhatTheDeviceHeld) {
    ASSERT_TRUE(Started());
    RegisterAllPages();
    const std::vector<pagetest::ObjectDefinition> definitions =
        pagetest::ReadObjectDefinitions(VAP_SIM_OBJECT_FOLDER);
    support::TempFolder folder;
    const std::string fixture = folder.Path() + "/device-state.txt";
    const sweep::SweptPage& page = GetParam();
    const pagetest::PageStop& stop = page.stop;
    std::vector<unsigned> wrote(stop.presses.size(), 0);
    // Per press: what it said in a state where it wrote nothing (a check's
    // box, or its status line), with how often.
    std::vector<std::map<std::string, unsigned>> refusals(stop.presses.size());
    auto allWrote = [&] {
        for (size_t press = 0; press < stop.presses.size(); ++press)
            if (stop.presses[press].writes && !stop.presses[press].refusedUnchanged && wrote[press] == 0) return false;
        return true;
    };
    const std::vector<unsigned> seeds = sweep::SweepSeeds(1 + page.number * kMostStates, kMostStates);
    // A replayed seed or a large run (VAP_SWEEP_STATES) runs every seed it names.
    const bool chosen = std::getenv("VAP_SWEEP_SEED") != nullptr || std::getenv("VAP_SWEEP_STATES") != nullptr;
    const bool replaying = std::getenv("VAP_SWEEP_SEED") != nullptr;
    unsigned states = 0;
    for (unsigned seed : seeds) {
        if (!chosen && states >= kStatesPerPage && allWrote()) break;
        ++states;
        const std::string replay = "seed " + std::to_string(seed) + " (VAP_SWEEP_SEED=" + std::to_string(seed) + ")";
        SCOPED_TRACE(replay);
        RestartSim(sweep::DrawnStateArguments(fixture, sweep::DrawDeviceState(definitions, seed).lines, stop));
        ASSERT_TRUE(Started());
        const pagetest::Visit visit = pagetest::VisitPage(Sim(), stop);
        EXPECT_EQ(visit.problems, std::vector<std::string>{});
        for (const std::string& changed : pagetest::ChangedBindings(visit, stop))
            ADD_FAILURE() << stop.entry << ", " << replay << ": " << changed;
        for (const std::string& fault : pagetest::ValuesSetByThePage(visit))
            ADD_FAILURE() << stop.entry << ", " << replay << ": " << fault;
        for (size_t press = 0; press < stop.presses.size() && press < visit.beforePress.size(); ++press)
            for (const std::string& change : UnwrittenChanges(SpanOf(visit, press), stop.presses[press], definitions))
                ADD_FAILURE() << stop.entry << ", " << replay << ", press of " << stop.presses[press].button << ": "
                              << change;
        size_t before = 0, boxes = 0;
        for (size_t press = 0; press < visit.setRequestsAfterPress.size() && press < wrote.size(); ++press) {
            const size_t boxesAfter = visit.boxCountAfterPress[press];
            if (visit.setRequestsAfterPress[press] > before) {
                ++wrote[press];
            } else {
                std::string said = "status: " + visit.statusAfterPress[press];
                if (boxesAfter > boxes) said = "box: " + visit.boxes[boxesAfter - 1];
                ++refusals[press][said];
            }
            before = visit.setRequestsAfterPress[press];
            boxes = boxesAfter;
        }
    }
    for (size_t press = 0; press < stop.presses.size(); ++press) {
        std::printf("coverage: %s, press of %s: %u of %u states wrote\n", stop.entry.c_str(),
                    stop.presses[press].button.c_str(), wrote[press], states);
        for (const auto& [said, count] : refusals[press])
            std::printf("coverage:   %u wrote nothing, %s\n", count, said.c_str());
        if (stop.presses[press].refusedUnchanged)
            std::printf("coverage:   not judged: the page refuses it when nothing was changed\n");
        else if (stop.presses[press].writes && wrote[press] == 0 && !replaying)
            ADD_FAILURE() << stop.entry << ": the press of " << stop.presses[press].button << " wrote in none of "
                          << states << " states: the sweep did not judge it";
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, UntouchedSweep, ::testing::ValuesIn(sweep::SweptPages()),
                         [](const auto& info) { return sweep::TestName(info.param); });

}  // namespace
