#pragma once
// The style of an editor: its background colour, its text colour and font, its border. A value
// that has been set is marked in AssignedValues; an editor's content may take a value of its own
// where the style's is not assigned.

#include "platform/editcontrols/EditTypes.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Types.h"
#include "platform/rtl/Classes.h"

#include <cstdint>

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
    // font is the editor's font, borrowed: it must outlive the style.
    explicit TqcCustomEditStyle(TFont* font);
    TqcCustomEditStyle(const TqcCustomEditStyle&) = delete;
    TqcCustomEditStyle& operator=(const TqcCustomEditStyle&) = delete;

    TFont* Font() const { return FFont; }

    // Each writer stores the value, marks it assigned and reports a change.
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    TColor TextColor() const { return FTextColor; }
    void SetTextColor(TColor value);
    TqcEditBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TqcEditBorderStyle value);
    TqcEditStyleValues AssignedValues() const { return FAssignedValues; }

    // Pixels that the border takes on each side: left, top, right, bottom.
    TRect BorderExtent() const;

    // Called with the style as sender after each change; the editor repaints.
    const TNotifyEvent& OnChanged() const { return FOnChanged; }
    void SetOnChanged(TNotifyEvent value) { FOnChanged = std::move(value); }

    bool IsColorStored() const { return FAssignedValues.Contains(svColor); }
    bool IsTextColorStored() const { return FAssignedValues.Contains(svTextColor); }
    bool IsBorderStyleStored() const { return FAssignedValues.Contains(svBorderStyle); }

private:
    template <class T> void Store(T& field, T value, TqcEditStyleValue assigned);

    TFont* FFont;
    TColor FColor = clWindow;
    TColor FTextColor = clWindowText;
    TqcEditBorderStyle FBorderStyle = ebsSingle;
    TqcEditStyleValues FAssignedValues;
    TNotifyEvent FOnChanged;
};
