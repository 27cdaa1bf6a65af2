#pragma once
// The simulated device's object definitions (sim/objects/*.txt, see the
// README there), as tests that make device states of their own read them:
// each object's OID, syntax, access, the values its definition allows and
// its initial value, a table column with its rows.

#include <string>
#include <vector>

namespace pagetest {

struct ObjectDefinition {
    std::string name;
    std::string oid;      // without the rows of a column
    std::string syntax;   // integer, string, mac, ipaddress, ...
    bool writable = false;
    std::string allowed;  // "-", or values and ranges "a..b" (numbers, or a text's octet length)
    std::string initial;  // the initial value, as a fixture line writes it (texts quoted)
    long first = 0;       // the rows of a column; none for a scalar
    long last = -1;
    bool secret = false;  // a key, pass-phrase or password (a "secret" line marks it)

    bool IsColumn() const { return last >= first; }
    std::string Row(long row) const { return oid + "." + std::to_string(row); }
    std::string Rows(long from, long to) const {
        return oid + ".[" + std::to_string(from) + "-" + std::to_string(to) + "]";
    }
    long ColumnArc() const { return std::stol(oid.substr(oid.rfind('.') + 1)); }
};

// Every object definition of the *.txt files of the folder, in file order.
// The value lines that follow a definition in the data (a row's own initial
// value) are not part of it; a "secret" line marks the definition it names.
std::vector<ObjectDefinition> ReadObjectDefinitions(const std::string& folder);

}  // namespace pagetest
