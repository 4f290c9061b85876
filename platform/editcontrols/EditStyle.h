#pragma once
// The style of an editor: its background colour, its text colour and font, its border. A value
// that has been set is marked in AssignedValues; an editor's content may take a value of its own
// where the style's is not assigned.
//
// An editor owns one style of its own and one for each state that shows differently (hot,
// disabled). A state style reads every value that it leaves unassigned from the editor's style
// when asked, so a later change of the editor's style shows through it.

#include "platform/editcontrols/EditTypes.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Types.h"
#include "platform/rtl/Classes.h"

#include <cstdint>

class TControl;

// The style values that AssignedValues marks. Ordinals not named here belong to style values of
// editor kinds that this platform does not have.
enum TqcEditStyleValue : std::uint8_t {
    svBorderStyle = 1,
    svColor = 2,
    svTextColor = 7, // $80 in the set
};
using TqcEditStyleValues = TqcSet<TqcEditStyleValue>;

enum TqcEditBorderStyle : std::uint8_t {
    ebsNone,   // no border
    ebsSingle, // a line of one pixel on every side
};
inline constexpr std::u16string_view TqcEditBorderStyleNames[] = {u"ebsNone", u"ebsSingle"};

class TqcCustomEditStyle : public TPersistent {
public:
    // An editor's own style. font is the editor's font. container, when given, is the editor:
    // an unassigned Color shows the container's colour (its parent's while its ParentColor is
    // True), and assigning Color makes the colour the style's own, so the container's
    // ParentColor goes False, as when a control's colour is set. Both are borrowed and must
    // outlive the style.
    explicit TqcCustomEditStyle(TFont* font, TControl* container = nullptr);
    // A state style over base (borrowed; it must outlive this style): every value that it
    // leaves unassigned is base's, and its font is base's.
    explicit TqcCustomEditStyle(const TqcCustomEditStyle* base);
    TqcCustomEditStyle(const TqcCustomEditStyle&) = delete;
    TqcCustomEditStyle& operator=(const TqcCustomEditStyle&) = delete;

    TFont* Font() const { return FFont; }

    // Each reader gives the assigned value, else the base style's, else the default (Color:
    // the container's colour, clWindow without one; TextColor: clWindowText; BorderStyle:
    // ebsSingle). Each writer stores the value, marks it assigned and reports a change.
    TColor Color() const;
    void SetColor(TColor value);
    // Drops the style's own colour, so that it shows the base style's or the container's again.
    void RestoreColor();
    TColor TextColor() const;
    void SetTextColor(TColor value);
    TqcEditBorderStyle BorderStyle() const;
    void SetBorderStyle(TqcEditBorderStyle value);
    // The values set on this style object, not those it takes from its base style.
    TqcEditStyleValues AssignedValues() const { return FAssignedValues; }
    // The values that somebody chose for what the style shows: those assigned here or in the
    // base style. A view data that gives an unassigned value a meaning of its own asks this.
    TqcEditStyleValues EffectiveAssignedValues() const;

    // Pixels that the border takes on each side: left, top, right, bottom.
    TRect BorderExtent() const;

    // Called with the style as sender after each change; the editor repaints.
    const TNotifyEvent& OnChanged() const { return FOnChanged; }
    void SetOnChanged(TNotifyEvent value) { FOnChanged = std::move(value); }

    // A layout stores only what was set on this style object.
    bool IsColorStored() const { return FAssignedValues.Contains(svColor); }
    bool IsTextColorStored() const { return FAssignedValues.Contains(svTextColor); }
    bool IsBorderStyleStored() const { return FAssignedValues.Contains(svBorderStyle); }

private:
    template <class T> void Store(T& field, T value, TqcEditStyleValue assigned);
    template <class T>
    T Resolve(TqcEditStyleValue value, T own, T (TqcCustomEditStyle::*inBase)() const,
              T byDefault) const;

    TFont* FFont;
    TControl* FContainer = nullptr;
    const TqcCustomEditStyle* FBaseStyle = nullptr;
    // Meaningful only where FAssignedValues marks them.
    TColor FColor = clWindow;
    TColor FTextColor = clWindowText;
    TqcEditBorderStyle FBorderStyle = ebsSingle;
    TqcEditStyleValues FAssignedValues;
    TNotifyEvent FOnChanged;
};
