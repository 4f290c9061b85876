#pragma once
// Moments marked in the message loop, for tests of timed behaviour that must hold on a loaded
// machine as well. A mark is a precise Qt timer. Qt fires the timers that have fallen due in the
// order of their due times, however late a busy machine gets round to them, so whether a timer
// under test fired before a mark follows from the two due times alone. A clock reading can only
// bound a delay from below: a loaded machine delivers late, never early.

#include <functional>
#include <memory>

class QObject;

// How long to wait for what must come; only a failing test waits that long.
constexpr int kEventuallyMs = 10'000;

// A QTimer's default coarse timer may fire up to 5% of its interval early or late (Qt moves it
// to wake up together with other timers), its due time rounded to the millisecond.
constexpr int EarliestTickMs(int intervalMs) {
    return intervalMs - intervalMs / 20 - 1;
}
constexpr int LatestTickMs(int intervalMs) {
    return intervalMs + intervalMs / 20 + 1;
}

class TMessageLoopMarks {
public:
    TMessageLoopMarks();
    ~TMessageLoopMarks(); // drops the marks that have not fired
    TMessageLoopMarks(const TMessageLoopMarks&) = delete;
    TMessageLoopMarks& operator=(const TMessageLoopMarks&) = delete;

    // Calls action from the message loop ms milliseconds from now.
    void At(int ms, std::function<void()> action);
    // Runs the message loop until done() holds or a mark ms milliseconds from now has fired,
    // whichever comes first, and returns done(). Every timer started before this call and due
    // before the mark has fired by then.
    static bool RunUntil(int ms, const std::function<bool()>& done);

private:
    std::unique_ptr<QObject> FContext; // the marks' timers go with it
};
