// Program entry: the application, the main window and the About box.
#include <QApplication>
#include <csignal>
#include <cstdio>
#include <memory>

#include "app/frm_about.h"
#include "app/main.h"
#include "platform/RootHome.h"
#include "platform/gui/HandlerGuard.h"

namespace {

// The last guard: an error that escapes an event handler is shown, never fatal.
class TZelkApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    bool result = false;
    platform::GuardHandler(nullptr, [&] { result = QApplication::notify(receiver, event); });
    return result;
  }
};

int ProgramMain(int argc, char** argv) {
  // Before Qt or any other library reads HOME and the XDG folders.
  if (const std::string said = platform::UseRootsOwnHome(); !said.empty()) std::fprintf(stderr, "%s\n", said.c_str());
  // A write past the file-size limit (ulimit -f) then fails with EFBIG,
  // which every writer reports, instead of killing the program.
  std::signal(SIGXFSZ, SIG_IGN);
  TZelkApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zelk"));

  auto mainForm = std::make_unique<TZelk_MainForm>();
  Zelk_MainForm = mainForm.get();
  auto aboutForm = std::make_unique<TAbout_Form>();
  About_Form = aboutForm.get();

  mainForm->show();
  const int result = app.exec();

  About_Form = nullptr;
  aboutForm.reset();
  mainForm.reset();
  return result;
}

}  // namespace

int main(int argc, char** argv) { return ProgramMain(argc, argv); }
