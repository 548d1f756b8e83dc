#pragma once
// One Sorvanta per user, below the Qt side: where the lock and the socket live, taking
// the lock so that two starts at once settle on one, and knocking on the running
// instance's socket only when it is this user's.

#include <memory>
#include <string>

namespace platform {

// The user's own folder for them: $XDG_RUNTIME_DIR when it is a folder of this user that
// nobody else may enter, else $TMPDIR (or /tmp) + "/sorvanta-<uid>", made 0700 and
// checked the same way (a folder another user made there is refused). "" with *error
// when neither will do.
std::string InstanceFolder(std::string* error);

class InstanceLock;

struct LockAttempt {
  enum State {
    Taken,          // lock holds it: this start is the first
    HeldByAnother,  // a live process of this user holds it: Sorvanta runs already
    Failed,         // no lock to be had (problem says why): run without the guard
  } state;
  std::unique_ptr<InstanceLock> lock;
  std::string problem;
};

class InstanceLock {
 public:
  // Takes folder/sorvanta.lock. The lock is held until the object goes, and the kernel
  // drops it when the process dies. Only a lock another process holds is HeldByAnother;
  // a lock file that cannot be opened (a folder or a link in its place, a read-only
  // folder) is Failed.
  static LockAttempt TryTake(const std::string& folder);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  const std::string& SocketPath() const { return m_socketPath; }
  // A listening socket at SocketPath, after removing the one a dead instance left (we hold
  // the lock, so no live instance listens there). -1 on failure.
  int Listen() const;

 private:
  InstanceLock(int fd, std::string socketPath) : m_fd(fd), m_socketPath(std::move(socketPath)) {}
  int m_fd;
  std::string m_socketPath;
};

// The socket path of a folder (what InstanceLock listens on).
std::string InstanceSocketPath(const std::string& folder);

enum class Knock {
  Answered,  // the running instance took the request to show itself
  NoAnswer,  // nobody listens (yet)
  Foreign,   // the socket or its listener belongs to another user: left alone
};
// Asks the instance listening at the path to show itself.
Knock KnockOn(const std::string& socketPath);

}  // namespace platform
