#pragma once
// How a status line puts texts one after another: each text a sentence of
// its own, so that "Not read from the device: band" and the text after it
// never run together. A text that does not end with a stop gets one before
// the next; empty texts are left out.
//
//   JoinSentences({"Nothing was written", "Not read from the device: band"})
//       == "Nothing was written. Not read from the device: band"

#include <string>
#include <vector>

std::string JoinSentences(const std::vector<std::string>& texts);
