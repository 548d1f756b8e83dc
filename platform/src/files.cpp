#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace platform {

std::string ConfigDirectory() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/sorvanta";
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : "") + "/.config/sorvanta";
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
  const std::filesystem::path target(path);
  std::error_code ec;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  std::string temp = path + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) {
    *error = "cannot create a file beside " + path + ": " + std::strerror(errno);
    return false;
  }
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  const bool ok = written == bytes.size() && fsync(fd) == 0;
  const int savedErrno = errno;
  close(fd);
  if (!ok || rename(temp.c_str(), path.c_str()) != 0) {
    *error = "cannot write " + path + ": " + std::strerror(ok ? errno : savedErrno);
    unlink(temp.c_str());
    return false;
  }
  return true;
}

std::optional<std::uintmax_t> FreeBytes(const std::string& path) {
  std::filesystem::path at(path);
  std::error_code ec;
  while (!at.empty() && !std::filesystem::exists(at, ec)) {
    const std::filesystem::path up = at.parent_path();
    if (up == at) break;
    at = up;
  }
  if (at.empty()) at = ".";
  const std::filesystem::space_info space = std::filesystem::space(at, ec);
  if (ec) return std::nullopt;
  return space.available;
}

}  // namespace platform
