/*
 * Journals sent values into one record per process, built on first call with a bound of 4096; the
 * free functions add to it, return its kept values, count every value added and clear it.
 */
#include "pages/common/write_journal.h"

#include "pages/common/bounded_record.h"

namespace {

BoundedRecord<SentValue>& Record() {
    static BoundedRecord<SentValue> record(4096);
    return record;
}

}  // namespace

void JournalSent(const SentValue& value) { Record().Add(value); }

const std::vector<SentValue>& SentValues() { return Record().Values(); }

size_t SentValuesTotal() { return Record().Total(); }

void ClearSentValues() { Record().Clear(); }

const char* SentKindName(SentKind kind) {
    switch (kind) {
        case SentKind::Held: return "held";
        case SentKind::Picked: return "picked";
        case SentKind::Derived: return "derived";
        case SentKind::Mirrored: return "mirrored";
        case SentKind::Command: return "command";
        case SentKind::SetByPage: return "set by the page";
    }
    // Reached only for a value outside the six kinds.
    return "?";
}
