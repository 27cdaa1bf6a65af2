// Walks of tables whose columns hold different rows (an agent that leaves
// cells out): the walk goes forward only, lists every row once with the
// missing cells empty, ends, and never asks more than its bound allows.

#include <gtest/gtest.h>

#include "library/common/messages.h"
#include "library/snmp_binding/request.h"
#include "library/snmp_binding/walk_row.h"
#include "tests/library/snmp/snmp_session_env.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

#define ROOT "1.3.6.1.4.1.32473.10.37.44.99"
// COLUMNS(table) expands to one table's entries: the not-accessible index, integer a, text b,
// integer c, then the empty terminating entry. The five tables below share this layout and differ
// only in their table number under ROOT, so each item index is 0 index, 1 a, 2 b, 3 c.
#define COLUMNS(table)                                                                  \
    {ROOT "." table ".1.1", "index", VkSNMPSyntax::integer, VkSNMPAccess::notaccess},  \
        {ROOT "." table ".1.2", "a", VkSNMPSyntax::integer, VkSNMPAccess::readonly},   \
        {ROOT "." table ".1.3", "b", VkSNMPSyntax::displaystr, VkSNMPAccess::readonly}, \
        {ROOT "." table ".1.4", "c", VkSNMPSyntax::integer, VkSNMPAccess::readonly}, {}

const VkSNMPVarEntry kEqual[] = {COLUMNS("7")};
const VkSNMPVarEntry kSparseStart[] = {COLUMNS("8")};
const VkSNMPVarEntry kSparseMiddle[] = {COLUMNS("9")};
const VkSNMPVarEntry kSparseEnd[] = {COLUMNS("10")};
const VkSNMPVarEntry kOneColumnEmpty[] = {COLUMNS("11")};
// Table 12 has no c column; the test below expects the agent's b in row 1 and a in row 2 to be
// marked mistyped and read as no value.
const VkSNMPVarEntry kSwappedTypes[] = {
    {ROOT ".12.1.1", "index", VkSNMPSyntax::integer, VkSNMPAccess::notaccess},
    {ROOT ".12.1.2", "a", VkSNMPSyntax::integer, VkSNMPAccess::readonly},
    {ROOT ".12.1.3", "b", VkSNMPSyntax::displaystr, VkSNMPAccess::readonly},
    {}};

// A cell the agent left out: no value ("(NULL)" for a number, "" for a text).
const char* const N = "(NULL)";

// One table's expected walk: each row as snmptest::Values returns it, and for each row the item
// indices for which CellMissing is true.
struct Layout {
    const char* name;
    const VkSNMPVarEntry* rows;
    Rows expected;
    std::vector<std::vector<int>> missing;  // per row, the items without a cell
};

// In "sparse in the middle", row 7 lacks items 1 and 2, so its integer a reads N and its text b
// reads "". Both lists must have one entry per row, in walk order.
const Layout kLayouts[] = {
    {"equal columns", kEqual, {{"1", "10", "b", "30"}, {"2", "10", "b", "30"}, {"3", "10", "b", "30"}}, {{}, {}, {}}},
    {"sparse at the start",
     kSparseStart,
     {{"1", "10", "", "30"}, {"2", "10", "", "30"}, {"3", "10", "b", "30"}, {"4", "10", "b", "30"}},
     {{2}, {2}, {}, {}}},
    {"sparse in the middle (rows 1-6, 2-5, 3-8)",
     kSparseMiddle,
     {{"1", "10", "", N},
      {"2", "10", "b", N},
      {"3", "10", "b", "30"},
      {"4", "10", "b", "30"},
      {"5", "10", "b", "30"},
      {"6", "10", "", "30"},
      {"7", N, "", "30"},
      {"8", N, "", "30"}},
     {{2, 3}, {3}, {}, {}, {}, {2}, {1, 2}, {1, 2}}},
    {"sparse at the end",
     kSparseEnd,
     {{"1", "10", "b", "30"}, {"2", "10", "b", "30"}, {"3", "10", "", "30"}, {"4", "10", "", "30"}},
     {{}, {}, {2}, {2}}},
    {"one column empty",
     kOneColumnEmpty,
     {{"1", "10", "", "30"}, {"2", "10", "", "30"}, {"3", "10", "", "30"}},
     {{2}, {2}, {2}}},
};

