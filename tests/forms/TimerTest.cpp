#include "platform/forms/Timer.h"

#include "tests/support/MessageLoopMarks.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

TEST(TTimer, TicksOnlyWhenEnabledWithAnIntervalAndAHandler) {
    constexpr int kInterval = 50;
    struct Case {
        const char* state;
        bool enabled;
        int interval;
        bool handler;
        bool ticks;
    } cases[] = {
        {"enabled, 50 ms, handler", true, kInterval, true, true},
        {"disabled", false, kInterval, true, false},
        {"interval 0", true, 0, true, false},
        {"no handler", true, kInterval, false, false},
    };
    for (const auto& c : cases) {
        TTimer timer(nullptr);
        int ticks = 0;
        timer.SetEnabled(c.enabled);
        timer.SetInterval(c.interval);
        if (c.handler)
            timer.SetOnTimer([&](TObject* sender) {
                EXPECT_EQ(sender, &timer);
                ++ticks;
            });
        // A timer that runs is due within one interval and Qt's leeway (at once with interval 0),
        // so one that has not ticked by then does not tick at all.
        TMessageLoopMarks::RunUntil(LatestTickMs(kInterval), [&] { return ticks > 0; });
        EXPECT_EQ(ticks > 0, c.ticks) << c.state;
    }
}

// A timer's own defaults; the form's layout turns its timer off.
TEST(TTimer, StartsEnabledWithAnIntervalOfOneSecond) {
    TTimer timer(nullptr);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000);
}

// Interval 600 ms; Enabled and Interval are set to their values again 300 ms in. The running
// interval ticks at 600 ms, within Qt's leeway; a restarted one would tick no sooner than
// 300 ms + EarliestTickMs(600).
TEST(TTimer, SettingEnabledToItsValueKeepsTheRunningInterval) {
    constexpr int kInterval = 600;
    TTimer timer(nullptr);
    timer.SetEnabled(false);
    timer.SetInterval(kInterval);
    qint64 firstTick = -1;
    QElapsedTimer clock;
    timer.SetOnTimer([&](TObject*) {
        if (firstTick < 0)
            firstTick = clock.elapsed();
    });
    TMessageLoopMarks marks; // started before the timer, so on time against its schedule
    marks.At(300, [&] {
        timer.SetEnabled(true);
        timer.SetInterval(kInterval);
    });
    clock.start();
    timer.SetEnabled(true);
    ASSERT_TRUE(TMessageLoopMarks::RunUntil(LatestTickMs(kInterval), [&] {
        return firstTick >= 0;
    })) << "no tick on the running interval's schedule";
    EXPECT_GE(firstTick, EarliestTickMs(kInterval)) << "ticked early";
}
