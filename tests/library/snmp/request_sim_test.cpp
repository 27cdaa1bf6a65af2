// VkSNMPRequest against the simulated access point, over SNMPv1, SNMPv2c and
// SNMPv3 (MD5+DES authPriv, SHA authNoPriv, noAuthNoPriv).

#include <gtest/gtest.h>

#include <sstream>

#include "library/common/messages.h"
#include "library/snmp/oid.h"
#include "library/snmp_binding/request.h"
#include "platform/os/exception.h"
#include "tests/library/snmp/snmp_session_env.h"
#include "tests/support/snmp_tools.h"

namespace {

using snmptest::AccessMode;
using Rows = std::vector<std::vector<std::string>>;

#define ROOT "1.3.6.1.4.1.32473.10.37.44.99"

// Three scalars that the tests reach by index: 0 is a writable integer, 1 a writable text (often
// set invalid to leave it out), 2 a read-only integer; the empty entry ends the list.
const VkSNMPVarEntry kScalars[] = {
    {ROOT ".1.1", "tScalarInt", VkSNMPSyntax::integer, VkSNMPAccess::readwrite},
    {ROOT ".1.2", "tScalarText", VkSNMPSyntax::displaystr, VkSNMPAccess::readwrite},
    {ROOT ".1.3", "tScalarRo", VkSNMPSyntax::integer, VkSNMPAccess::readonly},
    {}};
// Read as one single-value row (MVT_SV), which the agent answers with "5" and "inst".
const VkSNMPVarEntry kInstance[] = {
    {ROOT ".2.1.1", "tInstInt", VkSNMPSyntax::integer, VkSNMPAccess::readwrite},
    {ROOT ".2.2.1", "tInstText", VkSNMPSyntax::displaystr, VkSNMPAccess::readwrite},
    {}};
// The index column is not-accessible and, with keyCount 1, becomes the first column of each walked
// row; the agent has no rows here, so the walk expects none.
const VkSNMPVarEntry kNoRows[] = {
    {ROOT ".3.1.1", "index", VkSNMPSyntax::integer, VkSNMPAccess::notaccess},
    {ROOT ".3.1.2", "number", VkSNMPSyntax::integer, VkSNMPAccess::readonly},
    {ROOT ".3.1.3", "text", VkSNMPSyntax::displaystr, VkSNMPAccess::readonly},
    {}};
const VkSNMPVarEntry kOneRow[] = {
    {ROOT ".4.1.1", "index", VkSNMPSyntax::integer, VkSNMPAccess::notaccess},
    {ROOT ".4.1.2", "tOneInt", VkSNMPSyntax::integer, VkSNMPAccess::readwrite},
    {ROOT ".4.1.3", "tOneText", VkSNMPSyntax::displaystr, VkSNMPAccess::readwrite},
    {}};
// Row instances 1 and 2; the write test changes row 2 and checks that row 1 still reads "21".
const VkSNMPVarEntry kTwoRows[] = {
    {ROOT ".5.1.1", "index", VkSNMPSyntax::integer, VkSNMPAccess::notaccess},
    {ROOT ".5.1.2", "tTwoInt", VkSNMPSyntax::integer, VkSNMPAccess::readwrite},
    {ROOT ".5.1.3", "tTwoText", VkSNMPSyntax::displaystr, VkSNMPAccess::readwrite},
    {}};
// Two not-accessible index columns (keyCount 2), so each walked row has four values: both indexes,
// then the two columns.
const VkSNMPVarEntry kTwoKeys[] = {
    {ROOT ".6.1.1", "first", VkSNMPSyntax::integer, VkSNMPAccess::notaccess},
    {ROOT ".6.1.2", "second", VkSNMPSyntax::integer, VkSNMPAccess::notaccess},
    {ROOT ".6.1.3", "tPairA", VkSNMPSyntax::integer, VkSNMPAccess::readonly},
    {ROOT ".6.1.4", "tPairB", VkSNMPSyntax::displaystr, VkSNMPAccess::readonly},
    {}};
// The last column of the agent's view (the view-tree family types of its
// access control), so that a walk of it runs into the end of the view.
#define LAST_COLUMN "1.3.6.1.6.3.16.1.5.2.1.6"
// Walked with keyCount 0; its expected rows come from snmpwalk, not from a fixed list.
const VkSNMPVarEntry kEndOfView[] = {
    {LAST_COLUMN, "vacmViewTreeFamilyType", VkSNMPSyntax::integer, VkSNMPAccess::readonly},
    {}};

// Runs every TEST_P once per mode from snmptest::AllModes(); GetParam() decides version and
// security, and IsV1() switches to the SNMPv1 expectations.
class RequestOverVersions : public ::testing::TestWithParam<AccessMode> {
protected:
    // A test that went on without the agent would fail on timeouts instead of on this clear cause.
    void SetUp() override { ASSERT_TRUE(agent_.Started()); }

