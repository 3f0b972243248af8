/*
 * Builds the shared font and sets text colours by copying a widget's palette, changing roles and
 * setting it back.
 */
#include "platform/gui/Look.h"

#include <QPalette>
#include <QWidget>

namespace look {

QFont VerdanaFont(bool bold, int pointSize) {
  QFont font(QStringLiteral("Verdana"));
  font.setStyleHint(QFont::SansSerif);
  // A size of zero or below leaves the font's default point size.
  if (pointSize > 0) font.setPointSize(pointSize);
  font.setBold(bold);
  return font;
}

void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette p = widget->palette();
  p.setColor(QPalette::WindowText, color);
  widget->setPalette(p);
}

void SetAllTextColors(QWidget* widget, const QColor& color) {
  QPalette p = widget->palette();
  p.setColor(QPalette::WindowText, color);
  p.setColor(QPalette::Text, color);
  p.setColor(QPalette::ButtonText, color);
  widget->setPalette(p);
}

}  // namespace look
