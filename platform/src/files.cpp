#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <string_view>

#include "resources/translate.h"

namespace platform {
namespace {

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string KindOf(mode_t mode) {
  // The reasons end the user's messages ("... cannot be read: %1"): in their language.
  if (S_ISDIR(mode)) return resources::Tr("it is a folder, not a file");
  if (S_ISFIFO(mode)) return resources::Tr("it is a named pipe, not a file");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return resources::Tr("it is a device, not a file");
  if (S_ISSOCK(mode)) return resources::Tr("it is a socket, not a file");
  return resources::Tr("it is not a regular file");
}

// Our temporary files are hidden and marked at both ends, ".<file>.tmp-" and six letters
// or digits, a name no person gives a file of theirs.
constexpr char kTemporaryMark[] = ".tmp-";
constexpr size_t kTemporaryRandom = 6;

std::string TooLarge(std::size_t limit) {
  return resources::Fill(resources::Tr("it is larger than %1 KiB"), {std::to_string(limit / 1024)});
}

std::string CannotWrite(const std::string& path, const std::string& why) {
  return resources::Fill(resources::Tr("cannot write %1: %2"), {path, why});
}

std::string TemporaryPrefix(const std::string& target) {
  return FolderOf(target) + "/." + NameOf(target) + kTemporaryMark;
}

bool IsTemporaryName(const std::string& name, const std::string& base) {
  const std::string prefix = "." + base + kTemporaryMark;
  if (name.size() != prefix.size() + kTemporaryRandom || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (size_t i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

std::string TemporaryName(const std::string& target) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static std::mt19937 random{std::random_device{}()};
  std::string name = TemporaryPrefix(target);
  for (size_t i = 0; i < kTemporaryRandom; ++i) name += kLetters[random() % 62];
  return name;
}

bool WriteAll(int fd, std::string_view bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

// Gives the flushed file descriptor a temporary name beside the target. An unnamed file
// (O_TMPFILE) has a name only between this link and the rename, so a writer killed
// while it writes or flushes leaves nothing behind.
bool NameUnnamed(int fd, const std::string& target, std::string* temp) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    *temp = TemporaryName(target);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp->c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

}  // namespace

std::string ConfigDirectory() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/sorvanta";
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : "") + "/.config/sorvanta";
}

SmallFile ReadSmallFile(const std::string& path, std::size_t limit) {
  SmallFile out;
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int openErrno = errno;
    struct stat link {};
    if (openErrno == ENOENT && lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      out.state = SmallFile::Unreadable;
      out.reason = resources::Fill(resources::Tr("it is a link to %1, which does not exist"), {ResolveLinks(path)});
    } else if (openErrno != ENOENT) {
      out.state = SmallFile::Unreadable;
      out.reason = std::strerror(openErrno);
    }
    return out;
  }
  out.state = SmallFile::Unreadable;
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    out.reason = std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    out.reason = KindOf(st.st_mode);
  } else if (static_cast<std::size_t>(st.st_size) > limit) {
    out.reason = TooLarge(limit);
  } else {
    // Read one byte past the bound: a file that grows while we read is refused too.
    std::string text(limit + 1, '\0');
    size_t got = 0;
    while (got < text.size()) {
      const ssize_t n = read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        out.reason = std::strerror(errno);
        break;
      }
      if (n == 0) break;
      got += static_cast<size_t>(n);
    }
    if (out.reason.empty() && got > limit) out.reason = TooLarge(limit);
    if (out.reason.empty()) {
      text.resize(got);
      out.text = std::move(text);
      out.state = SmallFile::Read;
    }
  }
  close(fd);
  return out;
}

std::string ResolveLinks(const std::string& path) {
  std::string at = path;
  for (int hop = 0; hop < 40; ++hop) {  // the kernel's own bound on a chain of links
    char target[4096];
    const ssize_t n = readlink(at.c_str(), target, sizeof target - 1);
    if (n < 0) return at;
    target[n] = '\0';
    at = target[0] == '/' ? std::string(target) : FolderOf(at) + "/" + target;
  }
  return at;
}