    // Each request gets the current mode's settings, the given list and an onError hook that files
    // every report in reported_, which the tests expect to stay empty unless a failure is meant.
    std::unique_ptr<VkSNMPRequest> NewRequest(const VkSNMPVarEntry* rows, VkSNMPVarListKind kind,
                                              int keyCount) {
        auto request = std::make_unique<VkSNMPRequest>();
        GetParam().ApplyTo(*request, agent_.Sim());
        request->vars = VkSNMPVarList(rows, kind, keyCount);
        request->onError = [this](const VkSNMPError& error) { reported_.push_back(error); };
        return request;
    }

    // Version 0 is SNMPv1.
    bool IsV1() const { return GetParam().version == 0; }

    // The bindings of the last GET the agent received.
    std::string LastGet() {
        // Scans the simulator's log newest first and returns the first line starting "GET "; an
        // empty string if the agent logged no GET.
        support::ControlReply log = agent_.Sim().Control("log");
        for (auto line = log.lines.rbegin(); line != log.lines.rend(); ++line)
            if (line->rfind("GET ", 0) == 0) return *line;
        return std::string();
    }

    // The rows net-snmp's snmpwalk reads from the last column of the view.
    Rows LastColumnByTheTools() {
        // snmpwalk over v2c with community "rdcomm"; -Oqv prints only values, one per line, so
        // each non-empty line that is not the "No more variables" note becomes a one-column row.
        support::ToolResult walk = support::RunSnmp("snmpwalk", {"-v2c", "-c", "rdcomm"},
                                                    agent_.Sim().Address(), {"-Oqv", LAST_COLUMN});
        EXPECT_EQ(walk.exitCode, 0) << walk.output;
        Rows rows;
        std::istringstream lines(walk.output);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && line.rfind("No more variables", 0) != 0) rows.push_back({line});
        // An empty result would let the end-of-view case pass without checking anything.
        EXPECT_FALSE(rows.empty());
        return rows;
    }

    snmptest::TestAgent agent_;
    std::vector<VkSNMPError> reported_;
};

TEST_P(RequestOverVersions, ReadsScalarsAndInstances) {
    auto scalars = NewRequest(kScalars, SVT_SV, 0);
    // Marking item 1 invalid leaves it out of the GET: the log shows no .1.2.0 and its value stays
    // "".
    scalars->vars.Item(1)->access = VkSNMPAccess::invalid;
    bool ok = false;
    // The expected outcome of a good read is a false return with ok set true.
    EXPECT_FALSE(scalars->GetSync(ok, true));
    EXPECT_TRUE(ok);
    EXPECT_EQ(snmptest::Values(scalars->vars), (std::vector<std::string>{"7", "", "42"}));
    std::string get = LastGet();
    // Scalars are requested at instance .0, so ".1.1" is sent as ".1.1.0".
    EXPECT_NE(get.find(ROOT ".1.1.0"), std::string::npos) << get;
    EXPECT_EQ(get.find(ROOT ".1.2.0"), std::string::npos) << get;
    EXPECT_NE(get.find(ROOT ".1.3.0"), std::string::npos) << get;

    auto instance = NewRequest(kInstance, MVT_SV, 0);
    EXPECT_FALSE(instance->GetSync(ok, true));
    EXPECT_TRUE(ok);
    EXPECT_EQ(snmptest::Values(instance->vars), (std::vector<std::string>{"5", "inst"}));

    auto later = NewRequest(kInstance, MVT_SV, 0);
    VkSNMPError result;
    int calls = 0;
    // The second argument, &calls, comes back as userData; calls also tells RunUntil that the
    // reply arrived.
    later->GetAsync([&](void* userData, VkSNMPError* error, VkSNMPVarList*) {
        EXPECT_EQ(userData, &calls);
        result = *error;
        ++calls;
    }, &calls, true);
    ASSERT_TRUE(snmptest::RunUntil([&] { return calls > 0; }));
    EXPECT_EQ(result.code, 0) << result.text;
    // endOfTable is set even for this single-value read.
    EXPECT_TRUE(result.endOfTable);
    EXPECT_EQ(result.agentAddress, "127.0.0.1");
    EXPECT_EQ(result.agentPort, agent_.Sim().Port());
    EXPECT_EQ(snmptest::Values(later->vars), (std::vector<std::string>{"5", "inst"}));
    EXPECT_TRUE(reported_.empty());
}

// expected lists each row's index values first, then its columns, all as text.
struct WalkCase {
    const char* name;
    const VkSNMPVarEntry* rows;
    int keyCount;
    Rows expected;
};

