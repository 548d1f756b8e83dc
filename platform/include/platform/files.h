#pragma once
// Files the program owns: where they live, and replacing them without ever leaving a
// torn file behind.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The user's configuration folder for Sorvanta: $XDG_CONFIG_HOME/sorvanta, or
// ~/.config/sorvanta (the same folder Qt's application configuration location names).
std::string ConfigDirectory();

// Writes the bytes to a temporary file beside path, flushes it to disk and renames it
// over path: a crash leaves the old file or the new one. Creates missing folders.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error);

// The bytes free to the user on the disk that holds path, or of the nearest folder above
// it that exists (path need not exist yet); nothing when even that cannot be asked.
std::optional<std::uintmax_t> FreeBytes(const std::string& path);

}  // namespace platform
