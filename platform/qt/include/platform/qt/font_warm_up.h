#pragma once
// The system's font configuration read on a thread of its own while the program starts.
// Reading it (the XML of /etc/fonts and the font caches) is a third of the work before
// the first paint, and Qt would do it on the main thread when the window first draws
// text; by then it is done, and Qt takes the configuration already loaded. Should Qt
// reach fontconfig first (a platform theme reading fonts at start), fontconfig's own
// start is thread-safe: one of the two loads is kept, the other freed.

#include <thread>

namespace platform::qt {

class FontWarmUp {
 public:
  FontWarmUp();
  // Waits for the thread, so that nothing of it outlives the caller.
  ~FontWarmUp();
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

  // Waits until the configuration is loaded; at once when it already is. Call before the
  // first text is laid out, so that two threads never load it side by side.
  void Wait();

 private:
  std::thread m_thread;
};

}  // namespace platform::qt
