// Message boxes, the file dialog and the desktop's "open" go through these
// functions so that tests can replace them.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace platform {

// A modal message box with the error icon.
void ShowErrorMessage(QWidget* parent, const QString& caption, const QString& text);
using ErrorMessageHandler = std::function<void(QWidget*, const QString&, const QString&)>;
// Replaces the message box (tests); an empty handler restores it.
void SetErrorMessageHandler(ErrorMessageHandler handler);

// The file-open dialog; empty when cancelled.
QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& filter);
using OpenFileNameHandler = std::function<QString(QWidget*, const QString&, const QString&)>;
void SetOpenFileNameHandler(OpenFileNameHandler handler);

// Opens a URL (mailto:, https:) or a local file with the desktop's default program.
bool OpenWithDesktop(const QString& urlOrPath);
using OpenWithDesktopHandler = std::function<bool(const QString&)>;
void SetOpenWithDesktopHandler(OpenWithDesktopHandler handler);

}  // namespace platform
