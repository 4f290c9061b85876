#pragma once
// Controls: components with a place on the screen, each over one Qt widget. A control sits at
// Left, Top (relative to its parent's client area) with Width and Height, and takes its parent's
// font and colour while ParentFont and ParentColor are True.
//
// The mouse and the keyboard reach a control through its events (ControlEvents.h). A handler of a
// click, a mouse button, a key or a menu request may free the control that raised it (a button
// that frees its form): the control then fires nothing more for that input. Handlers of the mouse
// coming or going and of the focus must not free a control: Qt is still delivering those events
// to the window's widgets.

#include "platform/forms/ControlEvents.h"
#include "platform/forms/DragDrop.h"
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
class TControlInput;
class TPopupMenu;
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
    virtual void SetParentColor(bool value);
    bool IsColorStored() const { return !FParentColor; }

    // A disabled control, and every control inside a disabled one, gets no mouse or keyboard
    // input and pops up no menu; a mouse message over it goes to its parent, as on Windows.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);

    // Hint is the tooltip that shows while the mouse rests on the control, as long as ShowHint is
    // True. ShowHint follows the parent's while ParentShowHint is True; setting it makes it the
    // control's own (ParentShowHint False).
    const String& Hint() const { return FHint; }
    void SetHint(const String& value) { FHint = value; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool value);

    // The menu that a right click or the menu key pops up (see OnContextPopup). Menus may be
    // shared between controls; a menu that is freed leaves nullptr here.
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* value);

    TPoint ClientToScreen(TPoint point) const;
    TPoint ScreenToClient(TPoint point) const;

    // Mouse events, in client coordinates. OnClick: the left button released over the control
    // after it went down on it. A double click gives OnMouseDown, OnClick, OnMouseUp, then
    // OnDblClick and OnMouseDown with ssDouble, then OnMouseUp. OnMouseEnter and OnMouseLeave: the
    // mouse comes into and leaves the control's rectangle, in which its child controls lie.
    const TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TNotifyEvent value) { FOnClick = std::move(value); }
    const TNotifyEvent& OnDblClick() const { return FOnDblClick; }
    void SetOnDblClick(TNotifyEvent value) { FOnDblClick = std::move(value); }
    const TMouseEvent& OnMouseDown() const { return FOnMouseDown; }
    void SetOnMouseDown(TMouseEvent value) { FOnMouseDown = std::move(value); }
    const TMouseEvent& OnMouseUp() const { return FOnMouseUp; }
    void SetOnMouseUp(TMouseEvent value) { FOnMouseUp = std::move(value); }
    const TMouseMoveEvent& OnMouseMove() const { return FOnMouseMove; }
    void SetOnMouseMove(TMouseMoveEvent value) { FOnMouseMove = std::move(value); }
    const TNotifyEvent& OnMouseEnter() const { return FOnMouseEnter; }
    void SetOnMouseEnter(TNotifyEvent value) { FOnMouseEnter = std::move(value); }
    const TNotifyEvent& OnMouseLeave() const { return FOnMouseLeave; }
    void SetOnMouseLeave(TNotifyEvent value) { FOnMouseLeave = std::move(value); }
    // A right click, the menu key or Shift+F10 asks for the control's menu: OnContextPopup comes
    // first, then, unless it set Handled, the PopupMenu pops up (at the mouse, or at the control's
    // top left corner when the keyboard asked). With neither, the request goes on to the widget's
    // own menu (an edit field's) or to the parent.
    const TContextPopupEvent& OnContextPopup() const { return FOnContextPopup; }
    void SetOnContextPopup(TContextPopupEvent value) { FOnContextPopup = std::move(value); }

    // Dragging the control (DragDrop.h). BeginDrag starts a drag at once when immediate, else
    // once the mouse has moved threshold pixels (-1: 5) along either axis; a disabled control
    // does not start one, nor does any control while another drag runs. A release that ends the
    // drag, or the move that starts it, is the drag's: it clicks nothing. Escape cancels a drag
    // that has started (the button's release then reaches the control as a plain OnMouseUp);
    // EndDrag ends it in code, dropping it where the mouse is or not. Dragging is True from
    // BeginDrag until the drag ends; the end's events see it False.
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor value) { FDragCursor = value; }
    TDragKind DragKind() const { return FDragKind; }
    void SetDragKind(TDragKind value) { FDragKind = value; }
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode value) { FDragMode = value; }
    void BeginDrag(bool immediate, int threshold = -1);
    void EndDrag(bool drop);
    bool Dragging() const;
    // OnDragOver: a drag is over the control, which accepts the drop when Accept comes back True
    // (it starts True; without a handler the control accepts nothing). OnDragDrop: a drag was
    // dropped on the control. A dock drag goes to dock sites alone and fires neither.
    const TDragOverEvent& OnDragOver() const { return FOnDragOver; }
    void SetOnDragOver(TDragOverEvent value) { FOnDragOver = std::move(value); }
    const TDragDropEvent& OnDragDrop() const { return FOnDragDrop; }
    void SetOnDragDrop(TDragDropEvent value) { FOnDragDrop = std::move(value); }
    const TStartDragEvent& OnStartDrag() const { return FOnStartDrag; }
    void SetOnStartDrag(TStartDragEvent value) { FOnStartDrag = std::move(value); }
    const TEndDragEvent& OnEndDrag() const { return FOnEndDrag; }
    void SetOnEndDrag(TEndDragEvent value) { FOnEndDrag = std::move(value); }
    // A dock drag ends docked into the dock site under the mouse (Target), with the control's top
    // left corner where the mouse drops it less where the control was grabbed; over no dock site
    // the control floats (Target nullptr) in a TFloatingDockWindow placed the same way on the
    // screen. A cancelled dock drag leaves the control where it was.
    const TStartDockEvent& OnStartDock() const { return FOnStartDock; }
    void SetOnStartDock(TStartDockEvent value) { FOnStartDock = std::move(value); }
    const TEndDragEvent& OnEndDock() const { return FOnEndDock; }
    void SetOnEndDock(TEndDragEvent value) { FOnEndDock = std::move(value); }

    // The Qt widget that shows the control.
    QWidget* Handle() const { return FWidget; }

    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* parent) override;
    // A layout places a control in a windowed control only: nothing else can show it.
    bool CanBePlacedIn(const TComponent& parent) const override;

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
    // The base enables or disables the widget.
    virtual void EnabledChanged();

    // Every mouse message of an enabled control comes here first: a press (with ssDouble for the
    // second press of a double click), a release or a move. After a press the control holds the
    // mouse until its buttons are released (Qt's implicit grab), so it gets those moves and that
    // release wherever they happen. The base hands the message to the drag manager first, which
    // keeps the moves and the release of a running drag; the others it keeps track of the click
    // with and passes on to the hooks below. A left press begins the drag of a control with
    // DragMode dmAutomatic.
    virtual void MouseMessage(const TMouseMessage& message);
    // Hooks that fire the events; a control overrides them to act before or instead.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void Click();
    virtual void DblClick();
    virtual void MouseEnter();
    virtual void MouseLeave();
    virtual void DoContextPopup(TPoint mousePos, bool& handled);
    // Hooks that fire the drag events.
    virtual void DragOver(TObject* source, int x, int y, TDragState state, bool& accept);
    virtual void DragDrop(TObject* source, int x, int y);
    virtual void DoStartDrag(TDragObject*& dragObject);
    virtual void DoEndDrag(TObject* target, int x, int y);
    virtual void DoStartDock(TDragDockObject*& dragObject);
    virtual void DoEndDock(TObject* target, int x, int y);

    // Whether the mouse clicks the control: a left press and release make a Click, a double
    // click a DblClick. A control whose widget reports clicks itself (a button, which keys press
    // as well) turns it off.
    void SetClickEvents(bool value) { FClickEvents = value; }

    // Clears PopupMenu when the menu is freed.
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TWinControl;
    friend class TControlInput;
    friend class TDragManager;
    void OwnFontChanged();
    void ParentFontChanged();
    void ParentColorChanged();
    void ParentShowHintChanged();
    // Hands a changed ShowHint on to the children that follow it.
    virtual void ShowHintChanged() {}
    // Answers a request for the control's menu; false when nothing answered it.
    bool ContextPopup(TPoint mousePos);

    QWidget* FWidget;
    TWinControl* FParent = nullptr;
    std::unique_ptr<QObject> FInput; // turns the widget's Qt events into the control's events
    bool FDestroying = false;        // its input reaches no handler any more
    bool FEnabled = true;
    bool FClickEvents = true;
    bool FClicked = false; // the left button went down on the control: releasing it clicks
    String FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    TPopupMenu* FPopupMenu = nullptr;
    TNotifyEvent FOnClick;
    TNotifyEvent FOnDblClick;
    TMouseEvent FOnMouseDown;
    TMouseEvent FOnMouseUp;
    TMouseMoveEvent FOnMouseMove;
    TNotifyEvent FOnMouseEnter;
    TNotifyEvent FOnMouseLeave;
    TContextPopupEvent FOnContextPopup;
    TCursor FDragCursor = crDrag;
    TDragKind FDragKind = dkDrag;
    TDragMode FDragMode = dmManual;
    TDragOverEvent FOnDragOver;
    TDragDropEvent FOnDragDrop;
    TStartDragEvent FOnStartDrag;
    TEndDragEvent FOnEndDrag;
    TStartDockEvent FOnStartDock;
    TEndDragEvent FOnEndDock;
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

    // OnEnter and OnExit: the keyboard focus comes to the control and leaves it for another
    // control; a pop-up menu or another window taking the keyboard for a while does not count.
    const TNotifyEvent& OnEnter() const { return FOnEnter; }
    void SetOnEnter(TNotifyEvent value) { FOnEnter = std::move(value); }
    const TNotifyEvent& OnExit() const { return FOnExit; }
    void SetOnExit(TNotifyEvent value) { FOnExit = std::move(value); }
    // A key goes down or comes up while the control has the focus (auto-repeat presses it again).
    // A handler that sets Key to 0 keeps the key from the control's widget.
    const TKeyEvent& OnKeyDown() const { return FOnKeyDown; }
    void SetOnKeyDown(TKeyEvent value) { FOnKeyDown = std::move(value); }
    const TKeyEvent& OnKeyUp() const { return FOnKeyUp; }
    void SetOnKeyUp(TKeyEvent value) { FOnKeyUp = std::move(value); }

    // The position among the parent's windowed children in which Tab visits them; -1 without
    // a parent, where setting it does nothing.
    int TabOrder() const;
    void SetTabOrder(int value);

    // Whether a dock drag (DragKind dkDock) may dock controls into this one. Default False.
    bool DockSite() const { return FDockSite; }
    void SetDockSite(bool value) { FDockSite = value; }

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

    // Hooks that fire the focus and key events.
    virtual void DoEnter();
    virtual void DoExit();
    virtual void KeyDown(std::uint16_t& key, TShiftState shift);
    virtual void KeyUp(std::uint16_t& key, TShiftState shift);

    // A child control has left: it was given another parent or is being freed.
    virtual void ControlRemoved(TControl* /*control*/) {}

private:
    friend class TControl;
    friend class TControlInput;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void UpdateTabChain() const;
    void ShowHintChanged() override;

    std::vector<TControl*> FControls;
    std::vector<TWinControl*> FTabList;
    TNotifyEvent FOnEnter;
    TNotifyEvent FOnExit;
    TKeyEvent FOnKeyDown;
    TKeyEvent FOnKeyUp;
    bool FDockSite = false;

    // Installs the watcher of the widget's resizes that do not pass through SetBounds.
    void FollowResizes();
    // A function as deleter, so that destroying it needs no Qt declaration here.
    std::unique_ptr<QObject, void (*)(QObject*)> FResizeFollower{nullptr, nullptr};
};
