#pragma once
// How each action of the write road ended, one record an action: whether it
// was refused before sending, failed, wrote, or had nothing to send; how
// many writes and values went out; and the end text it said. The sweeps read
// it beside the write journal (write_journal.h) to know that a press reached
// the road and what the road made of it: a press that sent nothing must say
// so, and one that said "Nothing was written" must have sent nothing. It
// keeps the last few hundred ends of the process.

#include <cstddef>
#include <string>
#include <vector>

enum class EndKind {
    Refused,        // refused before anything was sent (a group not read, a check, the page's condition)
    Failed,         // a write was refused or unanswered, or could not be sent
    Written,        // every write was taken, and at least one went out
    NothingToSend,  // every step went well and nothing went out (all left out, or nothing planned)
};

struct ActionEnd {
    std::string page;    // the page's form name
    std::string action;  // "Save", "Add", ...
    EndKind kind = EndKind::Refused;
    int writes = 0;      // writes that went out to the device, taken or not
    int values = 0;      // the values the road sent in them (write_journal.h)
    bool told = false;   // the action said its end (EndText ran)
    std::string text;    // what it said ("" when not told, or a check's box said why)
};

void JournalEnd(const ActionEnd& end);
const std::vector<ActionEnd>& ActionEnds();
// How many ends were journaled since the process began (only the last ones
// are kept): a reader takes the ends since it looked last.
size_t ActionEndsTotal();
void ClearActionEnds();

const char* EndKindName(EndKind kind);
