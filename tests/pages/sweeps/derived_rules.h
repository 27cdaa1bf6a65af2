#pragma once
// The conditions of the rules by which pages' actions derive values, as
// the device's state tells them: a value the write road sent as derived
// is the rule's only where its condition held when the press began (the
// AP array written off only in a mode other than Access Point). A rule
// that holds wherever its action declares it (an Add writes the action
// add) has no condition; a rule this table does not know is a fault, so
// that every new rule gets its condition stated here.

#include <string>
#include <vector>

#include "tests/pages/object_definitions.h"
#include "tests/pages/page_visit.h"

namespace sweep {

// Every derived value of the visit whose rule is unknown or whose
// condition did not hold in the device's state when its press began, one
// line each.
std::vector<std::string> DerivedOutsideTheirConditions(const pagetest::Visit& visit,
                                                       const std::vector<pagetest::ObjectDefinition>& definitions);

}  // namespace sweep
