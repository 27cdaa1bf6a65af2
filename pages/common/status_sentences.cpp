#include "pages/common/status_sentences.h"

namespace {

bool EndsWithStop(const std::string& text) {
    const char last = text.back();
    return last == '.' || last == '!' || last == '?';
}

}  // namespace

std::string JoinSentences(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        if (text.empty()) continue;
        if (!joined.empty()) joined += EndsWithStop(joined) ? " " : ". ";
        joined += text;
    }
    return joined;
}
