#pragma once
// What a text a page shows says: whether something went well ("OK",
// "Success", "successfully", "success!" in any case), and whether it names
// that nothing was written ("Nothing was written", in any case).

#include <string>

namespace sweep {

bool SaysSuccess(const std::string& text);
bool SaysNothingWritten(const std::string& text);

}  // namespace sweep
