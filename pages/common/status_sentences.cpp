/*
 * Builds status-line text. It joins texts as separate sentences, and it groups "<field>: <value>"
 * entries so each field is named once with its distinct values.
 */
#include "pages/common/status_sentences.h"

#include <algorithm>
#include <utility>

namespace {

bool EndsWithStop(const std::string& text) {
    // Only called on a non-empty string, because JoinSentences checks joined before calling it.
    const char last = text.back();
    return last == '.' || last == '!' || last == '?';
}

constexpr char kValueSeparator[] = ": ";

}  // namespace

std::string JoinSentences(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        if (text.empty()) continue;
        // A separator goes only between two non-empty texts: "Done!" then "X" gives "Done! X", and
        // "Done" then "X" gives "Done. X".
        if (!joined.empty()) joined += EndsWithStop(joined) ? " " : ". ";
        joined += text;
    }
    return joined;
}

std::string FieldList(const std::string& heading, const std::vector<std::string>& entries) {
    // Each field with its values, in the order first named.
    std::vector<std::pair<std::string, std::vector<std::string>>> fields;
    for (const std::string& entry : entries) {
        const size_t split = entry.find(kValueSeparator);
        const std::string field = FieldOfEntry(entry);
        auto found = std::find_if(fields.begin(), fields.end(), [&field](const auto& f) { return f.first == field; });
        // A field is recorded even when it has no value, so "band" alone still appears in the
        // list.
        if (found == fields.end()) found = fields.insert(fields.end(), {field, {}});
        if (split == std::string::npos) continue;
        // sizeof counts the terminating null, hence the -1: the value starts two characters past
        // the split.
        const std::string value = entry.substr(split + sizeof kValueSeparator - 1);
        if (std::find(found->second.begin(), found->second.end(), value) == found->second.end())
            found->second.push_back(value);
    }
    if (fields.empty()) return std::string();
    std::string text = heading;
    for (size_t i = 0; i < fields.size(); ++i) {
        text += (i > 0 ? ", " : "") + fields[i].first;
        const std::vector<std::string>& values = fields[i].second;
        // The first value follows ": " and later ones follow " and ", so values 3 and 4 give
        // "console: 3 and 4".
        for (size_t v = 0; v < values.size(); ++v) text += (v == 0 ? kValueSeparator : " and ") + values[v];
    }
    return text;
}

std::string FieldOfEntry(const std::string& entry) { return entry.substr(0, entry.find(kValueSeparator)); }
