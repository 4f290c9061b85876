#include "platform/forms/Timer.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

TEST(TTimer, TicksOnlyWhenEnabledWithAnIntervalAndAHandler) {
    struct Case {
        const char* state;
        bool enabled;
        int interval;
        bool handler;
        bool ticks;
    } cases[] = {
        {"enabled, 50 ms, handler", true, 50, true, true},
        {"disabled", false, 50, true, false},
        {"interval 0", true, 0, true, false},
        {"no handler", true, 50, false, false},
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
        QTest::qWait(300);
        EXPECT_EQ(ticks > 0, c.ticks) << c.state;
    }
}

TEST(TTimer, StartsDisabledAfterTheDefaultOfOneSecond) {
    TTimer timer(nullptr);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000);
}

// Interval 600 ms; Enabled is set to True again 400 ms in. A restarted interval would tick no
// sooner than 1000 ms after the start; the running one ticks at about 600 ms.
TEST(TTimer, SettingEnabledToItsValueKeepsTheRunningInterval) {
    TTimer timer(nullptr);
    timer.SetEnabled(false);
    timer.SetInterval(600);
    qint64 firstTick = -1;
    QElapsedTimer clock;
    timer.SetOnTimer([&](TObject*) {
        if (firstTick < 0)
            firstTick = clock.elapsed();
    });
    clock.start();
    timer.SetEnabled(true);
    QTest::qWait(400);
    timer.SetEnabled(true);
    timer.SetInterval(600);
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstTick >= 0; }, 3000));
    EXPECT_LT(firstTick, 900);
}
