// How the sweeps judge a press, on device states and journals made by hand:
// a Delete must take out the row chosen (wherever the device moves the rest),
// a derived value must come where its rule's condition held, and a press
// that wrote must send what it typed.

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

struct TypedCase {
    const char* what;
    std::vector<std::pair<size_t, std::string>> sent;  // the press, the value sent
    bool wrote;  // the typed press sent a SET
    bool fault;
};

TEST(SweepJudgement, ATypedPressSendsWhatItTyped) {
    pagetest::PageStop stop{"Page", {{"Btn_Apply"}, {"Btn_Add"}}};
    stop.presses[1].typed = {"sweptnew", "00:90:7a:00:00:77", "Video(VI)"};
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

}  // namespace
