#pragma once
// One Sorvanta per user: the first start takes a lock and listens on a local socket in
// the user's own runtime folder; a later start asks the first to show itself and ends.

#include <functional>
#include <memory>

#include "platform/instance_lock.h"

class QLocalServer;

namespace platform::qt {

class SingleInstance {
 public:
  SingleInstance();
  ~SingleInstance();
  // True when another instance holds the lock (it was asked to raise itself). False when
  // this start is the first, or no private folder could be had (then it runs unguarded).
  bool AnotherIsRunning();
  // Start listening; raise is called when a later start knocks.
  void Listen(std::function<void()> raise);

 private:
  std::unique_ptr<platform::InstanceLock> m_lock;
  std::unique_ptr<QLocalServer> m_server;
};

}  // namespace platform::qt
