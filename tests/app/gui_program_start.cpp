// The built program's start: SIGXFSZ is ignored before anything else runs,
// and run as root with another user's home, it writes nothing there.
#include <fcntl.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/Stall.h"

extern char** environ;

namespace {

// The mask of ignored signals from /proc/<pid>/status; 0 when unreadable.
unsigned long long IgnoredSignals(pid_t Pid) {
  std::ifstream status("/proc/" + std::to_string(Pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("SigIgn:", 0) == 0) return std::stoull(line.substr(7), nullptr, 16);
  return 0;
}

namespace fs = std::filesystem;

// Every entry under folder, links not followed: its kind and mode, owner,
// size and modification time, and a file's bytes or a link's text.
std::string Described(const std::string& folder) {
  std::vector<std::string> paths{folder};
  for (const auto& entry : fs::recursive_directory_iterator(folder)) paths.push_back(entry.path().string());
  std::sort(paths.begin(), paths.end());
  std::string described;
  for (const std::string& path : paths) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) continue;
    std::ostringstream entry;
    entry << path << ": " << std::oct << st.st_mode << std::dec << " " << st.st_uid << ":" << st.st_gid << " "
          << st.st_size << " " << st.st_mtim.tv_sec << "." << st.st_mtim.tv_nsec;
    if (S_ISREG(st.st_mode)) {
      std::ifstream in(path, std::ios::binary);
      entry << " \"" << std::string(std::istreambuf_iterator<char>(in), {}) << "\"";
    }
    if (S_ISLNK(st.st_mode)) entry << " -> " << fs::read_symlink(path).string();
    described += entry.str() + "\n";
  }
  return described;
}

// The environment of this process without the named variables, plus those given.
std::vector<std::string> Environment(const std::vector<std::string>& dropped, const std::vector<std::string>& added) {
  std::vector<std::string> env(added);
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string variable = *e;
    const std::string name = variable.substr(0, variable.find('='));
    if (std::find(dropped.begin(), dropped.end(), name) == dropped.end()) env.push_back(variable);
  }
  return env;
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
    if (n > 0) text.append(buffer, static_cast<size_t>(n));
    else if (errno != EINTR) break;
  }
  return text;
}

