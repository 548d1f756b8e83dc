// One instance per user: two starts at once settle on one, a later start is heard by the
// first, and a socket of another user is neither trusted nor knocked on.

#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

namespace {

namespace fs = std::filesystem;

class InstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::path(::testing::TempDir()) / ("instance_" + std::to_string(getpid()));
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    fs::permissions(m_dir, fs::perms::owner_all);
  }
  void TearDown() override { fs::remove_all(m_dir); }
  fs::path m_dir;
};

// What one start does, as the program does it: the lock, then listen for one knock; or
// knock on the holder until it answers.
std::string OneStart(const std::string& folder) {
  if (const auto lock = platform::InstanceLock::TryTake(folder).lock) {
    const int server = lock->Listen();
    if (server < 0) return "first, cannot listen";
    pollfd p{server, POLLIN, 0};
    if (poll(&p, 1, 5000) != 1) return "first, never knocked";
    const int client = accept(server, nullptr, nullptr);
    char buffer[16] = {};
    const ssize_t n = read(client, buffer, sizeof buffer - 1);
    close(client);
    close(server);
    return n > 0 && std::string(buffer) == "raise\n" ? "window, raised" : "window, bad knock";
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (platform::KnockOn(platform::InstanceSocketPath(folder)) == platform::Knock::Answered) return "knocked";
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return "lock held, nobody answered";
}

TEST_F(InstanceLockTest, TwoStartsTogetherShowOneWindow) {
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int go[2], results[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(results), 0);
    pid_t children[2];
    for (pid_t& child : children) {
      child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        close(go[1]);
        char c;
        if (read(go[0], &c, 1) != 1) _exit(2);  // both wait here, then start at once
        const std::string said = OneStart(m_dir.string()) + "\n";
        _exit(write(results[1], said.data(), said.size()) == static_cast<ssize_t>(said.size()) ? 0 : 1);
      }
    }
    close(go[0]);
    close(results[1]);
    ASSERT_EQ(write(go[1], "gg", 2), 2);
    close(go[1]);
    std::string said;
    char buffer[256];
    for (ssize_t n; (n = read(results[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<size_t>(n));
    close(results[0]);
    for (const pid_t child : children) waitpid(child, nullptr, 0);
    const bool firstWindow = said == "window, raised\nknocked\n", secondWindow = said == "knocked\nwindow, raised\n";
    EXPECT_TRUE(firstWindow || secondWindow) << said;
  }
}

TEST_F(InstanceLockTest, TheLockGoesWithItsHolderAndTheDeadSocketIsReplaced) {
  {
    const auto first = platform::InstanceLock::TryTake(m_dir.string()).lock;
    ASSERT_TRUE(first);
    const platform::LockAttempt second = platform::InstanceLock::TryTake(m_dir.string());
    EXPECT_EQ(second.state, platform::LockAttempt::HeldByAnother) << "a second start in the same process too";
    EXPECT_FALSE(second.lock);
    const int server = first->Listen();
    ASSERT_GE(server, 0);
    close(server);  // the instance died without removing its socket
  }
  EXPECT_EQ(platform::KnockOn(platform::InstanceSocketPath(m_dir.string())), platform::Knock::NoAnswer);
  const auto next = platform::InstanceLock::TryTake(m_dir.string()).lock;
  ASSERT_TRUE(next) << "the lock went with the dead instance";
  const int server = next->Listen();
  EXPECT_GE(server, 0) << "its socket was left behind and is replaced";
  struct stat st {};
  ASSERT_EQ(stat(next->SocketPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 077, 0u) << "nobody else may connect";
  close(server);
}

// Only a lock someone holds means "already running"; a lock that cannot be had at all is
// told, so that the start runs unguarded instead of ending silently.
TEST_F(InstanceLockTest, ALockFileThatCannotBeOpenedIsAFailureNotAnotherInstance) {
  const fs::path lock = m_dir / "sorvanta.lock";
  struct Row {
    const char* note;
    std::function<void()> make;
    const char* told;
  };
  const Row rows[] = {
      {"a folder in its place", [&] { fs::create_directory(lock); }, "Is a directory"},
      {"a link in its place", [&] { fs::create_symlink(m_dir / "elsewhere", lock); }, "it is a symbolic link"},
      {"a named pipe in its place", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }, "not a regular file"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    fs::remove_all(lock);
    row.make();
    const platform::LockAttempt attempt = platform::InstanceLock::TryTake(m_dir.string());
    EXPECT_EQ(attempt.state, platform::LockAttempt::Failed);
    EXPECT_FALSE(attempt.lock);
    EXPECT_NE(attempt.problem.find(row.told), std::string::npos) << attempt.problem;
    EXPECT_FALSE(fs::exists(m_dir / "elsewhere")) << "nothing made through the link";
  }
}

TEST_F(InstanceLockTest, AnotherUsersSocketIsNotKnockedOn) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to make a socket of another user";
  const passwd* nobody = getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  // Another user listens under our socket's name (as in a shared temporary folder).
  const std::string path = platform::InstanceSocketPath(m_dir.string());
  const int server = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, path.c_str());
  ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(server, 4), 0);
  ASSERT_EQ(lchown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  EXPECT_EQ(platform::KnockOn(path), platform::Knock::Foreign);
  pollfd p{server, POLLIN, 0};
  EXPECT_EQ(poll(&p, 1, 100), 0) << "the other user received no knock";
  close(server);

  // A socket named as ours whose listener runs as another user.
  unlink(path.c_str());
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    // Bound as root (the name is ours), listening as nobody (the credentials are not).
    const bool ok = bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                    setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0 && listen(s, 4) == 0;
    if (write(ready[1], ok ? "1" : "0", 1) != 1) _exit(1);
    pollfd q{s, POLLIN, 0};
    _exit(poll(&q, 1, 3000) == 1 ? 3 : 0);  // 3: something arrived
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, '1');
  EXPECT_EQ(platform::KnockOn(path), platform::Knock::Foreign) << "the listener's credentials are checked";
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

TEST_F(InstanceLockTest, TheFolderIsTheUsersOwn) {
  const char* runtimeBefore = std::getenv("XDG_RUNTIME_DIR");
  const char* tmpBefore = std::getenv("TMPDIR");
  const std::optional<std::string> runtimeSaved =
      runtimeBefore ? std::optional<std::string>(runtimeBefore) : std::nullopt;
  const std::optional<std::string> tmpSaved = tmpBefore ? std::optional<std::string>(tmpBefore) : std::nullopt;
  const fs::path own = m_dir / "run", open = m_dir / "open", tmp = m_dir / "tmp";
  fs::create_directories(own);
  fs::create_directories(open);
  fs::create_directories(tmp);
  fs::permissions(own, fs::perms::owner_all);
  fs::permissions(open, fs::perms::all);
  setenv("TMPDIR", tmp.c_str(), 1);
  struct Row {
    const char* note;
    std::optional<std::string> runtime;
    std::string folder;
  };
  const std::string fallback = (tmp / ("sorvanta-" + std::to_string(getuid()))).string();
  const Row rows[] = {
      {"the runtime folder, ours and 0700", own.string(), own.string()},
      {"a runtime folder others may enter", open.string(), fallback},
      {"a relative runtime folder", std::string("run"), fallback},
      {"no runtime folder", std::nullopt, fallback},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    if (row.runtime)
      setenv("XDG_RUNTIME_DIR", row.runtime->c_str(), 1);
    else
      unsetenv("XDG_RUNTIME_DIR");
    std::string error;
    EXPECT_EQ(platform::InstanceFolder(&error), row.folder) << error;
  }
  struct stat st {};
  ASSERT_EQ(lstat(fallback.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // Another user made the fallback folder first: it is refused, not shared.
  if (geteuid() == 0) {
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    ASSERT_EQ(chown(fallback.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    std::string error;
    EXPECT_EQ(platform::InstanceFolder(&error), "");
    EXPECT_NE(error.find("not a private folder"), std::string::npos) << error;
  }
  // A link in its place is refused too.
  fs::remove_all(fallback);
  fs::create_directory_symlink(own, fallback);
  std::string error;
  EXPECT_EQ(platform::InstanceFolder(&error), "");

  if (runtimeSaved) setenv("XDG_RUNTIME_DIR", runtimeSaved->c_str(), 1); else unsetenv("XDG_RUNTIME_DIR");
  if (tmpSaved) setenv("TMPDIR", tmpSaved->c_str(), 1); else unsetenv("TMPDIR");
}

}  // namespace
