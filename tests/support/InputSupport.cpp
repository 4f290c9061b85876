#include "tests/support/InputSupport.h"

#include "platform/forms/Forms.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

bool ShowActive(TForm& form) {
    form.Show();
    form.Handle()->activateWindow();
    return QTest::qWaitForWindowExposed(form.Handle()) &&
           QTest::qWaitForWindowActive(form.Handle());
}

namespace {

void Send(QTest::MouseAction action, const TControl& control, Qt::MouseButton button, QPoint at,
          Qt::KeyboardModifiers modifiers) {
    QWidget* widget = control.Handle();
    QWidget* window = widget->window();
    QTest::mouseEvent(action, window->windowHandle(), button, modifiers, widget->mapTo(window, at));
}

} // namespace

void MousePress(const TControl& control, Qt::MouseButton button, QPoint at,
                Qt::KeyboardModifiers modifiers) {
    Send(QTest::MousePress, control, button, at, modifiers);
}

void MouseRelease(const TControl& control, Qt::MouseButton button, QPoint at,
                  Qt::KeyboardModifiers modifiers) {
    Send(QTest::MouseRelease, control, button, at, modifiers);
}

void MouseClick(const TControl& control, Qt::MouseButton button, QPoint at,
                Qt::KeyboardModifiers modifiers) {
    Send(QTest::MouseClick, control, button, at, modifiers);
}

void MouseDClick(const TControl& control, Qt::MouseButton button, QPoint at) {
    Send(QTest::MouseDClick, control, button, at, {});
}

void MouseMove(const TControl& control, QPoint at) {
    Send(QTest::MouseMove, control, Qt::NoButton, at, {});
}

void SendHeldMouse(QTest::MouseAction action, const TControl& holder, QPoint screen) {
    QWindow* window = holder.Handle()->window()->windowHandle();
    QTest::mouseEvent(action, window, Qt::LeftButton, {}, window->mapFromGlobal(screen));
}

void HeldMouseMove(const TControl& holder, const TControl& over, QPoint at) {
    SendHeldMouse(QTest::MouseMove, holder, over.Handle()->mapToGlobal(at));
}

void HeldMouseRelease(const TControl& holder, const TControl& over, QPoint at) {
    SendHeldMouse(QTest::MouseRelease, holder, over.Handle()->mapToGlobal(at));
}

std::string ShiftText(TShiftState shift) {
    static const char* const kNames[] = {"ssShift", "ssAlt",    "ssCtrl",  "ssLeft",
                                         "ssRight", "ssMiddle", "ssDouble"};
    std::string text;
    for (int i = ssShift; i <= ssDouble; ++i)
        if (shift.Contains(static_cast<TShiftStateValue>(i)))
            text += (text.empty() ? "" : ", ") + std::string(kNames[i]);
    return "[" + text + "]";
}

std::string PointText(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

std::string ButtonText(TMouseButton button) {
    static const char* const kNames[] = {"mbLeft", "mbRight", "mbMiddle"};
    return kNames[button];
}

std::string DragStateText(TDragState state) {
    static const char* const kNames[] = {"dsDragEnter", "dsDragLeave", "dsDragMove"};
    return kNames[state];
}

std::string NameText(const TObject* object) {
    const auto* component = dynamic_cast<const TComponent*>(object);
    return component != nullptr ? Utf8Encode(component->Name()) : "none";
}

void RecordMouse(TControl& control, std::vector<std::string>& log) {
    const std::string name = Utf8Encode(control.Name());
    const auto line = [&log, name](const std::string& what) { log.push_back(name + " " + what); };
    const auto button = [&](const char* what) {
        return [=](TObject*, TMouseButton b, TShiftState shift, int x, int y) {
            line(std::string(what) + " " + ButtonText(b) + " " + ShiftText(shift) + " " +
                 PointText(x, y));
        };
    };
    control.SetOnMouseDown(button("down"));
    control.SetOnMouseUp(button("up"));
    control.SetOnMouseMove([=](TObject*, TShiftState shift, int x, int y) {
        line("move " + ShiftText(shift) + " " + PointText(x, y));
    });
    control.SetOnClick([=](TObject*) { line("click"); });
    control.SetOnDblClick([=](TObject*) { line("dblclick"); });
    control.SetOnMouseEnter([=](TObject*) { line("enter"); });
    control.SetOnMouseLeave([=](TObject*) { line("leave"); });
}
