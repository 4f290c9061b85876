/*
 * Holds one process-wide clock, the system clock until akSetClock swaps it; akUnixSeconds reads
 * it.
 */
#include "authkit/akClock.h"

#include <chrono>

namespace {

std::int64_t SystemUnixMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::function<std::int64_t()>& Clock() {
    // Made on first use, so it exists before any static initialiser can read it.
    static std::function<std::int64_t()> clock = SystemUnixMillis;
    return clock;
}

} // namespace

void akSetClock(std::function<std::int64_t()> unixMillis) {
    Clock() = unixMillis ? std::move(unixMillis) : SystemUnixMillis;
}

std::int64_t akUnixSeconds() {
    return Clock()() / 1000;
}
