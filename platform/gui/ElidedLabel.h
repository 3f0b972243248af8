// A one-line label that shows a text too long for it with its middle left
// out, so that both ends stay readable (a path keeps its file name). The
// label's text stays the whole text; only the painting shortens it.
#pragma once

#include <QLabel>

class TElidedLabel : public QLabel {
 public:
  using QLabel::QLabel;

  // The text as painted at the label's present width.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect TextRect() const;
};
