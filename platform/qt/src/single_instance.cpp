#include "platform/qt/single_instance.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

#include <chrono>
#include <thread>

namespace platform::qt {

SingleInstance::SingleInstance() = default;
SingleInstance::~SingleInstance() = default;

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
  m_server = std::make_unique<QLocalServer>();
  if (!m_server->listen(fd)) {
    ::close(fd);
    return;
  }
  QObject::connect(m_server.get(), &QLocalServer::newConnection, [this, raise] {
    while (QLocalSocket* s = m_server->nextPendingConnection()) {
      QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      raise();
    }
  });
}

}  // namespace platform::qt
