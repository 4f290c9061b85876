#include "platform/forms/Program.h"

#include "platform/forms/Dialogs.h"
#include "platform/forms/Forms.h"
#include "platform/rtl/Exception.h"

#include <QApplication>
#include <memory>
#include <typeinfo>

namespace {

std::unique_ptr<QApplication>& QtApplication() {
    static std::unique_ptr<QApplication> application;
    return application;
}

// The class name and message of whatever was thrown.
std::pair<String, String> Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return {e.ClassName(), e.Message()};
    } catch (const std::exception& e) {
        return {ClassNameOf(typeid(e)), Utf8Decode(e.what())};
    } catch (...) {
        return {u"an unknown class", u""};
    }
}

} // namespace

void FormsStartup(int& argc, char** argv) {
    QtApplication() = std::make_unique<QApplication>(argc, argv);
    Screen = new TScreen;
    Application = new TApplication(nullptr);
}

void FormsShutdown() {
    delete Application; // frees every form and, with them, their components
    Application = nullptr;
    delete Screen;
    Screen = nullptr;
    QtApplication().reset();
}

void ShowLastChanceError(std::exception_ptr error) {
    const auto [className, message] = Describe(error);
    MessageBox(Format(u"Exception %s.\n%s", {className, message}), u"Application Error", mtError);
}

int RunProgram(int& argc, char** argv, std::span<const TModuleInit> modules, void (*mainBlock)()) {
    int exitCode = 0;
    std::size_t started = 0;
    FormsStartup(argc, argv);
    try {
        for (; started < modules.size(); ++started)
            if (modules[started].Startup != nullptr)
                modules[started].Startup();
        mainBlock();
    } catch (...) {
        ShowLastChanceError(std::current_exception());
        exitCode = 1;
    }
    while (started > 0)
        if (modules[--started].Shutdown != nullptr)
            modules[started].Shutdown();
    FormsShutdown();
    return exitCode;
}
