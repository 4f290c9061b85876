#include "platform/forms/Dialogs.h"

#include "platform/forms/Forms.h"
#include "platform/graphics/QtSupport.h"

#include <QApplication>
#include <QMessageBox>
#include <iostream>

namespace {

void PlatformMessageBox(const String& text, const String& caption, TMsgDlgType type) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr ||
        QGuiApplication::platformName() == QLatin1String("offscreen")) {
        std::cerr << Utf8Encode(caption) << ": " << Utf8Encode(text) << std::endl;
        return;
    }
    QMessageBox box(type == mtError ? QMessageBox::Critical : QMessageBox::NoIcon,
                    ToQString(caption), ToQString(text), QMessageBox::Ok);
    box.exec();
}

TMessageBoxFunction& CurrentFunction() {
    static TMessageBoxFunction function = PlatformMessageBox;
    return function;
}

} // namespace

TMessageBoxFunction SetMessageBoxFunction(TMessageBoxFunction function) {
    TMessageBoxFunction previous = std::move(CurrentFunction());
    CurrentFunction() = function ? std::move(function) : TMessageBoxFunction(PlatformMessageBox);
    return previous;
}

void MessageBox(const String& text, const String& caption, TMsgDlgType type) {
    CurrentFunction()(text, caption, type);
}

void ShowMessage(const String& text) {
    MessageBox(text, Application->Title(), mtCustom);
}
