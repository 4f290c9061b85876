#include "platform/forms/SizeConstraints.h"

#include "platform/forms/Controls.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Published.h"

#include <QWidget>
#include <algorithm>
#include <limits>

namespace {

void CheckLimit(int value, const char16_t* name) {
    if (value < 0)
        throw EConvertError(Format(u"%s cannot be %s: a size limit is 0 (no limit) or more pixels",
                                   {name, IntToStr(value)}));
}

} // namespace

void TSizeConstraints::SetMin(int& min, int& max, int value, const char16_t* name) {
    CheckLimit(value, name);
    if (value == min)
        return;
    min = value;
    if (max > 0 && max < value)
        max = value;
    if (FOnChange)
        FOnChange(this);
}

void TSizeConstraints::SetMax(int& min, int& max, int value, const char16_t* name) {
    CheckLimit(value, name);
    if (value == max)
        return;
    max = value;
    if (value > 0 && min > value)
        min = value;
    if (FOnChange)
        FOnChange(this);
}

void TSizeConstraints::SetMinWidth(int value) {
    SetMin(FMinWidth, FMaxWidth, value, u"MinWidth");
}
void TSizeConstraints::SetMinHeight(int value) {
    SetMin(FMinHeight, FMaxHeight, value, u"MinHeight");
}
void TSizeConstraints::SetMaxWidth(int value) {
    SetMax(FMinWidth, FMaxWidth, value, u"MaxWidth");
}
void TSizeConstraints::SetMaxHeight(int value) {
    SetMax(FMinHeight, FMaxHeight, value, u"MaxHeight");
}

namespace {

// Qt holds a widget's size limits within QWIDGETSIZE_MAX, as it holds its size.
int QtMinimum(int limit) {
    return std::min(limit, QWIDGETSIZE_MAX);
}
int QtMaximum(int limit) {
    return limit > 0 ? std::min(limit, QWIDGETSIZE_MAX) : QWIDGETSIZE_MAX;
}

} // namespace

// The limits live in the widget, which Qt keeps within them whatever resizes it: SetBounds, an
// automatic size, the anchors, the window system resizing a form. Qt resizes the widget into new
// limits by itself; SetBounds then records the new size as the control's placement and lets its
// children follow.
void TControl::ConstraintsChanged() {
    const QSize before = FWidget->size();
    FWidget->setMinimumSize(QtMinimum(FConstraints->MinWidth()),
                            QtMinimum(FConstraints->MinHeight()));
    FWidget->setMaximumSize(QtMaximum(FConstraints->MaxWidth()),
                            QtMaximum(FConstraints->MaxHeight()));
    if (FWidget->size() != before)
        SetBounds(Left(), Top(), Width(), Height());
}

namespace {

const bool kSizeConstraintsPublished =
    TPublished<TSizeConstraints>()
        .Integer(u"MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight)
        .Range(0, std::numeric_limits<int>::max())
        .Default(0)
        .Integer(u"MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth)
        .Range(0, std::numeric_limits<int>::max())
        .Default(0)
        .Integer(u"MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight)
        .Range(0, std::numeric_limits<int>::max())
        .Default(0)
        .Integer(u"MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth)
        .Range(0, std::numeric_limits<int>::max())
        .Default(0)
        .Register();

} // namespace
