#include "platform/editcontrols/CustomEdit.h"

#include "platform/editors/Canvas.h"
#include "platform/forms/Program.h"
#include "platform/graphics/Canvas.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace {

// The event that stands for the Windows message WM_COPY.
QEvent::Type CopyEventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// The character that a key press types: Ctrl with a letter gives the control character of that
// letter (Ctrl+C is 3), as on Windows; keys that type nothing give 0.
char16_t TypedCharacter(const QKeyEvent& event) {
    const int key = event.key();
    if ((event.modifiers() & Qt::ControlModifier) != 0 && key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<char16_t>(key - Qt::Key_A + 1);
    const QString text = event.text();
    return text.size() == 1 ? static_cast<char16_t>(text.at(0).unicode()) : u'\0';
}

} // namespace

// The editor's window: paints the view info, and passes typed characters, its first showing,
// changes of its state and copy requests to the editor.
class TqcEditWindow : public QWidget {
public:
    // Opaque while the editor paints its background: Qt then paints nothing beneath it.
    explicit TqcEditWindow(TqcCustomEdit& edit)
        : FEdit(&edit) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // The editor is going away; the window follows it shortly and must not call it any more.
    void Detach() { FEdit = nullptr; }

protected:
    bool event(QEvent* event) override {
        if (event->type() != CopyEventType())
            return QWidget::event(event);
        if (FEdit != nullptr)
            RunReported([this] { FEdit->CopyToClipboard(); });
        return true;
    }

    void paintEvent(QPaintEvent*) override {
        if (FEdit != nullptr)
            RunReported([this] { FEdit->PaintWindow(); });
    }

    // The window exists from its first showing on: the editor takes its automatic size then.
    void showEvent(QShowEvent*) override {
        if (FEdit != nullptr)
            RunReported([this] { FEdit->ShortRefreshContainer(); });
    }

    // The mouse coming or going and the window being enabled or disabled (by itself or by an
    // ancestor) may change the style in effect. Qt marks the window under the mouse before it
    // delivers the enter event, and unmarks it before the leave event.
    void enterEvent(QEnterEvent*) override { StateChanged(); }
    void leaveEvent(QEvent*) override { StateChanged(); }
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::EnabledChange)
            StateChanged();
        QWidget::changeEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        char16_t key = TypedCharacter(*event);
        if (FEdit == nullptr || key == u'\0') {
            QWidget::keyPressEvent(event);
            return;
        }
        RunReported([this, &key] { FEdit->KeyPress(key); });
    }

private:
    void StateChanged() {
        if (FEdit != nullptr)
            RunReported([this] { FEdit->StateChanged(); });
    }

    TqcCustomEdit* FEdit;
};

TqcCustomEdit::TqcCustomEdit(TComponent* owner, bool isInplace)
    : TWinControl(owner, new TqcEditWindow(*this))
    , FIsInplace(isInplace)
    , FStyle(std::make_unique<TqcCustomEditStyle>(Font(), this))
    , FStyleDisabled(std::make_unique<TqcCustomEditStyle>(FStyle.get()))
    , FStyleHot(std::make_unique<TqcCustomEditStyle>(FStyle.get())) {
    for (TqcCustomEditStyle* style : {FStyle.get(), FStyleDisabled.get(), FStyleHot.get()})
        style->SetOnChanged([this](TObject*) { ShortRefreshContainer(); });
    // An editor shows a colour of its own, the window colour, rather than its parent's.
    SetParentColor(false);
    SetColor(clWindow);
}

TqcCustomEdit::~TqcCustomEdit() {
    static_cast<TqcEditWindow*>(Handle())->Detach();
}

void TqcCustomEdit::AfterConstruction() {
    Initialize();
    Handle()->setFocusPolicy(CanFocus() ? Qt::StrongFocus : Qt::NoFocus);
}

void TqcCustomEdit::Initialize() {
    FProperties = GetPropertiesClass()->Create(this);
    FProperties->AddChangedListener(this, [this](TObject*) { ShortRefreshContainer(); });
    FViewInfo = FProperties->CreateViewInfo();
    FEditValue = Variant::Null();
    FAutoSize = !FIsInplace;
}

void TqcCustomEdit::SetEditValue(const Variant& value) {
    StoreEditValue(value);
}

void TqcCustomEdit::SetInternalEditValue(const Variant& value) {
    if (CanEditValue())
        StoreEditValue(value);
}

// A value that a layout sets while it is read is the editor's setting, not an edit: nobody is
// asked, and the form's handlers do not run before the form is loaded.
bool TqcCustomEdit::CanEditValue() {
    if (Loading())
        return true;
    bool canEdit = true;
    if (FOnEditing)
        FOnEditing(this, canEdit);
    return canEdit;
}

void TqcCustomEdit::StoreEditValue(const Variant& value) {
    FEditValue = value;
    if (FOnEditValueChanged)
        FOnEditValueChanged(this);
}

