#include "tests/pages/hostile/hostile_fixtures.h"

#include <functional>

#include "tests/pages/object_definitions.h"

namespace hostile {

const char* const kSecretMark = "Qz9sEcR";

namespace {

using Definition = pagetest::ObjectDefinition;

// A value line for every object (every row of a column) of the syntax.
std::string ValueLines(const std::vector<Definition>& definitions, const std::string& syntax,
                       const std::string& value) {
    std::string lines;
    for (const Definition& d : definitions) {
        if (d.syntax != syntax) continue;
        if (!d.IsColumn()) lines += d.oid + " " + value + "\n";
        for (long row = d.first; row <= d.last; ++row) lines += d.Row(row) + " " + value + "\n";
    }
    return lines;
}

std::string RetypeLines(const std::vector<Definition>& definitions, const std::string& syntax,
                        const std::string& newSyntax, const std::string& value) {
    std::string lines;
    for (const Definition& d : definitions) {
        if (d.syntax != syntax) continue;
        lines += "retype " + (d.IsColumn() ? d.Rows(d.first, d.last) : d.oid) + " " + newSyntax + " " + value + "\n";
    }
    return lines;
}

// Gives every secret object (every row of a column) the value: a secret the
// page cannot show as it is, which texts may name but never show.
std::string SecretLines(const std::vector<Definition>& definitions, const std::string& value) {
    std::string lines;
    for (const Definition& d : definitions) {
        if (!d.secret) continue;
        if (!d.IsColumn()) lines += d.oid + " " + value + "\n";
        for (long row = d.first; row <= d.last; ++row) lines += d.Row(row) + " " + value + "\n";
    }
    return lines;
}

// Removes rows of every column of more than one row: `pick` gives the rows
// (first, last) a column loses, or first > last for none.
std::string RemovalLines(const std::vector<Definition>& definitions,
                         const std::function<std::pair<long, long>(const Definition&)>& pick) {
    std::string lines;
    for (const Definition& d : definitions) {
        if (!d.IsColumn() || d.last == d.first) continue;
        const std::pair<long, long> rows = pick(d);
        if (rows.first <= rows.second) lines += "remove " + d.Rows(rows.first, rows.second) + "\n";
    }
    return lines;
}

}  // namespace

std::vector<Fixture> MakeFixtures(const std::string& objectFolder) {
    const std::vector<Definition> all = pagetest::ReadObjectDefinitions(objectFolder);
    const auto firstRow = [](const Definition& d) { return std::make_pair(d.first, d.first); };
    // Columns of one table hold different rows: one lacks its first row,
    // the next its last, the third none.
    const auto sparse = [](const Definition& d) {
        switch (d.ColumnArc() % 3) {
        case 0: return std::make_pair(d.first, d.first);
        case 1: return std::make_pair(d.last, d.last);
        default: return std::make_pair(1L, 0L);
        }
    };
    return {
        {"numbers outside every option list", ValueLines(all, "integer", "99"), true},
        {"negative numbers", ValueLines(all, "integer", "-1"), true},
        {"switches neither on nor off", ValueLines(all, "integer", "2147483647"), true},
        {"texts where numbers belong", RetypeLines(all, "integer", "string", "\"1\"")},
        {"numbers where texts belong", RetypeLines(all, "string", "integer", "1")},
        {"texts where addresses belong", RetypeLines(all, "ipaddress", "string", "\"1\"")},
        {"cells left out", RemovalLines(all, firstRow)},
        {"sparse tables", RemovalLines(all, sparse)},
        {"over-long texts", ValueLines(all, "string", "\"" + std::string(120, 'x') + "\"") +
                                SecretLines(all, "\"" + std::string(kSecretMark) + std::string(120, 'y') + "\"")},
        {"zero bytes in texts", ValueLines(all, "string", "\"a\\x00b\"") +
                                    SecretLines(all, "\"" + std::string(kSecretMark) + "\\x00s\"")},
    };
}

}  // namespace hostile
