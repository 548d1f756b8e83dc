#include "platform/qt/single_instance.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace platform::qt {

SingleInstance::SingleInstance() = default;
SingleInstance::~SingleInstance() {
  m_knocks.reset();
  if (m_listenFd >= 0) ::close(m_listenFd);
}

bool SingleInstance::AnotherIsRunning() {
  const std::string folder = platform::InstanceFolder(&m_problem);
  if (folder.empty()) return false;
  platform::LockAttempt attempt = platform::InstanceLock::TryTake(folder);
  m_lock = std::move(attempt.lock);
  m_problem = attempt.problem;
  if (attempt.state != platform::LockAttempt::HeldByAnother) return false;
  // The holder of the lock may not listen yet when both started together: knock a while.
  // Either way it runs, so this start ends.
  const std::string socket = platform::InstanceSocketPath(folder);
  for (int attempt = 0; attempt < 60; ++attempt) {
    if (platform::KnockOn(socket) != platform::Knock::NoAnswer) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

void SingleInstance::Listen(std::function<void()> raise) {
  if (!m_lock) return;
  const int fd = m_lock->Listen();
  if (fd < 0) return;
  // Non-blocking, so that the loop below ends when every waiting knock is taken.
  if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) != 0) {
    ::close(fd);
    return;
  }
  m_listenFd = fd;
  m_knocks = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  QObject::connect(m_knocks.get(), &QSocketNotifier::activated, [fd, raise] {
    // A knock is the connection itself; what the later start sends is not needed.
    for (int knock; (knock = accept4(fd, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
      ::close(knock);
      raise();
    }
  });
}

}  // namespace platform::qt
