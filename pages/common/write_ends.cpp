#include "pages/common/write_ends.h"

namespace {

constexpr size_t kMostKept = 512;

std::vector<ActionEnd>& Ends() {
    static std::vector<ActionEnd> ends;
    return ends;
}

size_t& Total() {
    static size_t total = 0;
    return total;
}

}  // namespace

void JournalEnd(const ActionEnd& end) {
    std::vector<ActionEnd>& ends = Ends();
    if (ends.size() >= kMostKept) ends.erase(ends.begin(), ends.begin() + kMostKept / 2);
    ends.push_back(end);
    ++Total();
}

const std::vector<ActionEnd>& ActionEnds() { return Ends(); }

size_t ActionEndsTotal() { return Total(); }

void ClearActionEnds() { Ends().clear(); }

const char* EndKindName(EndKind kind) {
    switch (kind) {
        case EndKind::Refused: return "refused";
        case EndKind::Failed: return "failed";
        case EndKind::Written: return "written";
        case EndKind::NothingToSend: return "nothing to send";
    }
    return "?";
}
