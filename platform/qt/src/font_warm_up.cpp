#include "platform/qt/font_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace platform::qt {

// FcInit makes the configuration the process's current one, which Qt's font database
// then uses; a failure leaves Qt to try again and report it as it would have.
FontWarmUp::FontWarmUp() : m_thread([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp() { Wait(); }

void FontWarmUp::Wait() {
  if (m_thread.joinable()) m_thread.join();
}

}  // namespace platform::qt
