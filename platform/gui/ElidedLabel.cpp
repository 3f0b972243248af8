#include "platform/gui/ElidedLabel.h"

#include <QPainter>
#include <QStyle>

QRect TElidedLabel::TextRect() const {
  const int m = margin();
  return contentsRect().adjusted(m, m, -m, -m);
}

QString TElidedLabel::ShownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideMiddle, TextRect().width());
}

// Painted at every size, so a resize shortens the text anew.
void TElidedLabel::paintEvent(QPaintEvent* event) {
  const QString shown = ShownText();
  // A text that fits is painted as usual, with its selection.
  if (shown == text()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  drawFrame(&painter);
  const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
  style()->drawItemText(&painter, TextRect(), static_cast<int>(align), palette(), isEnabled(), shown,
                        foregroundRole());
}
