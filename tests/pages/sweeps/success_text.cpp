/*
 * Reads what a page's text says: SaysSuccess finds "OK" in capitals as a word of its own, or
 * "success" in any case; SaysNothingWritten finds "nothing was written" in any case.
 */
#include "tests/pages/sweeps/success_text.h"

#include <algorithm>
#include <cctype>

namespace sweep {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// "OK" as a word of its own: not inside "BOOK" or "token".
bool HoldsWordOk(const std::string& text) {
    // Each hit is tried in turn, so "BOOK OK" passes at its second; only a letter beside it spoils
    // the word, so "OK!" and "OK:" count.
    for (size_t at = text.find("OK"); at != std::string::npos; at = text.find("OK", at + 1)) {
        const bool startsWord = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
        const bool endsWord = at + 2 == text.size() || !std::isalpha(static_cast<unsigned char>(text[at + 2]));
        if (startsWord && endsWord) return true;
    }
    return false;
}

}  // namespace

bool SaysSuccess(const std::string& text) {
    return HoldsWordOk(text) || Lower(text).find("success") != std::string::npos;
}

bool SaysNothingWritten(const std::string& text) {
    return Lower(text).find("nothing was written") != std::string::npos;
}

}  // namespace sweep
