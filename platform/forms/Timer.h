#pragma once
// A message timer: while Enabled, with an Interval above 0 and an OnTimer handler, it calls
// OnTimer every Interval milliseconds from the message loop. Changing Enabled, Interval or OnTimer
// restarts the interval; setting Enabled or Interval to the value it has changes nothing, so a
// running interval goes on.

#include "platform/rtl/Classes.h"

#include <memory>

class QTimer;

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    int Interval() const { return FInterval; }
    void SetInterval(int value);
    const TNotifyEvent& OnTimer() const { return FOnTimer; }
    void SetOnTimer(TNotifyEvent value);

private:
    void UpdateTimer();

    std::unique_ptr<QTimer> FTimer;
    bool FEnabled = true;
    int FInterval = 1000;
    TNotifyEvent FOnTimer;
};
