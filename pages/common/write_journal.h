#pragma once
// What the write road sent, value by value, with the kind of each value and
// the rule that derived it: the record the sweeps read to judge a press
// (a value the page set on its own is recorded too, as a fault, though what
// went out for it is the device's own value). It keeps the last few
// thousand values of the process.

#include <cstddef>
#include <string>
#include <vector>

enum class SentKind {
    Held,       // read and unchanged: sent as read
    Picked,     // typed or chosen by the user
    Derived,    // set by a rule the page declared (rule names it)
    Mirrored,   // filled by the page from controls the user changed (a row chosen, radio buttons)
    Command,    // a command or action object
    SetByPage,  // changed by the page without a rule: the device's value went out instead (a fault)
};

struct SentValue {
    std::string page;    // the page's form name
    std::string action;  // "Save", "Add", ...
    std::string group;   // the group's name on the page
    std::string object;  // the object's name
    std::string oid;     // the object's OID, without instance
    std::string value;   // what went out
    SentKind kind = SentKind::Held;
    std::string rule;    // for Derived: the rule; for SetByPage: the value the page had put in
};

void JournalSent(const SentValue& value);
const std::vector<SentValue>& SentValues();
// How many values were journaled since the process began (the journal keeps
// only the last ones): a reader takes the values sent since it looked last.
size_t SentValuesTotal();
void ClearSentValues();

const char* SentKindName(SentKind kind);