// Each test starts one agent; reported_ collects every error any request made by NewRequest
// reports.
class SparseWalk : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(agent_.Started()); }

    // The lambda captures this, so a request must not outlive the fixture. The list kind is
    // MVT_UMV with one key item, the index column.
    std::unique_ptr<VkSNMPRequest> NewRequest(const VkSNMPVarEntry* rows) {
        auto request = std::make_unique<VkSNMPRequest>();
        snmptest::AllModes()[1].ApplyTo(*request, agent_.Sim());
        request->vars = VkSNMPVarList(rows, MVT_UMV, 1);
        request->onError = [this](const VkSNMPError& error) { reported_.push_back(error); };
        return request;
    }

    // Counts GETNEXT lines logged since the last clearlog; rfind with position 0 is a prefix test.
    int GetNextCount() {
        int count = 0;
        for (const std::string& line : agent_.Sim().Control("log").lines) count += line.rfind("GETNEXT ", 0) == 0;
        return count;
    }

    std::vector<int> MissingItems(const VkSNMPRequest& request) {
        std::vector<int> items;
        for (int i = 0; i < request.vars.Count(); ++i)
            if (request.CellMissing(i)) items.push_back(i);
        return items;
    }

    snmptest::TestAgent agent_;
    std::vector<VkSNMPError> reported_;
};

TEST_F(SparseWalk, ListsEveryRowOnceWithTheMissingCellsEmptyAndEnds) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        // One GETNEXT per row plus the one whose answers are all past the table; for example,
        // equal columns has 3 rows and takes 4 steps.
        const int steps = static_cast<int>(layout.expected.size()) + 1;  // a row each, then the end

        agent_.Sim().Control("clearlog");
        auto request = NewRequest(layout.rows);
        bool ok = false;
        Rows rows;
        std::vector<std::vector<int>> missing;
        // GetSync(ok, true) starts the walk and GetSync(ok, false) takes the next row; false means
        // the walk ended or failed. The 50-row cap stops the loop if a walk never ends.
        for (bool row = request->GetSync(ok, true); row && rows.size() < 50; row = request->GetSync(ok, false)) {
            rows.push_back(snmptest::Values(request->vars));
            missing.push_back(MissingItems(*request));
        }
        EXPECT_TRUE(ok);
        EXPECT_EQ(rows, layout.expected);
        EXPECT_EQ(missing, layout.missing);
        EXPECT_EQ(GetNextCount(), steps);

        agent_.Sim().Control("clearlog");
        auto later = NewRequest(layout.rows);
        snmptest::AsyncWalk walk;
        // The asynchronous walk must give the same rows and the same number of GETNEXTs as the
        // synchronous one.
        snmptest::StartAsyncWalk(*later, walk);
        ASSERT_TRUE(snmptest::RunUntil([&] { return walk.done; }));
        EXPECT_EQ(walk.rows, layout.expected);
        EXPECT_EQ(walk.finalCode, 0);
        EXPECT_EQ(GetNextCount(), steps);
    }
    // gtest builds the message only on failure, so front() is read only when reported_ holds an
    // error.
    EXPECT_TRUE(reported_.empty()) << reported_.front().text;
}

