// How controls follow their parent's resizes by their anchors.

#include "platform/forms/Controls.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

// One axis of a control's place: where it starts along its parent and how long it is.
struct TSpan {
    std::int64_t Start;
    std::int64_t Length;
};

// numerator / denominator (denominator > 0) to the nearest whole number, halves away from zero
// as MulDiv rounds.
std::int64_t RoundedQuotient(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t quotient = numerator / denominator;
    const std::int64_t remainder = numerator % denominator;
    if (2 * std::abs(remainder) < denominator)
        return quotient;
    return numerator < 0 ? quotient - 1 : quotient + 1;
}

// The span that placed keeps in a parent of length now, placed having been taken in a parent of
// length then, with the near edge (left, top) and the far edge (right, bottom) anchored or not.
// Sizes and positions stay within Qt's 2^24, so the products stay far within 64 bits.
TSpan FollowParent(TSpan placed, std::int64_t then, std::int64_t now, bool nearEdge, bool farEdge) {
    const std::int64_t farDistance = then - (placed.Start + placed.Length);
    if (nearEdge && farEdge)
        return {placed.Start, now - farDistance - placed.Start};
    if (farEdge)
        return {now - farDistance - placed.Length, placed.Length};
    if (nearEdge || then == 0) // a parent of no size gives no fraction to keep
        return placed;
    // The centre (start + length / 2) keeps its fraction of the parent; in halves of pixels to
    // stay in whole numbers: start = ((2 start + length) now / then - length) / 2.
    return {
        RoundedQuotient((2 * placed.Start + placed.Length) * now - placed.Length * then, 2 * then),
        placed.Length};
}

int ToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Raises a flag for the time that the anchors move a control, also when the move fails.
class TAnchorMove {
public:
    explicit TAnchorMove(bool& moving)
        : FMoving(moving)
        , FWasMoving(std::exchange(moving, true)) {}
    ~TAnchorMove() { FMoving = FWasMoving; }
    TAnchorMove(const TAnchorMove&) = delete;
    TAnchorMove& operator=(const TAnchorMove&) = delete;

private:
    bool& FMoving;
    bool FWasMoving;
};

// Lets a container's children follow the resizes of its widget that do not pass through
// SetBounds: the window system resizing a form's window, Qt applying new size limits.
class TResizeFollower : public QObject {
public:
    explicit TResizeFollower(TWinControl& control)
        : FControl(control) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            FControl.Realign();
        return false;
    }

private:
    TWinControl& FControl;
};

} // namespace

void TControl::SetAnchors(TAnchors value) {
    if (value == FAnchors)
        return;
    FAnchors = value;
    RecordPlacement();
}

void TControl::Loaded() {
    TComponent::Loaded();
    RecordPlacement();
}

void TControl::RecordPlacement() {
    if (FMovingByAnchors || FParent == nullptr)
        return;
    FPlacement = {Left(), Top(), Width(), Height(), FParent->Width(), FParent->Height()};
}

void TControl::AnchorToParent() {
    FParent->FollowResizes();
    RecordPlacement();
}

void TControl::FollowAnchors() {
    if (Loading())
        return;
    const TSpan horizontal =
        FollowParent({FPlacement.Left, FPlacement.Width}, FPlacement.ParentWidth, FParent->Width(),
                     FAnchors.Contains(akLeft), FAnchors.Contains(akRight));
    const TSpan vertical =
        FollowParent({FPlacement.Top, FPlacement.Height}, FPlacement.ParentHeight,
                     FParent->Height(), FAnchors.Contains(akTop), FAnchors.Contains(akBottom));
    if (horizontal.Start == Left() && horizontal.Length == Width() && vertical.Start == Top() &&
        vertical.Length == Height())
        return;
    const TAnchorMove move(FMovingByAnchors);
    SetBounds(ToInt(horizontal.Start), ToInt(vertical.Start), ToInt(horizontal.Length),
              ToInt(vertical.Length));
}

void TWinControl::Realign() {
    if (Loading())
        return;
    for (TControl* control : FControls)
        control->FollowAnchors();
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    TControl::SetBounds(left, top, width, height);
    Realign();
}

void TWinControl::Loaded() {
    TControl::Loaded();
    for (TControl* control : FControls)
        control->RecordPlacement();
}

void TWinControl::FollowResizes() {
    if (FResizeFollower)
        return;
    FResizeFollower = {new TResizeFollower(*this), [](QObject* follower) { delete follower; }};
    Handle()->installEventFilter(FResizeFollower.get());
}
