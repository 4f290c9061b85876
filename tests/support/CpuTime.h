#pragma once
// The processor time that a piece of work takes in this process. Bounds on running time are
// checked on it rather than on the wall clock, which other programs on a loaded machine (a
// parallel test run, a build beside it) stretch several times over. Even processor time grows
// when another program evicts the caches or shares the core, so a bound compares the least of a
// few tries, which is the one least disturbed.

#include <algorithm>
#include <chrono>
#include <ctime>

template <class Work> std::chrono::duration<double> CpuTimeOf(Work&& work) {
    const std::clock_t start = std::clock();
    work();
    return std::chrono::duration<double>(static_cast<double>(std::clock() - start) /
                                         CLOCKS_PER_SEC);
}

// The least of tries measurements; measure returns a duration and prepares, untimed, whatever
// the timed work consumes.
template <class Measure> auto LeastOf(int tries, Measure&& measure) {
    auto least = measure();
    for (int i = 1; i < tries; ++i)
        least = std::min(least, measure());
    return least;
}