TEST_F(SparseWalk, AWalkPastItsBoundFailsWithAMessageAfterExactlyThatManySteps) {
    auto request = NewRequest(kSparseMiddle);
    // kSparseMiddle has 8 rows; with a bound of 3, two rows come back, and the third step fails
    // instead of giving a third row.
    request->maxWalkSteps = 3;
    agent_.Sim().Control("clearlog");
    bool ok = true;
    int rows = 0;
    for (bool row = request->GetSync(ok, true); row && rows < 50; row = request->GetSync(ok, false)) ++rows;
    EXPECT_FALSE(ok);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(GetNextCount(), 3);
    ASSERT_EQ(reported_.size(), 1u);
    EXPECT_EQ(reported_[0].code, VK_ERR_WALK_UNENDING);
    // The step count in the text is maxWalkSteps.
    EXPECT_EQ(reported_[0].text, "The device's table did not end: the walk stopped after 3 steps.");

    auto later = NewRequest(kSparseMiddle);
    later->maxWalkSteps = 3;
    agent_.Sim().Control("clearlog");
    snmptest::AsyncWalk walk;
    snmptest::StartAsyncWalk(*later, walk);
    ASSERT_TRUE(snmptest::RunUntil([&] { return walk.done; }));
    EXPECT_EQ(walk.rows.size(), 2u);
    EXPECT_EQ(walk.finalCode, VK_ERR_WALK_UNENDING);
    EXPECT_EQ(GetNextCount(), 3);
}

TEST_F(SparseWalk, AValueOfAnotherTypeIsMarkedAndReadsAsNoValue) {
    auto request = NewRequest(kSwappedTypes);
    bool ok = false;
    Rows rows;
    std::vector<std::vector<int>> mistyped;
    for (bool row = request->GetSync(ok, true); row && rows.size() < 50; row = request->GetSync(ok, false)) {
        rows.push_back(snmptest::Values(request->vars));
        mistyped.emplace_back();
        for (int i = 0; i < request->vars.Count(); ++i)
            if (request->Mistyped(i)) mistyped.back().push_back(i);
    }
    // Row 1's b and row 2's a are marked mistyped; the text reads "" and the integer reads N, as a
    // missing cell would.
    EXPECT_EQ(rows, (Rows{{"1", "10", ""}, {"2", N, "b"}}));
    EXPECT_EQ(mistyped, (std::vector<std::vector<int>>{{2}, {1}}));
}

// The row a step takes, for answers no well-behaved agent gives too: a
// column that goes back or stands still has ended.
TEST(WalkRow, TakesTheLeastIndexAfterTheLastRowAndEndsColumnsThatDoNotMoveForward) {
    // cells holds each column's next index and whether it has ended; lastRow is the row before;
    // ended is the expected set of flags after the call.
    struct Case {
        const char* name;
        std::vector<VkWalkCell> cells;
        std::string lastRow;
        std::string row;
        std::vector<bool> ended;
    };
    // In "numbers, not texts", "9" comes before "10" because indexes compare as numbers. In "index
    // of two parts", 1.7 comes before 1.10 because they compare part by part. In "a column going
    // back ends", index 1 is not after 2, so that column ends and the row is 3.
    const Case cases[] = {
        {"first row", {{false, "2"}, {false, "1"}}, "", "1", {false, false}},
        {"numbers, not texts", {{false, "10"}, {false, "9"}}, "8", "9", {false, false}},
        {"a column going back ends", {{false, "3"}, {false, "1"}}, "2", "3", {false, true}},
        {"a column standing still ends", {{false, "2"}, {false, "3"}}, "2", "3", {true, false}},
        {"an ended column stays ended", {{true, ""}, {false, "4"}}, "3", "4", {true, false}},
        {"every column ended", {{false, "1"}, {true, ""}}, "1", "", {true, true}},
        {"index of two parts", {{false, "1.7"}, {false, "1.10"}}, "1.2", "1.7", {false, false}},
        {"a shorter index first", {{false, "1.1"}, {false, "1"}}, "", "1", {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy is needed because WalkRowOf sets the ended flags in the cells it is given, and
        // the test reads those flags back.
        std::vector<VkWalkCell> cells = c.cells;
        EXPECT_EQ(WalkRowOf(cells, c.lastRow), c.row);
        std::vector<bool> ended;
        for (const VkWalkCell& cell : cells) ended.push_back(cell.ended);
        EXPECT_EQ(ended, c.ended);
    }
}

}  // namespace
