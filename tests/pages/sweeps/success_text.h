#pragma once
// Whether a text a page shows says that something went well: "OK",
// "Success", "successfully", "success!" in any case.

#include <string>

namespace sweep {

bool SaysSuccess(const std::string& text);

}  // namespace sweep