namespace {

// The mode a new document gets: what the user's umask leaves of rw-rw-rw-.
mode_t DocumentMode() {
  // /proc tells the mask without changing it; umask() itself can only set it to ask.
  if (const SmallFile status = ReadSmallFile("/proc/self/status"); status.state == SmallFile::Read) {
    const std::string_view key = "\nUmask:\t";
    if (const size_t at = status.text.find(key); at != std::string::npos) {
      unsigned mask = 0;
      const char* from = status.text.data() + at + key.size();
      if (std::from_chars(from, status.text.data() + status.text.size(), mask, 8).ec == std::errc())
        return 0666 & ~static_cast<mode_t>(mask);
    }
  }
  const mode_t mask = umask(077);
  umask(mask);
  return 0666 & ~mask;
}

bool WriteAtomically(const std::string& path, const std::function<bool(const ByteSink&)>& produce, bool document,
                     std::string* error) {
  const std::string target = ResolveLinks(path);
  const std::string folder = FolderOf(target);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  struct stat st {};
  const bool exists = lstat(target.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) {
    *error = CannotWrite(path, KindOf(st.st_mode));
    return false;
  }
  // A document written over keeps its mode, a new one follows the umask; our own files
  // are the user's alone.
  const mode_t mode = !document ? 0600 : exists ? (st.st_mode & 0777) : DocumentMode();
  std::string temp;
  bool named = false;
  int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) {
    // A file system without unnamed files: a named one, removed at the next start if we die.
    temp = TemporaryPrefix(target) + "XXXXXX";
    fd = mkstemp(temp.data());
    named = true;
  }
  if (fd < 0) {
    *error = resources::Fill(resources::Tr("cannot create a file beside %1: %2"), {target, std::strerror(errno)});
    return false;
  }
  bool ok = fchmod(fd, mode) == 0;
  int writeErrno = 0;  // the first failed write's, kept past the producer's own calls
  bool abandoned = false;  // the producer gave up without a failed write
  if (ok) {
    const ByteSink sink = [fd, &writeErrno](std::string_view bytes) {
      if (writeErrno != 0) return false;
      errno = 0;
      if (WriteAll(fd, bytes)) return true;
      writeErrno = errno != 0 ? errno : EIO;
      return false;
    };
    bool finished = false;
    try {
      finished = produce(sink);
    } catch (...) {
      close(fd);
      if (named) unlink(temp.c_str());
      throw;
    }
    ok = finished && writeErrno == 0;
    abandoned = !finished && writeErrno == 0;
    if (writeErrno != 0) errno = writeErrno;
  }
  ok = ok && fsync(fd) == 0;
  if (ok && !named) ok = named = NameUnnamed(fd, target, &temp);
  int savedErrno = errno;
  close(fd);
  if (ok && rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    savedErrno = errno;
  }
  if (!ok) {
    *error = CannotWrite(path, abandoned ? resources::Tr("the document was not finished") : std::strerror(savedErrno));
    if (named) unlink(temp.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder.
  if (const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
  return WriteAtomically(path, [&bytes](const ByteSink& sink) { return sink(bytes); }, false, error);
}

bool WriteDocumentAtomically(const std::string& path, const std::string& bytes, std::string* error) {
  return WriteAtomically(path, [&bytes](const ByteSink& sink) { return sink(bytes); }, true, error);
}

bool WriteDocumentStreamed(const std::string& path, const std::function<bool(const ByteSink&)>& produce,
                           std::string* error) {
  return WriteAtomically(path, produce, true, error);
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

bool KeepBackup(const std::string& path, std::string* error) {
  const std::string target = ResolveLinks(path);
  struct stat st {};
  if (lstat(target.c_str(), &st) != 0) {
    if (lstat(path.c_str(), &st) != 0) return true;  // nothing at all
  }
  const bool regular = S_ISREG(st.st_mode);
  const std::string from = regular ? target : path;  // a link to a device is moved, never its device
  const std::string backup = from + ".bak";
  if (unlink(backup.c_str()) != 0 && errno != ENOENT) {
    *error = resources::Fill(resources::Tr("cannot keep %1 as %2: %3"), {path, backup, std::strerror(errno)});
    return false;
  }
  if (regular && link(from.c_str(), backup.c_str()) == 0) return true;
  if (rename(from.c_str(), backup.c_str()) == 0) return true;
  *error = resources::Fill(resources::Tr("cannot keep %1 as %2: %3"), {path, backup, std::strerror(errno)});
  return false;
}

int RemoveStaleTemporaries(const std::string& path) {
  const std::string folder = FolderOf(path), base = NameOf(path);
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return 0;
  const std::time_t staleBefore = std::time(nullptr) - kStaleTemporarySeconds;
  int removed = 0;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (!IsTemporaryName(name, base)) continue;
    const std::string full = folder + "/" + name;
    struct stat st {};
    if (lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == getuid() && st.st_mtime < staleBefore &&
        unlink(full.c_str()) == 0)
      ++removed;
  }
  closedir(dir);
  return removed;
}

}  // namespace platform
