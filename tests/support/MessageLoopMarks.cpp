#include "tests/support/MessageLoopMarks.h"

#include <QObject>
#include <QTest>
#include <QTimer>

TMessageLoopMarks::TMessageLoopMarks()
    : FContext(std::make_unique<QObject>()) {}

TMessageLoopMarks::~TMessageLoopMarks() = default;

void TMessageLoopMarks::At(int ms, std::function<void()> action) {
    QTimer::singleShot(ms, Qt::PreciseTimer, FContext.get(), std::move(action));
}

bool TMessageLoopMarks::RunUntil(int ms, const std::function<bool()>& done) {
    TMessageLoopMarks mark;
    bool passed = false;
    mark.At(ms, [&passed] { passed = true; });
    // Whether it ended by the mark or by done(), done() gives the answer.
    static_cast<void>(QTest::qWaitFor([&] { return passed || done(); }, ms + kEventuallyMs));
    return done();
}
