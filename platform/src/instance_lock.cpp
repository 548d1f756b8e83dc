#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "resources/translate.h"

namespace platform {
namespace {

// A folder only this user may enter: ours, not a link, no rights for group or others.
bool Private(const std::string& folder) {
  struct stat st {};
  return lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
         (st.st_mode & 077) == 0;
}

bool AddressOf(const std::string& path, sockaddr_un* address) {
  *address = {};
  address->sun_family = AF_UNIX;
  if (path.size() >= sizeof address->sun_path) return false;
  std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
  return true;
}

}  // namespace

std::string InstanceFolder(std::string* error) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/' && Private(runtime)) return runtime;
  const char* tmp = std::getenv("TMPDIR");
  const std::string folder =
      std::string(tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp") + "/sorvanta-" + std::to_string(getuid());
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    *error = resources::Fill(resources::Tr("cannot make %1: %2"), {folder, std::strerror(errno)});
    return "";
  }
  if (!Private(folder)) {
    *error = resources::Fill(resources::Tr("%1 is not a private folder of this user"), {folder});
    return "";
  }
  return folder;
}

std::string InstanceSocketPath(const std::string& folder) { return folder + "/sorvanta.socket"; }

LockAttempt InstanceLock::TryTake(const std::string& folder) {
  const std::string path = folder + "/sorvanta.lock";
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) {
    const int openErrno = errno;
    struct stat st {};
    const bool isLink = openErrno == ELOOP && lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    return {LockAttempt::Failed, nullptr,
            resources::Fill(resources::Tr("cannot open the lock file %1: %2"),
                            {path, isLink ? resources::Tr("it is a symbolic link") : std::strerror(openErrno)})};
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return {LockAttempt::Failed, nullptr, resources::Fill(resources::Tr("the lock file %1 is not a regular file"), {path})};
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int lockErrno = errno;
    close(fd);
    if (lockErrno == EWOULDBLOCK) return {LockAttempt::HeldByAnother, nullptr, ""};
    return {LockAttempt::Failed, nullptr, resources::Fill(resources::Tr("cannot lock %1: %2"), {path, std::strerror(lockErrno)})};
  }
  return {LockAttempt::Taken, std::unique_ptr<InstanceLock>(new InstanceLock(fd, InstanceSocketPath(folder))), ""};
}

InstanceLock::~InstanceLock() { close(m_fd); }

int InstanceLock::Listen() const {
  sockaddr_un address;
  if (!AddressOf(m_socketPath, &address)) return -1;
  unlink(m_socketPath.c_str());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  const mode_t mask = umask(077);  // only this user may knock
  const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  umask(mask);
  if (!bound || listen(fd, 8) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

Knock KnockOn(const std::string& socketPath) {
  struct stat st {};
  if (lstat(socketPath.c_str(), &st) != 0) return Knock::NoAnswer;
  if (!S_ISSOCK(st.st_mode) || st.st_uid != getuid()) return Knock::Foreign;
  sockaddr_un address;
  if (!AddressOf(socketPath, &address)) return Knock::NoAnswer;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return Knock::NoAnswer;
  Knock result = Knock::NoAnswer;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    // The listener itself must be this user's too, not only the name in the folder.
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != getuid()) {
      result = Knock::Foreign;
    } else {
      static const char kRaise[] = "raise\n";
      if (send(fd, kRaise, sizeof kRaise - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof kRaise - 1))
        result = Knock::Answered;
    }
  }
  close(fd);
  return result;
}

}  // namespace platform
