#include "platform/forms/Menus.h"

#include "platform/forms/Program.h"
#include "platform/graphics/QtSupport.h"
#include "platform/rtl/Lists.h"
#include "platform/rtl/Published.h"

#include <QAction>
#include <QMenu>

TMenuItem::TMenuItem(TComponent* owner)
    : TComponent(owner) {}

TMenuItem::~TMenuItem() {
    while (!FItems.empty())
        delete FItems.back(); // each leaves this one
    if (FParent != nullptr)
        FParent->Remove(this);
}

void TMenuItem::Click() {
    if (FOnClick)
        FOnClick(this);
}

void TMenuItem::Add(TMenuItem* item) {
    bool placed = item->FParent != nullptr || item->FMenu != nullptr;
    for (const TMenuItem* holder = this; holder != nullptr && !placed; holder = holder->FParent)
        placed = holder == item;
    if (placed)
        throw EMenuError(u"Menu inserted twice");
    FItems.push_back(item);
    item->FParent = this;
}

// Items leave last first when their menu or their owner frees them: a menu of many items is freed
// in linear time.
void TMenuItem::Remove(TMenuItem* item) {
    if (!EraseFromEnd(FItems, item))
        throw EMenuError(u"Sub-menu is not in menu");
    item->FParent = nullptr;
    if (TPopupMenu* menu = Menu())
        menu->ItemsChanged();
}

TPopupMenu* TMenuItem::Menu() const {
    const TMenuItem* top = this;
    while (top->FParent != nullptr)
        top = top->FParent;
    return top->FMenu;
}

TComponent* TMenuItem::GetParentComponent() const {
    if (FParent != nullptr && FParent->FMenu != nullptr)
        return FParent->FMenu;
    return FParent;
}

void TMenuItem::SetParentComponent(TComponent* parent) {
    if (auto* menu = dynamic_cast<TPopupMenu*>(parent))
        menu->Items()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(parent))
        item->Add(this);
}

bool TMenuItem::CanBePlacedIn(const TComponent& parent) const {
    return dynamic_cast<const TPopupMenu*>(&parent) != nullptr ||
           dynamic_cast<const TMenuItem*>(&parent) != nullptr;
}

TPopupMenu::TPopupMenu(TComponent* owner)
    : TComponent(owner)
    , FItems(std::make_unique<TMenuItem>(nullptr)) {
    FItems->FMenu = this;
}

// The items go first: each one that leaves drops the Qt menu, which must still be there then.
TPopupMenu::~TPopupMenu() {
    FItems.reset();
}

void TPopupMenu::ItemsChanged() {
    FQtMenu.reset();
}

namespace {

void AddItems(QMenu& menu, const TMenuItem& holder) {
    for (int i = 0; i < holder.Count(); ++i) {
        TMenuItem* item = holder.Items(i);
        QAction* action = nullptr;
        if (item->IsLine()) {
            action = menu.addSeparator();
        } else if (item->Count() > 0) {
            QMenu* submenu = menu.addMenu(ToQString(item->Caption()));
            AddItems(*submenu, *item);
            action = submenu->menuAction();
        } else {
            action = menu.addAction(ToQString(item->Caption()));
            // The item clicks from the message loop once the menu has closed, as on Windows, so
            // that its handler may free the menu. A click still waiting goes with the action.
            QObject::connect(
                action, &QAction::triggered, action,
                [item] { RunReported([item] { item->Click(); }); }, Qt::QueuedConnection);
        }
        action->setEnabled(item->Enabled());
        action->setVisible(item->Visible());
        action->setCheckable(item->Checked());
        action->setChecked(item->Checked());
    }
}

} // namespace

// Each showing builds a new Qt menu; the previous one goes with the actions that it holds.
void TPopupMenu::Popup(int x, int y) {
    FQtMenu = std::make_unique<QMenu>();
    AddItems(*FQtMenu, *FItems);
    FQtMenu->popup(QPoint(x, y));
}

namespace {

const bool kMenuItemPublished =
    TPublished<TMenuItem>()
        .Text(u"Caption", &TMenuItem::Caption, &TMenuItem::SetCaption)
        .Default(u"")
        .Boolean(u"Checked", &TMenuItem::Checked, &TMenuItem::SetChecked)
        .Default(false)
        .Boolean(u"Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled)
        .Default(true)
        .Boolean(u"Visible", &TMenuItem::Visible, &TMenuItem::SetVisible)
        .Default(true)
        .Event(u"OnClick", &TMenuItem::OnClick, &TMenuItem::SetOnClick)
        .Register();

const bool kPopupMenuPublished =
    TPublished<TPopupMenu>()
        .Boolean(u"AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup)
        .Default(true)
        .Register();

} // namespace
