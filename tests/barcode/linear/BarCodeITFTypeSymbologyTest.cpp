// The settings of the wide/narrow symbologies: Checksum and WideNarrowRatio.

#include "barcode/linear/BarCodeEANUPC.h"
#include "platform/rtl/Exception.h"
#include "tests/barcode/linear/LinearTestGenerators.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// A symbology created with module width 0 starts with the checksum on, a ratio of 3.0 that is not
// flagged as stored, the text shown, the normal fit mode, and an empty OnChanged.
TEST(ITFTypeSymbology, StartsWithChecksumAndRatioThree) {
    const auto symbology = NewSymbology<TWideNarrowSymbology>(0);
    EXPECT_TRUE(symbology->Checksum());
    EXPECT_EQ(symbology->WideNarrowRatio(), 3.0f);
    EXPECT_FALSE(symbology->IsWideNarrowRatioStored());
    EXPECT_TRUE(symbology->ShowText());
    EXPECT_EQ(symbology->FitMode(), ifmNormal);
    EXPECT_FALSE(symbology->OnChanged());
}

// The setter clamps the written ratio into 2.0..3.0 and notifies only when the held value changes.
// For example, 4.0 clamps to 3.0, which equals the default, so no notification fires; NaN leaves
// 3.0 in place.
TEST(ITFTypeSymbology, WideNarrowRatioIsHeldWithinTwoToThree) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    struct TCase {
        float Written;
        float Held;
        bool Notifies;
        const char* Source;
    };
    // Each case starts from the default 3.0.
    const TCase cases[] = {
        {1.5f, 2.0f, true, "below 2.0 becomes 2.0"},
        {4.0f, 3.0f, false, "above 3.0 becomes 3.0, the value it holds"},
        {2.5f, 2.5f, true, "within the range"},
        {2.0f, 2.0f, true, "lower end"},
        {3.0f, 3.0f, false, "the value it holds"},
        {-Infinity, 2.0f, true, "minus infinity clamps to 2.0"},
        {Infinity, 3.0f, false, "infinity clamps to 3.0"},
        {std::numeric_limits<float>::quiet_NaN(), 3.0f, false, "not a number changes nothing"},
    };
    // Each case gets a fresh observed symbology, so the notification count covers that one write
    // only.
    for (const TCase& c : cases) {
        TObservedSymbology<TWideNarrowSymbology> observed;
        observed.Symbology->SetWideNarrowRatio(c.Written);
        EXPECT_EQ(observed.Symbology->WideNarrowRatio(), c.Held) << c.Source;
        EXPECT_EQ(observed.Notifications, c.Notifies ? 1 : 0) << c.Source;
        if (c.Notifies) {
            // The symbology passes itself as the sender of its change notification.
            EXPECT_EQ(observed.Sender, observed.Symbology.get());
        }
    }
}

// Setting the value a symbology already holds is silent. The first two distinct writes give 2
// notifications, and turning the checksum back on gives the 3rd.
TEST(ITFTypeSymbology, WritingTheHeldValueAgainDoesNotNotify) {
    TObservedSymbology<TWideNarrowSymbology> observed;
    observed.Symbology->SetWideNarrowRatio(2.5f);
    observed.Symbology->SetWideNarrowRatio(2.5f);
    observed.Symbology->SetChecksum(false);
    observed.Symbology->SetChecksum(false);
    EXPECT_EQ(observed.Notifications, 2);
    EXPECT_FALSE(observed.Symbology->Checksum());
    observed.Symbology->SetChecksum(true);
    EXPECT_EQ(observed.Notifications, 3);
}

// The ratio is compared exactly with 3.0, so even 2.999 is flagged as stored.
TEST(ITFTypeSymbology, RatioIsStoredWhenItIsNotThree) {
    const struct {
        float Ratio;
        bool Stored;
    } cases[] = {{3.0f, false}, {2.0f, true}, {2.5f, true}, {2.999f, true}};
    for (const auto& c : cases) {
        const auto symbology = NewSymbology<TWideNarrowSymbology>(1);
        symbology->SetWideNarrowRatio(c.Ratio);
        EXPECT_EQ(symbology->IsWideNarrowRatioStored(), c.Stored) << c.Ratio;
    }
}

// Assigning one wide/narrow symbology to another copies the checksum, the ratio, module width 4
// and the display settings. The target's own observer sees no notification during the copy and
// still receives later changes.
TEST(ITFTypeSymbology, AssignFromWideNarrowCopiesAllWithoutNotifying) {
    const auto source = NewSymbology<TWideNarrowSymbology>(4);
    source->SetChecksum(false);
    source->SetWideNarrowRatio(2.25f);
    source->SetShowText(false);
    source->SetFitMode(ifmFit);
    source->SetModuleColor(clRed);
    TObservedSymbology<TWideNarrowSymbology> observed;
    observed.Symbology->Assign(source.get());

    const TWideNarrowSymbology& target = *observed.Symbology;
    EXPECT_FALSE(target.Checksum());
    EXPECT_EQ(target.WideNarrowRatio(), 2.25f);
    EXPECT_EQ(target.ModuleWidth(), 4);
    EXPECT_FALSE(target.ShowText());
    EXPECT_EQ(target.FitMode(), ifmFit);
    EXPECT_EQ(target.ModuleColor(), clRed);
    EXPECT_EQ(observed.Notifications, 0);
    observed.Symbology->SetChecksum(true);
    EXPECT_EQ(observed.Notifications, 1) << "the receiver keeps its own change callback";
}

// An EAN-13 source shares only the display settings. The checksum (false) and ratio (2.0) set on
// the target beforehand survive the assign.
TEST(ITFTypeSymbology, AssignFromAnotherKindCopiesOnlyTheDisplaySettings) {
    const auto source = NewSymbology<TqxBarCodeEAN13Symbology>(3);
    source->SetShowText(false);
    TObservedSymbology<TWideNarrowSymbology> observed;
    observed.Symbology->SetChecksum(false);
    observed.Symbology->SetWideNarrowRatio(2.0f);
    observed.Symbology->Assign(source.get());

    EXPECT_EQ(observed.Symbology->ModuleWidth(), 3);
    EXPECT_FALSE(observed.Symbology->ShowText());
    EXPECT_FALSE(observed.Symbology->Checksum());
    EXPECT_EQ(observed.Symbology->WideNarrowRatio(), 2.0f);
}

// A source that is no symbology throws EConvertError before anything is copied, so ratio 2.5 and
// module width 1 remain.
TEST(ITFTypeSymbology, AssignFromAnObjectThatIsNoSymbologyRaisesAndChangesNothing) {
    TObservedSymbology<TWideNarrowSymbology> observed;
    observed.Symbology->SetWideNarrowRatio(2.5f);
    const TFont font;
    EXPECT_THROW(observed.Symbology->Assign(&font), EConvertError);
    EXPECT_EQ(observed.Symbology->WideNarrowRatio(), 2.5f);
    EXPECT_EQ(observed.Symbology->ModuleWidth(), 1);
}

} // namespace
