/*
 * Tests for the edit properties: change notification to listeners, nested update brackets, Assign,
 * scale changes, and the view data and view info classes they create. They also cover the style's
 * marks for the values it sets and how the view info paints. Each test builds a
 * TTestEditProperties with no owner and reads results through TListener counters or the objects
 * the properties return.
 */
#include "platform/editors/Canvas.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Exception.h"
#include "tests/editcontrols/TestEdit.h"

#include <gtest/gtest.h>

namespace {

// Counts the notifications that reach a listener.
struct TListener {
    // The registration is keyed by this and its lambda captures this, so copying is deleted: a
    // copy would not be registered, and its destructor would remove a key that was never added.
    explicit TListener(TqcCustomEditProperties& properties)
        : Properties(properties) {
        // The sender check makes each counted notification one that came from the properties being
        // listened to.
        Properties.AddChangedListener(this, [this](TObject* sender) {
            EXPECT_EQ(sender, &Properties);
            ++Heard;
        });
    }
    // Each test declares the properties before the listener, so the listener is destroyed first
    // and unregisters while the properties still exist.
    ~TListener() { Properties.RemoveChangedListener(this); }
    TListener(const TListener&) = delete;
    TListener& operator=(const TListener&) = delete;

    TqcCustomEditProperties& Properties;
    int Heard = 0;
};

} // namespace

// Any address can serve as a listener key, here an int. Removing one key leaves the other: first
// goes from 1 to 2 while second stays at 1.
TEST(TqcCustomEditProperties, ChangedReachesEveryListenerUntilItLeaves) {
    TTestEditProperties properties(nullptr);
    TListener first(properties);
    int second = 0;
    properties.AddChangedListener(&second, [&](TObject*) { ++second; });
    properties.Changed();
    EXPECT_EQ(first.Heard, 1);
    EXPECT_EQ(second, 1);
    properties.RemoveChangedListener(&second);
    properties.Changed();
    EXPECT_EQ(first.Heard, 2);
    EXPECT_EQ(second, 1);
}

// Brackets nest by depth. Two BeginUpdate calls need two EndUpdate calls, and two Changed calls
// inside them come out as one notification when the outer bracket closes. A bracket with no change
// inside delivers nothing.
TEST(TqcCustomEditProperties, AnUpdateBracketHoldsTheChangesAndDeliversOne) {
    TTestEditProperties properties(nullptr);
    TListener listener(properties);
    properties.BeginUpdate();
    properties.BeginUpdate();
    properties.Changed();
    properties.Changed();
    properties.EndUpdate();
    EXPECT_EQ(listener.Heard, 0) << "the outer bracket is still open";
    properties.EndUpdate();
    EXPECT_EQ(listener.Heard, 1);

    properties.BeginUpdate();
    properties.EndUpdate();
    EXPECT_EQ(listener.Heard, 1) << "nothing changed inside the bracket";
    properties.EndUpdate();
    EXPECT_EQ(listener.Heard, 1) << "closing a bracket that is not open does nothing";
}

// Assign runs AssignSettings once (Assigned goes 0 to 1), copies Content and notifies once. A
// source of an unrelated class throws EConvertError and sends no notification.
TEST(TqcCustomEditProperties, AssignCopiesTheSettingsWithOneNotification) {
    TTestEditProperties source(nullptr);
    source.Content = {7, 9};
    TTestEditProperties target(nullptr);
    TListener listener(target);
    target.Assign(&source);
    EXPECT_EQ(target.Assigned, 1);
    EXPECT_EQ(target.Content, (TSize{7, 9}));
    EXPECT_EQ(listener.Heard, 1);

    TFont font;
    // The inner catch checks the message and then rethrows, so EXPECT_THROW still sees the
    // exception type.
    EXPECT_THROW(
        {
            try {
                target.Assign(&font);
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.Message(), u"Cannot assign a TFont to a TTestEditProperties");
                throw;
            }
        },
        EConvertError);
    EXPECT_EQ(listener.Heard, 1);
}

// On fresh properties, ChangeScale(3, 2) leaves the factor reading 3/2, and scaling is not
// reported as a change.
TEST(TqcCustomEditProperties, ChangeScaleRescalesTheFactorWithoutANotification) {
    TTestEditProperties properties(nullptr);
    TListener listener(properties);
    properties.ChangeScale(3, 2);
    EXPECT_EQ(properties.ScaleFactor().Numerator(), 3);
    EXPECT_EQ(properties.ScaleFactor().Denominator(), 2);
    EXPECT_EQ(listener.Heard, 0);
}

