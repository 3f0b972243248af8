// Preloaded into the built program by a start test: once the main window
// runs, it opens the TS File page's file dialog with the page's own button,
// cancels it, and closes the window, so that Qt writes its file-dialog state
// and the program saves its settings, as after a user's session. Every
// dialog it closes is named on stderr.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <typeinfo>

namespace {

// The type of the file field's label, as the program's run-time type information names it.
constexpr const char* kFileLabelType = "12TElidedLabel";

// The open button: the one tool button beside the file field's panel.
QToolButton* OpenButton() {
  for (QWidget* widget : QApplication::allWidgets()) {
    if (std::string_view(typeid(*widget).name()) != kFileLabelType) continue;
    QWidget* panel = widget->parentWidget();
    QWidget* row = panel != nullptr ? panel->parentWidget() : nullptr;
    if (row == nullptr) return nullptr;
    const QList<QToolButton*> buttons = row->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    return buttons.size() == 1 ? buttons.front() : nullptr;
  }
  return nullptr;
}

void Drive() {
  // Closes whatever dialog is shown: the file dialog, or an error box at close.
  auto* closer = new QTimer(qApp);
  QObject::connect(closer, &QTimer::timeout, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      std::fprintf(stderr, "driver: closed a %s\n", dialog->metaObject()->className());
      dialog->reject();
    }
  });
  closer->start(50);
  QToolButton* open = OpenButton();
  if (open == nullptr) {
    std::fprintf(stderr, "driver: no open button\n");
    QCoreApplication::exit(3);
    return;
  }
  open->click();  // back once the dialog is closed
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) window->close();
}

void Start() {
  // Queued: runs once the event loop does, the main window shown.
  QMetaObject::invokeMethod(QCoreApplication::instance(), Drive, Qt::QueuedConnection);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Start)
