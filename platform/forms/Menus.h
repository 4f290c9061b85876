#pragma once
// Pop-up menus. A TPopupMenu holds a tree of TMenuItems: each item has a caption, may be
// disabled, hidden or checked, fires OnClick when chosen and may hold items of its own (a
// submenu); an item captioned "-" is a separator line. "&" in a caption marks the next letter as
// the item's key, as on buttons.
//
// In a layout, items nest in their menu and in each other as controls nest in their parents; the
// form owns them all. A menu frees its items and an item its sub-items; an item that is freed
// leaves its parent.

#include "platform/rtl/Classes.h"
#include "platform/rtl/Exception.h"

#include <memory>
#include <vector>

class QMenu;
class TPopupMenu;

// An item put into a second place in the menus, or into itself.
class EMenuError : public Exception {
    using Exception::Exception;
};

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& value) { FCaption = value; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value) { FEnabled = value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool value) { FVisible = value; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool value) { FChecked = value; }
    bool IsLine() const { return FCaption == u"-"; }

    // Fired with the item as sender once the item was chosen and its menu has closed.
    const TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TNotifyEvent value) { FOnClick = std::move(value); }
    virtual void Click();

    int Count() const { return static_cast<int>(FItems.size()); }
    // An index outside 0..Count()-1 raises std::out_of_range.
    TMenuItem* Items(int index) const { return FItems.at(static_cast<std::size_t>(index)); }
    // The item that holds this one; nullptr for a menu's top-level items' holder and for an item
    // in no menu.
    TMenuItem* Parent() const { return FParent; }
    // Appends item, which comes to be freed with this one. An item that is in a menu already, or
    // that holds this one, raises EMenuError "Menu inserted twice".
    void Add(TMenuItem* item);
    // Takes item out without freeing it; one that is not among the items raises EMenuError
    // "Sub-menu is not in menu".
    void Remove(TMenuItem* item);

    // A layout nests an item in its menu or in its parent item, and nowhere else.
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* parent) override;
    bool CanBePlacedIn(const TComponent& parent) const override;

private:
    friend class TPopupMenu;
    TPopupMenu* Menu() const;

    TPopupMenu* FMenu = nullptr; // set in the holder of a menu's top-level items
    TMenuItem* FParent = nullptr;
    std::vector<TMenuItem*> FItems;
    String FCaption;
    bool FEnabled = true;
    bool FVisible = true;
    bool FChecked = false;
    TNotifyEvent FOnClick;
};

class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override;

    // Holds the menu's top-level items.
    TMenuItem* Items() const { return FItems.get(); }

    // Whether a control's right click or menu key pops the menu up (see TControl::PopupMenu).
    bool AutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool value) { FAutoPopup = value; }

    // Shows the menu with its top left corner at the screen point (x, y), built from the items as
    // they are now, and returns at once; an item chosen later fires its OnClick.
    virtual void Popup(int x, int y);

private:
    friend class TMenuItem;
    // An item left the menu: the Qt menu built from the items goes, as it must not reach the
    // item any more.
    void ItemsChanged();

    std::unique_ptr<TMenuItem> FItems;
    std::unique_ptr<QMenu> FQtMenu;
    bool FAutoPopup = true;
};
