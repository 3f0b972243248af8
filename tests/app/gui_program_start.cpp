// The built program's start: SIGXFSZ is ignored before anything else runs.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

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
    while (!ignored && !ended && timer.elapsed() < 10000) {
      ended = ::waitpid(child, &status, WNOHANG) == child;
      ignored = !ended && (IgnoredSignals(child) & bit) != 0;
      if (!ignored) QTest::qSleep(20);
    }
    if (!ended) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
    }
    QVERIFY2(!ended, qPrintable(QStringLiteral("the program ended (wait status %1) before ignoring SIGXFSZ").arg(status)));
    QVERIFY2(ignored, "the program did not ignore SIGXFSZ within 10 s of its start");
  }
};

QTEST_GUILESS_MAIN(ProgramStartTest)
#include "gui_program_start.moc"
