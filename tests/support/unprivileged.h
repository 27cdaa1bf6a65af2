#pragma once
// Running a check as a user without privileges, for tests of what an ordinary
// user may not do, whoever runs the suite.

#include <functional>

namespace support {

// Runs check as a user without privileges: in a forked child that drops to
// the user "nobody" when the test runs as root, directly otherwise. Returns
// check's result.
bool RunUnprivileged(const std::function<bool()>& check);

}  // namespace support
