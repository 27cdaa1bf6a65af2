// The simulator's object data: OID and value texts, object file lines, the
// checks a SET must pass, and the shipped object files themselves.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "sim/line_tokens.h"
#include "sim/object_file.h"
#include "sim/set_check.h"
#include "sim/value.h"
#include "tests/support/temp_folder.h"

namespace sim {
namespace {

TEST(simOid, ParsesDottedTextsAndTheDeviceRoot) {
    struct Case {
        const char* text;
        bool ok;
        const char* formatted;
    };
    // Each case gives a text, whether ParseOid accepts it, and the text FormatOid gives back. "E"
    // becomes the device root 1.3.6.1.4.1.32473.10.37.44, but only as a whole first arc, so "E4.2"
    // fails. A leading dot is dropped. An arc may reach 4294967295 but not one more. Empty arcs, a
    // trailing dot, an empty text and a letter arc all fail.
    const Case cases[] = {
        {"1.3.6.1.2.1.1.1.0", true, "1.3.6.1.2.1.1.1.0"},
        {".1.3.6", true, "1.3.6"},
        {"E.4.2.3.0", true, "1.3.6.1.4.1.32473.10.37.44.4.2.3.0"},
        {"E", true, "1.3.6.1.4.1.32473.10.37.44"},
        {"4294967295", true, "4294967295"},
        {"4294967296", false, ""},
        {"1..3", false, ""},
        {"1.3.", false, ""},
        {"", false, ""},
        {"E4.2", false, ""},
        {"1.x.3", false, ""},
    };
    for (const Case& c : cases) {
        Oid oid;
        EXPECT_EQ(c.ok, ParseOid(c.text, oid)) << c.text;
        // The formatted text is compared only for accepted cases, since a rejected text has no
        // expected form.
        if (c.ok) {
            EXPECT_EQ(c.formatted, FormatOid(oid)) << c.text;
        }
    }
}

TEST(simValue, ReadsAndWritesEachSyntax) {
    struct Case {
        Syntax syntax;
        const char* text;
        bool ok;
    };
    // Bounds are tried at their edges. Integer takes -2147483648 but not 2147483648, and TimeTicks
    // takes 4294967295 but not -1. IpAddress needs exactly four parts, each at most 255. Mac needs
    // exactly twelve hex digits. String takes any text, the empty one included.
    const Case cases[] = {
        {Syntax::Integer, "-2147483648", true}, {Syntax::Integer, "2147483648", false},
        {Syntax::Integer, "12a", false},        {Syntax::Integer, "", false},
        {Syntax::TimeTicks, "4294967295", true}, {Syntax::TimeTicks, "-1", false},
        {Syntax::IpAddress, "192.168.0.50", true}, {Syntax::IpAddress, "256.1.1.1", false},
        {Syntax::IpAddress, "1.2.3", false},    {Syntax::IpAddress, "1.2.3.4.5", false},
        {Syntax::Mac, "00907A1C2D3E", true},    {Syntax::Mac, "00907A1C2D3", false},
        {Syntax::Mac, "00907A1C2D3G", false},   {Syntax::String, "any text", true},
        {Syntax::String, "", true},             {Syntax::ObjectId, "1.3.6.1", true},
    };
    for (const Case& c : cases) {
        Value value;
        EXPECT_EQ(c.ok, ParseValue(c.syntax, c.text, value)) << SyntaxName(c.syntax) << " " << c.text;
        if (c.ok) {
            // Every accepted text must format back to exactly itself, so ParseValue and
            // FormatValue undo each other on these texts.
            EXPECT_EQ(c.text, FormatValue(value)) << "round trip of " << c.text;
        }
    }
}

TEST(simTokens, SplitsQuotedTextsAndQuotesThemBack) {
    std::vector<std::string> tokens;
    ASSERT_TRUE(SplitTokens("a  \"b c\" \"\" \"q\\\"\\\\\\x0a\" d # comment", tokens));
    EXPECT_THAT(tokens, ::testing::ElementsAre("a", "b c", "", "q\"\\\n", "d"));
    // An unclosed quote and an unknown escape such as \q both make SplitTokens fail.
    EXPECT_FALSE(SplitTokens("\"open", tokens));
    EXPECT_FALSE(SplitTokens("\"bad \\q\"", tokens));

    // For each text, including the empty one, a tab, a leading # and a quote with a backslash,
    // QuoteToken must give a line that splits back to exactly that one token.
    for (const std::string& text : {std::string("plain"), std::string("two words"), std::string(),
                                    std::string("tab\there"), std::string("#x"), std::string("\"\\")}) {
        ASSERT_TRUE(SplitTokens(QuoteToken(text), tokens)) << text;
        EXPECT_THAT(tokens, ::testing::ElementsAre(text)) << QuoteToken(text);
    }
}

// Feeds the lines one at a time through SplitTokens and LoadObjectLine into a fresh store and
// stops at the first line that fails either step. It returns whatever the store holds by then, so
// callers judge success by `error` rather than by a return value.
ObjectStore Load(const std::vector<std::string>& lines, std::string& error) {
    ObjectStore store;
    std::vector<std::string> tokens;
    for (const std::string& line : lines)
        if (!SplitTokens(line, tokens) || !LoadObjectLine(tokens, store, error)) break;
    return store;
}

TEST(simObjectFile, ExpandsTableRowsAndTakesRowValues) {
    std::string error;
    // The definition line has six tokens: name, OID, syntax, access, allowed values ("-" for none)
    // and initial value. Its [1-3] range expands to rows 1, 2 and 3. The two-token line sets the
    // value of row 2, which already exists.
    ObjectStore store = Load({"col E.3.1.3.2.1.4.[1-3] ipaddress rw - 0.0.0.0",
                              "E.3.1.3.2.1.4.2 10.0.0.2"},
                             error);
    ASSERT_EQ("", error);
    // Three entries: the value line adds no entry of its own.
    ASSERT_EQ(3u, store.Entries().size());
    Oid row2;
    ParseOid("E.3.1.3.2.1.4.2", row2);
    EXPECT_EQ("10.0.0.2", FormatValue(store.Find(row2)->value));
    // A value line replaces the initial value as well as the current one.
    EXPECT_EQ("10.0.0.2", FormatValue(store.Find(row2)->def.initial)) << "a fixture value is the initial one";
}

// A fixture takes cells away (one or a column's rows) and gives objects
// another type, which a write of that type may then change.
TEST(simObjectFile, RemovesObjectsAndGivesThemAnotherType) {
    std::string error;
    // The two definitions give five objects. Removing rows 2-3 and then row 4 leaves E.3.1.1 and
    // E.4.0, and retype then changes their syntax and value. [1-1] is a range of a single row.
    ObjectStore store = Load({"col E.3.1.[1-4] integer rw 0..9 5", "txt E.4.0 string rw 0..8 \"a\"",
                              "remove E.3.1.[2-3]", "remove E.3.1.4", "retype E.4.0 integer 77",
                              "retype E.3.1.[1-1] string \"five\""},
                             error);
    ASSERT_EQ("", error);
    std::vector<std::string> left;
    for (const auto& [oid, entry] : store.Entries())
        left.push_back(FormatOid(oid) + " " + SyntaxName(entry.def.syntax) + " " + FormatValue(entry.value));
    Oid first, text;
    ParseOid("E.3.1.1", first);
    ParseOid("E.4.0", text);
    // The vector comparison is ordered, so Entries() must list E.3.1.1 before E.4.0. Both expected
    // OIDs go through FormatOid so that they carry the expanded root.
    EXPECT_EQ(left, (std::vector<std::string>{FormatOid(first) + " string five", FormatOid(text) + " integer 77"}));
    // Retype leaves no allowed list behind, so the old 0..8 length bound no longer applies to the
    // integer.
    EXPECT_TRUE(store.Find(text)->def.allowed.empty()) << "any value of the new type is taken";
}

// A secret mark names the objects (one or a column's rows) that hold keys
// and passwords; the others stay plain.
TEST(simObjectFile, MarksSecrets) {
    std::string error;
    // The key column has rows 1-3, but only rows 1-2 are marked; E.4.0 is never marked, and E.5.0
    // is marked alone.
    ObjectStore store = Load({"key E.3.1.[1-3] string rw - \"\"", "name E.4.0 string rw - \"\"",
                              "pass E.5.0 string rw - \"\"", "secret E.3.1.[1-2]", "secret E.5.0"},
                             error);
    ASSERT_EQ("", error);
    std::vector<std::string> secrets;
    for (const auto& [oid, entry] : store.Entries())
        if (entry.def.secret) secrets.push_back(FormatOid(oid));
    // The expected OIDs are parsed and formatted as the store's are, and listed in the same order
    // that Entries() gives.
    std::vector<std::string> expected;
    for (const char* oid : {"E.3.1.1", "E.3.1.2", "E.5.0"}) {
        Oid parsed;
        ParseOid(oid, parsed);
        expected.push_back(FormatOid(parsed));
    }
    EXPECT_EQ(secrets, expected);
}

TEST(simObjectFile, RejectsBadLinesNamingTheProblem) {
    struct Case {
        std::vector<std::string> lines;
        const char* problem;
    };
    // In each case the last line is the one expected to fail, and the message must contain the
    // problem text. A range running backwards such as [3-1] is a bad OID. "1" is not a valid
    // ipaddress value. A remove, retype or secret whose range reaches a missing row fails with "no
    // such object".
    const Case cases[] = {
        {{"x E.1.0 integer rw 0..1"}, "expected 6 tokens"},
        {{"x E.1.0 float rw - 0"}, "bad syntax"},
        {{"x E.1.0 integer wo - 0"}, "bad access"},
        {{"x E.1.0 integer rw 2..1 0"}, "bad allowed"},
        {{"x E.1.0 integer rw - 1.5"}, "bad value"},
        {{"x E.1.[3-1] integer rw - 0"}, "bad OID"},
        {{"x E.1.0 integer rw - 0", "y E.1.0 integer rw - 0"}, "defined twice"},
        {{"E.9.0 1"}, "no such object"},
        {{"x E.1.0 ipaddress rw - 0.0.0.0", "E.1.0 1"}, "bad value"},
        {{"remove E.9.0"}, "no such object"},
        {{"x E.1.[1-2] integer rw - 0", "remove E.1.[2-3]"}, "no such object"},
        {{"x E.1.0 integer rw - 0", "retype E.1.0 float 1"}, "bad syntax"},
        {{"x E.1.0 integer rw - 0", "retype E.1.0 integer x"}, "bad value"},
        {{"retype E.9.0 integer 1"}, "no such object"},
        {{"secret E.9.0"}, "no such object"},
        {{"x E.1.[1-2] string rw - \"\"", "secret E.1.[2-3]"}, "no such object"},
    };
    for (const Case& c : cases) {
        std::string error;
        Load(c.lines, error);
        EXPECT_THAT(error, ::testing::HasSubstr(c.problem)) << c.lines.back();
    }
}

// Row ranges are bounded, and the error names the file's line.
TEST(simObjectFile, RefusesUnboundedRowRangesNamingTheLine) {
    struct Case {
        const char* line;
        const char* problem;
    };
    const Case cases[] = {
        {"x E.1.[0-9223372036854775807] integer rw - 0",
         ":2: row range [0-9223372036854775807] goes past the largest arc 4294967295"},
        {"x E.1.[4294967295-4294967296] integer rw - 0", "goes past the largest arc"},
        {"x E.1.[1-4097] integer rw - 0", ":2: row range [1-4097] gives more than 4096 rows"},
        {"x E.1.[0-4294967295] integer rw - 0", "gives more than 4096 rows"},
        {"x E.1.[0-99999999999999999999] integer rw - 0", ":2: bad OID"},
    };
    for (const Case& c : cases) {
        support::TempFolder folder;
        std::string path = folder.File("objects.txt");
        // The valid first line shows that lines are counted from 1, so the bad line is reported as
        // ":2:".
        std::ofstream(path) << "y E.2.0 integer rw - 0\n" << c.line << "\n";
        ObjectStore store;
        std::string error;
        EXPECT_FALSE(LoadObjectFile(path, store, error)) << c.line;
        EXPECT_THAT(error, ::testing::StartsWith(path + ":")) << c.line;
        EXPECT_THAT(error, ::testing::HasSubstr(c.problem)) << c.line;
    }
    std::string error;
    // Both limits themselves are accepted: exactly 4096 rows, and a one-row range at the largest
    // arc. 4096 + 1 gives 4097 entries.
    ObjectStore store = Load(
        {"x E.1.[1-4096] integer rw - 0", "y E.2.[4294967295-4294967295] integer rw - 0"}, error);
    EXPECT_EQ("", error);
    EXPECT_EQ(4097u, store.Entries().size());
}

TEST(simSetCheck, AnswersTheStatusOfTheFirstRuleBroken) {
    std::string error;
    // The allowed field takes several forms: a number range "0..1", ranges joined by a comma
    // "1..4,6..9", an exact length "6" for the mac, and a length range "0..4" for the text.
    ObjectStore store = Load({"ro E.1.0 integer ro 0..1 0", "en E.2.0 integer rw 1..4,6..9 6",
                              "mac E.3.0 mac rw 6 000000000000", "txt E.4.0 string rw 0..4 \"\"",
                              "ip E.5.0 ipaddress rw - 0.0.0.0"},
                             error);
    ASSERT_EQ("", error);
    // Find gives null for an OID not in the store, and that null is what CheckSet receives for
    // E.9.0.
    auto entry = [&](const char* text) {
        Oid oid;
        ParseOid(text, oid);
        return store.Find(oid);
    };
    auto number = [](long n) { return Value{Syntax::Integer, n, {}, {}}; };
    auto octets = [](Syntax syntax, const std::string& s) { return Value{syntax, 0, s, {}}; };
    struct Case {
        const char* oid;
        Value value;
        SetStatus expected;
    };
    // The cases fix the order of the checks. A missing object gives NoCreation first. A read-only
    // object gives NotWritable even for a value of the wrong type. The type is checked before
    // value or length. 5 falls in the gap of 1..4,6..9. The mac needs exactly 6 octets and the
    // text at most 4. A 5-octet IpAddress value gets WrongLength, while a 4-octet value of String
    // syntax gets WrongType.
    const Case cases[] = {
        {"E.9.0", number(1), SetStatus::NoCreation},
        {"E.1.0", number(1), SetStatus::NotWritable},
        {"E.1.0", octets(Syntax::String, "x"), SetStatus::NotWritable},
        {"E.2.0", octets(Syntax::String, "1"), SetStatus::WrongType},
        {"E.2.0", number(5), SetStatus::WrongValue},
        {"E.2.0", number(9), SetStatus::NoError},
        {"E.3.0", octets(Syntax::String, "12345"), SetStatus::WrongLength},
        {"E.3.0", octets(Syntax::String, "123456"), SetStatus::NoError},
        {"E.3.0", number(1), SetStatus::WrongType},
        {"E.4.0", octets(Syntax::String, "12345"), SetStatus::WrongLength},
        {"E.4.0", octets(Syntax::String, ""), SetStatus::NoError},
        {"E.5.0", octets(Syntax::IpAddress, "12345"), SetStatus::WrongLength},
        {"E.5.0", octets(Syntax::String, "1234"), SetStatus::WrongType},
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<int>(c.expected), static_cast<int>(CheckSet(entry(c.oid), c.value)))
            << c.oid << " " << FormatValue(c.value);
}

TEST(simObjectFile, ShippedObjectsLoadWithFixedTableRows) {
    ObjectStore store;
    std::string error;
    // VAP_SIM_OBJECT_FOLDER must be defined at build time as the folder that holds the shipped
    // object files.
    ASSERT_TRUE(LoadObjectFolder(std::string(VAP_SIM_OBJECT_FOLDER), store, error)) << error;
    auto has = [&](const std::string& text) {
        Oid oid;
        return ParseOid(text, oid) && store.Find(oid) != nullptr;
    };
    // Rows 1 to 8 must exist in both tables, and column 13 of the multi-SSID table must not.
    for (int row = 1; row <= 8; ++row) {
        std::string r = std::to_string(row);
        EXPECT_TRUE(has("E.3.1.3.2.1.2." + r)) << "static pool row " << r;
        EXPECT_TRUE(has("E.3.3.3.1.14.1." + r)) << "multi-SSID row " << r;
        EXPECT_FALSE(has("E.3.3.3.1.13.1." + r)) << "the multi-SSID table has no column 13";
    }
    EXPECT_FALSE(has("E.3.1.3.2.1.1.1")) << "index columns are not accessible";
    // The list mixes a full standard OID with OIDs under the device root.
    for (const char* scalar : {"1.3.6.1.2.1.1.1.0", "E.4.2.1.0", "E.4.2.3.0", "E.4.2.4.0", "E.4.3.2.5.0",
                               "E.5.1.1.0", "E.5.1.2.1.1.6.1", "E.2.1.3.3.1.1.1.28.1"})
        EXPECT_TRUE(has(scalar)) << scalar;
}

// The device the simulator starts as holds only values its own definitions
// allow (listed numbers, ranges, lengths), and a multicast rate its band's
// rate list offers: the pages show it as it is.
TEST(simObjectFile, ShippedObjectsStartWithValuesTheirDefinitionsAllow) {
    ObjectStore store;
    std::string error;
    ASSERT_TRUE(LoadObjectFolder(std::string(VAP_SIM_OBJECT_FOLDER), store, error)) << error;
    // Every loaded object's starting value is checked against its own definition through Allowed.
    for (const auto& [oid, entry] : store.Entries())
        EXPECT_TRUE(Allowed(entry.def, entry.value)) << entry.def.name << " " << FormatOid(oid) << " holds "
                                                     << FormatValue(entry.value);

    auto valueOf = [&](const std::string& text) {
        Oid oid;
        // An OID that is missing or does not parse reads as "<missing>", so the Contains check
        // below fails with a readable message instead of a crash.
        const ObjectStore::Entry* entry = ParseOid(text, oid) ? store.Find(oid) : nullptr;
        return entry != nullptr ? FormatValue(entry->value) : std::string("<missing>");
    };
    // Each pair names a band's multicast rate object and the object whose value lists that band's
    // rates as whitespace-separated tokens.
    const struct {
        const char* rate;
        const char* list;
    } rates[] = {{"E.2.1.3.3.1.1.1.44.1", "E.2.1.3.3.1.1.1.42.1"}, {"E.2.1.3.3.1.1.1.45.1", "E.2.1.3.3.1.1.1.43.1"}};
    for (const auto& band : rates) {
        std::vector<std::string> listed;
        SplitTokens(valueOf(band.list), listed);
        EXPECT_THAT(listed, ::testing::Contains(valueOf(band.rate))) << band.rate;
    }
}

}  // namespace
}  // namespace sim
