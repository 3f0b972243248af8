// Pins the user's number separators for one scope, so that a test does not
// depend on the locale it runs in.
#pragma once

#include "platform/Locale.h"

namespace testsupport {

class PinnedSeparators {
 public:
  PinnedSeparators(const char* decimal, const char* thousands) { platform::PinNumberSeparators(decimal, thousands); }
  ~PinnedSeparators() { platform::UnpinNumberSeparators(); }
  PinnedSeparators(const PinnedSeparators&) = delete;
  PinnedSeparators& operator=(const PinnedSeparators&) = delete;
};

}  // namespace testsupport
