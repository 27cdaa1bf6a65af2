// How the sweeps judge a press, on device states and journals made by hand:
// a Delete must take out the row chosen (wherever the device moves the rest),
// a change of the chosen row write that row alone, what a press typed reach
// the device, and a derived value must come where its rule's condition held.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/pages/object_definitions.h"
#include "tests/pages/page_test_support.h"
#include "tests/pages/page_visit.h"
#include "tests/pages/sweeps/derived_rules.h"
#include "tests/pages/sweeps/device_changes.h"

namespace {

using Rows = std::map<std::string, std::string>;  // row index -> name
const char* const kEntry = "E.9.9.1";               // a table: column 2 the name, column 3 a number

// The device's values for a table whose rows hold the names, with a number
// each.
std::map<std::string, std::string> Table(const Rows& rows) {
    std::map<std::string, std::string> values;
    for (const auto& [index, name] : rows) {
        const std::string nameOid = pagetest::DeviceOid(std::string(kEntry) + ".2." + index);
        const std::string numberOid = pagetest::DeviceOid(std::string(kEntry) + ".3." + index);
        values[nameOid] = nameOid + "=string:" + name;
        values[numberOid] = numberOid + "=integer:7";
    }
    return values;
}

struct DeleteCase {
    const char* what;
    Rows before;
    Rows after;
    bool sent;
    bool fault;
};

TEST(SweepJudgement, ADeleteTakesOutTheChosenRowOnly) {
    pagetest::Press del{"Btn_Del", nullptr, true, false, 1};
    del.chosen = {kEntry, "", "beta"};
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
        if (c.sent) span.sets.push_back("SET v2c 1 " + pagetest::DeviceOid("E.9.9.0") + "=integer:1");
        const std::vector<std::string> faults = sweep::UnwrittenChanges(span, del, {});
        EXPECT_EQ(!faults.empty(), c.fault) << c.what << (faults.empty() ? "" : ": " + faults.front());
    }
}

TEST(SweepJudgement, RowsAlikeGoByTheirIndex) {
    pagetest::Press del{"DelButton", nullptr, true, false, 1};
    del.chosen = {kEntry, "4"};
    const auto before = Table({{"1", "on"}, {"2", "on"}, {"4", "on"}});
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
    save.reaches = {"9"};
    const auto before = Table({{"3", "alpha"}, {"5", "beta"}});
    const std::string beta = pagetest::DeviceOid(std::string(kEntry) + ".3.5");
    const std::string alpha = pagetest::DeviceOid(std::string(kEntry) + ".3.3");
    auto numbered = [&](const std::string& oid, const char* number) {
        auto values = before;
        values[oid] = oid + "=integer:" + number;
        return values;
    };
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
        const sweep::PressSpan span{before, c.after, {"SET v2c 1 " + mac + "=string:x"}};
        const std::vector<std::string> faults = sweep::UnwrittenChanges(span, add, {});
        EXPECT_EQ(!faults.empty(), c.fault) << c.what << (faults.empty() ? "" : ": " + faults.front());
    }
}

struct DerivedCase {
    const char* rule;
    const char* mode;  // dot11ApMode as the device held it
    bool fault;
};

TEST(SweepJudgement, ADerivedValueComesWhereItsRuleHolds) {
    const std::vector<pagetest::ObjectDefinition> definitions = pagetest::ReadObjectDefinitions(VAP_SIM_OBJECT_FOLDER);
    std::string modeOid;
    for (const pagetest::ObjectDefinition& definition : definitions)
        if (definition.name == "dot11ApMode") modeOid = pagetest::DeviceOid(definition.oid);
    ASSERT_FALSE(modeOid.empty());
    const DerivedCase cases[] = {
        {"the AP array is off in every mode but Access Point", "3", false},
        {"the AP array is off in every mode but Access Point", "1", true},
        {"a wireless client runs the mixed wireless mode of its band", "4", false},
        {"a wireless client runs the mixed wireless mode of its band", "2", true},
        {"Add writes the action add", "1", false},
        {"a rule nobody stated", "1", true},
    };
    for (const DerivedCase& c : cases) {
        pagetest::Visit visit;
        visit.beforePress.push_back({{modeOid, modeOid + "=integer:" + c.mode}});
        visit.sent.push_back({"Page", "Save", "group", "object", ".1", "0", SentKind::Derived, c.rule});
        visit.pressOfSent.push_back(0);
        const std::vector<std::string> faults = sweep::DerivedOutsideTheirConditions(visit, definitions);
        EXPECT_EQ(!faults.empty(), c.fault) << c.rule << " in mode " << c.mode;
    }
}

}  // namespace
