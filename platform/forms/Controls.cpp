#include "platform/forms/Controls.h"

#include "platform/forms/ControlInput.h"
#include "platform/forms/DragManager.h"
#include "platform/graphics/GraphicsPublished.h"
#include "platform/graphics/QtSupport.h"
#include "platform/rtl/Lists.h"
#include "platform/rtl/Published.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>

TControl::TControl(TComponent* owner, QWidget* widget)
    : TComponent(owner)
    , FWidget(widget)
    , FFont(std::make_unique<TFont>()) {
    FFont->SetOnChange([this](TObject*) { OwnFontChanged(); });
    FConstraints->SetOnChange([this](TObject*) { ConstraintsChanged(); });
    TControl::FontChanged();
    TControl::ColorChanged();
    FInput = InstallControlInput(*this, *widget);
}

// The widget's last events (losing the focus, the mouse leaving) come while it is deleted, when
// the control is no longer whole: the input goes first, and a drag lets go of it before that.
TControl::~TControl() {
    TDragManager::Forget(*this);
    FDestroying = true;
    FInput.reset();
    if (FParent != nullptr)
        FParent->RemoveControl(this);
    delete FWidget;
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == FParent)
        return;
    if (FParent != nullptr)
        FParent->RemoveControl(this);
    FParent = parent;
    // Qt hides a widget whose parent changes; a control without a parent is never a window.
    FWidget->setParent(parent != nullptr ? parent->Handle() : nullptr);
    if (parent == nullptr)
        return;
    parent->InsertControl(this);
    AnchorToParent();
    FWidget->setVisible(FVisible);
    if (FParentFont)
        ParentFontChanged();
    if (FParentColor)
        ParentColorChanged();
    if (FParentShowHint)
        ParentShowHintChanged();
}

int TControl::Left() const {
    return FWidget->x();
}
int TControl::Top() const {
    return FWidget->y();
}
int TControl::Width() const {
    return FWidget->width();
}
int TControl::Height() const {
    return FWidget->height();
}

namespace {

// Qt keeps a widget's size within QWIDGETSIZE_MAX (2^24 - 1); positions are kept within the same
// distance of the origin, so that an edge (position plus size) always fits an int.
int ClampPosition(int value) {
    return std::clamp(value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}
int ClampSize(int value) {
    return std::clamp(value, 0, QWIDGETSIZE_MAX);
}

} // namespace

void TControl::SetBounds(int left, int top, int width, int height) {
    FWidget->setGeometry(ClampPosition(left), ClampPosition(top), ClampSize(width),
                         ClampSize(height));
    RecordPlacement();
}

void TControl::SetVisible(bool value) {
    if (value == FVisible)
        return;
    FVisible = value;
    VisibleChanged();
}

void TControl::VisibleChanged() {
    if (FParent != nullptr)
        FWidget->setVisible(FVisible);
}

void TControl::SetCaption(const String& value) {
    if (value == FCaption)
        return;
    FCaption = value;
    CaptionChanged();
}

void TControl::OwnFontChanged() {
    if (!FAdoptingFont)
        FParentFont = false;
    FontChanged();
}

void TControl::FontChanged() {
    FWidget->setFont(ToQFont(FFont->Data()));
    QPalette palette = FWidget->palette();
    const QColor text = ToQColor(ColorToRGB(FFont->Color()));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    FWidget->setPalette(palette);
}

void TControl::ParentFontChanged() {
    FAdoptingFont = true;
    FFont->Assign(FParent->Font());
    FAdoptingFont = false;
}

void TControl::SetParentFont(bool value) {
    if (value == FParentFont)
        return;
    FParentFont = value;
    if (value && FParent != nullptr)
        ParentFontChanged();
}

void TControl::SetColor(TColor value) {
    if (value == FColor)
        return;
    FColor = value;
    FParentColor = false;
    ColorChanged();
}

void TControl::ColorChanged() {
    QPalette palette = FWidget->palette();
    palette.setColor(QPalette::Window, ToQColor(ColorToRGB(FColor)));
    FWidget->setPalette(palette);
}

void TControl::ParentColorChanged() {
    if (FParent->Color() == FColor)
        return;
    FColor = FParent->Color();
    ColorChanged();
}

void TControl::SetParentColor(bool value) {
    if (value == FParentColor)
        return;
    FParentColor = value;
    if (value && FParent != nullptr)
        ParentColorChanged();
}

TComponent* TControl::GetParentComponent() const {
    return FParent;
}

void TControl::SetParentComponent(TComponent* parent) {
    if (auto* container = dynamic_cast<TWinControl*>(parent))
        SetParent(container);
}

bool TControl::CanBePlacedIn(const TComponent& parent) const {
    return dynamic_cast<const TWinControl*>(&parent) != nullptr;
}

// What the control owns goes first, while its widget still holds theirs: a widget deleted in a
// window leaves its focus chain at once, while one taken out of a window walks the whole chain.
// Qt moves the focus and the mouse among the widgets that remain meanwhile; the events that this
// sends to the children reach no handler, which may belong to a form that is half gone.
TWinControl::~TWinControl() {
    FDestroying = true;
    DestroyComponents();
    while (!FControls.empty())
        FControls.back()->SetParent(nullptr);
}

int TWinControl::TabOrder() const {
    if (Parent() == nullptr)
        return -1;
    const auto& list = Parent()->FTabList;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int value) {
    if (Parent() == nullptr)
        return;
    auto& list = Parent()->FTabList;
    std::erase(list, this);
    const auto position = std::clamp<std::size_t>(value < 0 ? list.size() : value, 0, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), this);
    Parent()->UpdateTabChain();
}