TqcCustomEditStyle* TqcCustomEdit::ActiveStyle() const {
    if (!Handle()->isEnabled())
        return FStyleDisabled.get();
    if (Handle()->underMouse())
        return FStyleHot.get();
    return FStyle.get();
}

// Without its opaque mark the window lets Qt paint the parent beneath it first.
void TqcCustomEdit::SetTransparent(bool value) {
    if (value == FTransparent)
        return;
    FTransparent = value;
    Handle()->setAttribute(Qt::WA_OpaquePaintEvent, !value);
    ShortRefreshContainer();
}

void TqcCustomEdit::SetAutoSize(bool value) {
    if (value == FAutoSize)
        return;
    FAutoSize = value;
    ShortRefreshContainer();
}

void TqcCustomEdit::ChangeScale(int m, int d) {
    FScaleFactor.Change(m, d);
    FProperties->ChangeScale(m, d);
    ShortRefreshContainer();
}

void TqcCustomEdit::SetBounds(int left, int top, int width, int height) {
    TWinControl::SetBounds(left, top, width, height);
    if (FProperties)
        CalculateViewInfo();
}

std::unique_ptr<TqcCustomEditViewData> TqcCustomEdit::CreateViewData() {
    return CreateViewData(ActiveStyle());
}

std::unique_ptr<TqcCustomEditViewData> TqcCustomEdit::CreateViewData(TqcCustomEditStyle* style) {
    std::unique_ptr<TqcCustomEditViewData> viewData =
        ActiveProperties()->CreateViewData(style, FIsInplace);
    PrepareViewData(viewData.get());
    return viewData;
}

void TqcCustomEdit::PrepareViewData(TqcCustomEditViewData* viewData) {
    viewData->SetEdit(this);
    viewData->SetScaleFactor(FScaleFactor);
    viewData->SetTransparent(FTransparent);
}

void TqcCustomEdit::ShortRefreshContainer() {
    if (!FProperties)
        return; // not initialized yet
    CalculateViewInfo();
    if (!HandleAllocated())
        return;
    if (FAutoSize && !FIsInplace) {
        ApplyAutoSize();
        CalculateViewInfo();
    }
    Handle()->update();
}

// The state decides the style that the view is calculated in, never the size (see
// ApplyAutoSize): the view is laid out again and repainted, and the content is not measured.
void TqcCustomEdit::StateChanged() {
    if (!FProperties)
        return; // not initialized yet
    CalculateViewInfo();
    Handle()->update();
}

void TqcCustomEdit::CalculateViewInfo() {
    CreateViewData()->Calculate({0, 0, Width(), Height()}, FViewInfo.get());
}

// The size does not follow the state: the content is measured in Style, and around it goes the
// widest border that any state's style draws. So the mouse coming or the editor being disabled
// never resizes it (a size that changed under the mouse could take the editor from under it), and
// every state's border fits around the content.
void TqcCustomEdit::ApplyAutoSize() {
    const std::unique_ptr<TqcCustomEditViewData> viewData = CreateViewData(FStyle.get());
    TqcCanvas canvas(&ScreenCanvas());
    canvas.Font().Assign(FStyle->Font());
    const TSize content = viewData->GetEditContentSize(&canvas, FEditValue);
    TRect border = FStyle->BorderExtent();
    for (const TqcCustomEditStyle* state : {FStyleHot.get(), FStyleDisabled.get()}) {
        const TRect extent = state->BorderExtent();
        border = {std::max(border.Left, extent.Left), std::max(border.Top, extent.Top),
                  std::max(border.Right, extent.Right), std::max(border.Bottom, extent.Bottom)};
    }
    const int width = AutoWidthAllowed() ? content.cx + border.Left + border.Right : Width();
    SetBounds(Left(), Top(), width, content.cy + border.Top + border.Bottom);
}

void TqcCustomEdit::KeyPress(char16_t& key) {
    if (FOnKeyPress)
        FOnKeyPress(this, key);
}

void TqcCustomEdit::FontChanged() {
    TWinControl::FontChanged();
    ShortRefreshContainer();
}

// The parent's colour shows where the style has none of its own, so following it drops the
// style's own.
void TqcCustomEdit::SetParentColor(bool value) {
    if (value)
        FStyle->RestoreColor();
    TWinControl::SetParentColor(value);
}

void TqcCustomEdit::ColorChanged() {
    TWinControl::ColorChanged();
    ShortRefreshContainer();
}

void TqcCustomEdit::PaintWindow() {
    TDeviceContext dc(Handle());
    TCanvas canvas;
    canvas.SetHandle(&dc);
    TqcCanvas qcCanvas(&canvas);
    if (FViewInfo)
        FViewInfo->Paint(&qcCanvas);
}

void SendCopyMessage(TWinControl& control) {
    QEvent request(CopyEventType());
    QCoreApplication::sendEvent(control.Handle(), &request);
}
