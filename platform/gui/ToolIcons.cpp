/*
 * Paints the tool icons and the logo with QPainter onto transparent square pixmaps made by Canvas,
 * in the colours of look. Each function owns one painter for the one pixmap it returns.
 */
#include "platform/gui/ToolIcons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "platform/gui/Look.h"

namespace icons {
namespace {

using look::kCream;
using look::kMaroon;
using look::kNavy;

QPixmap Canvas(int size) {
  QPixmap pm(size, size);
  // A new QPixmap's contents are undefined, so the fill keeps everything outside the drawn shapes
  // transparent.
  pm.fill(Qt::transparent);
  return pm;
}

void Sheet(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kNavy, 1));
  p.setBrush(Qt::white);
  p.drawRect(r);
}

}  // namespace

QIcon CopyIcon(QChar mark) {
  QPixmap pm = Canvas(16);
  QPainter p(&pm);
  // With antialiasing off, the .5 coordinates put the 1-pixel pen edges exactly on whole pixels.
  p.setRenderHint(QPainter::Antialiasing, false);
  Sheet(p, QRectF(1.5, 1.5, 9, 10));
  Sheet(p, QRectF(5.5, 4.5, 9, 10));
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(9);
  f.setBold(true);
  p.setFont(f);
  p.setPen(kMaroon);
  // The letter is centred on the front sheet and drawn last, so it sits on top.
  p.drawText(QRectF(5.5, 4.5, 10, 10), Qt::AlignCenter, QString(mark));
  return QIcon(pm);
}

QIcon AboutIcon() {
  QPixmap pm = Canvas(16);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(kNavy);
  p.drawEllipse(QRectF(1, 1, 14, 14));
  p.setBrush(Qt::white);
  // The dot and stem form an "i", 2 pixels wide from x 7 to 9 and centred on the circle's middle
  // at 8.
  p.drawEllipse(QRectF(7, 3.5, 2, 2));
  p.drawRect(QRectF(7, 6.5, 2, 6));
  return QIcon(pm);
}

QIcon ExitIcon() {
  QPixmap pm = Canvas(16);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kMaroon, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(2, 2, 8, 12));  // the door
  p.setPen(QPen(kMaroon, 2, Qt::SolidLine, Qt::RoundCap));
  // An arrow runs from inside the door out to the right edge, with both heads meeting the shaft at
  // (14, 8).
  p.drawLine(QPointF(7, 8), QPointF(14, 8));
  p.drawLine(QPointF(11.5, 5.5), QPointF(14, 8));
  p.drawLine(QPointF(11.5, 10.5), QPointF(14, 8));
  return QIcon(pm);
}

QIcon OpenFileIcon() {
  QPixmap pm = Canvas(16);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kNavy, 1));
  p.setBrush(QColor(240, 200, 90));
  QPainterPath folder;
  folder.moveTo(1.5, 3.5);
  folder.lineTo(6, 3.5);
  folder.lineTo(7.5, 5);
  folder.lineTo(14.5, 5);
  folder.lineTo(14.5, 13.5);
  folder.lineTo(1.5, 13.5);
  folder.closeSubpath();
  p.drawPath(folder);
  return QIcon(pm);
}

QPixmap LogoPixmap() {
  QPixmap pm = Canvas(32);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(kNavy);
  p.drawRoundedRect(QRectF(0, 0, 32, 32), 5, 5);
  // A stream of packets under a Z.
  p.setBrush(kCream);
  // Four 5-wide blocks sit at x 3, 10, 17 and 24 with 2-pixel gaps, in the strip from y 24 to 28
  // below the letter.
  for (int i = 0; i < 4; ++i) p.drawRect(QRectF(3 + i * 7, 24, 5, 4));
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(20);
  f.setBold(true);
  p.setFont(f);
  p.setPen(kCream);
  // The Z is centred in the top 24 pixels, clear of the blocks.
  p.drawText(QRectF(0, 0, 32, 24), Qt::AlignCenter, QStringLiteral("Z"));
  return pm;
}

}  // namespace icons
