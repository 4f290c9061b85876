#pragma once
// The clock that the TOTP component reads.

#include <cstdint>
#include <functional>

// Replaces the clock: unixMillis gives UTC milliseconds since 1970-01-01 00:00:00, as the
// system clock does. An empty function restores the system clock. Meant for tests that need a
// fixed moment; the clock is shared by every TOTP component of the process.
void akSetClock(std::function<std::int64_t()> unixMillis);

// The current Unix time in whole seconds, the fraction dropped.
std::int64_t akUnixSeconds();