// The view data is an instance of the class that GetViewDataClass names, built with these
// properties, this style and the inplace flag. No editor is attached, so Edit is null. The test
// properties declare no special features or operations.
TEST(TqcCustomEditProperties, CreatesViewDataAndViewInfoOfItsClasses) {
    TTestEditProperties properties(nullptr);
    TFont font;
    TqcCustomEditStyle style(&font);
    const auto viewData = properties.CreateViewData(&style, true);
    EXPECT_EQ(viewData->ClassName(), u"TTestEditViewData");
    EXPECT_EQ(viewData->Properties(), &properties);
    EXPECT_EQ(viewData->Style(), &style);
    EXPECT_TRUE(viewData->IsInplace());
    EXPECT_EQ(viewData->Edit(), nullptr);
    EXPECT_EQ(properties.CreateViewInfo()->ClassName(), u"TTestEditViewInfo");
    EXPECT_EQ(properties.GetSpecialFeatures().Bits(), 0u);
    EXPECT_EQ(properties.GetSupportedOperations().Bits(), 0u);
}

// Calculate copies the bounds and insets the client rectangle by the border extent: a single
// border takes 1 pixel per side, so {0,0,50,30} becomes {1,1,49,29}. The background comes from the
// style's colour and the font from its font plus its text colour.
TEST(TqcCustomEditViewData, CalculateLaysTheEditorOutInTheStyle) {
    TTestEditProperties properties(nullptr);
    TFont font;
    font.SetHeight(-17);
    TqcCustomEditStyle style(&font);
    style.SetColor(clRed);
    style.SetTextColor(clGreen);
    TqcCustomEditViewInfo viewInfo;
    const auto viewData = properties.CreateViewData(&style, false);
    viewData->Calculate({0, 0, 50, 30}, &viewInfo);
    EXPECT_EQ(viewInfo.Bounds, (TRect{0, 0, 50, 30}));
    EXPECT_EQ(viewInfo.ClientRect, (TRect{1, 1, 49, 29})) << "a single border by default";
    EXPECT_EQ(viewInfo.BackgroundColor, clRed);
    EXPECT_EQ(viewInfo.Font.Height(), -17);
    EXPECT_EQ(viewInfo.Font.Color(), clGreen);

    // The view data reads the style each time it runs, so a border change shows without creating
    // new view data.
    style.SetBorderStyle(ebsNone);
    EXPECT_EQ(viewData->GetBorderExtent(), (TRect{0, 0, 0, 0}));
    viewData->Calculate({0, 0, 50, 30}, &viewInfo);
    EXPECT_EQ(viewInfo.ClientRect, viewInfo.Bounds);
}

// A new style has nothing assigned and reports clWindow and clWindowText. Each setter sets its
// mark and fires OnChanged, so two setter calls give two changes.
TEST(TqcCustomEditStyle, MarksTheValuesThatAreSet) {
    TFont font;
    TqcCustomEditStyle style(&font);
    int changes = 0;
    style.SetOnChanged([&](TObject*) { ++changes; });
    EXPECT_EQ(style.AssignedValues().Bits(), 0u);
    EXPECT_EQ(style.Color(), clWindow);
    EXPECT_EQ(style.TextColor(), clWindowText);
    style.SetTextColor(clRed);
    EXPECT_EQ(style.AssignedValues().Bits(), 0x80u) << "the text colour is the value $80";
    EXPECT_TRUE(style.AssignedValues().Contains(svTextColor));
    EXPECT_FALSE(style.AssignedValues().Contains(svColor));
    style.SetColor(clWindow);
    EXPECT_TRUE(style.AssignedValues().Contains(svColor)) << "set, even to the value it had";
    EXPECT_EQ(changes, 2);
}

// The border is the outer pixel ring of Bounds and the background fills ClientRect. The samples
// are the corners and edge midpoints of the ring, and the corners and middle of the client area.
TEST(TqcCustomEditViewInfo, PaintsBackgroundAndBorderAndFiresItsEventOnlyFromPaint) {
    TBitmap bitmap;
    bitmap.SetSize(20, 10);
    TqcCanvas canvas(&bitmap.Canvas());
    TqcCustomEditViewInfo viewInfo;
    viewInfo.Bounds = {0, 0, 20, 10};
    viewInfo.ClientRect = {1, 1, 19, 9};
    viewInfo.BackgroundColor = clGreen;
    viewInfo.BorderColor = clRed;
    int painted = 0;
    viewInfo.OnPaint = [&](TObject* sender) {
        EXPECT_EQ(sender, &viewInfo);
        ++painted;
    };
    // InternalPaint only paints, and OnPaint stays at 0. Paint raises OnPaint once, with the view
    // info as sender.
    viewInfo.InternalPaint(&canvas);
    EXPECT_EQ(painted, 0);
    viewInfo.Paint(&canvas);
    EXPECT_EQ(painted, 1);
    const HDC dc = bitmap.Canvas().Handle();
    for (const auto& [x, y] : {std::pair{0, 0}, {19, 9}, {10, 0}, {0, 5}, {19, 5}, {10, 9}})
        EXPECT_EQ(GetPixel(dc, x, y), clRed) << x << "," << y;
    for (const auto& [x, y] : {std::pair{1, 1}, {18, 8}, {10, 5}})
        EXPECT_EQ(GetPixel(dc, x, y), clGreen) << x << "," << y;
}
