#pragma once
// The wrapper's side of the engine library libauthkit20.so: loading it with dlopen and calling it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The file name of the engine, which the program carries in its own folder.
inline constexpr std::string_view akEngineFileName = "libauthkit20.so";

// Loads the engine from file and binds its functions. A file that cannot be loaded, or a library
// that lacks them, leaves the engine unloaded. Does nothing while the engine is loaded.
void akEngineLoad(const std::filesystem::path& file);
// Unloads the engine; from then on the calls below raise EakTOTP.
void akEngineUnload();
bool akEngineLoaded();

// The six-digit password of RFC 4226 for key (bytes) and counter. Raises EakTOTP when the
// engine is not loaded or fails.
std::string akEnginePassword(std::string_view key, std::uint64_t counter);

// count bytes from the engine's secure random generator. Raises EakTOTP like akEnginePassword.
std::vector<std::uint8_t> akEngineRandomBytes(std::size_t count);
