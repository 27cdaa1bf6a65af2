/*
 * Maps each byte of a label to itself when it is alphanumeric, else to an underscore.
 */
#include "tests/support/case_name.h"

#include <cctype>

namespace support {

std::string CaseName(const std::string& label) {
    std::string name;
    for (char c : label) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

}  // namespace support
