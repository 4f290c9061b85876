#include "platform/forms/Timer.h"

#include "platform/rtl/Published.h"

#include <QTimer>

TTimer::TTimer(TComponent* owner)
    : TComponent(owner)
    , FTimer(std::make_unique<QTimer>()) {
    QObject::connect(FTimer.get(), &QTimer::timeout, [this] {
        if (FOnTimer)
            FOnTimer(this);
    });
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool value) {
    if (value == FEnabled)
        return;
    FEnabled = value;
    UpdateTimer();
}

void TTimer::SetInterval(int value) {
    if (value == FInterval)
        return;
    FInterval = value;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent value) {
    FOnTimer = std::move(value);
    UpdateTimer();
}

void TTimer::UpdateTimer() {
    FTimer->stop();
    if (FEnabled && FInterval > 0 && FOnTimer)
        FTimer->start(FInterval);
}

namespace {

const bool kTimerPublished = TPublished<TTimer>()
                                 .Boolean(u"Enabled", &TTimer::Enabled, &TTimer::SetEnabled)
                                 .Default(true)
                                 .Integer(u"Interval", &TTimer::Interval, &TTimer::SetInterval)
                                 .Default(1000)
                                 .Event(u"OnTimer", &TTimer::OnTimer, &TTimer::SetOnTimer)
                                 .Register();

} // namespace
