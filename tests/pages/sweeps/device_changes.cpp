#include "tests/pages/sweeps/device_changes.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "tests/pages/page_test_support.h"

namespace sweep {

namespace {

// Whether the OID is the instance of a writable object or, unless the
// press has the device act on its lists, a table's cell: a list the device
// fills from an action's scalars is read-only, yet a press may change its
// rows only as it declares.
bool Judged(const std::vector<pagetest::ObjectDefinition>& definitions, const pagetest::Press& press,
            const std::string& oid) {
    for (const pagetest::ObjectDefinition& definition : definitions) {
        if (!definition.writable && (press.acts || !definition.IsColumn())) continue;
        const std::string object = pagetest::DeviceOid(definition.oid);
        if (oid.size() > object.size() && oid.compare(0, object.size(), object) == 0 && oid[object.size()] == '.')
            return true;
    }
    return false;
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

// A table's rows in use as the device holds them, by index, each the
// values of its columns in column order. The table's first column marks a
// row as free when it is empty (no name, no address), as the device takes
// it: an add fills such a row whatever its other cells hold.
std::map<std::string, std::string> RowsByIndex(const std::map<std::string, std::string>& values,
                                               const std::string& entry) {
    // row index -> its cells by column arc
    std::map<std::string, std::map<long, std::string>> rows;
    for (auto value = values.lower_bound(entry + "."); value != values.end(); ++value) {
        const std::string& oid = value->first;
        if (oid.compare(0, entry.size() + 1, entry + ".") != 0) break;
        const size_t rowDot = oid.find('.', entry.size() + 1);
        const long column = std::stol(oid.substr(entry.size() + 1, rowDot - entry.size() - 1));
        rows[oid.substr(rowDot + 1)][column] = value->second;
    }
    std::map<std::string, std::string> inUse;
    for (const auto& row : rows) {
        if (EmptyCell(row.second.begin()->second)) continue;
        std::string cells;
        for (const auto& cell : row.second) cells += cell.second.substr(cell.second.find('=')) + "|";
        inUse[row.first] = cells;
    }
    return inUse;
}

// The same rows sorted by their values: the same rows wherever they stand.
std::vector<std::string> RowsInUse(const std::map<std::string, std::string>& values, const std::string& entry) {
    std::vector<std::string> sorted;
    for (const auto& row : RowsByIndex(values, entry)) sorted.push_back(row.second);
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// Whether one of a row's cells ("=<syntax>:<value>|" each) holds the text,
// quoted or not.
bool HoldsText(const std::string& cells, const std::string& text) {
    for (const std::string& held : {text, "\"" + text + "\""})
        if (cells.find(":" + held + "|") != std::string::npos) return true;
    return false;
}

// The chosen row as the device held it when the press began (its index
// and cells), or the end of `before` when none is in use.
std::map<std::string, std::string>::const_iterator ChosenRowIn(const std::map<std::string, std::string>& before,
                                                               const pagetest::ChosenRow& chosen) {
    if (chosen.text.empty()) return before.find(chosen.index);
    return std::find_if(before.begin(), before.end(),
                        [&chosen](const auto& held) { return HoldsText(held.second, chosen.text); });
}

std::string NoChosenRow(const pagetest::ChosenRow& chosen, const std::string& entry) {
    return "the chosen row " + chosen.index + chosen.text + " of " + entry + " was not in use: the sweep chose none";
}

// Whether the rows taken out of the table are the chosen one alone: a
// Delete takes out the row the user chose, not the one at the chosen
// place of a list, and not nothing.
std::vector<std::string> ChosenRowFaults(const PressSpan& span, const pagetest::ChosenRow& chosen) {
    const std::string entry = pagetest::DeviceOid(chosen.entry);
    const std::map<std::string, std::string> before = RowsByIndex(span.before, entry);
    const auto row = ChosenRowIn(before, chosen);
    if (row == before.end()) return {NoChosenRow(chosen, entry)};
    const std::vector<std::string> rowsBefore = RowsInUse(span.before, entry), after = RowsInUse(span.after, entry);
    std::vector<std::string> gone;
    std::set_difference(rowsBefore.begin(), rowsBefore.end(), after.begin(), after.end(), std::back_inserter(gone));
    // Rows alike in every cell go by their values alike: the chosen index
    // itself must then no longer hold what it held.
    const std::map<std::string, std::string> rowsAfter = RowsByIndex(span.after, entry);
    auto now = rowsAfter.find(row->first);
    const bool chosenChanged = now == rowsAfter.end() || now->second != row->second;
    if (gone.size() == 1 && gone.front() == row->second && chosenChanged) return {};
    std::string what;
    for (const std::string& cells : gone) what += (what.empty() ? "" : "; ") + cells;
    return {"the chosen row " + row->first + " of " + entry + " (" + row->second + ") was to go; gone: " +
            (what.empty() ? "none" : what)};
}

// Whether a press that changes the chosen row wrote that row alone, and the
// row now holds what the press writes: no cell of the table's other rows
// was written, wherever the row stands in the page's list.
std::vector<std::string> ChangedRowFaults(const PressSpan& span, const pagetest::Press& press) {
    const std::string entry = pagetest::DeviceOid(press.chosen.entry);
    const std::map<std::string, std::string> before = RowsByIndex(span.before, entry);
    const auto row = ChosenRowIn(before, press.chosen);
    if (row == before.end()) return {NoChosenRow(press.chosen, entry)};
    std::vector<std::string> faults;
    for (const std::string& set : span.sets)
        for (const std::string& binding : pagetest::Bindings(set)) {
            const std::string oid = binding.substr(0, binding.find('='));
            const bool cell = oid.compare(0, entry.size() + 1, entry + ".") == 0;
            const std::string suffix = "." + row->first;
            if (cell && (oid.size() < suffix.size() || oid.compare(oid.size() - suffix.size(), suffix.size(), suffix) != 0))
                faults.push_back("wrote " + binding + ", not in the chosen row " + row->first + " of " + entry);
        }
    const std::map<std::string, std::string> after = RowsByIndex(span.after, entry);
    const auto now = after.find(row->first);
    for (const std::string& value : press.reaches)
        if (now == after.end() || !HoldsText(now->second, value))
            faults.push_back("the chosen row " + row->first + " of " + entry + " does not hold \"" + value +
                             "\": " + (now == after.end() ? "it is gone" : now->second));
    return faults;
}


// The values the press writes (what it typed) that the device holds nowhere
// the press changed or wrote: a field the page dropped from its write.
std::vector<std::string> TypedNotWritten(const PressSpan& span, const pagetest::Press& press) {
    std::vector<std::string> faults;
    for (const std::string& typed : press.reaches) {
        bool held = false;
        for (const auto& [oid, after] : span.after) {
            const auto before = span.before.find(oid);
            const bool touched = before == span.before.end() || before->second != after || WrittenBy(span, oid);
            const size_t colon = after.find(':', after.find('='));
            const std::string value = colon != std::string::npos ? after.substr(colon + 1) : std::string();
            if (touched && !value.empty() && pagetest::PlainValue(value) == pagetest::PlainValue(typed)) held = true;
        }
        if (!held) faults.push_back("\"" + typed + "\" (typed), which no object the press changed or wrote holds");
    }
    return faults;
}

// The table entry a column's cell belongs to ("" for a scalar).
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

}  // namespace

PressSpan SpanOf(const pagetest::Visit& visit, size_t press) {
    const auto& before = press < visit.beforePress.size() ? visit.beforePress[press] : visit.after;
    const auto& after = press + 1 < visit.beforePress.size() ? visit.beforePress[press + 1] : visit.after;
    PressSpan span{before, after, {}};
    for (size_t line = 0; line < visit.sets.size(); ++line)
        if (line < visit.pressOfSet.size() && visit.pressOfSet[line] == press) span.sets.push_back(visit.sets[line]);
    return span;
}

// What the press changed that it may not: a writable object or a table's
// cell (Judged) changed though no SET of the press wrote it, other than
// rows moved or the rows it takes
// out or puts in; and rows taken out or put in other than it declares (a
// delete that also lost or rewrote another row).
std::vector<std::string> UnwrittenChanges(const PressSpan& span, const pagetest::Press& press,
                                          const std::vector<pagetest::ObjectDefinition>& definitions) {
    std::map<std::string, RowChange> tables;  // by entry, each changed one
    std::vector<std::pair<std::string, std::string>> changed;  // OID, what happened
    auto note = [&](const std::string& oid, const std::string& before, const std::string& after) {
        if (before == after || !Judged(definitions, press, oid)) return;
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
    if (!press.chosen.entry.empty() && !span.sets.empty())
        faults = press.removes != 0 ? ChosenRowFaults(span, press.chosen) : ChangedRowFaults(span, press);
    if (!span.sets.empty())
        for (const std::string& fault : TypedNotWritten(span, press)) faults.push_back(fault);
    const bool declared = press.removes != 0 || press.adds != 0;
    if (declared && !span.sets.empty() && !RowsChangedAsDeclared(press, total, total))
        faults.push_back("rows taken out " + std::to_string(total.gone) + ", put in " + std::to_string(total.added) +
                         ": not the rows the press declares");
    for (const auto& [entry, what] : changed)
        if (entry.empty() || !RowsChangedAsDeclared(press, tables[entry], total))
            faults.push_back("changed without a SET: " + what);
    return faults;
}

}  // namespace sweep
