/*
 * Loads the engine library once into a process-wide Engine record and turns its calls and error
 * codes into EakTOTP. Both exported functions are bound before they are stored together.
 * akEngineLoad must come before the password and random calls; until then, and after
 * akEngineUnload, RequireEngine raises code -4.
 */
#include "authkit/akEngine.h"

#include "authkit/akError.h"
#include "authkit/authkit20.h"

#include <dlfcn.h>
#include <filesystem>

namespace {

using PasswordFunction = decltype(&ak20_password);
using RandomSecretFunction = decltype(&ak20_random_secret);

// The loaded library; all members null while it is not loaded.
struct Engine {
    void* Handle = nullptr;
    PasswordFunction Password = nullptr;
    RandomSecretFunction RandomSecret = nullptr;
};

Engine& LoadedEngine() {
    static Engine engine;
    return engine;
}

// dlsym returns an object pointer, which is cast to the function type; a missing symbol gives
// null.
template <class Function> Function Bind(void* handle, const char* name) {
    return reinterpret_cast<Function>(dlsym(handle, name));
}

const Engine& RequireEngine() {
    const Engine& engine = LoadedEngine();
    if (engine.Handle == nullptr)
        throw EakTOTP(-4, u"AuthKit TOTP: Library not loaded");
    return engine;
}

} // namespace

void akEngineLoad(const std::filesystem::path& file) {
    Engine& engine = LoadedEngine();
    // A second load keeps the first handle, so a loaded engine is never replaced.
    if (engine.Handle != nullptr)
        return;
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return;
    const auto password = Bind<PasswordFunction>(handle, "ak20_password");
    const auto randomSecret = Bind<RandomSecretFunction>(handle, "ak20_random_secret");
    if (password == nullptr || randomSecret == nullptr) {
        dlclose(handle); // a library of that name that is not the engine
        return;
    }
    // The record is filled only after both symbols have resolved, so a non-null Handle implies
    // that both functions are set.
    engine = Engine{handle, password, randomSecret};
}

void akEngineUnload() {
    Engine& engine = LoadedEngine();
    if (engine.Handle != nullptr)
        dlclose(engine.Handle);
    // Reset even when nothing was loaded, leaving all members null.
    engine = Engine{};
}

bool akEngineLoaded() {
    return LoadedEngine().Handle != nullptr;
}

std::string akEnginePassword(std::string_view key, std::uint64_t counter) {
    // Six digits plus the terminating zero; the returned std::string runs up to that zero.
    char password[AK20_PASSWORD_SIZE] = {};
    if (RequireEngine().Password(reinterpret_cast<const unsigned char*>(key.data()), key.size(),
                                 counter, password) != AK20_OK)
        throw EakTOTP(AK20_ERROR_PASSWORD, u"AuthKit TOTP: Error computing password");
    return password;
}

std::vector<std::uint8_t> akEngineRandomBytes(std::size_t count) {
    std::vector<std::uint8_t> bytes(count, 0);
    if (RequireEngine().RandomSecret(bytes.data(), bytes.size()) != AK20_OK)
        throw EakTOTP(AK20_ERROR_RANDOM, u"AuthKit TOTP: Error making a secret");
    return bytes;
}
