/*
 * Builds a status line's view of a device value: printable ASCII is copied and every other byte is
 * escaped as \xNN.
 */
#include "pages/common/shown_value.h"

#include <cstdio>

namespace {

constexpr size_t kMostShown = 32;

}  // namespace

std::string ShownValue(const std::string& value) {
    std::string shown;
    for (size_t i = 0; i < value.size(); ++i) {
        // This is checked before byte 33 is added, so at most 32 source bytes are shown. A 40-byte
        // value is shown as its first 32 bytes followed by "...".
        if (i == kMostShown) return shown + "...";
        const auto c = static_cast<unsigned char>(value[i]);
        if (c >= 0x20 && c < 0x7F) {
            shown += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        }
    }
    return shown;
}
