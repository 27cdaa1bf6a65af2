/*
 * Journals action ends into one record per process, built on first call with a bound of 512; the
 * free functions add, read, count and clear it, and EndKindName names each kind.
 */
#include "pages/common/write_ends.h"

#include "pages/common/bounded_record.h"

namespace {

BoundedRecord<ActionEnd>& Record() {
    static BoundedRecord<ActionEnd> record(512);
    return record;
}

}  // namespace

void JournalEnd(const ActionEnd& end) { Record().Add(end); }

const std::vector<ActionEnd>& ActionEnds() { return Record().Values(); }

size_t ActionEndsTotal() { return Record().Total(); }

void ClearActionEnds() { Record().Clear(); }

const char* EndKindName(EndKind kind) {
    switch (kind) {
        case EndKind::Refused: return "refused";
        case EndKind::Failed: return "failed";
        case EndKind::Written: return "written";
        case EndKind::NothingToSend: return "nothing to send";
    }
    // Reached only for a value outside the four kinds.
    return "?";
}
