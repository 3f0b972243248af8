/*
 * Routes the error box, the file-open dialog and the desktop's open through three handlers kept
 * here. A set handler takes each call, and an empty one falls back to the Qt dialog or
 * QDesktopServices. ReportUnexpectedError builds on ShowErrorMessage.
 */
#include "platform/gui/Dialogs.h"
#include "platform/gui/HandlerGuard.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace platform {
namespace {
// Empty until a setter is called; each handler then stays until replaced, and an empty one
// restores the default.
ErrorMessageHandler g_errorHandler;
OpenFileNameHandler g_openFileHandler;
OpenWithDesktopHandler g_desktopHandler;
}  // namespace

void ShowErrorMessage(QWidget* parent, const QString& caption, const QString& text) {
  if (g_errorHandler) {
    g_errorHandler(parent, caption, text);
    return;
  }
  QMessageBox::critical(parent, caption, text);
}

void SetErrorMessageHandler(ErrorMessageHandler handler) { g_errorHandler = std::move(handler); }

QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& filter) {
  if (g_openFileHandler) return g_openFileHandler(parent, caption, filter);
  return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

void SetOpenFileNameHandler(OpenFileNameHandler handler) { g_openFileHandler = std::move(handler); }

bool OpenWithDesktop(const QString& urlOrPath) {
  if (g_desktopHandler) return g_desktopHandler(urlOrPath);
  // For example, "notes.txt" has no scheme and becomes a file URL under the current directory,
  // while "mailto:a" keeps its URL.
  QUrl url(urlOrPath);
  // Plain names are local files, relative to the current directory.
  if (url.scheme().isEmpty() || url.isRelative())
    url = QUrl::fromLocalFile(QFileInfo(urlOrPath).absoluteFilePath());
  return QDesktopServices::openUrl(url);
}

void SetOpenWithDesktopHandler(OpenWithDesktopHandler handler) { g_desktopHandler = std::move(handler); }

void ReportUnexpectedError(QWidget* parent, const QString& text) noexcept {
  try {
    // An empty text is replaced so that the box never shows blank, and anything the handler throws
    // is swallowed.
    ShowErrorMessage(parent, QStringLiteral("Error"), text.isEmpty() ? QStringLiteral("Unexpected error") : text);
  } catch (...) {
    // Nothing more can be shown; the window stays as it was.
  }
}

}  // namespace platform
