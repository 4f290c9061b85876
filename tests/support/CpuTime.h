#pragma once
// The processor time that a piece of work takes in this process. Bounds on running time are
// checked on it rather than on the wall clock, which other programs on a loaded machine (a
// parallel test run, a build beside it) stretch several times over. Even processor time grows
// when another program evicts the caches or shares the core, so a bound compares the least of a
// few tries, which is the one least disturbed.

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

template <class Work> std::chrono::duration<double> CpuTimeOf(Work&& work) {
    const std::clock_t start = std::clock();
    work();
    return std::chrono::duration<double>(static_cast<double>(std::clock() - start) /
                                         CLOCKS_PER_SEC);
}

// The least of the processor times that one step took over a few tries.
class TLeastTime {
public:
    void Add(std::chrono::duration<double> time) { FLeast = std::min(FLeast, time); }
    std::chrono::duration<double> Least() const { return FLeast; }

private:
    std::chrono::duration<double> FLeast = std::chrono::duration<double>::max();
};

// The least of tries measurements of each case. Each measure returns a duration and prepares,
// untimed, whatever the timed work consumes. The cases are measured in turns (first, second, first,
// ...), so that all of them meet the same moments of a busy machine.
template <class... Measure>
std::array<std::chrono::duration<double>, sizeof...(Measure)> LeastOf(int tries,
                                                                      Measure&&... measure) {
    std::array<TLeastTime, sizeof...(Measure)> least;
    for (int i = 0; i < tries; ++i) {
        std::size_t next = 0;
        (least[next++].Add(measure()), ...);
    }
    std::array<std::chrono::duration<double>, sizeof...(Measure)> leastTimes;
    for (std::size_t c = 0; c < least.size(); ++c)
        leastTimes[c] = least[c].Least();
    return leastTimes;
}

// Frees objects last first, so that each goes back to the heap in the reverse of the order in
// which it was taken. A test that compares one large case with many small ones frees both this
// way: then each leaves the heap as it found it, and the other meets the same memory. Freed first
// to last, many small cases cost more to free themselves, and leave a heap behind that can make
// the next case's freeing several times dearer on a busy machine.
template <class T> void FreeLastFirst(std::vector<std::unique_ptr<T>>& objects) {
    while (!objects.empty())
        objects.pop_back();
}
