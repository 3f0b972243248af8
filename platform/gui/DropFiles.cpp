/*
 * Reads file drops from a QMimeData. A null pointer or an empty URL list counts as no drop, and
 * only the first URL is looked at.
 */
#include "platform/gui/DropFiles.h"

#include <QList>
#include <QMimeData>
#include <QUrl>

namespace platform {

bool HasDroppedUrls(const QMimeData* data) { return data != nullptr && data->hasUrls() && !data->urls().isEmpty(); }

QString FirstDroppedLocalPath(const QMimeData* data) {
  if (!HasDroppedUrls(data)) return QString();
  const QUrl first = data->urls().constFirst();
  if (!first.isLocalFile()) return QString();
  return first.toLocalFile();
}

}  // namespace platform
