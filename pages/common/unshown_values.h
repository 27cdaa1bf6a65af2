#pragma once
// Settings a page shows over controls of its own (a list filled from a
// device's text, a time over an hour and a minute list) whose stored value
// those controls cannot show. The page keeps such a value as the device has
// it until the user picks one, and names it as the bound values not
// understood are named (page_groups.h): each by PageGroups::FieldAndValue,
// in the one list of values not understood (PageGroups::EndText and LoadText
// take the page's names), or alone after NotUnderstoodPrefix.

#include <string>
#include <vector>

#include "pages/common/page_groups.h"
#include "pages/common/status_sentences.h"

// NotUnderstoodPrefix and the names, each field once; "" when there are none.
inline std::string UnshownValuesText(const std::vector<std::string>& names) {
    return FieldList(NotUnderstoodPrefix, names);
}
