// Declarations: which value types a property of each kind takes as its default, which ranges an
// integer property takes.

#include "platform/rtl/Published.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace {

enum TTone : std::uint8_t { toLow, toHigh };

class TDial : public TPersistent {
public:
    int Step() const { return FStep; }
    void SetStep(int value) { FStep = value; }
    double Angle() const { return FAngle; }
    void SetAngle(double value) { FAngle = value; }
    const String& Label() const { return FLabel; }
    void SetLabel(const String& value) { FLabel = value; }
    TTone Tone() const { return FTone; }
    void SetTone(TTone value) { FTone = value; }

private:
    int FStep = 0;
    double FAngle = 0;
    String FLabel;
    TTone FTone = toLow;
};

constexpr std::u16string_view kToneNames[] = {u"toLow", u"toHigh"};

const bool kDialPublished = TPublished<TDial>()
                                .Integer(u"Step", &TDial::Step, &TDial::SetStep)
                                .Default(toHigh)
                                .Real(u"Angle", &TDial::Angle, &TDial::SetAngle)
                                .Default(90)
                                .Text(u"Label", &TDial::Label, &TDial::SetLabel)
                                .Default(u"dial")
                                .Register();

template <class A> const A& AccessOf(const TDial& dial, std::u16string_view name) {
    const TPropInfo* info = FindPublishedProperty(dial, name);
    if (info == nullptr)
        throw std::logic_error("no published property " + Utf8Encode(String(name)));
    return std::get<A>(info->Access);
}

} // namespace

TEST(TPublished, ADefaultConvertsToItsPropertysKind) {
    const TDial dial;
    EXPECT_EQ(AccessOf<TOrdinalAccess>(dial, u"Step").Default, 1) << "an enumeration value";
    EXPECT_EQ(AccessOf<TFloatAccess>(dial, u"Angle").Default, 90.0) << "an integer";
    EXPECT_EQ(AccessOf<TStringAccess>(dial, u"Label").Default, u"dial") << "a character array";
}

TEST(TPublished, ADefaultOfAnotherKindThanItsPropertyIsRefused) {
    struct Case {
        std::function<void(TPublished<TDial>&)> Declare;
        const char* What;
    };
    const Case cases[] = {
        {[](auto& p) { p.Integer(u"Step", &TDial::Step, &TDial::SetStep).Default(u"1"); },
         "a text for an integer"},
        {[](auto& p) { p.Integer(u"Step", &TDial::Step, &TDial::SetStep).Default(1.5); },
         "a real for an integer"},
        {[](auto& p) {
             p.Enumeration(u"Tone", &TDial::Tone, &TDial::SetTone, kToneNames).Default(String());
         },
         "a text for an enumeration"},
        {[](auto& p) { p.Real(u"Angle", &TDial::Angle, &TDial::SetAngle).Default(toHigh); },
         "an enumeration for a real"},
        {[](auto& p) { p.Real(u"Angle", &TDial::Angle, &TDial::SetAngle).Default(u"90"); },
         "a text for a real"},
        {[](auto& p) { p.Text(u"Label", &TDial::Label, &TDial::SetLabel).Default(0); },
         "an integer for a text"},
    };
    for (const Case& c : cases) {
        TPublished<TDial> published;
        EXPECT_THROW(c.Declare(published), std::logic_error) << c.What;
    }
}

TEST(TPublished, ARangeThatItsPropertyCannotTakeIsRefused) {
    using Limits = std::numeric_limits<int>;
    struct Case {
        std::function<void(TPublished<TDial>&)> Declare;
        const char* What;
    };
    const Case cases[] = {
        {[](auto& p) { p.Integer(u"Step", &TDial::Step, &TDial::SetStep).Range(1, 0); },
         "an empty range"},
        {[](auto& p) {
             p.Integer(u"Step", &TDial::Step, &TDial::SetStep).Range(0, Limits::max() + 1LL);
         },
         "beyond the top of an int"},
        {[](auto& p) {
             p.Integer(u"Step", &TDial::Step, &TDial::SetStep).Range(Limits::min() - 1LL, 0);
         },
         "below the bottom of an int"},
        {[](auto& p) { p.Real(u"Angle", &TDial::Angle, &TDial::SetAngle).Range(0, 1); }, "a real"},
        {[](auto& p) {
             p.Enumeration(u"Tone", &TDial::Tone, &TDial::SetTone, kToneNames).Range(0, 1);
         },
         "an enumeration"},
    };
    for (const Case& c : cases) {
        TPublished<TDial> published;
        EXPECT_THROW(c.Declare(published), std::logic_error) << c.What;
    }
    TPublished<TDial> whole;
    EXPECT_NO_THROW(
        whole.Integer(u"Step", &TDial::Step, &TDial::SetStep).Range(Limits::min(), Limits::max()))
        << "the whole of an int";
}
