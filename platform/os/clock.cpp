/*
 * Supplies a monotonic tick count, two scale factors for intervals, an optional cap on device
 * time-outs, and a wall clock that tests can set. Each factor is a function-local static that
 * reads its environment variable on first use, and a Set call replaces it afterwards. ScaledBy
 * does the scaling for both Scaled and DeviceTimeout, and DeviceTimeout then applies the cap.
 */
#include "platform/os/clock.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace os {

namespace {

constexpr int kFloorMilliseconds = 5;

double ReadScale(const char* variable) {
    const char* text = std::getenv(variable);
    if (text == nullptr || *text == '\0') return 1.0;
    char* end = nullptr;
    double scale = std::strtod(text, &end);
    // Rejects trailing text, zero, negative values, NaN and infinity, so "0.5" gives 0.5 while
    // "2x" or "-1" give 1.
    if (end == text || *end != '\0' || !(scale > 0) || !std::isfinite(scale)) return 1.0;
    return scale;
}

// The wall clock a test set; unset: the system's.
std::optional<int64_t>& SetClock() {
    static std::optional<int64_t> seconds;
    return seconds;
}

double& CurrentScale() {
    static double scale = ReadScale("VAP_TIME_SCALE");
    return scale;
}

double& CurrentDeviceScale() {
    static double scale = ReadScale("VAP_DEVICE_TIME_SCALE");
    return scale;
}

int ScaledBy(int milliseconds, double factor) {
    if (milliseconds <= 0) return milliseconds;
    double scaled = std::round(milliseconds * factor);
    // With a factor of 0.01, 1000 ms gives 10, 100 ms gives 1 which is raised to 5, and 3 ms gives
    // 0 which is raised back to 3.
    int floor = milliseconds < kFloorMilliseconds ? milliseconds : kFloorMilliseconds;
    if (scaled < floor) return floor;
    // A large interval times a large factor stops at the int maximum instead of overflowing the
    // cast.
    if (scaled > 2147483647.0) return 2147483647;
    return static_cast<int>(scaled);
}

}  // namespace

uint64_t TickCount() {
    using namespace std::chrono;
    return static_cast<uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

double TimeScale() { return CurrentScale(); }

void SetTimeScale(double scale) {
    if (scale > 0 && std::isfinite(scale)) CurrentScale() = scale;
}

int Scaled(int milliseconds) { return ScaledBy(milliseconds, TimeScale()); }

double DeviceTimeScale() { return CurrentDeviceScale(); }

void SetDeviceTimeScale(double scale) {
    if (scale > 0 && std::isfinite(scale)) CurrentDeviceScale() = scale;
}

static int& LongestDeviceTimeout() {
    static int longest = 0;
    return longest;
}

int DeviceTimeout(int milliseconds) {
    const int scaled = ScaledBy(milliseconds, DeviceTimeScale());
    const int longest = LongestDeviceTimeout();
    // With a cap of 2000 and a factor of 1, 100000 ms gives 2000 while 500 stays 500.
    return longest > 0 && scaled > longest ? longest : scaled;
}

// Zero or a negative value removes the cap.
void SetLongestDeviceTimeout(int milliseconds) { LongestDeviceTimeout() = milliseconds > 0 ? milliseconds : 0; }

int64_t WallClockSeconds() {
    if (SetClock()) return *SetClock();
    return static_cast<int64_t>(std::time(nullptr));
}

void SetWallClock(int64_t seconds) { SetClock() = seconds; }

void UseSystemWallClock() { SetClock().reset(); }

}  // namespace os
