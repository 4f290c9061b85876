#pragma once
// Controls: components with a place on the screen, each over one Qt widget. A control sits at
// Left, Top (relative to its parent's client area) with Width and Height, and takes its parent's
// font and colour while ParentFont and ParentColor are True.

#include "platform/graphics/Font.h"
#include "platform/rtl/Classes.h"

#include <memory>
#include <vector>

class QWidget;
class TWinControl;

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

protected:
    using TControl::TControl;

    void FontChanged() override;
    void ColorChanged() override;

private:
    friend class TControl;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void UpdateTabChain() const;

    std::vector<TControl*> FControls;
    std::vector<TWinControl*> FTabList;
};