TEST_P(RequestOverVersions, WalksTablesSynchronouslyAndAsynchronously) {
    // LastColumnByTheTools() runs while the array is built, so snmpwalk reads the view before this
    // test walks it.
    const WalkCase cases[] = {
        {"no rows", kNoRows, 1, {}},
        {"one row", kOneRow, 1, {{"5", "11", "five"}}},
        {"two rows", kTwoRows, 1, {{"1", "21", "two"}, {"2", "22", "deux"}}},
        {"two index columns", kTwoKeys, 2, {{"1", "7", "17", "a"}, {"2", "9", "29", "b"}}},
        {"end of the agent's view", kEndOfView, 0, LastColumnByTheTools()},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An SNMPv1 agent ends a walk past its view with noSuchName: the walk
        // stops quietly with ok false.
        bool quietV1End = IsV1() && c.rows == kEndOfView;
        auto request = NewRequest(c.rows, MVT_UMV, c.keyCount);
        bool ok = false;
        // WalkSync returns the rows and sets ok; for SNMPv1 at the end of the view ok stays false
        // although the rows still match.
        EXPECT_EQ(snmptest::WalkSync(*request, ok), c.expected);
        EXPECT_EQ(ok, !quietV1End);
        if (!quietV1End) {
            // After a completed walk every non-index item holds "(NOTDONE)"; the loop starts at
            // keyCount so index columns are not checked.
            for (int i = c.keyCount; i < request->vars.Count(); ++i)
                EXPECT_EQ(request->vars.Item(i)->value, "(NOTDONE)");
        }

        auto later = NewRequest(c.rows, MVT_UMV, c.keyCount);
        snmptest::AsyncWalk walk;
        snmptest::StartAsyncWalk(*later, walk);
        ASSERT_TRUE(snmptest::RunUntil([&] { return walk.done; }));
        EXPECT_EQ(walk.rows, c.expected);
        // The asynchronous walk ends with code 0 in every mode, including the SNMPv1 end of view
        // where the synchronous ok is false.
        EXPECT_EQ(walk.finalCode, 0);
    }
    // gtest builds the message only when the expectation fails, so front() is read only when
    // reported_ has entries.
    EXPECT_TRUE(reported_.empty()) << reported_.front().text;
}

TEST_P(RequestOverVersions, WritesRowsAndNull) {
    auto row = NewRequest(kTwoRows, MVT_UMV, 1);
    // With keyCount 1, item 0 is the row index: "2" sends the columns to instance .2, e.g.
    // .5.1.2.2 = 222.
    row->vars.Item(0)->value = "2";
    row->vars.Item(1)->value = "222";
    row->vars.Item(2)->value = "zwei";
    bool ok = false;
    EXPECT_FALSE(row->SetSync(ok, false, "", nullptr));
    EXPECT_TRUE(ok);
    EXPECT_EQ(agent_.Value(ROOT ".5.1.2.2"), "222");
    // Text values are matched with find, since the agent's rendering of a string may carry more
    // than the bare text.
    EXPECT_NE(agent_.Value(ROOT ".5.1.3.2").find("zwei"), std::string::npos);
    EXPECT_EQ(agent_.Value(ROOT ".5.1.2.1"), "21");

    auto scalar = NewRequest(kScalars, SVT_SV, 0);
    scalar->vars.Item(0)->value = "55";
    scalar->vars.Item(1)->access = VkSNMPAccess::invalid;
    scalar->vars.Item(2)->access = VkSNMPAccess::invalid;
    // 1 stands for "no reply yet"; only item 0 is valid, so the SET carries .1.1.0 = 55 alone.
    int code = 1;
    scalar->SetAsync([&](void*, VkSNMPError* result, VkSNMPVarList*) { code = result->code; }, nullptr,
                     false, "", nullptr);
    ASSERT_TRUE(snmptest::RunUntil([&] { return code != 1; }));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(agent_.Value(ROOT ".1.1.0"), "55");

    // A selection writes only the items it names, with the values given in
    // its order; the list is left as it was.
    auto selected = NewRequest(kScalars, SVT_SV, 0);
    selected->vars.Item(0)->value = "66";
    selected->vars.Item(1)->value = "kept";
    const std::vector<std::string> values = {"chosen"};
    // "1" names item 1 and values supplies its value, so .1.2.0 gets "chosen" while item 0's "66"
    // is not sent: the agent still holds 55.
    EXPECT_FALSE(selected->SetSync(ok, false, "1", &values));
    EXPECT_TRUE(ok);
    EXPECT_NE(agent_.Value(ROOT ".1.2.0").find("chosen"), std::string::npos);
    EXPECT_EQ(agent_.Value(ROOT ".1.1.0"), "55");
    EXPECT_EQ(snmptest::Values(selected->vars), (std::vector<std::string>{"66", "kept", ""}));
    // Access is checked too, so the selection must not leave other items marked invalid.
    EXPECT_EQ(selected->vars.Item(0)->access, VkSNMPAccess::readwrite);
    // The asynchronous write leaves the list as it was too, at once.
    const std::vector<std::string> later = {"chosen later"};
    code = 1;
    selected->SetAsync([&](void*, VkSNMPError* result, VkSNMPVarList*) { code = result->code; }, nullptr, false,
                       "1", &later);
    // Checked right after the call, before any reply can have run.
    EXPECT_EQ(snmptest::Values(selected->vars), (std::vector<std::string>{"66", "kept", ""}));
    EXPECT_EQ(selected->vars.Item(0)->access, VkSNMPAccess::readwrite);
    ASSERT_TRUE(snmptest::RunUntil([&] { return code != 1; }));
    EXPECT_EQ(code, 0);
    EXPECT_NE(agent_.Value(ROOT ".1.2.0").find("chosen later"), std::string::npos);
    EXPECT_EQ(snmptest::Values(selected->vars), (std::vector<std::string>{"66", "kept", ""}));
    EXPECT_TRUE(reported_.empty());
}

