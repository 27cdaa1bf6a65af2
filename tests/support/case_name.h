#pragma once
// A table row's label as a test case's name: letters and digits kept, every
// other character an underscore ("access point, open" gives
// "access_point__open"), so that CTest lists and runs each row on its own.

#include <string>

namespace support {

std::string CaseName(const std::string& label);

}  // namespace support
