#pragma once
// What a page may never say against a device whose answers the module does
// not understand: the device's name of an object where the page should name
// a field by its label, a secret's value (hostile_fixtures.h marks each), or
// the library's "(NULL)" / "(NOTDONE)" placeholders.

#include <set>
#include <string>
#include <vector>

#include "tests/pages/page_visit.h"

namespace hostile {

// The object names of the device's MIB, as read from the simulator's object
// folder.
std::set<std::string> MibNames(const std::string& objectFolder);
// What is wrong with one text a page showed.
std::vector<std::string> TextFaults(const std::string& text, const std::set<std::string>& mibNames);
// What is wrong with every text of a visit: its load status, its status
// after each press and its boxes.
std::vector<std::string> VisitTextFaults(const pagetest::Visit& visit, const std::set<std::string>& mibNames);

}  // namespace hostile