// Runs the program as root with env, driven by the preloaded driver, in a
// private mount namespace with an empty file system over root's home, so
// that what it writes there is gone afterwards. Returns how it ended, what
// it said on stderr, and the files it left in root's home; or why it could
// not run.
std::string RunAsRootWith(const std::vector<std::string>& env, const std::string& rootHome) {
  int report[2];
  if (::pipe(report) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "no child process";
  if (child == 0) {
    ::close(report[0]);
    ::alarm(60);
    std::string said;
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", rootHome.c_str(), "tmpfs", 0, "mode=0700") != 0) {
      said = "no private mount namespace";
    } else {
      int err[2];
      if (::pipe(err) != 0) ::_exit(1);
      std::vector<std::string> variables(env);
      std::vector<char*> envp;
      for (std::string& e : variables) envp.push_back(e.data());
      envp.push_back(nullptr);
      char* argv[] = {const_cast<char*>(ZELK_PROGRAM), nullptr};
      const pid_t program = ::fork();
      if (program == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        ::close(err[0]);
        ::execve(ZELK_PROGRAM, argv, envp.data());
        ::_exit(127);
      }
      ::close(err[1]);
      const std::string stderrText = ReadAll(err[0]);
      int status = 0;
      ::waitpid(program, &status, 0);
      said = "status " + std::to_string(status) + "\n" + stderrText + "root's home:\n";
      std::vector<std::string> left;
      for (const auto& entry : fs::recursive_directory_iterator(rootHome))
        left.push_back(entry.path().lexically_relative(rootHome).string());
      std::sort(left.begin(), left.end());
      for (const std::string& path : left) said += path + "\n";
    }
    for (size_t done = 0; done < said.size();) {
      const ssize_t n = ::write(report[1], said.data() + done, said.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ::_exit(0);
  }
  ::close(report[1]);
  const std::string said = ReadAll(report[0]);
  ::close(report[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) ? "the run ended by signal " + std::to_string(WTERMSIG(status)) : said;
}

}  // namespace

class ProgramStartTest : public QObject {
  Q_OBJECT

 private slots:
  void ignoresFileSizeSignal() {
    QTemporaryDir config;
    QVERIFY(config.isValid());
    // The program's settings go to the empty folder; the display is offscreen.
    std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + config.path().toStdString()};
    for (char** e = environ; *e != nullptr; ++e)
      if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 && std::strncmp(*e, "XDG_CONFIG_HOME=", 16) != 0)
        env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(ZELK_PROGRAM), nullptr};

    // An ignored disposition survives exec: the program must set it itself.
    // Reset before the fork, so that no inherited bit is seen before the exec.
    std::signal(SIGXFSZ, SIG_DFL);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, STDOUT_FILENO);
      ::dup2(null, STDERR_FILENO);
      ::execve(ZELK_PROGRAM, argv, envp.data());
      ::_exit(127);
    }

    const unsigned long long bit = 1ULL << (SIGXFSZ - 1);
    bool ignored = false;
    int status = 0;
    bool ended = false;
    QElapsedTimer timer;
    timer.start();
    while (!ignored && !ended && timer.elapsed() < testsupport::kStallMs) {
      ended = ::waitpid(child, &status, WNOHANG) == child;
      ignored = !ended && (IgnoredSignals(child) & bit) != 0;
      if (!ignored) QTest::qSleep(20);
    }
    if (!ended) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
    }
    QVERIFY2(!ended, qPrintable(QStringLiteral("the program ended (wait status %1) before ignoring SIGXFSZ").arg(status)));
    QVERIFY2(ignored, qPrintable(QStringLiteral("the program did not ignore SIGXFSZ within %1 s of its start")
                                     .arg(testsupport::kStallMs / 1000)));
  }

  // Run as root with a user's HOME or XDG_CONFIG_HOME, whose settings file
  // and Qt's are links to root's files, or dangle into root's folder: the
  // program uses root's home, and nothing of the user's or of root's files
  // is created or changed, Qt's file-dialog state included.
  void rootWritesNothingInAnotherUsersHome() {
    if (::geteuid() != 0) QSKIP("needs root, to run the program as root with another user's home");
    const passwd* pw = ::getpwuid(0);
    QVERIFY(pw != nullptr);
    const std::string rootHome = pw->pw_dir;
    if (rootHome == "/") QSKIP("root's home is /, which cannot be covered for the run");
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const std::string d = base.path().toStdString();
    QCOMPARE(::chmod(d.c_str(), 0711), 0);
    // Root's files, which the links lead to.
    const std::string roots = d + "/roots";
    fs::create_directories(roots);
    std::ofstream(roots + "/secret.conf") << "root's secret\n";
    std::ofstream(roots + "/qt.conf") << "[Root]\nkept=1\n";
    QCOMPARE(::chmod((roots + "/secret.conf").c_str(), 0600), 0);
    QCOMPARE(::chmod((roots + "/qt.conf").c_str(), 0600), 0);
    // The user's home.
    const std::string home = d + "/home";
    for (const char* folder : {"", "/.config", "/xdg"}) fs::create_directories(home + folder);
    fs::create_symlink(roots + "/secret.conf", home + "/.config/zelk.ini");
    fs::create_symlink(roots + "/qt.conf", home + "/.config/QtProject.conf");
    fs::create_symlink(roots + "/made/sub/new.conf", home + "/xdg/zelk.ini");
    fs::create_symlink(roots + "/qt.conf", home + "/xdg/QtProject.conf");
    for (const auto& entry : fs::recursive_directory_iterator(home))
      QCOMPARE(::lchown(entry.path().c_str(), 60001, 60001), 0);
    QCOMPARE(::chown(home.c_str(), 60001, 60001), 0);
    const std::string before = Described(home) + Described(roots);

    const std::string said = "Zelk runs as root: using root's home " + rootHome + ", not another user's folders\n";
    const std::vector<std::string> dropped{"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME",
                                           "XDG_STATE_HOME", "XAUTHORITY", "QT_QPA_PLATFORM", "LD_PRELOAD",
                                           "ASAN_OPTIONS"};
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::vector<std::string> common{
        "QT_QPA_PLATFORM=offscreen", std::string("LD_PRELOAD=") + ZELK_START_DRIVER,
        // The driver comes before the sanitizer's run-time in a sanitized build.
        std::string("ASAN_OPTIONS=") + (asan != nullptr ? std::string(asan) + ":" : "") + "verify_asan_link_order=0"};
    const std::vector<std::vector<std::string>> runs{
        {"HOME=" + home},
        {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/xdg", "XDG_CACHE_HOME=" + home + "/cache"},
    };
    for (const std::vector<std::string>& run : runs) {
      std::vector<std::string> added(common);
      added.insert(added.end(), run.begin(), run.end());
      const std::string result = RunAsRootWith(Environment(dropped, added), rootHome);
      if (result == "no private mount namespace") QSKIP("no private mount namespace here");
      const QByteArray shown = QByteArray::fromStdString(run.back() + ":\n" + result);
      QVERIFY2(result.starts_with("status 0\n"), shown.constData());
      QCOMPARE(QByteArray::fromStdString(Described(home) + Described(roots)), QByteArray::fromStdString(before));
      QVERIFY2(result.find("\n" + said) != std::string::npos, shown.constData());
      // The file dialog was opened and closed; no error box at close.
      QVERIFY2(result.find("driver: closed a QFileDialog\n") != std::string::npos, shown.constData());
      QVERIFY2(result.find("driver: closed a QMessageBox") == std::string::npos, shown.constData());
      // Both files went to root's own home.
      QVERIFY2(result.find("\n.config/zelk.ini\n") != std::string::npos, shown.constData());
      QVERIFY2(result.find("\n.config/QtProject.conf\n") != std::string::npos, shown.constData());
    }
  }
};

QTEST_GUILESS_MAIN(ProgramStartTest)
#include "gui_program_start.moc"