bool TWinControl::HandleAllocated() const {
    return Handle()->testAttribute(Qt::WA_WState_Created);
}

void TWinControl::FontChanged() {
    TControl::FontChanged();
    for (TControl* control : FControls)
        if (control->ParentFont())
            control->ParentFontChanged();
}

void TWinControl::ColorChanged() {
    TControl::ColorChanged();
    for (TControl* control : FControls)
        if (control->ParentColor())
            control->ParentColorChanged();
}

// A new windowed control comes last in tab order. Chaining it after the one that was last gives
// the chain that UpdateTabChain builds, whose other pairs already follow each other, without
// walking every sibling again: a parent of many controls gets them in linear time.
void TWinControl::InsertControl(TControl* control) {
    FControls.push_back(control);
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
        QWidget* previous = FTabList.empty() ? Handle() : FTabList.back()->Handle();
        FTabList.push_back(windowed);
        QWidget::setTabOrder(previous, windowed->Handle());
    }
}

void TWinControl::RemoveControl(TControl* control) {
    EraseFromEnd(FControls, control);
    EraseFromEnd(FTabList, control);
    ControlRemoved(control);
}

// Qt's focus chain is a ring, and Qt leaves a pair alone that already follows each other on it.
// Chaining from this control's own widget puts the first child right after it; the children's
// order around the ring is what Tab follows.
void TWinControl::UpdateTabChain() const {
    QWidget* previous = Handle();
    for (const TWinControl* control : FTabList) {
        QWidget::setTabOrder(previous, control->Handle());
        previous = control->Handle();
    }
}

namespace {

const bool kControlPublished = TPublished<TControl>()
                                   .Integer(u"Left", &TControl::Left, &TControl::SetLeft)
                                   .Integer(u"Top", &TControl::Top, &TControl::SetTop)
                                   .Integer(u"Width", &TControl::Width, &TControl::SetWidth)
                                   .Integer(u"Height", &TControl::Height, &TControl::SetHeight)
                                   .Text(u"Hint", &TControl::Hint, &TControl::SetHint)
                                   .Default(u"")
                                   .Boolean(u"Visible", &TControl::Visible, &TControl::SetVisible)
                                   .Default(true)
                                   .Register();

const bool kWinControlPublished =
    TPublished<TWinControl>()
        .Integer(u"TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder)
        .Default(-1)
        .Boolean(u"DockSite", &TWinControl::DockSite, &TWinControl::SetDockSite)
        .Default(false)
        .Register();

} // namespace
