#pragma once
// What the window tests share: the fixed clock they run on, the main window built on it
// in the run's own folder, and the helpers that act on modal dialogs.

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QKeyEvent>
#include <QPainter>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/clock.h"
#include "platform/fake/fakes.h"
#include "platform/instance_lock.h"
#include "platform/orbit_library.h"
#include "platform/qt/single_instance.h"
#include "program.h"
#include "run_folder.h"
#include "shell/main_window.h"
#include "shell/month_view.h"
#include "sorvanta/version.h"

namespace ui_test {

inline platform::LocalDateTime LocalAt(int year, int month, int day, int hour, int minute, int second) {
  const std::chrono::weekday weekday{std::chrono::sys_days{std::chrono::year{year} / month / day}};
  return {year, month, day, static_cast<int>(weekday.iso_encoding()) - 1, hour, minute, second};
}

// The clock of the window tests, far from any day they run on: a Tuesday of November, when
// London keeps no daylight saving (its clock is universal time, as the manual clock's is).
inline const platform::LocalDateTime kNow = LocalAt(2009, 11, 17, 10, 42, 5);

// The weekday (0 = Monday) of the first of kNow's month: the grid's layout.
inline int FirstWeekdayOfMonth() { return LocalAt(kNow.year, kNow.month, 1, 0, 0, 0).weekday; }

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Acts on the modal dialog of that object name (any modal dialog for ""), once it appears.
inline void WhenModal(const std::string& name, std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, name, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || (!name.empty() && modal->objectName().toStdString() != name)) return;
    timer->stop();
    timer->deleteLater();
    act(modal);
  });
  timer->start(20);
}

// A left-button press on the main window's bottom band: it opens Moon Data.
// The shown top-level window whose title begins so, or nullptr.
inline QWidget* WindowTitled(const QString& start) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle().startsWith(start)) return w;
  return nullptr;
}

inline void PressBottomBand(QWidget& frame) {
  QMouseEvent down(QEvent::MouseButtonPress, QPointF(100, 230), frame.mapToGlobal(QPointF(100, 230)), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&frame, &down);
}

inline QAbstractButton* Button(QWidget* dialog, const QString& text) {
  for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

class MainWindowUi : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = test::RunFolder() / "main_window";
    std::filesystem::remove_all(m_dir);
    std::string error;
    m_orbit = platform::OrbitLibrary::Load(platform::FindOrbitLibrary(platform::OrbitBuild::Fp), &error);
    ASSERT_TRUE(m_orbit) << error;
    m_program = std::make_unique<app::Program>(m_dir.string(), *m_orbit, m_clock);
    m_program->runFirstRunDialogs = false;
    m_program->Show();
    QApplication::processEvents();
  }
  void TearDown() override {
    m_program.reset();
    std::filesystem::remove_all(m_dir);
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&m_program->Frame(), static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
  }
  void Mouse(QEvent::Type type, int x, int y) {
    QWidget& w = m_program->ToolbarWindow();
    QMouseEvent e(type, QPointF(x, y), w.mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
    QApplication::processEvents();
  }

  std::filesystem::path m_dir;
  std::unique_ptr<platform::OrbitLibrary> m_orbit;
  platform::fake::ManualClock m_clock{kNow};
  std::unique_ptr<app::Program> m_program;
};

}  // namespace ui_test