// A walked table's list without index columns has no row index to write
// at: its columns are written at instance 0.
TEST(RequestPdu, ATableListWithoutIndexColumnsWritesAtInstanceZero) {
    VkSNMPRequest request;
    // keyCount 0 with items 0 and 2 invalid leaves item 1 as the only binding.
    request.vars = VkSNMPVarList(kTwoRows, MVT_UMV, 0);
    request.vars.Item(0)->access = VkSNMPAccess::invalid;
    request.vars.Item(2)->access = VkSNMPAccess::invalid;
    request.vars.Item(1)->value = "5";
    // BuildPdu only builds the bindings, so this test needs no agent and no mode.
    const std::vector<VkSNMPVarBind> pdu = request.BuildPdu(VkSNMPRequest::PduPurpose::write);
    ASSERT_EQ(pdu.size(), 1u);
    EXPECT_EQ(OidToText(pdu[0].oid), ROOT ".5.1.2.0");
}

struct RefusedSet {
    const char* name;
    VkSNMPVarEntry entry;
    const char* value;
    // The v1 codes differ because SNMPv1 has fewer error statuses for the agent to answer with.
    int v2Code;  // SNMPv2c and SNMPv3
    int v1Code;
};

TEST_P(RequestOverVersions, RefusedWritesReportTheMappedCode) {
    // "read-only object" lists a read-only OID as readwrite and "wrong type" lists an integer OID
    // as displaystr, so the library sends the SET and the agent refuses it.
    const RefusedSet cases[] = {
        {"(NULL)", {ROOT ".1.1", "n", VkSNMPSyntax::integer, VkSNMPAccess::readwrite}, "(NULL)", -107, -103},
        {"read-only object", {ROOT ".1.3", "r", VkSNMPSyntax::integer, VkSNMPAccess::readwrite}, "1", -117, -102},
        {"wrong type", {ROOT ".1.1", "t", VkSNMPSyntax::displaystr, VkSNMPAccess::readwrite}, "abc", -107, -103},
        {"wrong value", {ROOT ".1.1", "v", VkSNMPSyntax::integer, VkSNMPAccess::readwrite}, "300", -110, -103},
    };
    for (const RefusedSet& c : cases) {
        SCOPED_TRACE(c.name);
        // A one-entry list plus the terminating empty entry, built per case.
        const VkSNMPVarEntry rows[] = {c.entry, {}};
        auto request = NewRequest(rows, SVT_SV, 0);
        request->vars.Item(0)->value = c.value;
        // Cleared per case so that exactly one report is counted for each refused write.
        reported_.clear();
        bool ok = true;
        EXPECT_FALSE(request->SetSync(ok, false, "", nullptr));
        EXPECT_FALSE(ok);
        int expected = IsV1() ? c.v1Code : c.v2Code;
        ASSERT_EQ(reported_.size(), 1u);
        EXPECT_EQ(reported_[0].code, expected);
        // The report's text is the message text for its own code.
        EXPECT_EQ(reported_[0].text, MessageText(expected));
        EXPECT_EQ(reported_[0].errorCount, 1);
        EXPECT_EQ(request->ErrorCount(), 1);
        EXPECT_EQ(request->vars.Item(0)->value, c.value);  // the list is restored
    }
    // No refused case changed the scalar on the agent.
    EXPECT_EQ(agent_.Value(ROOT ".1.1.0"), "7");
}

// Each instantiation is named after its mode, so failures show which version or security level
// broke.
INSTANTIATE_TEST_SUITE_P(Versions, RequestOverVersions, ::testing::ValuesIn(snmptest::AllModes()),
                         [](const ::testing::TestParamInfo<AccessMode>& info) { return info.param.name; });

}  // namespace
