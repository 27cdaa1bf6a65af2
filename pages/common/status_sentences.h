#pragma once
// How a status line puts texts one after another: each text a sentence of
// its own, so that "Not read from the device: band" and the text after it
// never run together. A text that does not end with a stop gets one before
// the next; empty texts are left out.
//
//   JoinSentences({"Nothing was written", "Not read from the device: band"})
//       == "Nothing was written. Not read from the device: band"
//
// A list of fields in a status line names each field once: its entries are
// "<field>: <value>" or "<field>" alone (PageGroups::FieldAndValue), and a
// field met again (two rows the page shows under one label, a value named by
// the page and by its group) adds only a value not named yet.
//
//   FieldList("Kept: ", {"Rate: 7", "console: 3", "Rate: 7", "console: 4", "band"})
//       == "Kept: Rate: 7, console: 3 and 4, band"

#include <string>
#include <vector>

std::string JoinSentences(const std::vector<std::string>& texts);

// The heading and the fields, comma-separated, each once in the order first
// named; "" without entries.
std::string FieldList(const std::string& heading, const std::vector<std::string>& entries);
// The field an entry names: "<field>" of "<field>: <value>", or the entry.
std::string FieldOfEntry(const std::string& entry);
