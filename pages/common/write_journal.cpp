#include "pages/common/write_journal.h"

namespace {

constexpr size_t kMostKept = 4096;

std::vector<SentValue>& Journal() {
    static std::vector<SentValue> journal;
    return journal;
}

size_t& Total() {
    static size_t total = 0;
    return total;
}

}  // namespace

void JournalSent(const SentValue& value) {
    std::vector<SentValue>& journal = Journal();
    if (journal.size() >= kMostKept) journal.erase(journal.begin(), journal.begin() + kMostKept / 2);
    journal.push_back(value);
    ++Total();
}

size_t SentValuesTotal() { return Total(); }

const std::vector<SentValue>& SentValues() { return Journal(); }

void ClearSentValues() { Journal().clear(); }

const char* SentKindName(SentKind kind) {
    switch (kind) {
        case SentKind::Held: return "held";
        case SentKind::Picked: return "picked";
        case SentKind::Derived: return "derived";
        case SentKind::Mirrored: return "mirrored";
        case SentKind::Command: return "command";
        case SentKind::SetByPage: return "set by the page";
    }
    return "?";
}
