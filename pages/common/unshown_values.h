#pragma once
// Settings a page shows over controls of its own (a list filled from a
// device's text, a time over an hour and a minute list) whose stored value
// those controls cannot show. The page keeps such a value as the device has
// it until the user picks one, and names it as the bound values not
// understood are named (page_groups.h): after NotUnderstoodPrefix, each by
// PageGroups::FieldAndValue.

#include <string>
#include <vector>

#include "pages/common/page_groups.h"
#include "pages/common/status_sentences.h"

// NotUnderstoodPrefix and the names, comma-separated; "" when there are none.
inline std::string UnshownValuesText(const std::vector<std::string>& names) {
    if (names.empty()) return std::string();
    std::string text = NotUnderstoodPrefix;
    for (size_t i = 0; i < names.size(); ++i) text += (i > 0 ? ", " : "") + names[i];
    return text;
}

// The end of a load in a status line: what the load could not read or
// understand, then the page's own values not shown; okText when both are "".
inline std::string LoadEndText(const std::string& loadText, const std::string& unshownText, const std::string& okText) {
    if (loadText.empty() && unshownText.empty()) return okText;
    return JoinSentences({loadText, unshownText});
}
