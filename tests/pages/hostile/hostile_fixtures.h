#pragma once
// Object data a device may answer with that the module's tables do not
// expect, made from the simulator's own object data: every number outside
// the option lists, switches neither on nor off, numbers and texts of the
// other type, a table's cells left out, columns that hold different rows,
// texts longer than any edit takes, texts holding a zero byte. Where texts
// are over-long or hold a zero byte, every secret (key, pass phrase,
// password) holds such a text beginning with kSecretMark. Each is a fixture
// file's lines (sim/objects/README).

#include <ostream>
#include <string>
#include <vector>

namespace hostile {

// How the secrets of a fixture begin: no text of a page may hold it.
extern const char* const kSecretMark;

struct Fixture {
    std::string name;
    std::string lines;
    bool numbersOutsideLists = false;  // every number is one no option list or switch has
};

// How test output names a fixture.
inline void PrintTo(const Fixture& fixture, std::ostream* out) { *out << fixture.name; }

// Every hostile fixture, made from the *.txt files of the object folder.
std::vector<Fixture> MakeFixtures(const std::string& objectFolder);

}  // namespace hostile
