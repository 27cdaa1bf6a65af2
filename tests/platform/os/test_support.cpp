/*
 * Implements the OS-layer test helpers: an environment variable changed for one scope and put back
 * after it, real milliseconds converted to a bound that os::Scaled() maps back, and writing and
 * reading whole files byte for byte.
 */
#include "tests/platform/os/test_support.h"

#include "platform/os/clock.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace os_test {

ScopedEnv::ScopedEnv(const std::string& name, const std::optional<std::string>& value) : name_(name) {
    // The old value is saved before the change so the destructor can restore it. If there was
    // none, the destructor unsets the variable.
    if (const char* old = std::getenv(name.c_str())) saved_ = old;
    if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
    } else {
        ::unsetenv(name.c_str());
    }
}

ScopedEnv::~ScopedEnv() {
    if (saved_) {
        ::setenv(name_.c_str(), saved_->c_str(), 1);
    } else {
        ::unsetenv(name_.c_str());
    }
}

// Divides by the time scale, truncating: at scale 0.5, 100 real ms gives 200, which os::Scaled()
// halves back to 100.
int Unscaled(int realMilliseconds) {
    return static_cast<int>(realMilliseconds / os::TimeScale());
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file) throw std::runtime_error("cannot write " + path);
}

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // An unreadable file gives "<missing>" instead of throwing. WriteFile throws when it fails.
    if (!file) return "<missing>";
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace os_test
