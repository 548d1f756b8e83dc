#pragma once
// The process locale for one test, as the window's toolkit sets it at start-up from the
// user's language, and the previous one back afterwards. The C++ global locale follows, so
// that streams made meanwhile would group and use the decimal comma too.
//
//   const test::ScopedLocale german("de_DE.UTF-8");
//   if (!german.Active()) GTEST_SKIP() << german.Missing();

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

namespace test {

class ScopedLocale {
 public:
  explicit ScopedLocale(const char* name) : m_name(name), m_previousCpp() {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    m_previousC = previous != nullptr ? previous : "C";
    if (std::setlocale(LC_ALL, name) == nullptr) return;
    try {
      std::locale::global(std::locale(name));
    } catch (const std::runtime_error&) {
      std::setlocale(LC_ALL, m_previousC.c_str());
      return;
    }
    m_active = true;
  }
  ~ScopedLocale() {
    if (!m_active) return;
    std::locale::global(m_previousCpp);
    std::setlocale(LC_ALL, m_previousC.c_str());  // after: global() sets the C locale too
  }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

  bool Active() const { return m_active; }
  std::string Missing() const { return std::string("the locale ") + m_name + " is not installed"; }

 private:
  const char* m_name;
  std::string m_previousC;
  std::locale m_previousCpp;
  bool m_active = false;
};

}  // namespace test
