// How the sweeps judge a press, on device states and journals made by hand:
// a Delete must take out the row chosen (wherever the device moves the rest),
// a change of the chosen row write that row alone, what a press typed reach
// the device and go out with its writes, a derived value must come where its
// rule's condition held, and a press that reached the write road with
// nothing to send must have sent nothing and said so in view.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/pages/object_definitions.h"
#include "tests/pages/page_test_support.h"
#include "tests/pages/page_visit.h"
#include "tests/pages/sweeps/derived_rules.h"
#include "tests/pages/sweeps/device_changes.h"
#include "tests/pages/sweeps/nothing_sent.h"
#include "tests/pages/sweeps/swept_pages.h"

namespace {

using Rows = std::map<std::string, std::string>;  // row index -> name
// Every table below lives under this entry: Table puts a row's name under column 2 and its number
// under column 3, each followed by the row index.
const char* const kEntry = "E.9.9.1";               // a table: column 2 the name, column 3 a number

// The device's values for a table whose rows hold the names, with a number
// each.
std::map<std::string, std::string> Table(const Rows& rows) {
    // Keyed by the device OID, each value is the whole binding "oid=type:value", the spelling the
    // SET lines below also use; every number is 7, so rows differ only in name and index.
    std::map<std::string, std::string> values;
    for (const auto& [index, name] : rows) {
        const std::string nameOid = pagetest::DeviceOid(std::string(kEntry) + ".2." + index);
        const std::string numberOid = pagetest::DeviceOid(std::string(kEntry) + ".3." + index);
        values[nameOid] = nameOid + "=string:" + name;
        values[numberOid] = numberOid + "=integer:7";
    }
    return values;
}

// sent: whether the press's span holds a SET line; fault: whether UnwrittenChanges must report at
// least one fault for that before and after.
struct DeleteCase {
    const char* what;
    Rows before;
    Rows after;
    bool sent;
    bool fault;
};

TEST(SweepJudgement, ADeleteTakesOutTheChosenRowOnly) {
    pagetest::Press del{"Btn_Del", nullptr, true, false, 1};
    // The row is chosen by its name "beta" with the index left empty; RowsAlikeGoByTheirIndex
    // chooses by index instead.
    del.chosen = {kEntry, "", "beta"};
    // The row is followed by name, not index: in the second case index 2 survives with gamma moved
    // into it and that passes, while in the third index 5 survives but alpha went, a fault.
    // Without a SET an unchanged table is no fault, but the same table after a SET is one.
    const DeleteCase cases[] = {
        {"the chosen row went", {{"3", "alpha"}, {"5", "beta"}}, {{"3", "alpha"}}, true, false},
        {"the rows after it moved up", {{"1", "alpha"}, {"2", "beta"}, {"3", "gamma"}}, {{"1", "alpha"}, {"2", "gamma"}},
         true, false},
        {"the row at the chosen place of the list went", {{"3", "alpha"}, {"5", "beta"}}, {{"5", "beta"}}, true, true},
        {"a free row was written, nothing went", {{"3", "alpha"}, {"5", "beta"}}, {{"3", "alpha"}, {"5", "beta"}}, true,
         true},
        {"two rows went", {{"3", "alpha"}, {"5", "beta"}}, {}, true, true},
        {"nothing was sent (the press was refused)", {{"3", "alpha"}, {"5", "beta"}}, {{"3", "alpha"}, {"5", "beta"}},
         false, false},
    };
    for (const DeleteCase& c : cases) {
        const auto before = Table(c.before), after = Table(c.after);
        sweep::PressSpan span{before, after, {}};
        // The binding is not a cell of the table; the cases rest on the before and after tables
        // and on whether any SET went out at all.
        if (c.sent) span.sets.push_back("SET v2c 1 " + pagetest::DeviceOid("E.9.9.0") + "=integer:1");
        const std::vector<std::string> faults = sweep::UnwrittenChanges(span, del, {});
        // The first fault is printed beside the case, so a wrong verdict shows what the judgement
        // saw.
        EXPECT_EQ(!faults.empty(), c.fault) << c.what << (faults.empty() ? "" : ": " + faults.front());
    }
}

TEST(SweepJudgement, RowsAlikeGoByTheirIndex) {
    pagetest::Press del{"DelButton", nullptr, true, false, 1};
    // Chosen by index 4 alone; every row holds the same name "on" and number 7, so only the index
    // can tell which row went.
    del.chosen = {kEntry, "4"};
    const auto before = Table({{"1", "on"}, {"2", "on"}, {"4", "on"}});
    // Only the span's SET line is reused; the two calls below build their own spans with different
    // after tables.
    sweep::PressSpan span{before, before, {"SET v2c 1 x"}};
    const auto chosenGone = Table({{"1", "on"}, {"2", "on"}});
    const auto otherGone = Table({{"1", "on"}, {"4", "on"}});
    EXPECT_TRUE(sweep::UnwrittenChanges({before, chosenGone, span.sets}, del, {}).empty());
    EXPECT_FALSE(sweep::UnwrittenChanges({before, otherGone, span.sets}, del, {}).empty())
        << "row 2 went, alike in every cell to the chosen row 4";
}

// A press that ticked the row "beta" (row 5) on: its number 7 becomes 9.
TEST(SweepJudgement, AChangeOfTheChosenRowWritesThatRowWithWhatWasTyped) {
    pagetest::Press save{"Btn_Save"};
    save.chosen = {kEntry, "", "beta"};
    // The typed "9" must land in beta's number cell, kEntry.3.5; the cases below place it there or
    // elsewhere.
    save.reaches = {"9"};
    const auto before = Table({{"3", "alpha"}, {"5", "beta"}});
    const std::string beta = pagetest::DeviceOid(std::string(kEntry) + ".3.5");
    const std::string alpha = pagetest::DeviceOid(std::string(kEntry) + ".3.3");
    // A copy of the before tables with one number cell changed to the given number.
    auto numbered = [&](const std::string& oid, const char* number) {
        auto values = before;
        values[oid] = oid + "=integer:" + number;
        return values;
    };
    // A change must land in the chosen row and write nothing else: writing alpha's unchanged 7
    // beside beta's 9 is a fault, and so is writing beta without the typed 9, while a press with
    // no bindings and no change passes.
    const struct {
        const char* what;
        std::map<std::string, std::string> after;
        std::vector<std::string> bindings;
        bool fault;
    } cases[] = {
        {"the chosen row took the value", numbered(beta, "9"), {beta + "=integer:9"}, false},
        {"another row written as it was too", numbered(beta, "9"), {beta + "=integer:9", alpha + "=integer:7"}, true},
        {"the row at the chosen place of the list took it", numbered(alpha, "9"), {alpha + "=integer:9"}, true},
        {"the chosen row written without the value", before, {beta + "=integer:7"}, true},
        {"nothing was sent (the press was refused)", before, {}, false},
    };
    for (const auto& c : cases) {
        sweep::PressSpan span{before, c.after, {}};
        for (const std::string& binding : c.bindings) span.sets.push_back("SET v2c 1 " + binding);
        const std::vector<std::string> faults = sweep::UnwrittenChanges(span, save, {});
        EXPECT_EQ(!faults.empty(), c.fault) << c.what << (faults.empty() ? "" : ": " + faults.front());
    }
}

// An Add that typed a name and an address: each must be held, after the
// press, by an object it changed or wrote.
TEST(SweepJudgement, WhatAnAddTypedReachesTheDevice) {
    pagetest::Press add{"Btn_Add", nullptr, true, false, 0, 1};
    // The typed address differs in spelling from the device's "mac:00907A000007" below, yet the
    // held case passes, so the value is matched in the device's spelling.
    add.reaches = {"delta", "00:90:7a:00:00:07"};
    const auto before = Table({{"3", "alpha"}});
    const std::string mac = pagetest::DeviceOid("E.9.9.2.0");
    auto added = [&](bool withMac, const char* name) {
        auto values = Table({{"3", "alpha"}, {"4", name}});
        if (withMac) values[mac] = mac + "=mac:00907A000007";
        return values;
    };
    const struct {
        const char* what;
        std::map<std::string, std::string> after;
        bool fault;
    } cases[] = {
        {"both typed values held", added(true, "delta"), false},
        {"the address dropped", added(false, "delta"), true},
        {"the name added otherwise", added(true, "delt"), true},
    };
    for (const auto& c : cases) {
        // The single SET writes "string:x" in every case and the held case still passes: what was
        // typed is looked for in the after tables, not in the SET text.
        const sweep::PressSpan span{before, c.after, {"SET v2c 1 " + mac + "=string:x"}};
        const std::vector<std::string> faults = sweep::UnwrittenChanges(span, add, {});
        EXPECT_EQ(!faults.empty(), c.fault) << c.what << (faults.empty() ? "" : ": " + faults.front());
    }
}

// One held state per case: the rule's text, the two values the device held before the press, and
// whether the sent value breaks its rule.
struct DerivedCase {
    const char* rule;
    const char* mode;       // dot11ApMode as the device held it
    const char* multiSsid;  // dot11MssidState as the device held it
    bool fault;
};

TEST(SweepJudgement, ADerivedValueComesWhereItsRuleHolds) {
    // The two OIDs are looked up by name in the simulator's object definitions, so the asserts
    // stop the test when either is missing.
    const std::vector<pagetest::ObjectDefinition> definitions = pagetest::ReadObjectDefinitions(VAP_SIM_OBJECT_FOLDER);
    std::string modeOid, multiSsidOid;
    for (const pagetest::ObjectDefinition& definition : definitions) {
        if (definition.name == "dot11ApMode") modeOid = pagetest::DeviceOid(definition.oid);
        if (definition.name == "dot11MssidState") multiSsidOid = pagetest::DeviceOid(definition.oid);
    }
    ASSERT_FALSE(modeOid.empty());
    ASSERT_FALSE(multiSsidOid.empty());
    // Each rule is met by one pairing of the held values and broken by another; the rule text is
    // what the judgement looks up, so "a rule nobody stated" is a fault in any state.
    const DerivedCase cases[] = {
        {"the AP array is off in every mode but Access Point", "3", "0", false},
        {"the AP array is off in every mode but Access Point", "1", "0", true},
        {"a wireless client runs the mixed wireless mode of its band", "4", "0", false},
        {"a wireless client runs the mixed wireless mode of its band", "2", "0", true},
        {"Multi-SSID on switches a WDS mode to Access Point", "2", "1", false},
        {"Multi-SSID on switches a WDS mode to Access Point", "3", "1", false},
        {"Multi-SSID on switches a WDS mode to Access Point", "3", "0", true},
        {"Multi-SSID on switches a WDS mode to Access Point", "1", "1", true},
        {"Multi-SSID off turns priority off", "1", "0", false},
        {"Multi-SSID off turns priority off", "1", "1", true},
        {"Add writes the action add", "1", "0", false},
        {"a rule nobody stated", "1", "0", true},
    };
    for (const DerivedCase& c : cases) {
        pagetest::Visit visit;
        // The state before press 0, in the same OID-keyed form as Table, holds the two values the
        // rule's condition reads.
        visit.beforePress.push_back({{modeOid, modeOid + "=integer:" + c.mode},
                                     {multiSsidOid, multiSsidOid + "=integer:" + c.multiSsid}});
        // One value sent by press 0, marked as derived under the case's rule; pressOfSent ties it
        // to that press's state.
        visit.sent.push_back({"Page", "Save", "group", "object", ".1", "0", SentKind::Derived, c.rule});
        visit.pressOfSent.push_back(0);
        const std::vector<std::string> faults = sweep::DerivedOutsideTheirConditions(visit, definitions);
        EXPECT_EQ(!faults.empty(), c.fault) << c.rule << " in mode " << c.mode << ", Multi-SSID " << c.multiSsid;
    }
}

struct NothingCase {
    const char* what;
    std::vector<ActionEnd> ends;
    std::vector<std::string> sets;   // the SET lines of the press
    std::vector<std::string> shown;  // the status line and boxes after the press
    bool reached;                    // the press reached the road and sent nothing
    bool fault;
};

TEST(SweepJudgement, APressWithNothingToSendSendsNothingAndSaysSoInView) {
    const std::string locked = "Nothing was written: in Wireless Client mode QoS stays as the device has it.";
    const ActionEnd nothing{"Page", "Save", EndKind::NothingToSend, 0, 0, true, locked};
    const ActionEnd written{"Page", "Save", EndKind::Written, 1, 2, true, "Set OK!"};
    const ActionEnd refused{"Page", "Save", EndKind::Refused, 0, 0, true, "Nothing was written. Not read: QoS."};
    // Each variant breaks one rule of a nothing-to-send end: saysOk shows the success text, silent
    // tells nothing, sentAnyway reports a value sent.
    ActionEnd saysOk = nothing, silent = nothing, sentAnyway = nothing;
    saysOk.text = "Set OK!";
    silent.told = false;
    silent.text = "";
    sentAnyway.values = 1;
    // Two SET lines: status writes a value, and refresh is a list's refresh command, which case "a
    // list refreshed by its command" shows is no fault beside a nothing-to-send end.
    const std::string status = "SET v2c 7 " + pagetest::DeviceOid("E.3.7.1.0") + "=integer:0";
    const std::string refresh = "SET v2c 8 " + pagetest::DeviceOid("E.3.1.4.1.0") + "=integer:1";
    // What stood in view is judged, not the end's own text: "said, then covered" has the right end
    // but only "Get OK!" shown, a fault; the text inside a box after "Information: " counts as in
    // view.
    const NothingCase cases[] = {
        {"said in the status line", {nothing}, {}, {locked}, true, false},
        {"said in a box", {nothing}, {}, {"Get OK!", "Information: " + locked}, true, false},
        {"says the page's success text", {saysOk}, {}, {"Set OK!"}, true, true},
        {"says nothing at all", {silent}, {}, {""}, true, true},
        {"said, then covered before the user saw it", {nothing}, {}, {"Get OK!"}, true, true},
        {"a SET went out all the same", {nothing}, {status}, {locked}, true, true},
        {"a list refreshed by its command", {nothing}, {refresh}, {locked}, true, false},
        {"a value went out all the same", {sentAnyway}, {}, {locked}, true, true},
        {"wrote", {written}, {status}, {"Set OK!"}, false, false},
        {"one action wrote, another had nothing to send", {nothing, written}, {status}, {locked + " | Set OK!"}, false,
         false},
        {"refused before the road sent anything", {refused}, {}, {refused.text}, false, false},
        {"no action of the road ended", {}, {}, {""}, false, false},
        {"a SET sent around the road", {}, {status}, {"Set OK!"}, false, true},
    };
    for (const NothingCase& c : cases) {
        // Faults come from both checks: NothingSentFaults reads the ends against what stood in
        // view, SetsWithoutARoadWrite the SET lines against whether an end wrote; reached is
        // checked apart from them.
        std::vector<std::string> faults = sweep::NothingSentFaults(c.ends, c.shown);
        for (const std::string& fault : sweep::SetsWithoutARoadWrite(c.ends, c.sets)) faults.push_back(fault);
        EXPECT_EQ(sweep::ReachedRoadSendingNothing(c.ends), c.reached) << c.what;
        EXPECT_EQ(!faults.empty(), c.fault) << c.what << (faults.empty() ? "" : ": " + faults.front());
    }
}

struct TypedCase {
    const char* what;
    std::vector<std::pair<size_t, std::string>> sent;  // the press, the value sent
    bool wrote;  // the typed press sent a SET
    bool fault;
};

TEST(SweepJudgement, ATypedPressSendsWhatItTyped) {
    // Two presses; only the second, Btn_Add, has typed values, so a value sent by press 0 does not
    // count for it.
    pagetest::PageStop stop{"Page", {{"Btn_Apply"}, {"Btn_Add"}}};
    stop.presses[1].typed = {"sweptnew", "00:90:7a:00:00:77", "Video(VI)"};
    // The address is typed with colons and lower case and is found as "00907A000077"; a value of
    // the list other than the one typed is a fault.
    const TypedCase cases[] = {
        {"every typed value sent (the address in the device's spelling)",
         {{1, "sweptnew"}, {1, "00907A000077"}, {1, "Video(VI)"}}, true, false},
        {"the name dropped", {{1, "00907A000077"}, {1, "Video(VI)"}}, true, true},
        {"the name sent by the press before only", {{0, "sweptnew"}, {1, "00907A000077"}, {1, "Video(VI)"}}, true,
         true},
        {"another entry of the list sent", {{1, "sweptnew"}, {1, "00907A000077"}, {1, "Background(BK)"}}, true, true},
        {"nothing written (the press was refused)", {}, false, false},
    };
    for (const TypedCase& c : cases) {
        pagetest::Visit visit;
        // A single SET, placed in press 1 when it wrote and in press 0 otherwise; a typed press
        // that sent no SET owes no typed values.
        visit.sets = {"SET v2c 1 x"};
        visit.pressOfSet = {c.wrote ? 1u : 0u};
        for (const auto& [press, value] : c.sent) {
            visit.sent.push_back({"Page", "Add", "group", "object", ".1", value, SentKind::Picked, ""});
            visit.pressOfSent.push_back(press);
        }
        const std::vector<std::string> faults = pagetest::TypedNotSent(visit, stop);
        EXPECT_EQ(!faults.empty(), c.fault) << c.what << (faults.empty() ? "" : ": " + faults.front());
    }
}

// A press whose action ended with nothing to send is judged in the press it
// came in, and a press that wrote is told apart from one that did not.
TEST(SweepJudgement, EachEndBelongsToThePressItCameIn) {
    pagetest::Visit visit;
    visit.ends = {{"Page", "Add", EndKind::Written, 1, 3, true, "Set OK!"},
                  {"Page", "Save", EndKind::NothingToSend, 0, 0, true, "Nothing was written."}};
    // The ends come in presses 0 and 2; press 1 has none, and EndsOf returns only the ends of the
    // press asked for.
    visit.pressOfEnd = {0, 2};
    EXPECT_TRUE(sweep::RoadWrote(sweep::EndsOf(visit, 0)));
    EXPECT_FALSE(sweep::ReachedRoadSendingNothing(sweep::EndsOf(visit, 0)));
    EXPECT_TRUE(sweep::EndsOf(visit, 1).empty());
    EXPECT_FALSE(sweep::RoadWrote(sweep::EndsOf(visit, 2)));
    EXPECT_TRUE(sweep::ReachedRoadSendingNothing(sweep::EndsOf(visit, 2)));
}

// Every button a state requires to send nothing is a writing press of its
// page (a misspelt one would leave the requirement unjudged), each such
// state is one of the page's combinations, and the page's drawn state alone
// stays among them.
TEST(SweepJudgement, EveryPressRequiredToSendNothingIsOneOfItsPagesWrites) {
    // The entries with at least one button required to send nothing, checked at the end against
    // the three pages named there.
    std::set<std::string> required;
    for (const sweep::SweptPage& page : sweep::SweptPages()) {
        if (page.sendsNothing.empty()) continue;
        // A page that requires anything holds one list per combination of its stop.
        ASSERT_EQ(page.sendsNothing.size(), page.stop.combinations.size()) << page.stop.entry;
        bool drawnAlone = false;
        for (size_t combination = 0; combination < page.sendsNothing.size(); ++combination) {
            // An empty combination is the drawn state alone; at least one must be among them.
            drawnAlone = drawnAlone || page.stop.combinations[combination].empty();
            // SendsNothingIn, given a combination's index, must return that combination's list.
            EXPECT_EQ(sweep::SendsNothingIn(page, static_cast<unsigned>(combination)), page.sendsNothing[combination])
                << page.stop.entry << ": the seed takes its combination's requirement";
            for (const std::string& button : page.sendsNothing[combination]) {
                required.insert(page.stop.entry);
                bool found = false;
                for (const pagetest::Press& press : page.stop.presses)
                    found = found || (press.button == button && press.writes);
                EXPECT_TRUE(found) << page.stop.entry << ": no writing press of " << button;
            }
        }
        EXPECT_TRUE(drawnAlone) << page.stop.entry << ": its presses that write need the drawn state too";
    }
    // Each of these entries must require some button to send nothing.
    for (const char* locked : {"QosSetting1", "DHCPServer1", "ARPSpoofingPreventionSettings1"})
        EXPECT_EQ(required.count(locked), 1u) << locked << ": Wireless Client mode locks its switches";
}

}  // namespace
