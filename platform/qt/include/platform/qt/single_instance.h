#pragma once
// One Sorvanta per user: the first start takes a lock and listens on a local socket in
// the user's own runtime folder; a later start asks the first to show itself and ends.

#include <functional>
#include <memory>
#include <string>

#include "platform/instance_lock.h"

class QSocketNotifier;

namespace platform::qt {

class SingleInstance {
 public:
  SingleInstance();
  ~SingleInstance();
  // True when another instance holds the lock (it was asked to raise itself). False when
  // this start is the first, or when no lock could be had: then Problem() says why and
  // the program runs unguarded.
  bool AnotherIsRunning();
  const std::string& Problem() const { return m_problem; }
  // Start listening; raise is called when a later start knocks.
  void Listen(std::function<void()> raise);

 private:
  std::unique_ptr<platform::InstanceLock> m_lock;
  // The listening socket, watched by the event loop: a plain notifier rather than Qt's
  // local server, whose network module brought nine more libraries to every start.
  int m_listenFd = -1;
  std::unique_ptr<QSocketNotifier> m_knocks;
  std::string m_problem;
};

}  // namespace platform::qt
