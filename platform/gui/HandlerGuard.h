// Event handlers run their bodies through GuardHandler so that no exception
// crosses a Qt event handler: an unexpected error is shown in an error box and
// the handler ends there.
#pragma once

#include <QString>
#include <exception>
#include <utility>

#include "platform/gui/Dialogs.h"

class QWidget;

namespace platform {

// Shows an unexpected error; never throws.
void ReportUnexpectedError(QWidget* parent, const QString& text) noexcept;

template <class F>
void GuardHandler(QWidget* parent, F&& body) noexcept {
  try {
    std::forward<F>(body)();
  } catch (const std::exception& e) {
    ReportUnexpectedError(parent, QString::fromLocal8Bit(e.what()));
  } catch (...) {
    ReportUnexpectedError(parent, QStringLiteral("Unexpected error"));
  }
}

}  // namespace platform
