#pragma once
// Controls: components with a place on the screen, each over one Qt widget. A control sits at
// Left, Top (relative to its parent's client area) with Width and Height, and takes its parent's
// font and colour while ParentFont and ParentColor are True.

#include "platform/forms/SizeConstraints.h"
#include "platform/graphics/Font.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Set.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class QObject;
class QWidget;
class TWinControl;

// The edges of its parent that a control keeps its distance to while the parent's size changes.
enum TAnchorKind : std::uint8_t { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;
// Their names in a layout, indexed by ordinal, for classes that publish Anchors.
inline constexpr std::u16string_view kAnchorKindNames[] = {u"akLeft", u"akTop", u"akRight",
                                                           u"akBottom"};

class TControl : public TComponent {
public:
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    void SetParent(TWinControl* parent);

    int Left() const;
    void SetLeft(int value) { SetBounds(value, Top(), Width(), Height()); }
    int Top() const;
    void SetTop(int value) { SetBounds(Left(), value, Width(), Height()); }
    int Width() const;
    void SetWidth(int value) { SetBounds(Left(), Top(), value, Height()); }
    int Height() const;
    void SetHeight(int value) { SetBounds(Left(), Top(), Width(), value); }
    virtual void SetBounds(int left, int top, int width, int height);

    // How the control follows its parent's resizes, along each axis: with one edge anchored it
    // keeps its distance to that edge of the parent; with both it stretches; with neither its
    // centre stays at the same fraction of the parent's size. The distances come from the
    // control's last placement in code (SetBounds, a new parent, new Anchors), never from an
    // earlier move by the anchors, so that a parent resized back puts the control back. Default
    // [akLeft, akTop]: the control stays where it is.
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors value);
    // The limits of the control's size; the control owns them.
    TSizeConstraints* Constraints() const { return FConstraints.get(); }

    bool Visible() const { return FVisible; }
    void SetVisible(bool value);

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& value);

    // Changing the font makes it the control's own (ParentFont False).
    TFont* Font() const { return FFont.get(); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool value);
    bool IsFontStored() const { return !FParentFont; }

    // Setting a colour makes it the control's own (ParentColor False).
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool value);
    bool IsColorStored() const { return !FParentColor; }

    // The Qt widget that shows the control.
    QWidget* Handle() const { return FWidget; }

    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* parent) override;

protected:
    // Takes ownership of widget, which has no Qt parent yet.
    TControl(TComponent* owner, QWidget* widget);

    // Records the place that the layout gave the control, from which its anchors place it.
    void Loaded() override;

    // Hooks that show a changed setting in the widget.
    virtual void CaptionChanged() {}
    // The base shows the widget only inside a parent: a control on its own is no window.
    virtual void VisibleChanged();
    virtual void FontChanged();
    virtual void ColorChanged();

private:
    friend class TWinControl;
    void OwnFontChanged();
    void ParentFontChanged();
    void ParentColorChanged();

    QWidget* FWidget;
    TWinControl* FParent = nullptr;
    bool FVisible = true;
    String FCaption;
    std::unique_ptr<TFont> FFont;
    bool FParentFont = true;
    bool FAdoptingFont = false; // set while the parent's font is copied in
    TColor FColor = clBtnFace;
    bool FParentColor = true;

    // Where the control was last placed in code, and its parent's size then.
    struct TPlacement {
        int Left, Top, Width, Height;
        int ParentWidth, ParentHeight;
    };
    // Records the placement, unless the anchors themselves are moving the control.
    void RecordPlacement();
    // Takes the placement in a new parent, whose resizes the control follows from now on.
    void AnchorToParent();
    // Places the control by its anchors for its parent's present size; not while it is loading.
    void FollowAnchors();
    void ConstraintsChanged();

    TAnchors FAnchors{akLeft, akTop};
    TPlacement FPlacement{};
    bool FMovingByAnchors = false;
    std::unique_ptr<TSizeConstraints> FConstraints = std::make_unique<TSizeConstraints>();
};

// A control that contains other controls and takes the keyboard focus in tab order.
class TWinControl : public TControl {
public:
    // Frees the components that the control owns, then the remaining children leave it: their
    // widgets must not die with its widget.
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int index) const { return FControls.at(index); }

    // The position among the parent's windowed children in which Tab visits them; -1 without
    // a parent, where setting it does nothing.
    int TabOrder() const;
    void SetTabOrder(int value);

    // Whether the control's window exists: Qt creates it when the control is first shown inside
    // a visible form. A control without a parent never has one.
    bool HandleAllocated() const;

    // Places each child by its anchors for the control's present size. Runs by itself whenever
    // the size changes, from code or from the window system; does nothing while the control is
    // loading.
    void Realign();
    void SetBounds(int left, int top, int width, int height) override;

protected:
    using TControl::TControl;

    // Children placed before the layout was read stayed where they were while it changed this
    // control's size: from now on their anchors measure from the size it has once loaded.
    void Loaded() override;

    void FontChanged() override;
    void ColorChanged() override;

private:
    friend class TControl;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void UpdateTabChain() const;

    std::vector<TControl*> FControls;
    std::vector<TWinControl*> FTabList;

    // Installs the watcher of the widget's resizes that do not pass through SetBounds.
    void FollowResizes();
    // A function as deleter, so that destroying it needs no Qt declaration here.
    std::unique_ptr<QObject, void (*)(QObject*)> FResizeFollower{nullptr, nullptr};
};
