#pragma once
// Small component classes with one published property of every kind, for the layout tests.

#include "platform/rtl/Classes.h"
#include "platform/rtl/Exception.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

enum TShade : std::uint8_t { shLight, shDark, shGlossy };
enum TEdge : std::uint8_t { edLeft, edTop, edRight, edBottom };

// A settings object reached by dotted paths (Pen.Width).
class TPen : public TPersistent {
public:
    int Width() const { return FWidth; }
    void SetWidth(int value) { FWidth = value; }
    // Edges as a bit mask, bit i for edge i.
    unsigned Edges() const { return FEdges; }
    void SetEdges(unsigned value) { FEdges = value; }

private:
    int FWidth = 1;
    unsigned FEdges = 0;
};

class TDarkGadget;

// An event whose handler may refuse: it sets accept to false.
using TProbeEvent = std::function<void(TObject* sender, int x, bool& accept)>;

// Logs each Left it is given and each Loaded call (with its buddy's name if it has one) into Log,
// so tests see the reading order.
class TGadget : public TComponent {
public:
    explicit TGadget(TComponent* owner)
        : TComponent(owner) {}

    int Left() const { return FLeft; }
    void SetLeft(int value);
    // Published in the range 0..1000.
    int MinWidth() const { return FMinWidth; }
    void SetMinWidth(int value) { FMinWidth = value; }
    const String& Caption() const { return FCaption; }
    void SetCaption(const String& value) { FCaption = value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool value) { FVisible = value; }
    TShade Shade() const { return FShade; }
    void SetShade(TShade value) { FShade = value; }
    double Ratio() const { return FRatio; }
    void SetRatio(double value) { FRatio = value; }
    std::int32_t Colour() const { return FColour; }
    void SetColour(std::int32_t value) { FColour = value; }
    bool ParentColour() const { return FParentColour; }
    void SetParentColour(bool value) { FParentColour = value; }
    bool IsColourStored() const { return !FParentColour; }
    TPen* Pen() const { return FPen.get(); }
    const TNotifyEvent& OnPing() const { return FOnPing; }
    void SetOnPing(TNotifyEvent value) { FOnPing = std::move(value); }
    TDarkGadget* Buddy() const { return FBuddy; }
    void SetBuddy(TDarkGadget* value) { FBuddy = value; }
    const TProbeEvent& OnProbe() const { return FOnProbe; }
    void SetOnProbe(TProbeEvent value) { FOnProbe = std::move(value); }

    TComponent* GetParentComponent() const override { return FParent; }
    void SetParentComponent(TComponent* parent) override { FParent = parent; }

    static inline std::vector<String>* Log = nullptr;

protected:
    void Loaded() override;

private:
    int FLeft = 0;
    int FMinWidth = 0;
    String FCaption;
    bool FVisible = true;
    TShade FShade = shLight;
    double FRatio = 1.0;
    std::int32_t FColour = 0;
    bool FParentColour = true;
    std::unique_ptr<TPen> FPen = std::make_unique<TPen>();
    TNotifyEvent FOnPing;
    TDarkGadget* FBuddy = nullptr;
    TProbeEvent FOnProbe;
    TComponent* FParent = nullptr;
};

// Declares Shade again with another default.
class TDarkGadget : public TGadget {
public:
    explicit TDarkGadget(TComponent* owner)
        : TGadget(owner) {
        SetShade(shDark);
    }
};

// A class that only the class registry knows, not a field of the root.
class TLoneGadget : public TGadget {
public:
    using TGadget::TGadget;
};

class TFailure : public Exception {
    using Exception::Exception;
};

// Fails in its constructor, as a component whose library is missing does.
class TBrokenGadget : public TGadget {
public:
    explicit TBrokenGadget(TComponent* owner)
        : TGadget(owner) {
        throw TFailure(u"-1: cannot start");
    }
};

class TGadgetRoot : public TComponent {
public:
    TGadgetRoot()
        : TComponent(nullptr) {}

    void Ping(TObject* sender) { Pinged.push_back(sender); }
    // Accepts what is not negative.
    void Probe(TObject* /*sender*/, int x, bool& accept) { accept = x >= 0; }
    // Takes accept by value, so it does not fit a TProbeEvent.
    void Glance(TObject* /*sender*/, int /*x*/, bool /*accept*/) {}

    TGadget* First = nullptr;
    TDarkGadget* Second = nullptr;
    TBrokenGadget* Broken = nullptr;
    std::vector<TObject*> Pinged;
};

// Every kind of value, nesting, events, references to a component further down and further up
// and a class known only to the registry. It is also exactly what the writer gives back: every
// value differs from its default.
inline constexpr std::string_view kGadgetLayout = R"(object Root: TGadgetRoot
  object First: TGadget
    Left = 8
    MinWidth = 1000
    Caption = 'It''s '#8364#13#10'two lines'
    Visible = False
    Shade = shGlossy
    Ratio = 2.5
    Colour = clRed
    ParentColour = False
    Pen.Width = 3
    Pen.Edges = [edLeft, edBottom]
    OnPing = Ping
    Buddy = Second
    OnProbe = Probe
    object Second: TDarkGadget
      Left = -4
      Shade = shLight
      Colour = 4227072
      ParentColour = False
    end
  end
  object Lone1: TLoneGadget
    Left = 0
    Buddy = Second
  end
end
)";
