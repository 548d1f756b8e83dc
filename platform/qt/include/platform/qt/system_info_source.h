#pragma once
// The running machine's facts for the system information dialog, read from Qt, the C
// library and /proc; the screen needs a QGuiApplication (without one there is none).

#include "platform/machine_facts.h"

namespace platform::qt {

class SystemInfoSource final : public MachineFactsSource {
 public:
  MachineFacts Collect() const override;
};

}  // namespace platform::qt
