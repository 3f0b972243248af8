// Files dropped from a file manager arrive as text/uri-list.
#pragma once

#include <QString>

class QMimeData;

namespace platform {

// True when the drop carries at least one URL.
bool HasDroppedUrls(const QMimeData* data);

// The local path of the first dropped URL, whatever its length; empty when
// there is none or the first URL is not a local file (a web address).
QString FirstDroppedLocalPath(const QMimeData* data);

}  // namespace platform
