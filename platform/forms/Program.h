#pragma once
// A program's life: the modules' start-up, the main block, the last-chance handler for an
// exception that nothing caught, and the modules' shut-down.

#include <exception>
#include <span>

// A module's start-up and shut-down code (either may be empty).
struct TModuleInit {
    void (*Startup)();
    void (*Shutdown)();
};

// Starts the forms module (the Qt application object, Application and Screen), then each of
// modules in order; runs mainBlock; shuts the started modules down in reverse order, the forms
// module last. An exception that leaves a start-up or mainBlock goes to the last-chance handler
// and makes the exit code 1; otherwise it is 0.
int RunProgram(int& argc, char** argv, std::span<const TModuleInit> modules, void (*mainBlock)());

// The forms module alone, for hosts that run their own main block (test programs). argc and argv
// must outlive the module, as Qt keeps them.
void FormsStartup(int& argc, char** argv);
void FormsShutdown();

// Reports an exception that nothing caught: a box titled "Application Error" that names the
// exception's class and shows its message.
void ShowLastChanceError(std::exception_ptr error);

// Runs action, an event handler called from Qt's event loop, which lets no exception through: an
// exception that leaves the handler is reported by ShowLastChanceError.
template <class Action> void RunReported(Action&& action) {
    try {
        action();
    } catch (...) {
        ShowLastChanceError(std::current_exception());
    }
}
